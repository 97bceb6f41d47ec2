// The whole game against the local backend, with the daily crossword open (past its unlock
// level and the main menu's daily button level) and helpers that play it through widgets.
#pragma once
#include <chrono>
#include <ctime>
#include <thread>

#include "FrameDriver.h"
#include "GameFixture.h"
#include "SceneDriver.h"
#include "competitions/DailyCrossword.h"
#include "competitions/DailyCrosswordProgress.h"
#include "competitions/DailySpecialItem.h"
#include "competitions/LeaderBoard.h"
#include "core/TimeManager.h"
#include "engine/core/Time.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "puzzle/Board.h"
#include "puzzle/BoardTile.h"
#include "competitions/UILeaderBoardItem.h"
#include "puzzle/WordButton.h"
#include "puzzle/WordPuzzleManager.h"
#include "shell/PopupManager.h"
#include "shell/ScrollMenu.h"

class CompetitionsTest : public GameTest {
 public:
  core::GameManager* gm = nullptr;
  shell::UIManager* ui = nullptr;
  competitions::DailyCrossword* daily = nullptr;
  competitions::LeaderBoard* lb = nullptr;
  competitions::DailyCrosswordProgress* panel = nullptr;

  void Boot(int level = 30) {
    core::GameManager::lastLevel = level;
    // Today's shop offer is taken as already drawn: its popup would open over the panels.
    engine::Prefs::SetInt("DayOfferd", 1);
    Start();
    ASSERT_TRUE(Pump(AtMainMenu));
    engine::App::Advance(0.5);
    gm = core::GameManager::instance;
    ui = shell::UIManager::instance;
    daily = competitions::DailyCrossword::instance;
    lb = competitions::LeaderBoard::instance;
    ASSERT_TRUE(daily && lb);
    panel = daily->dailyCrosswordPanel;
  }

  // Shorter pauses of the end panel and the panel's counts (scene values).
  void QuickPanels() {
    daily->tmeUpPanelTime = 0.5f;
    panel->animatortime = 0.3f;
    panel->scoreTime = 0.3f;
    panel->duration = 0.2f;
  }

  // Frames until `done`. A wait gives up only once both `ms` of real time (for the crossword
  // worker and the backend's replies) and as much game time (for the game's own pauses and
  // animations, counted in frames) have passed: a loaded machine stepping few frames a second
  // still gives the game all its frames, and a fast one still gives the threads their time.
  bool Pump(const std::function<bool()>& done, int ms = 20000) {
    const auto realEnd = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    const long long frames = static_cast<long long>(ms / 1000.0 / engine::App::kFixedStep) + 1;
    for (long long frame = 0;; ++frame) {
      engine::App::Step();
      if (done()) return true;
      if (frame >= frames && std::chrono::steady_clock::now() >= realEnd) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }

  // The leaderboard page, a name typed and the register button pressed.
  void RegisterName(const std::string& name) {
    ui->pager()->SwitchToPage({1, -1});
    ASSERT_TRUE(Pump([&] { return lb->registerPanel->activeInHierarchy(); }));
    lb->nameInput->setValue(name);
    testing_frames::Tap(lb->registerBtn);
    ASSERT_TRUE(Pump([&] { return lb->isRegistred; }));
  }

  bool WaitReady() {
    return Pump([] { return competitions::DailyCrossword::dailyCrosswordReady() == 1; }, 60000);
  }
  bool PanelOpen() const { return ui->popupManager->IsOpen(shell::PopupType::dailyCrossword); }
  engine::GameObject* ActionButton() const { return panel->playButtonLbl_obj->parent(); }
  std::string PlayFace() const { return panel->playButtonLbl->text(); }

  // Spells every board word of the level in play on the wheel until the level ends.
  bool SolveLevelInPlay() {
    auto& wpm = *gm->wordPuzzleManager;
    // The tiles appear one by one (`creatTimeDelay` apart): a big board takes that much game
    // time, however few frames a loaded machine steps in a second.
    if (!Pump([&] { return wpm.board && wpm.currentLevel; })) return false;
    double appear = 0;
    for (const auto& word : wpm.currentLevel->boardWords) appear += word->tiles.size() * wpm.board->creatTimeDelay;
    if (!Pump([&] { return wpm.board && wpm.board->creatBoardDone && !wpm.wordButtons.empty(); },
              20000 + static_cast<int>(appear * 1000)))
      return false;
    engine::App::Advance(1.0);
    for (int round = 0; round < 3 && !wpm.endLevel; ++round) {
      for (const auto& word : wpm.currentLevel->boardWords) {
        if (wpm.endLevel) break;
        bool lit = true;
        for (const auto& t : word->tiles) lit = lit && wpm.TileAt(t->x, t->y) && wpm.TileAt(t->x, t->y)->isLit();
        if (lit) continue;
        std::vector<puzzle::Harf> letters;
        for (const auto& t : word->tiles) {
          puzzle::Harf h = t->harf;
          if (h == puzzle::Harf::None) puzzle::TryParseHarf(t->text, h);
          letters.push_back(h);
        }
        testing_frames::RunUntil([&] { return wpm.wordType == puzzle::WordType::None; }, 5);
        testing_frames::RunUntil([&] { return OnTop(&wpm.wordButtons[0]->gameObject()); }, 20);
        testing_frames::EnterWord(wpm, letters);
        engine::App::Advance(0.05);
      }
      testing_frames::RunUntil([&] { return wpm.endLevel || wpm.checkCrossword == 0; }, 30);
    }
    return testing_frames::RunUntil([&] { return wpm.endLevel; }, 30);
  }

  // From the open panel: the action button, the crossword played, back on the main menu with
  // the panel open again.
  // Whether a tap on the object would reach it (nothing drawn over it, an ad for one).
  static bool OnTop(engine::GameObject* o) {
    engine::GameObject* hit = engine::ui::UI::HitTest(o->position());
    return hit && (hit == o || hit->IsChildOf(o));
  }
  static void TapWhenOnTop(engine::GameObject* o) {
    testing_frames::RunUntil([o] { return OnTop(o); }, 20);
    testing_frames::Tap(o);
  }

  bool PlayFromPanel() {
    TapWhenOnTop(ActionButton());
    if (!Pump([&] { return ui->currentState == shell::UIState::InGame; })) return Stage("the game screen did not open");
    if (!SolveLevelInPlay()) return Stage("the crossword did not end");
    if (!Pump([&] { return AtMainMenu() && PanelOpen() && panel->dailyPanel == 0; }, 30000))
      return Stage("the panel did not come back");
    return true;
  }

  static bool Stage(const char* what) {
    ADD_FAILURE() << what;
    return false;
  }

  static std::string Today(long long offsetSeconds = 0) {
    std::time_t t = std::time(nullptr) + offsetSeconds;
    std::tm tm{};
    localtime_r(&t, &tm);
    char b[16];
    std::strftime(b, sizeof b, "%Y-%m-%d", &tm);
    return b;
  }

  // Unix seconds of the next local midnight.
  static long long NextLocalMidnight() {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    tm.tm_hour = tm.tm_min = tm.tm_sec = 0;
    tm.tm_mday += 1;
    tm.tm_isdst = -1;
    return static_cast<long long>(std::mktime(&tm));
  }
};
