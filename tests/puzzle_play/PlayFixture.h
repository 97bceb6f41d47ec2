// A game scene for play tests: the profile hub, the real in-game screen (board, wheel, end
// panels), the campaign with a season map, a main menu, and the local host. Levels and the
// season table are written into a temporary resources folder; the store is a file in a
// temporary folder, so a test can close and reopen it.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "FrameDriver.h"
#include "TempDir.h"
#include "core/GameManager.h"
#include "puzzle/TutorialManager.h"
#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/ui/Label.h"
#include "engine/core/Prefs.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/ui/UI.h"
#include "puzzle/Board.h"
#include "puzzle/BoardTile.h"
#include "puzzle/GameplayHost.h"
#include "puzzle/GameplayScreen.h"
#include "puzzle/Level.h"
#include "puzzle/Line.h"
#include "puzzle/LineDrawer.h"
#include "engine/ui/Collider.h"
#include "puzzle/PuzzleRandom.h"
#include "puzzle/SeasonData.h"
#include "puzzle/StoryManager.h"
#include "puzzle/WordButton.h"
#include "puzzle/WordPuzzleManager.h"
#include "tools/campaign/WordEntry.h"

namespace play {

using puzzle::Harf;

// A board word laid from its first letter: horizontal words run right to left, vertical down.
struct WordSpec {
  std::vector<Harf> letters;
  int x, y;
  bool horizontal;
  std::vector<int> coinAt;  // indexes of letters whose cell carries a coin
};

inline std::string Text(const std::vector<Harf>& letters) {
  std::string s;
  for (Harf h : letters) s += puzzle::HarfName(h);
  return s;
}

// A level file's text built with the level writer, so the fixture is what the game ships.
inline std::string LevelText(int number, int boardSize, std::vector<Harf> wheel, const std::vector<WordSpec>& words,
                             const std::vector<std::vector<Harf>>& hidden = {}) {
  std::vector<puzzle::BoardWordPtr> boardWords;
  for (const WordSpec& w : words) {
    auto bw = std::make_shared<puzzle::BoardWord>();
    for (size_t i = 0; i < w.letters.size(); ++i) {
      int x = w.horizontal ? w.x - static_cast<int>(i) : w.x;
      int y = w.horizontal ? w.y : w.y + static_cast<int>(i);
      auto t = std::make_shared<puzzle::WordTile>(x, y);
      t->text = puzzle::HarfName(w.letters[i]);
      t->harf = w.letters[i];
      (w.horizontal ? t->horizontalActive : t->verticalActive) = true;
      for (int c : w.coinAt)
        if (c == static_cast<int>(i)) t->hasCoin = true;
      bw->tiles.push_back(t);
    }
    bw->word = Text(w.letters);
    boardWords.push_back(bw);
  }
  std::vector<std::string> hiddenWords;
  for (const auto& h : hidden) hiddenWords.push_back(Text(h));
  puzzle::Level level(number, boardSize, std::move(wheel), std::move(boardWords), std::move(hiddenWords));
  return level.ToJson();
}

// Level 1: بار across, باد down from the same ب, the hidden word راد; a coin under the ا of بار.
inline const std::vector<Harf> kBar{Harf::Beh, Harf::Alef, Harf::Reh};
inline const std::vector<Harf> kBad{Harf::Beh, Harf::Alef, Harf::Dal};
inline const std::vector<Harf> kRad{Harf::Reh, Harf::Alef, Harf::Dal};
inline std::string Level1() {
  return LevelText(1, 5, {Harf::Beh, Harf::Alef, Harf::Reh, Harf::Dal},
                   {{kBar, 4, 1, true, {1}}, {kBad, 4, 1, false, {}}}, {kRad});
}
// Level 2: سرد across and سبد down from the same س; a coin under the د of سرد.
inline const std::vector<Harf> kSard{Harf::Seen, Harf::Reh, Harf::Dal};
inline const std::vector<Harf> kSabad{Harf::Seen, Harf::Beh, Harf::Dal};
inline std::string Level2() {
  return LevelText(2, 5, {Harf::Seen, Harf::Reh, Harf::Dal, Harf::Beh},
                   {{kSard, 3, 0, true, {2}}, {kSabad, 3, 0, false, {}}});
}

class PlayFixture : public ::testing::Test {
 protected:
  TempDir dir;
  std::string storePath;
  std::unique_ptr<puzzle::LocalGameplayHost> host;
  core::GameManager* gm = nullptr;
  puzzle::GameplayScreen screen;
  engine::GameObject* menu = nullptr;
  engine::GameObject* seasonMap = nullptr;
  std::vector<int> seasons{5, 10};
  // Another host for the scene (set before Build); the local one by default.
  std::unique_ptr<puzzle::LocalGameplayHost> (*makeHost)() = nullptr;

