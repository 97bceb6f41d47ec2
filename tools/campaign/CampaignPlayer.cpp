// wordgame-campaign: plays shipped campaign levels the way a player does, through the real
// game scene: presses the play button, spells every board word on the wheel with pointer
// events (press, drag across each letter, release), goes past the end panels, and reports the
// real time each level took. A level that does not end won is a fault of the level data or of
// the game, and makes the exit code 1.
//
//   wordgame-campaign [--from N] [--to M] [--every K] [--quiet] [--window]
//
// --window plays in a real window (DISPLAY must be set) and reports the resident memory at
// the end.
//
// It runs offline in a temporary data folder (removed at the end) and opens nothing outside.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tools/campaign/GameDriver.h"

#include "core/GameManager.h"
#include "core/Utils.h"
#include "engine/core/App.h"
#include "engine/core/DataDir.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SecureStore.h"
#include "engine/core/Time.h"
#include "engine/render/DumpFrontEnd.h"
#include "engine/render/WindowFrontEnd.h"
#include "engine/ui/Button.h"
#include "engine/ui/UI.h"
#include "game/Game.h"
#include "puzzle/Board.h"
#include "puzzle/Harf.h"
#include "puzzle/Level.h"
#include "puzzle/WordButton.h"
#include "puzzle/WordPuzzleManager.h"
#include "services/AndroidServices.h"
#include "services/LinuxBridge.h"
#include "shell/Scenes.h"
#include "shell/UIManager.h"

