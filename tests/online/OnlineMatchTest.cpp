// The online mode in the real game scene, without a server: the online button opens the
// lobby, a mode card stakes and waits, the AI opponent takes the free place and the match is
// played to its end (a race and a duel, at each difficulty), with its result paid.
#include "OnlineFixture.h"

namespace {

using online::AIPlyer;
using online::OnlineWordPuzzleManager;

class OnlineAIMatchTest : public OnlineFixture, public ::testing::WithParamInterface<std::tuple<std::string, int>> {};

TEST_P(OnlineAIMatchTest, TheAIOpponentPlaysTheMatchToItsEnd) {
  const auto& [gameType, difficulty] = GetParam();
  ToLobby();
  // A mode of its own: the room tier does not draw the difficulty, the stored one holds.
  engine::Prefs::SetInt("difficultyLevel", difficulty);
  const bool duel = gameType == "turn_base";
  online::GameModeInfo mode("TestRoom", 3, 8, 4, 4, 3, 2, 20, 60, "Magic", gameType, 3, 900);
  int magic = core::GameManager::magic;
  c().SelectGame(mode);
  ASSERT_TRUE(PumpUntil([&] { return InMatch(); }, std::chrono::seconds(60))) << "the AI never came";
  EXPECT_TRUE(c().ai_Player);
  EXPECT_EQ(core::GameManager::magic, magic - 20);  // the stake
  EXPECT_EQ(AIPlyer::difficultyLevel(), difficulty);
  // The campaign's corner (to the season map, share the level) is not offered in a match.
  engine::GameObject* toLevels = shell::UIManager::instance->gamePagePanel->Find("LevelsButton");
  ASSERT_NE(toLevels, nullptr);
  engine::App::Step();
  EXPECT_FALSE(toLevels->activeSelf());
  // The player plays too: one board word at each chance (its turn in a duel).
  int entered = 0;
  ASSERT_TRUE(PumpUntil(
      [&] {
        if (!InMatch()) return true;
        if ((!duel || wpm().myTurn) && !wpm().buyBooster && entered < 2 && TryOneWord()) ++entered;
        return false;
      },
      std::chrono::seconds(120)));
  ASSERT_TRUE(PumpUntil([&] { return !c().lastResult.empty(); }, std::chrono::seconds(30)));
  const std::string result = c().lastResult;
  if (duel) {
    int p1 = online::UI_OnlineGame::p1_score(), p2 = online::UI_OnlineGame::p2_score();
    EXPECT_EQ(result, p1 > p2 ? "win" : p1 < p2 ? "lose" : "even") << p1 << " to " << p2;
  }
  int expected = magic - 20 + (result == "win" ? 60 : result == "even" ? 20 : 0);
  EXPECT_EQ(core::GameManager::magic, expected) << result;
  // After the end panel: the main menu with the rematch panel.
  ASSERT_TRUE(PumpUntil([&] { return AtMainMenu() && LobbyOpen(); }, std::chrono::seconds(20)));
  EXPECT_TRUE(toLevels->activeSelf());
  EXPECT_TRUE(c().disconected);
  EXPECT_FALSE(c().conected);
}

INSTANTIATE_TEST_SUITE_P(ModesAndDifficulties, OnlineAIMatchTest,
                         ::testing::Combine(::testing::Values("real_time", "turn_base"), ::testing::Values(1, 2, 3)));

TEST_F(OnlineFixture, TheLobbyOffersEveryTierAndAStakeNotCoveredOpensTheShopPopup) {
  ToLobby();
  int real = 0, turn = 0;
  for (auto* grid : {panel().realTimeGamesParent, panel().turnBaseGamesParent})
    for (int i = 0; i < grid->childCount(); ++i)
      if (grid->child(i)->activeSelf()) (grid == panel().realTimeGamesParent ? real : turn)++;
  EXPECT_EQ(real, 5);
  EXPECT_EQ(turn, 5);
  core::GameManager::magic = 3;
  online::GameModeInfo gold = Mode("GoldRoom");
  c().SelectGame(gold);
  engine::App::Step();
  EXPECT_TRUE(shell::UIManager::instance->popupManager->IsOpen(shell::PopupType::noMagic));
  EXPECT_FALSE(panel().startGamePanel->activeSelf());
}

TEST_F(OnlineFixture, WithPaDefZeroNoOpponentComesAndLeavingReturnsToTheList) {
  ToLobby();
  core::GameManager::instance->appConfig.data = R"({"pa_def":0})";
  int magic = core::GameManager::magic;
  TapModeCard("SilverRoom");
  EXPECT_TRUE(panel().startGamePanel->activeSelf());
  engine::App::Advance(40);
  EXPECT_FALSE(InMatch());
  EXPECT_FALSE(c().ai_Player);
  EXPECT_EQ(core::GameManager::magic, magic);  // nothing agreed, nothing charged
  Tap(panel().leaveBtn);
  EXPECT_TRUE(panel().selectGamePanel->activeSelf());
  EXPECT_FALSE(panel().startGamePanel->activeSelf());
}

}  // namespace
