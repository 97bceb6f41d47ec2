// A turn-based duel in the real game scene against a scripted opponent: the opening hint
// offer, the item placed, who plays first by "pa_chance", a word that passes the turn, the
// opponent's turn (no verdicts, its clock), and a word on the item that keeps the turn.
#include "GameSceneCommon.h"
#include "engine/ui/Collider.h"
#include "engine/ui/Label.h"
#include "puzzle/OnlineMatch.h"
#include "shell/UIManager.h"

namespace {

using core::GameManager;
using puzzle::GameTyp;
using puzzle::Harf;
using puzzle::WordType;

// The opponent is the AI; it only records what the level controller tells it.
struct ScriptedMatch : puzzle::OnlineMatch {
  bool ai_Player() const override { return true; }
  int turnTime() const override { return 3; }
  void AI_Turn(bool play) override { aiTurns.push_back(play); }
  void AI_Init() override { ++inits; }
  void AI_Hi() override { ++greetings; }
  void TurnPass() override { ++passes; }
  void SendChanges(const std::string& boardword) override { sent.push_back(boardword); }
  engine::Routine CalculateScore(bool turn, int newlyLit, bool hitObjective, puzzle::WordTilePtr) override {
    scores.push_back({turn, newlyLit, hitObjective});
    co_return;
  }
  struct Score {
    bool turn;
    int newlyLit;
    bool hit;
  };
  std::vector<bool> aiTurns;
  std::vector<std::string> sent;
  std::vector<Score> scores;
  int inits = 0, greetings = 0, passes = 0;
};

class TurnBasedDuelTest : public GameSceneFixture {
 protected:
  ScriptedMatch match;
  int finished = 0;

  void StartDuel(const std::string& paChance) {
    GameManager::instance->appConfig.data = R"({"pa_chance":)" + paChance + "}";
    wpm().onlineMatch = &match;
    shell::UIManager::instance->Switch(shell::UIState::InGame);
    auto level = std::make_shared<puzzle::Level>();
    ASSERT_TRUE(level->FromJson(LevelOne()));
    level->levelNumber = -2;
    wpm().StartGame(GameTyp::turnBase, level, [this] { ++finished; });
  }
  bool LettersTakeInput() {
    for (puzzle::WordButton* b : wpm().wordButtons)
      if (!b->collider || !b->collider->enabled()) return false;
    return !wpm().wordButtons.empty();
  }
};

TEST_F(TurnBasedDuelTest, TurnsPassWithWordsAndClocksAndAWordOnTheItemKeepsTheTurn) {
  ToMainMenu();
  StartDuel("0");  // r is at least 1: the local player always begins
  EXPECT_EQ(wpm().host->TopPopup(), puzzle::PuzzlePopup::buyOnlineHint) << "the opening hint offer";
  EXPECT_TRUE(wpm().buyBooster);
  EXPECT_FALSE(LettersTakeInput()) << "nobody plays before the first turn";
  EXPECT_EQ(match.inits, 1);

  // The offer counts down five seconds, then the item goes on the board and the turn is drawn.
  ASSERT_TRUE(RunUntil([&] { return !wpm().buyBooster; }, 7.0));
  EXPECT_NE(wpm().host->TopPopup(), puzzle::PuzzlePopup::buyOnlineHint);
  EXPECT_EQ(match.greetings, 1);
  ASSERT_TRUE(RunUntil([&] { return wpm().myTurn; }, 3.0));
  // بار and باد have three unlit tiles each: the first word takes the item, on its last tile
  // (not a crossing).
  EXPECT_EQ(wpm().woodPlace.x, 2);
  EXPECT_EQ(wpm().woodPlace.y, 1);
  EXPECT_TRUE(wpm().turnBaseSet.item->activeSelf());
  EXPECT_TRUE(LettersTakeInput());
  EXPECT_FALSE(wpm().notMyTurn->activeSelf());
  EXPECT_EQ(match.aiTurns.back(), false);

  // A word without the item passes the turn once it has lit.
  EXPECT_EQ(Enter({Harf::Beh, Harf::Alef, Harf::Dal}), WordType::Correct);
  ASSERT_TRUE(RunUntil([&] { return !wpm().myTurn; }, 3.0));
  ASSERT_EQ(match.sent.size(), 1u);
  auto payload = engine::ParseJson(match.sent[0]);
  ASSERT_TRUE(payload);
  EXPECT_EQ((*payload)["boardword"], engine::Json::parse("[[4,1],[4,2],[4,3]]"));
  ASSERT_EQ(match.scores.size(), 1u);
  EXPECT_TRUE(match.scores[0].turn);
  EXPECT_EQ(match.scores[0].newlyLit, 3);
  EXPECT_FALSE(match.scores[0].hit);
  EXPECT_EQ(match.aiTurns.back(), true) << "the AI plays its turn";
  EXPECT_EQ(match.passes, 0) << "no ChangeTurn is sent to an AI";
  EXPECT_TRUE(wpm().notMyTurn->activeSelf());
  EXPECT_FALSE(LettersTakeInput());
  EXPECT_EQ(puzzle::WordPuzzleManager::myCombo(), 0) << "combos restart with the opponent's turn";

  // The opponent's turn: a word gets no verdict; when its clock runs out the turn comes back.
  wpm().EnableDisableHoroofCollider(true, false);  // even a letter that takes the touch
  EXPECT_EQ(Enter({Harf::Beh, Harf::Alef, Harf::Reh}), WordType::None);
  EXPECT_FALSE(Lit(2, 1));
  ASSERT_TRUE(RunUntil([&] { return wpm().myTurn; }, 5.0));
  EXPECT_EQ(match.aiTurns.back(), false);
  EXPECT_EQ(wpm().onlineTimer->text(), "00:00:02") << "a fresh 3 s clock, one frame in";

  // The word on the item keeps the turn (and here ends the duel). Its verdict is taken by the
  // result label still waiting since the ignored word, so the lighting tells.
  struct Reports : shell::CompetitionsPort {
    std::vector<std::string> keys;
    void CheckChallengeWinConditions(const std::string& key, int) override { keys.push_back(key); }
  };
  auto recorder = std::make_unique<Reports>();
  const std::vector<std::string>& reports = recorder->keys;
  shell::UIManager::instance->ports.Register(std::move(recorder));
  Enter({Harf::Beh, Harf::Alef, Harf::Reh});
  ASSERT_TRUE(RunUntil([&] { return finished == 1; }, 4.0));
  EXPECT_TRUE(wpm().myTurn);
  ASSERT_EQ(match.scores.size(), 2u);
  EXPECT_TRUE(match.scores[1].hit);
  EXPECT_EQ(puzzle::WordPuzzleManager::myCombo(), 1);
  EXPECT_TRUE(Lit(2, 1));
  ASSERT_TRUE(RunUntil([&] { return !reports.empty(); }, 3.0)) << "the item was collected";
  EXPECT_EQ(reports.back(), "turn_base_objective");
}

TEST_F(TurnBasedDuelTest, WithAChanceOfAHundredTheOpponentAlwaysBegins) {
  ToMainMenu();
  StartDuel("100");
  ASSERT_TRUE(RunUntil([&] { return !wpm().buyBooster; }, 7.0));
  ASSERT_TRUE(RunUntil([&] { return !match.aiTurns.empty() && match.aiTurns.back(); }, 3.0));
  EXPECT_FALSE(wpm().myTurn);
  EXPECT_TRUE(wpm().notMyTurn->activeSelf());
}

}  // namespace