namespace {

using Clock = std::chrono::steady_clock;
using driver::FindActive;
using driver::Tap;
using driver::Spell;

struct Result {
  int level = 0;
  bool won = false;
  double ms = 0;
  std::string why;
};

// Plays the next campaign level from the main menu until lastLevel passes it and the main
// menu (or the next level's screen) is back; at most `budget` seconds of game time.
Result PlayOne(int level, double budget) {
  Result r;
  r.level = level;
  auto start = Clock::now();
  const double until = engine::Time::time() + budget;
  auto* ui = shell::UIManager::instance;
  bool pressedPlay = false;
  // Each word once (lighting takes a moment). Held weakly: a level that starts again (lost,
  // or replaced by the next) frees its words.
  std::vector<std::weak_ptr<puzzle::BoardWord>> spelled;
  double boardSince = -1;                          // when the board was first seen laid out
  double nextWordAt = 0;
  std::weak_ptr<puzzle::BoardWord> lastSpelled;
  double idleSince = engine::Time::time();
  while (engine::Time::time() < until) {
    if (core::GameManager::lastLevel >= level && ui->currentState == shell::UIState::MainMenu) {
      r.won = true;
      break;
    }
    bool acted = false;
    if (std::getenv("WG_CAMPAIGN_TRACE") && engine::Time::frameCount() % 30 == 0) {
      puzzle::WordPuzzleManager* w = core::GameManager::instance ? core::GameManager::instance->wordPuzzleManager : nullptr;
      if (ui->currentState == shell::UIState::MainMenu)
        if (engine::GameObject* play = FindActive("PlayButton")) {
          std::string chain;
          for (engine::GameObject* o = engine::ui::UI::HitTest(play->position()); o; o = o->parent())
            chain = o->name() + (chain.empty() ? "" : "/" + chain);
          std::printf("  the play button's place takes: %s\n", chain.c_str());
        }
      int lit = 0;
      if (w && w->currentLevel) for (const auto& bw : w->currentLevel->boardWords) lit += bw && bw->isOn;
      std::printf("  lit %d item (%.0f,%.0f) gems %d ", lit, w ? w->woodPlace.x : -9, w ? w->woodPlace.y : -9,
                  static_cast<int>(puzzle::WordPuzzleManager::gemToCollect));
      std::printf("  t=%.2f screen %d last %d board %d verdict %d level %d\n", engine::Time::time(),
                  static_cast<int>(ui->currentState), static_cast<int>(core::GameManager::lastLevel),
                  w && w->board ? w->board->creatBoardDone : -1, w ? static_cast<int>(w->wordType) : -1,
                  w && w->currentLevel ? w->currentLevel->levelNumber : -1);
    }
    if (ui->currentState == shell::UIState::MainMenu && (!pressedPlay || engine::Time::time() - idleSince > 1)) {
      // Again when the menu came back without the level (the last level's end took it there).
      acted = pressedPlay = Tap(FindActive("PlayButton"));
    } else if (ui->currentState == shell::UIState::InGame && core::GameManager::lastLevel < level) {
      puzzle::WordPuzzleManager* wpm = core::GameManager::instance ? core::GameManager::instance->wordPuzzleManager : nullptr;
      if (wpm && wpm->board && !wpm->board->creatBoardDone) acted = true;  // the board is still being laid out
      if (wpm && wpm->board && wpm->board->creatBoardDone && boardSince < 0) boardSince = engine::Time::time();
      // A moment for what opens with the level (its objectives panel) to come up first.
      const bool settled = boardSince >= 0 && engine::Time::time() - boardSince > 1.0;
      const bool ready = settled && engine::Time::time() >= nextWordAt && wpm && wpm->currentLevel &&
                         wpm->wordType == puzzle::WordType::None && wpm->currentLevel->levelNumber == level;
      // The next word to enter: an item on the board (a gem to collect) goes first, the word
      // through its tile. Items appear one at a time on unlit tiles, so then each word waits
      // for the last one to light; other levels go word after word.
      std::shared_ptr<puzzle::BoardWord> next;
      if (ready) {
        bool items = false;
        if (wpm->levelObjective.objectives)
          for (const auto& o : *wpm->levelObjective.objectives) items = items || o.objectiveType == puzzle::ObjectiveType::CollectGem;
        const auto last = lastSpelled.lock();
        const bool lastLit = !items || !last || last->isOn || engine::Time::time() > nextWordAt + 3;
        const engine::Vec2 item = wpm->woodPlace;
        auto open = [&](const std::shared_ptr<puzzle::BoardWord>& w) {
          return w && !w->isOn && std::none_of(spelled.begin(), spelled.end(), [&](const auto& s) { return s.lock() == w; });
        };
        for (const auto& w : wpm->currentLevel->boardWords)
          if (lastLit && !next && open(w) && std::any_of(w->tiles.begin(), w->tiles.end(), [&](const auto& t) {
                return t && !t->isOn && t->x == static_cast<int>(item.x) && t->y == static_cast<int>(item.y);
              }))
            next = w;
        for (const auto& w : wpm->currentLevel->boardWords)
          if (lastLit && !next && open(w)) next = w;
      }
      // Hit tests walk the whole screen: only when a word is about to be entered. A panel in
      // front of the wheel (the level's objectives, a notice) gets its button pressed.
      engine::GameObject* blocker = nullptr;
      const bool blocked = next && driver::WheelBlocked(*wpm, &blocker);
      if (blocker && std::getenv("WG_CAMPAIGN_TRACE")) {
        std::string chain;
        for (engine::GameObject* o = blocker; o; o = o->parent()) chain = o->name() + (chain.empty() ? "" : "/" + chain);
        std::printf("  in front of the wheel: %s\n", chain.c_str());
      }
      // An invite or share button leads out of the game (offline: to a notice that closes by
      // itself, after which the same card is in front again): the card goes with the back key.
      const bool leadsOut = blocker && (blocker->name() == "Invite" || blocker->name() == "Share");
      if (leadsOut) {
        engine::ui::UI::InjectBack();
        acted = true;
      } else if (blocker && blocker->GetComponent<engine::ui::Button>()) {
        acted = Tap(blocker);
      } else if (blocked) {
        acted = Tap(FindActive("Start"));  // the objectives card's own button
      }
      if (next && !blocked) {
        spelled.push_back(next);
        lastSpelled = next;
        if (!Spell(*wpm, *next)) {
          r.why = "the wheel cannot spell \"" + next->word + "\"";
          return r;
        }
        // A verdict other than correct plays its look first, holding the wheel.
        nextWordAt = engine::Time::time() + (wpm->wordType == puzzle::WordType::Correct ? 0.05 : 0.5);
        acted = true;
      }
    }
    // Past the end panels: a next button when the panel offers one.
    if (!acted && core::GameManager::lastLevel >= level) acted = Tap(FindActive("Next"));
    if (acted) idleSince = engine::Time::time();
    // Something else in front (a notice, a gift card): the back key, after a while.
    const bool playing = ui->currentState == shell::UIState::InGame && core::GameManager::lastLevel < level;
    if (!acted && engine::Time::time() - idleSince > (playing ? 15 : 4)) {
      spelled.clear();  // nothing moved: try the words again
      lastSpelled.reset();
      engine::ui::UI::InjectBack();
      idleSince = engine::Time::time();
    }
    engine::App::Step();
  }
  r.ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  if (!r.won && r.why.empty()) {
    r.why = core::GameManager::lastLevel >= level ? "won, but the main menu did not come back" : "not won";
    puzzle::WordPuzzleManager* wpm = core::GameManager::instance ? core::GameManager::instance->wordPuzzleManager : nullptr;
    r.why += " (screen " + std::to_string(static_cast<int>(ui->currentState));
    if (wpm && wpm->currentLevel) {
      int open = 0;
      for (const auto& w : wpm->currentLevel->boardWords) open += w && !w->isOn;
      r.why += ", level " + std::to_string(wpm->currentLevel->levelNumber) + " with " + std::to_string(open) +
               " words unlit, verdict " + std::to_string(static_cast<int>(wpm->wordType));
    }
    r.why += ")";
  }
  return r;
}

}  // namespace

