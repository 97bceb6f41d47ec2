// The road of campaign levels, end to end: press play, drag the letters of each board word on
// the real wheel, watch the tiles light and the end panel come, and find the progress again
// after the store is closed and reopened.
#include "PlayFixture.h"
#include "puzzle/PuzzleLevelStates.h"

namespace play {
namespace {

using core::GameManager;
using puzzle::GameScreen;
using puzzle::WordType;

class CampaignRoadTest : public PlayFixture {};

TEST_F(CampaignRoadTest, TwoLevelsPlayedWithTheWheelAndKeptAcrossARestart) {
  Build();
  // Next buttons (and the video's win coins) from level 1 on.
  gm->appConfig.data = R"({"win_coin_level":"0","win_coin":"10"})";
  // lastLevel is the last level finished, so 0 makes StartLastLevel open level 1.
  ASSERT_EQ(GameManager::lastLevel, 0);
  const int coinsAtStart = GameManager::goldCoin;

  // ---- level 1 ----
  screen.storyManager->StartLastLevel();
  ASSERT_EQ(host->currentScreen(), GameScreen::InGame);
  ASSERT_TRUE(wpm().currentLevel);
  EXPECT_EQ(wpm().currentLevel->levelNumber, 1);
  ASSERT_EQ(wpm().wordButtons.size(), 4u);
  engine::App::Advance(2.0);  // the tiles appear

  EXPECT_EQ(Enter(kBar), WordType::Correct);
  // Enter returns the verdict as soon as the word is given, while the tiles light over the
  // following frames, so the board has to be waited for.
  ASSERT_TRUE(RunUntil([&] { return wpm().currentLevel->boardWords[0]->isOn; }, 3.0));
  EXPECT_TRUE(Lit(4, 1));
  EXPECT_TRUE(Lit(3, 1));
  EXPECT_TRUE(Lit(2, 1));
  // This cell belongs to the second word alone and must stay dark until that word is found.
  EXPECT_FALSE(Lit(4, 2));
  EXPECT_EQ(GameManager::goldCoin, coinsAtStart + 1) << "the coin under the ا of the first word";
  EXPECT_FALSE(wpm().endLevel);

  EXPECT_EQ(Enter(kBad), WordType::Correct);
  ASSERT_TRUE(RunUntil([&] { return wpm().endLevel; }, 3.0));
  EXPECT_TRUE(Lit(4, 2));
  EXPECT_TRUE(Lit(4, 3));
  EXPECT_TRUE(wpm().EndGamePanels->activeSelf());
  // The end of the level, the win panel and the upload come one after another in game time, so
  // each gets its own wait with a limit.
  ASSERT_TRUE(RunUntil([&] { return wpm().winPanel->activeSelf(); }, 5.0));
  EXPECT_EQ(GameManager::lastLevel, 1);
  ASSERT_TRUE(RunUntil([&] { return host->uploadRequests == 1; }, 3.0));
  EXPECT_EQ(screen.board->tileObjectCount(), 0) << "the board is cleared";

  // The plain next button: no video, no win coins.
  ASSERT_TRUE(RunUntil([&] { return screen.nextButton->localScale().x >= 1.0f; }, 2.0));
  Click(screen.nextButton);
  EXPECT_FALSE(wpm().EndGamePanels->activeSelf());
  EXPECT_EQ(host->currentScreen(), GameScreen::MainMenu);
  EXPECT_EQ(GameManager::goldCoin, coinsAtStart + 1);

  // ---- level 2 ----
  screen.storyManager->StartLastLevel();
  EXPECT_EQ(wpm().currentLevel->levelNumber, 2);
  engine::App::Advance(2.0);
  EXPECT_EQ(Enter(kSabad), WordType::Correct);
  // A tenth of a second is too short for the first word to finish lighting, so the two words
  // overlap and neither may be lost.
  engine::App::Advance(0.1);
  EXPECT_EQ(Enter(kSard), WordType::Correct) << "a second word while the first still lights";
  ASSERT_TRUE(RunUntil([&] { return wpm().endLevel; }, 4.0));
  EXPECT_TRUE(Lit(1, 0));
  EXPECT_TRUE(Lit(3, 2));
  EXPECT_EQ(GameManager::goldCoin, coinsAtStart + 2);
  ASSERT_TRUE(RunUntil([&] { return screen.nextWithAdButton->localScale().x >= 1.0f; }, 8.0));
  EXPECT_EQ(GameManager::lastLevel, 2);
  EXPECT_EQ(host->uploadRequests, 2);
  EXPECT_EQ(wpm().adsBtnLbl->text(), "10");

  // Next with the rewarded video: the win coins come when the video has played.
  Click(screen.nextWithAdButton);
  EXPECT_EQ(host->adsStarted, 1);
  ASSERT_TRUE(RunUntil([&] { return !wpm().EndGamePanels->activeSelf(); }, 3.0));
  // Two coins were collected from tiles, one in each level, and the video adds the 10 set as
  // win_coin.
  const int coinsAfter = coinsAtStart + 2 + 10;
  EXPECT_EQ(GameManager::goldCoin, coinsAfter);
  EXPECT_EQ(host->currentScreen(), GameScreen::MainMenu);

  // ---- a restart ----
  engine::Prefs::Close();
  ASSERT_TRUE(engine::Prefs::Open(storePath));
  EXPECT_EQ(GameManager::lastLevel, 2);
  EXPECT_EQ(GameManager::goldCoin, coinsAfter);
  // Counts the two coins found on tiles and leaves out the 10 from the video.
  EXPECT_EQ(GameManager::source_inGame_coin, 2);
  auto saved = engine::ParseJson(engine::Prefs::GetString("savedata"));
  ASSERT_TRUE(saved);
  // The saved data holds its numbers as strings, so they are compared as text.
  EXPECT_EQ((*saved)["lastLevel"], "2");
  EXPECT_EQ((*saved)["coin"], std::to_string(coinsAfter));
}

// No win coin settings are given here, unlike in the test above, so level 1 ends without a next
// button and the single coin gained is the one on the tile.
TEST_F(CampaignRoadTest, BelowTheWinCoinLevelThePanelClosesByItselfAndPaysNothing) {
  Build();
  const int coins = GameManager::goldCoin;
  screen.storyManager->StartLastLevel();
  engine::App::Advance(2.0);
  Enter(kBar);
  engine::App::Advance(0.1);
  Enter(kBad);
  ASSERT_TRUE(RunUntil([&] { return wpm().winPanel->activeSelf(); }, 8.0));
  // The win panel is already showing while the button still has no size, so the player has nothing
  // to press and the panel must close without a click.
  EXPECT_EQ(screen.nextButton->localScale().x, 0.0f);
  ASSERT_TRUE(RunUntil([&] { return !wpm().EndGamePanels->activeSelf(); }, 3.0));
  EXPECT_EQ(host->currentScreen(), GameScreen::MainMenu);
  EXPECT_EQ(GameManager::lastLevel, 1);
  EXPECT_EQ(GameManager::goldCoin, coins + 1);
  EXPECT_EQ(host->uploadRequests, 1);
}

TEST_F(CampaignRoadTest, AnUnfinishedLevelResumesWithItsFoundWordsLit) {
  Build();
  screen.storyManager->StartLastLevel();
  engine::App::Advance(2.0);
  Enter(kBar);
  engine::App::Advance(2.0);
  ASSERT_TRUE(wpm().currentLevel->boardWords[0]->isOn);
  // The player leaves the game screen: the board clears, the progress stays.
  wpm().StartRoutine(wpm().ClearBoard());
  engine::App::Advance(2.0);
  host->Switch(GameScreen::MainMenu);
  EXPECT_EQ(GameManager::lastLevel, 0);

  // Taken after the first word has already paid its coin, so an unchanged total at the end shows
  // that the resumed word paid nothing.
  const int coins = GameManager::goldCoin;
  screen.storyManager->StartLastLevel();
  // One frame is enough, as words found earlier are lit at once and don't play their animation
  // again.
  engine::App::Step();
  EXPECT_TRUE(Lit(4, 1));
  EXPECT_TRUE(Lit(3, 1));
  EXPECT_FALSE(Lit(4, 2));
  EXPECT_EQ(Enter(kBar), WordType::Repeat);
  engine::App::Advance(1.0);
  EXPECT_EQ(Enter(kBad), WordType::Correct);
  ASSERT_TRUE(RunUntil([&] { return wpm().endLevel; }, 3.0));
  EXPECT_EQ(GameManager::goldCoin, coins) << "the found word's coin is not paid twice";
  ASSERT_TRUE(RunUntil([&] { return GameManager::lastLevel == 1; }, 5.0));
  EXPECT_TRUE(wpm().designedLevel->boardWords.empty()) << "a finished level is never resumed";
}

TEST_F(CampaignRoadTest, AnUnfinishedLevelSurvivesARestartThroughTheSavedLevelState) {
  Build();
  screen.storyManager->StartLastLevel();
  engine::App::Advance(2.0);
  Enter(kBar);
  engine::App::Advance(2.0);
  const int coins = GameManager::goldCoin;
  {
    puzzle::PuzzleLevelStates states(&wpm());
    // The state is stored under a key of the test's own, so the test itself has to hand it back to
    // RestoreCampaignLevel after the restart.
    engine::Prefs::SetString("gameDataTest", engine::ToCompactJson(states.CampaignLevel("1")));
  }
  // The game quits and starts again.
  engine::App::Reset();
  engine::ui::UI::Reset();
  GameManager::instance = nullptr;
  engine::Prefs::Close();
  ASSERT_TRUE(engine::Prefs::Open(storePath));
  Build();
  auto saved = engine::ParseJson(engine::Prefs::GetString("gameDataTest"));
  ASSERT_TRUE(saved);
  // The hidden words are the level's own, never the copy's: a copy that lists others keeps none of them,
  // not even when the game quits again before the level is played.
  const std::vector<std::string> ownHidden = (*saved)["hidenWord"].get<std::vector<std::string>>();
  (*saved)["hidenWord"] = std::vector<std::string>{"XYZ"};
  // The saved state is restored before the level is started, since StartLastLevel is where the
  // found words are put back on the board.
  puzzle::PuzzleLevelStates(&wpm()).RestoreCampaignLevel(*saved);
  // Reads the state out again before the level is started, which is the moment a foreign word list
  // would slip into the next save.
  EXPECT_EQ(puzzle::PuzzleLevelStates(&wpm()).CampaignLevel("1")["hidenWord"].dump().find("XYZ"), std::string::npos);
  screen.storyManager->StartLastLevel();
  engine::App::Step();
  EXPECT_EQ(wpm().currentLevel->hidenWords, ownHidden);
  EXPECT_EQ(wpm().designedLevel->hidenWords, ownHidden);
  EXPECT_TRUE(Lit(4, 1));
  EXPECT_TRUE(Lit(2, 1));
  EXPECT_FALSE(Lit(4, 3));
  EXPECT_EQ(GameManager::goldCoin, coins);
  EXPECT_EQ(Enter(kBad), WordType::Correct);
  ASSERT_TRUE(RunUntil([&] { return GameManager::lastLevel == 1; }, 8.0));

  // A garbled copy is dropped and the level starts afresh.
  engine::LogCapture log;
  puzzle::PuzzleLevelStates(&wpm()).RestoreCampaignLevel(engine::Json::parse(R"({"levelNO":"x","horoof":[99]})"));
  EXPECT_TRUE(log.Contains("saved campaign level dropped", engine::LogLevel::Error));
}

TEST_F(CampaignRoadTest, AMissingLevelFileStartsNothing) {
  Build();
  GameManager::lastLevel = 2;  // level 3 has no file
  engine::LogCapture log;
  screen.storyManager->StartLastLevel();
  EXPECT_TRUE(log.Contains("level 3 cannot start", engine::LogLevel::Error));
  EXPECT_EQ(host->currentScreen(), GameScreen::MainMenu);
  // The number recorded is the level that was asked for, lastLevel + 1, and not the last one
  // finished.
  EXPECT_EQ(screen.storyManager->lastFailedLevel, 3);
  engine::App::Advance(1.0);
}

TEST_F(CampaignRoadTest, ALevelFileWithoutLettersOrWordsStartsNothing) {
  // The text in what is also the end of the expected log message, as in "bad level: no letters",
  // so changing a case name means changing the message it looks for.
  struct Case {
    const char* what;
    std::string text;
  };
  const Case cases[] = {
      {"letters", LevelText(1, 5, {}, {{kBar, 4, 1, true, {1}}})},
      {"words on the board", LevelText(1, 5, {Harf::Beh, Harf::Alef, Harf::Reh, Harf::Dal}, {})},
  };
  Build();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The same file is replaced in each round while the game keeps running, so the level text must
    // be read anew at each start.
    WriteResource("LevelData/1.json", c.text);
    engine::LogCapture log;
    screen.storyManager->StartLastLevel();
    EXPECT_TRUE(log.Contains(std::string("bad level: no ") + c.what, engine::LogLevel::Error));
    EXPECT_TRUE(log.Contains("level 1 cannot start", engine::LogLevel::Error));
    EXPECT_EQ(host->currentScreen(), GameScreen::MainMenu);
    EXPECT_EQ(screen.storyManager->lastFailedLevel, 1);
    engine::App::Advance(1.0);
    EXPECT_EQ(GameManager::lastLevel, 0);  // nothing was won
  }
}

TEST_F(CampaignRoadTest, ALevelFileWithAnotherNumberIsPlayedAsTheLevelAsked) {
  // The file says 9 but is stored as level 1, and the number asked for wins. It is written before
  // Build, and its only word completes the level.
  WriteResource("LevelData/1.json", LevelText(9, 5, {Harf::Beh, Harf::Alef, Harf::Reh, Harf::Dal},
                                              {{kBar, 4, 1, true, {1}}}));
  Build();
  engine::LogCapture log;
  const int coins = GameManager::goldCoin;
  screen.storyManager->StartLastLevel();
  EXPECT_TRUE(log.Contains("played as level 1", engine::LogLevel::Warning));
  EXPECT_EQ(wpm().currentLevel->levelNumber, 1);
  engine::App::Advance(2.0);
  Enter(kBar);
  ASSERT_TRUE(RunUntil([&] { return GameManager::lastLevel == 1; }, 8.0));
  EXPECT_EQ(GameManager::goldCoin, coins + 1);
}

TEST_F(CampaignRoadTest, TheEndOfTheCampaignShowsComingSoon) {
  // The campaign is one level long, and the list has to be set before Build uses it. With level 1
  // finished, the next one, 2, lies past the end.
  seasons = {1};
  Build();
  GameManager::lastLevel = 1;
  screen.storyManager->StartLastLevel();
  EXPECT_EQ(host->currentScreen(), GameScreen::MainMenu);
  EXPECT_FALSE(host->playButtonText.empty());
  // The play button shows a message in place of the level number, and after about three seconds
  // the number 2 returns.
  EXPECT_NE(host->playButtonText, "2");
  engine::App::Advance(3.1);
  EXPECT_EQ(host->playButtonText, "2");
}

}  // namespace
}  // namespace play
