// The whole game, headless, as a player meets it: the loader leads to the main menu, the play
// button on the main menu starts level 1 in the real game scene, the letters are dragged on
// the real wheel, the level ends, level 2 follows, and a restart finds the progress again.
#include <algorithm>

#include "FrameDriver.h"
#include "SceneDriver.h"

#include "engine/ui/Button.h"
#include "puzzle/Board.h"
#include "puzzle/BoardTile.h"
#include "puzzle/StoryManager.h"
#include "puzzle/WordButton.h"
#include "puzzle/WordPuzzleManager.h"
#include "GameFixture.h"

namespace {

using core::GameManager;
using shell::UIManager;
using puzzle::Harf;
using puzzle::WordType;

using testing_frames::FindActive;

class GameSceneTest : public GameTest {
 protected:
  puzzle::WordPuzzleManager& wpm() { return *GameManager::instance->wordPuzzleManager; }

  void Click(engine::GameObject* o) {
    ASSERT_NE(o, nullptr);
    testing_frames::Tap(o);
  }

  WordType Enter(const std::vector<Harf>& letters) { return testing_frames::EnterWord(wpm(), letters); }

  bool Lit(int x, int y) {
    puzzle::BoardTile* t = wpm().board->TileAt(x, y);
    return t && t->isLit();
  }
};

TEST_F(GameSceneTest, PlayButtonToLevelTwoAndARestart) {
  using P = std::vector<Harf>;
  // Level 2: سرد across and سبد down from the same س.
  {
    auto word = [](P letters, int x, int y, bool horizontal) {
      auto bw = std::make_shared<puzzle::BoardWord>();
      for (size_t i = 0; i < letters.size(); ++i) {
        auto t = std::make_shared<puzzle::WordTile>(horizontal ? x - static_cast<int>(i) : x,
                                                    horizontal ? y : y + static_cast<int>(i));
        t->text = puzzle::HarfName(letters[i]);
        t->harf = letters[i];
        t->hasCoin = horizontal && i == 2;
        bw->tiles.push_back(t);
        bw->word += t->text;
      }
      return bw;
    };
    puzzle::Level two(2, 5, {Harf::Seen, Harf::Reh, Harf::Dal, Harf::Beh},
                      {word({Harf::Seen, Harf::Reh, Harf::Dal}, 3, 0, true), word({Harf::Seen, Harf::Beh, Harf::Dal}, 3, 0, false)},
                      {});
    Write("LevelData/2.json", two.ToJson());
  }
  Start();
  ASSERT_TRUE(PumpUntil(AtMainMenu));
  engine::App::Advance(2);
  const int coins = GameManager::goldCoin;

  for (int level = 1; level <= 2; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    engine::GameObject* play = FindActive("PlayButton");
    ASSERT_NE(play, nullptr);
    // The play button takes touches again once the main menu has settled.
    ASSERT_TRUE(PumpUntil([play] { return engine::ui::UI::HitTest(play->position()) == play; }));
    Click(play);
    ASSERT_TRUE(PumpUntil([] { return UIManager::instance->currentState == shell::UIState::InGame; }));
    ASSERT_TRUE(wpm().currentLevel);
    EXPECT_EQ(wpm().currentLevel->levelNumber, level);
    engine::App::Advance(2.5);
    const P first = level == 1 ? P{Harf::Beh, Harf::Alef, Harf::Reh} : P{Harf::Seen, Harf::Reh, Harf::Dal};
    const P second = level == 1 ? P{Harf::Beh, Harf::Alef, Harf::Dal} : P{Harf::Seen, Harf::Beh, Harf::Dal};
    EXPECT_EQ(Enter(first), WordType::Correct);
    engine::App::Advance(2.0);
    EXPECT_TRUE(level == 1 ? Lit(2, 1) : Lit(1, 0));
    EXPECT_EQ(Enter({Harf::Dal, Harf::Reh}), WordType::Wrong);
    engine::App::Advance(1.0);
    EXPECT_EQ(Enter(second), WordType::Correct);
    ASSERT_TRUE(PumpUntil([&] { return wpm().endLevel; }));
    ASSERT_TRUE(PumpUntil([&] { return GameManager::lastLevel == level; }));
    ASSERT_TRUE(PumpUntil(AtMainMenu));
  }
  EXPECT_EQ(GameManager::goldCoin, coins + 1) << "the coin of level 2";
  auto* host = dynamic_cast<puzzle::LocalGameplayHost*>(wpm().host);
  ASSERT_NE(host, nullptr);
  EXPECT_EQ(host->uploadRequests, 2) << "the profile upload was asked for after each level";

  Close();
  Open();
  Start();
  ASSERT_TRUE(PumpUntil(AtMainMenu));
  EXPECT_EQ(GameManager::lastLevel, 2);
  EXPECT_EQ(GameManager::goldCoin, coins + 1);
}

}  // namespace

namespace {

// The back key during the win panel leads to the main menu at once; the next level started
// from there is not taken away by the last level's panel when its wait ends.
TEST_F(GameSceneTest, ANewLevelStartedDuringTheLastOnesWinPanelKeepsTheScreen) {
  puzzle::Level two = *puzzle::Level::Parse(LevelOne());
  two.levelNumber = 2;
  Write("LevelData/2.json", two.ToJson());
  Start();
  ASSERT_TRUE(PumpUntil(AtMainMenu));
  engine::App::Advance(2);
  engine::GameObject* play = FindActive("PlayButton");
  ASSERT_NE(play, nullptr);
  ASSERT_TRUE(PumpUntil([play] { return engine::ui::UI::HitTest(play->position()) == play; }));
  Click(play);
  ASSERT_TRUE(PumpUntil([] { return UIManager::instance->currentState == shell::UIState::InGame; }));
  engine::App::Advance(2.5);
  EXPECT_EQ(Enter({Harf::Beh, Harf::Alef, Harf::Reh}), WordType::Correct);
  engine::App::Advance(2.0);
  EXPECT_EQ(Enter({Harf::Beh, Harf::Alef, Harf::Dal}), WordType::Correct);
  ASSERT_TRUE(PumpUntil([&] { return GameManager::lastLevel == 1 && wpm().winPanel && wpm().winPanel->activeInHierarchy(); }));
  ASSERT_EQ(UIManager::instance->currentState, shell::UIState::InGame);

  engine::ui::UI::InjectBack();
  ASSERT_TRUE(PumpUntil(AtMainMenu));
  ASSERT_TRUE(PumpUntil([play] { return engine::ui::UI::HitTest(play->position()) == play; }));
  Click(play);
  ASSERT_TRUE(PumpUntil([] { return UIManager::instance->currentState == shell::UIState::InGame; }));
  ASSERT_EQ(wpm().currentLevel->levelNumber, 2);
  engine::App::Advance(5);  // well past the win panel's own time
  EXPECT_EQ(UIManager::instance->currentState, shell::UIState::InGame);
}

}  // namespace
