// Lighting and the level end under stress: the completion runs once whatever order the
// checks end in, a lighting stops when its board goes, and peer cell lists are checked.
#include "PlayFixture.h"
#include "puzzle/BoardWordPayload.h"

namespace play {
namespace {

using puzzle::WordType;

class LightingTest : public PlayFixture {
 protected:
  int completions = 0;
  void StartLevel1() {
    Build();
    auto level = std::make_shared<puzzle::Level>(*puzzle::Level::Parse(Level1()));
    host->Switch(puzzle::GameScreen::InGame);
    wpm().StartGame(puzzle::GameTyp::designed, level, [this] { ++completions; });
    engine::App::Advance(2.0);
  }
};

TEST_F(LightingTest, TheCompletionRunsOnceWhateverChecksEndLater) {
  StartLevel1();
  const std::vector<puzzle::BoardWordPtr> words = wpm().currentLevel->boardWords;
  Enter(kBar);
  engine::App::Advance(0.2);
  Enter(kBad);
  ASSERT_TRUE(RunUntil([&] { return completions > 0; }, 4.0));
  // A hint's check, or another word's, ending after the last word: the level has ended.
  wpm().CheckCrosswordCondition(words);
  wpm().CheckCrosswordCondition(words);
  engine::App::Advance(1.0);
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(wpm().currentLevel->boardWords.empty());
}

TEST_F(LightingTest, AWordLitOnlyByCrossingsIsFoundAtTheNextCheck) {
  StartLevel1();
  // Light باد's cells by hand (as hints would), then enter بار: the check finds both.
  for (auto [x, y] : std::vector<std::pair<int, int>>{{4, 2}, {4, 3}}) screen.board->TileAt(x, y)->ShowLit();
  Enter(kBar);
  ASSERT_TRUE(RunUntil([&] { return completions > 0; }, 4.0));
  EXPECT_EQ(completions, 1);
}

TEST_F(LightingTest, ClearingTheBoardStopsALightingAndTheWordStaysUnfound) {
  StartLevel1();
  auto bar = wpm().currentLevel->boardWords[0];
  EXPECT_EQ(Enter(kBar), WordType::Correct);
  wpm().StartRoutine(wpm().ClearBoard());
  engine::App::Advance(3.0);
  EXPECT_FALSE(bar->isOn);
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(screen.board->tileObjectCount(), 0);
  EXPECT_TRUE(wpm().wordButtons.empty());
}

TEST_F(LightingTest, ALightingOfAnEarlierPuzzleNeverTouchesTheNextBoard) {
  StartLevel1();
  EXPECT_EQ(Enter(kBar), WordType::Correct);
  // The board goes at once and the next puzzle starts while the old lighting still waits.
  std::vector<engine::GameObject*> tiles;
  for (int i = 0; i < screen.board->gameObject().childCount(); ++i) tiles.push_back(screen.board->gameObject().child(i));
  for (engine::GameObject* t : tiles) engine::GameObject::Destroy(t);
  engine::App::Step();
  auto next = std::make_shared<puzzle::Level>(*puzzle::Level::Parse(Level1()));
  next->levelNumber = 7;
  wpm().StartGame(puzzle::GameTyp::daily, next, [] {});
  engine::App::Advance(3.0);
  EXPECT_FALSE(Lit(2, 1));
  EXPECT_FALSE(Lit(3, 1));
}

TEST_F(LightingTest, APuzzleStartedWhileTheBoardClearsKeepsItsTiles) {
  StartLevel1();
  wpm().StartRoutine(wpm().ClearBoard());
  engine::App::Advance(0.1);  // the old tiles are still dropping
  auto next = std::make_shared<puzzle::Level>(*puzzle::Level::Parse(Level2()));
  wpm().StartGame(puzzle::GameTyp::designed, next, [this] { ++completions; });
  engine::App::Advance(3.0);
  EXPECT_EQ(screen.board->tileObjectCount(), 25);
  EXPECT_NE(screen.board->TileAt(3, 0), nullptr);
  EXPECT_EQ(wpm().wordButtons.size(), 4u);
  EXPECT_EQ(Enter(kSard), WordType::Correct);
  engine::App::Advance(0.2);
  EXPECT_EQ(Enter(kSabad), WordType::Correct);
  ASSERT_TRUE(RunUntil([&] { return completions == 1; }, 4.0));
}

TEST(BoardWordPayload, WrittenInLetterOrderAndReadWithCellsChecked) {
  puzzle::BoardWord w;
  for (int x : {5, 4, 3}) {
    auto t = std::make_shared<puzzle::WordTile>(x, 2);
    t->text = "x";
    w.tiles.push_back(t);
  }
  const std::string text = puzzle::BoardWordPayload::Write(w);
  EXPECT_EQ(engine::Json::parse(text), engine::Json::parse(R"({"boardword":[[5,2],[4,2],[3,2]]})"));
  EXPECT_NE(text.find('\n'), std::string::npos) << "the indented form";

  struct Case {
    const char* text;
    bool ok;
  };
  const std::vector<Case> cases{
      {R"({"boardword":[[5,2],[4,2]]})", true},
      {R"({"boardword":[]})", true},
      {R"({"boardword":[[8,2]]})", false},
      {R"({"boardword":[[-1,0]]})", false},
      {R"({"boardword":[[0,2147483648]]})", false},
      {R"({"boardword":[[1]]})", false},
      {R"({"boardword":[["1","2"]]})", false},
      {R"({"boardword":5})", false},
      {R"([1,2])", false},
      {"not json", false},
  };
  for (const Case& c : cases) {
    std::vector<std::pair<int, int>> cells{{9, 9}};
    std::string error;
    EXPECT_EQ(puzzle::BoardWordPayload::Read(c.text, 8, cells, error), c.ok) << c.text;
    if (!c.ok) {
      EXPECT_TRUE(cells.empty());
      EXPECT_FALSE(error.empty());
    }
  }
}

}  // namespace
}  // namespace play
