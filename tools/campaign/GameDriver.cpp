/*
 * Starts the game headless in a throwaway data folder and plays it through injected pointer
 * events. A HeadlessGame must exist and report ok first, since the other functions work on the
 * scenes it has loaded. A caller finds objects by name and taps them, asks WheelBlocked whether
 * the letters can be reached, and then lets Spell turn a board word into one drag over the wheel.
 */
#include "tools/campaign/GameDriver.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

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
#include "engine/render/DumpFrontEnd.h"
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
#include "tools/campaign/WordEntry.h"

namespace driver {

using engine::GameObject;

namespace {

// Searches depth first, a parent before its children. An inactive object cuts off its whole
// branch, so a button on a hidden panel is not found.
GameObject* FindActive(GameObject* o, const std::string& name) {
  if (!o || !o->activeInHierarchy()) return nullptr;
  if (o->name() == name) return o;
  for (int i = 0; i < o->childCount(); ++i)
    if (GameObject* f = FindActive(o->child(i), name)) return f;
  return nullptr;
}

}  // namespace

GameObject* FindActive(const std::string& name) {
  for (engine::Scene* s : engine::SceneManager::LoadedScenes())
    for (int i = 0; i < s->rootCount(); ++i)
      if (GameObject* f = FindActive(s->root(i), name)) return f;
  return nullptr;
}

// A tap on an object that takes touches where it stands.
bool Tap(GameObject* o) {
  if (!o) return false;
  engine::Vec2 p = o->position();
  // The hit must be this very object: something in front of it, or a child that takes the touch
  // itself, makes the tap fail with nothing injected.
  if (engine::ui::UI::HitTest(p) != o) return false;
  engine::ui::UI::InjectPointerDown(p.x, p.y);
  engine::ui::UI::InjectPointerUp(p.x, p.y);
  engine::App::Step();
  return true;
}

// The word's letters, each from a button of its own, dragged through in order.
bool Spell(puzzle::WordPuzzleManager& wpm, const puzzle::BoardWord& word, const std::function<void()>& beforeRelease) {
  std::vector<puzzle::Harf> letters;
  for (const auto& tile : word.tiles) {
    puzzle::Harf h;
    if (!tile || !puzzle::TryParseHarf(tile->text, h)) return false;
    letters.push_back(h);
  }
  std::vector<puzzle::WordButton*> path = ButtonsFor(wpm, letters);
  if (path.empty()) return false;
  DragOptions options;
  options.beforeRelease = beforeRelease;
  // The verdict does not affect the result: true means the word was dragged, not that it was
  // accepted. Callers that care read wpm.wordType afterwards.
  puzzle::WordType verdict = Drag(wpm, path, options);
  if (std::getenv("WG_CAMPAIGN_TRACE"))
    std::printf("  %s: %zu letters, verdict %d\n", word.word.c_str(), path.size(), static_cast<int>(verdict));
  return true;
}

bool WheelBlocked(puzzle::WordPuzzleManager& wpm, engine::GameObject** blocker) {
  *blocker = nullptr;
  for (puzzle::WordButton* b : wpm.wordButtons) {
    if (!b) continue;
    GameObject* hit = engine::ui::UI::HitTest(b->gameObject().position());
    // A hit on something inside the button still counts as the button, so only a foreign object or
    // no hit at all blocks the wheel.
    if (hit == &b->gameObject() || (hit && hit->IsChildOf(&b->gameObject()))) continue;
    *blocker = hit;  // null: the letter takes no touches now
    return true;
  }
  return false;
}

puzzle::WordPuzzleManager* LevelController() {
  return core::GameManager::instance ? core::GameManager::instance->wordPuzzleManager : nullptr;
}

// A failure returns early with ok_ still false and error_ set. Nothing is thrown for it, so the
// destructor also runs for a half-started game.
HeadlessGame::HeadlessGame(int firstLevel) {
  namespace fs = std::filesystem;
  data_ = fs::temp_directory_path() / ("wordgame-driver-" + std::to_string(getpid()));
  if (!engine::DataDir::Use(data_.string(), error_)) return;
  engine::Log::SetFile(engine::DataDir::PathOf("logs/wordgame.log"));
  engine::Log::SetEchoLevel(engine::LogLevel::Error);
  engine::Prefs::Open(engine::DataDir::PathOf("prefs.db"));
  engine::SecureStore::SetFolder(engine::DataDir::PathOf("secure"));
  // Connectivity and the bridge are replaced before the loader scene is loaded, so that start-up
  // already meets the replacements.
  core::Utils::SetConnectivityOverride([] { return false; });
  services::AndroidServices::SetBridgeFactory([] {
    return std::make_unique<services::LinuxBridge>(engine::DataDir::PathOf("timers.json"),
                                                   [](const std::vector<std::string>&) { return true; }, nullptr);
  });
  engine::App::SetFrontEnd(std::make_unique<engine::render::DumpFrontEnd>());
  engine::ui::UI::Install();
  game::RegisterGame();
  // Start where asked: the levels before are taken as played.
  core::GameManager::lastLevel = firstLevel - 1;
  engine::SceneManager::LoadScene(shell::kLoaderScene);
  auto start = std::chrono::steady_clock::now();
  auto atMenu = [] { return shell::UIManager::instance && shell::UIManager::instance->currentState == shell::UIState::MainMenu; };
  // Runs at most 3600 frames; a game that has not reached the main menu by then counts as failed.
  for (int i = 0; i < 60 * 60 && !atMenu(); ++i) engine::App::Step();
  startMs_ = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  if (!atMenu()) {
    error_ = "the game scene did not come up";
    return;
  }
  // Checks that start-up left the level alone. Asked for level 5, lastLevel was set to 4; if it
  // now reads 6, the error names level 7.
  if (core::GameManager::lastLevel != firstLevel - 1) {
    error_ = "the game started at level " + std::to_string(core::GameManager::lastLevel + 1);
    return;
  }
  ok_ = true;
}

HeadlessGame::~HeadlessGame() {
  // The scenes go while Prefs is still open, and the folder goes last, after the database in it is
  // closed.
  engine::SceneManager::UnloadAll();
  engine::Prefs::Close();
  std::error_code ec;
  // Setting WG_CAMPAIGN_KEEP to any value, even an empty one, keeps the folder. Otherwise a failed
  // removal lands in ec, because an exception must not leave a destructor.
  if (std::getenv("WG_CAMPAIGN_KEEP")) std::fprintf(stderr, "data kept in %s\n", data_.c_str());
  else if (!data_.empty()) std::filesystem::remove_all(data_, ec);
}

}  // namespace driver