  void SetUp() override {
    engine::App::Reset();
    engine::ui::UI::Reset();
    storePath = dir.file("prefs.db");
    ASSERT_TRUE(engine::Prefs::Open(storePath));
    std::filesystem::create_directories(dir.path / "res/LevelData");
    std::filesystem::create_directories(dir.path / "res/Campaign");
    engine::Resources::SetRoot((dir.path / "res").string());
    WriteResource("LevelData/1.json", Level1());
    WriteResource("LevelData/2.json", Level2());
    puzzle::SeedPuzzleRandom(12345);
  }

  void TearDown() override {
    engine::App::Reset();
    engine::ui::UI::Reset();
    core::GameManager::instance = nullptr;
    engine::Prefs::Close();
  }

  void WriteResource(const std::string& name, const std::string& text) {
    std::ofstream((dir.path / "res" / name).string(), std::ios::binary) << text;
  }

  // Builds the scene; call after adjusting `seasons`.
  void Build() {
    puzzle::TutorialManager::enabled = false;  // the level's own behaviour, without the guided tutorials
    engine::Json seasonsJson = engine::Json::object();
    seasonsJson["lastLevelInSeason"] = seasons;
    seasonsJson["seasonsData"] = engine::Json::array();
    for (size_t i = 0; i < seasons.size(); ++i)
      seasonsJson["seasonsData"].push_back(
          engine::Json::parse(R"({"SeasonName":"S)" + std::to_string(i + 1) +
                              R"(","levelWithCoin":[4],"levelWithStory":[1,2],"StoryParts":[{"storyPages":["a"]},{"storyPages":["b"]}]})"));
    WriteResource("Campaign/Seasons.json", engine::ToIndentedJson(seasonsJson));
    puzzle::CampaignTable table;
    ASSERT_TRUE(puzzle::CampaignTable::Load("Campaign/Seasons", table));

    host = makeHost ? makeHost() : std::make_unique<puzzle::LocalGameplayHost>();
    engine::GameObject* hub = engine::GameObject::Create("GameManager");
    gm = hub->AddComponent<core::GameManager>();
    core::GameManager::instance = gm;
    engine::GameObject* uiRoot = engine::GameObject::Create("UIRoot");
    menu = engine::GameObject::Create("MainMenu", uiRoot);
    screen = puzzle::BuildGameplayScreen(uiRoot, host.get(), table);
    seasonMap = puzzle::BuildSeasonMap(uiRoot, screen.storyManager, host.get());
    // The level's popups, each an object the local host shows by kind.
    puzzle::BuildGameplayPopups(screen, [this, uiRoot](int kind) {
      engine::GameObject* popup = engine::GameObject::Create("Popup" + std::to_string(kind), uiRoot);
      popup->SetActive(false);
      host->RegisterPopup(kind, popup);
      return popup;
    });
    host->RegisterScreen(puzzle::GameScreen::MainMenu, menu);
    host->RegisterScreen(puzzle::GameScreen::InGame, screen.inGame);
    host->RegisterScreen(puzzle::GameScreen::LevelPage, seasonMap);
    host->adRunner = screen.storyManager;
    host->Switch(puzzle::GameScreen::MainMenu);
    screen.storyManager->Init();
    engine::App::Step();
  }

  puzzle::WordPuzzleManager& wpm() { return *screen.wordPuzzleManager; }

  // The buttons that spell `letters`, each used once.
  std::vector<puzzle::WordButton*> ButtonsFor(const std::vector<Harf>& letters) {
    std::optional<Harf> missing;
    auto path = driver::ButtonsFor(wpm(), letters, &missing);
    if (missing) ADD_FAILURE() << "no free letter button for " << puzzle::HarfName(*missing);
    return path;
  }

  // Spells `path` on the real widgets with the shared word-entry driver; the verdict the
  // release gave (with `release` false the finger stays down on the last letter).
  puzzle::WordType Drag(const std::vector<puzzle::WordButton*>& path, bool release = true) {
    driver::DragOptions options;
    options.release = release;
    return driver::Drag(wpm(), path, options);
  }
  puzzle::WordType Enter(const std::vector<Harf>& letters) { return Drag(ButtonsFor(letters)); }

  bool RunUntil(const std::function<bool()>& done, double seconds) { return testing_frames::RunUntil(done, seconds); }
  void Click(engine::GameObject* o) { testing_frames::Tap(o); }

  bool Lit(int x, int y) {
    puzzle::BoardTile* t = screen.board->TileAt(x, y);
    return t && t->isLit();
  }
};

}  // namespace play
