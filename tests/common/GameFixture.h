// The whole game, headless: a temporary data folder and store, a resources folder with the
// shipped settings, sounds and dictionary plus a small campaign, the Linux plug-in with its
// timer file in the data folder and a recording opener, and the two scenes registered.
#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "TempDir.h"
#include "core/GameManager.h"
#include "core/Utils.h"
#include "engine/core/App.h"
#include "engine/core/DataDir.h"
#include "engine/core/Prefs.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SecureStore.h"
#include "engine/ui/UI.h"
#include "puzzle/Harf.h"
#include "puzzle/Level.h"
#include "puzzle/TutorialManager.h"
#include "services/AndroidServices.h"
#include "services/AppIdentity.h"
#include "services/LinuxBridge.h"
#include "services/NuvekServices.h"
#include "game/Game.h"
#include "shell/Scenes.h"
#include "shell/Startup.h"
#include "shell/UIManager.h"
#include "tools/backend/BackendServer.h"
#include "tools/backend/BackendStore.h"

class GameTest : public ::testing::Test {
 public:
  TempDir dir;
  std::vector<std::vector<std::string>> opened;  // what the plug-in was asked to open
  bool online = false;

  void SetUp() override {
    std::string error;
    ASSERT_TRUE(engine::DataDir::Use(dir.file("data"), error)) << error;
    namespace fs = std::filesystem;
    fs::path res = dir.path / "res";
    fs::create_directories(res / "LevelData");
    fs::create_directories(res / "Campaign");
    for (const char* shipped : {"Sounds", "Dictionary", "KeyWords.json", "NuvekServicesSetting.json", "Economy", "Online"})
      if (fs::exists(fs::path(WG_RESOURCES_DIR) / shipped)) fs::create_symlink(fs::path(WG_RESOURCES_DIR) / shipped, res / shipped);
    Write("Campaign/Seasons.json",
          R"({"seasons":[{"SeasonName":"S1","lastLevel":5,"levelWithStory":[3]},{"SeasonName":"S2","lastLevel":10}]})");
    Write("LevelData/1.json", LevelOne());
    engine::Resources::SetRoot(res.string());
    services::AppIdentity::SetIdentifier("com.nuvek.wordgame");
    services::AppIdentity::SetDeviceUniqueIdentifier("device-e2e");
    core::Utils::SetConnectivityOverride([this] { return online; });
    services::AndroidServices::SetBridgeFactory([this] {
      return std::make_unique<services::LinuxBridge>(
          engine::DataDir::PathOf("timers.json"),
          [this](const std::vector<std::string>& argv) {
            opened.push_back(argv);
            return true;
          },
          nullptr);
    });
    Open();
    // A player past the first run's invite prompt (offline it starts the first level by
    // itself); a test of the first run deletes the key.
    engine::Prefs::SetString("showNewFeaturePopup", services::AppIdentity::version());
    // Past the guided tutorials too; a test of them switches them back on.
    puzzle::TutorialManager::enabled = false;
  }

  void TearDown() override {
    Close();
    if (backendServer) backendServer->Stop();
    services::AndroidServices::SetBridgeFactory({});
    services::NuvekServices::OverrideSetting(std::nullopt);
    core::Utils::SetConnectivityOverride(nullptr);
    services::AppIdentity::Reset();
    shell::Startup::platform = shell::Startup::Platform::Desktop;
  }

  void Write(const std::string& name, const std::string& text) {
    std::ofstream((dir.path / "res" / name).string(), std::ios::binary) << text;
  }

  // A fresh process: frame loop, UI, store and scenes.
  void Open() {
    engine::App::Reset();
    engine::ui::UI::Reset();
    engine::ui::UI::Install();
    ASSERT_TRUE(engine::Prefs::Open(dir.file("prefs.db")));
    engine::SecureStore::SetFolder(dir.file("secure"));
    game::RegisterGame();
  }
  // The process ends: the quit callbacks, then everything goes.
  void Close() {
    engine::App::Quit();
    engine::App::Reset();
    engine::ui::UI::Reset();
    engine::Prefs::Close();
  }

  void Start() { engine::SceneManager::LoadScene(shell::kLoaderScene); }

  // The local backend on a free loopback port, with requests pointed at it and the network up.
  std::unique_ptr<backend::BackendStore> backendStore;
  std::unique_ptr<backend::BackendServer> backendServer;
  // `settingNumbers` replace whole numbers of the shipped services settings ("key", value).
  void UseLocalBackend(const std::vector<std::pair<std::string, int>>& settingNumbers = {}) {
    std::string text;
    ASSERT_TRUE(engine::Resources::TryLoadText("NuvekServicesSetting", text));
    if (!settingNumbers.empty()) {
      auto doc = engine::Json::parse(text);
      for (const auto& [key, value] : settingNumbers) doc[key] = value;
      text = doc.dump();
    }
    backendStore = std::make_unique<backend::BackendStore>(dir.file("backend"));
    backendServer = std::make_unique<backend::BackendServer>(*backendStore, backend::BackendSettings::FromJsonText(text));
    int port = backendServer->Start(0);
    ASSERT_GT(port, 0);
    auto s = services::NuvekServicesSetting::FromJsonText(text);
    ASSERT_TRUE(s);
    s->UseOnlineServer("http://127.0.0.1:" + std::to_string(port) + "/");
    services::NuvekServices::OverrideSetting(*s);
    online = true;
  }

  // Frames until `done` or `limit` of real time (replies of a loopback backend need real time).
  bool PumpUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::milliseconds(8000)) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
      engine::App::Step();
      if (done()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
  }

  static bool AtMainMenu() {
    return shell::UIManager::instance && shell::UIManager::instance->currentState == shell::UIState::MainMenu;
  }

  // A board word of `letters` from cell (x, y), read right to left across or top down.
  static std::shared_ptr<puzzle::BoardWord> BoardWordAt(const std::vector<puzzle::Harf>& letters, int x, int y,
                                                        bool horizontal) {
    auto bw = std::make_shared<puzzle::BoardWord>();
    for (size_t i = 0; i < letters.size(); ++i) {
      int tx = horizontal ? x - static_cast<int>(i) : x;
      int ty = horizontal ? y : y + static_cast<int>(i);
      auto t = std::make_shared<puzzle::WordTile>(tx, ty);
      t->text = puzzle::HarfName(letters[i]);
      t->harf = letters[i];
      (horizontal ? t->horizontalActive : t->verticalActive) = true;
      bw->tiles.push_back(t);
      bw->word += t->text;
    }
    return bw;
  }

  // Level 1: بار across and باد down from the same ب.
  static std::string LevelOne() {
    using puzzle::Harf;
    const auto word = BoardWordAt;
    puzzle::Level level(1, 5, {Harf::Beh, Harf::Alef, Harf::Reh, Harf::Dal},
                        {word({Harf::Beh, Harf::Alef, Harf::Reh}, 4, 1, true),
                         word({Harf::Beh, Harf::Alef, Harf::Dal}, 4, 1, false)},
                        {});
    return level.ToJson();
  }
};