int main(int argc, char** argv) {
  int from = 1, to = 400, every = 1;
  bool quiet = false, window = false;
  for (int i = 1; i < argc; ++i) {
    auto num = [&](int& out) {
      if (i + 1 >= argc) return false;
      out = std::atoi(argv[++i]);
      return true;
    };
    bool ok = true;
    if (!std::strcmp(argv[i], "--from")) ok = num(from);
    else if (!std::strcmp(argv[i], "--to")) ok = num(to);
    else if (!std::strcmp(argv[i], "--every")) ok = num(every);
    else if (!std::strcmp(argv[i], "--quiet")) quiet = true;
    else if (!std::strcmp(argv[i], "--window")) window = true;
    else ok = false;
    if (!ok || from < 1 || to < from || every < 1) {
      std::fprintf(stderr, "usage: wordgame-campaign [--from N] [--to M] [--every K] [--quiet] [--window]\n");
      return 2;
    }
  }
  driver::HeadlessGame game(from);
  if (!game.ok()) {
    std::fprintf(stderr, "wordgame-campaign: %s\n", game.error().c_str());
    return 1;
  }
  const double startMs = game.startMilliseconds();
  if (window) {
    std::string why;
    auto fe = std::make_unique<engine::render::WindowFrontEnd>();
    if (!engine::render::WindowFrontEnd::CanOpenWindow(&why) || !fe->Open(&why)) {
      std::fprintf(stderr, "wordgame-campaign: %s\n", why.c_str());
      return 2;
    }
    engine::App::SetFrontEnd(std::move(fe));
  }

  std::vector<Result> results;
  double total = 0;
  int failed = 0;
  for (int level = from; level <= to; ++level) {
    bool sampled = (level - from) % every == 0;
    if (!sampled) {
      // Skipped levels count as played, as at the start.
      core::GameManager::lastLevel = level;
      continue;
    }
    Result r = PlayOne(level, 240);
    total += r.ms;
    if (!r.won) ++failed;
    if (!quiet || !r.won)
      std::printf("level %3d  %s  %8.1f ms%s%s\n", level, r.won ? "won " : "LOST", r.ms, r.won ? "" : "  ", r.why.c_str());
    results.push_back(r);
    if (!r.won) break;  // the next level cannot start from here
  }
  std::vector<double> ms;
  for (const Result& r : results) ms.push_back(r.ms);
  std::sort(ms.begin(), ms.end());
  std::printf("campaign: %zu levels played, %d lost; %.1f s in all (start-up %.0f ms), median %.1f ms, slowest %.1f ms\n",
              results.size(), failed, total / 1000, startMs, ms.empty() ? 0 : ms[ms.size() / 2], ms.empty() ? 0 : ms.back());
  if (window) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
      if (line.rfind("VmRSS:", 0) == 0) std::printf("window after %zu levels: resident %s\n", results.size(), line.substr(6).c_str());
  }
  return failed ? 1 : 0;
}
