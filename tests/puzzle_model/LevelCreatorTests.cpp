/*
 * Tests the making of crosswords from a request: reusing a level that still fits, searching for a
 * new one, failing, and being cancelled. A request either calls back before it returns or starts a
 * search on a worker thread, whose outcome is picked up by a routine that runs on the game clock.
 * The tests therefore step that clock with App::Advance while the worker runs in real time. The
 * last test fixes the output for one seed, and with it the agreement between the component, the
 * direct call and the plain scan.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "puzzle/BoardLayout.h"
#include "puzzle/LevelCreator.h"
#include "puzzle/LevelJson.h"
#include "puzzle/WordDictionary.h"
#include "Fixtures.h"
#include "TestWords.h"

using namespace puzzle;
using namespace testwords;

namespace {

// A cast to an enum compiles for any number, so these values have to be kept in step with GameTyp
// by hand.
const GameTyp kDesigned = static_cast<GameTyp>(0);
const GameTyp kDaily = static_cast<GameTyp>(1);
const GameTyp kChallenge = static_cast<GameTyp>(2);
const GameTyp kRealTime = static_cast<GameTyp>(3);

// Builds a horizontal word from its first letter at x towards lower x: three letters from (4,2)
// cover (4,2), (3,2) and (2,2). The coin and the direction flag are set on purpose, because the
// reuse test checks that rebuilt cells do not carry them.
BoardWordPtr Across(const std::string& word, int x, int y) {
  auto w = std::make_shared<BoardWord>();
  for (const std::string& letter : BoardLayout::SplitLetters(word)) {
    auto t = std::make_shared<WordTile>(x--, y);
    t->text = letter;
    t->horizontalActive = true;
    t->hasCoin = true;
    w->tiles.push_back(t);
    w->word += letter;
  }
  return w;
}

// The 7 and 9 differ from the level number and board size that the reuse test expects, so that
// test can tell whether both were overwritten.
std::shared_ptr<Level> Kept(const std::string& word, int x, int y) {
  return std::make_shared<Level>(7, 9, std::vector<Harf>{H::Alef, H::Beh}, std::vector<BoardWordPtr>{Across(word, x, y)},
                                 std::vector<std::string>{});
}

}  // namespace

// Both callbacks raise calls, so calls tells that a request has ended, while result or failure
// tells how. Tests that make several requests reset these fields before each one, because Finish
// returns at once when calls is not zero.
class LevelCreatorTest : public FixtureResources {
 protected:
  LevelCreator* creator = nullptr;
  std::shared_ptr<Level> result;
  std::string failure;
  int calls = 0;

  // The base SetUp resets the app and points the resources at the test data, so the creator's
  // object may be made only after it.
  void SetUp() override {
    FixtureResources::SetUp();
    creator = engine::GameObject::Create("creator")->AddComponent<LevelCreator>();
    creator->Seed(42);
  }
  LevelCreator::OnCreate Done() {
    return [this](std::shared_ptr<Level> l) {
      result = std::move(l);
      ++calls;
    };
  }
  LevelCreator::OnFailed Failed() {
    return [this](const std::string& why) {
      failure = why;
      ++calls;
    };
  }
  // The order of the arguments differs from the creator's, which takes the board size before the
  // number of letters. The fixed 2 is the smallest word size.
  void Request(std::shared_ptr<Level> level, GameTyp type, int letters = 6, int minValid = 10, int minBoard = 5,
               int boardSize = 10) {
    creator->CreatCrossWordFromBoard(std::move(level), type, 2, boardSize, letters, minValid, minBoard, Done(), Failed());
  }
  // The search runs on its own thread in real time while the game clock is stepped.
  bool Finish(double realSeconds = 20) {
    auto start = std::chrono::steady_clock::now();
    while (calls == 0) {
      engine::App::Advance(1.0);
      if (std::chrono::steady_clock::now() - start > std::chrono::duration<double>(realSeconds)) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
};

// The designed game continues after the stored level, so 41 gives 42. The other types have fixed
// negative numbers that do not follow the order of the enum: type 2 gives -3 and type 3 gives -2.
// An unknown type gives 0.
TEST_F(LevelCreatorTest, LevelNumbersByGameType) {
  engine::Prefs::SetInt("lastLevel", 41);
  EXPECT_EQ(LevelCreator::GetLevelNO(kDesigned), 42);
  EXPECT_EQ(LevelCreator::GetLevelNO(kDaily), -1);
  EXPECT_EQ(LevelCreator::GetLevelNO(kChallenge), -3);
  EXPECT_EQ(LevelCreator::GetLevelNO(kRealTime), -2);
  EXPECT_EQ(LevelCreator::GetLevelNO(static_cast<GameTyp>(4)), 0);
}

TEST_F(LevelCreatorTest, AKeptCrosswordIsReusedAtOnce) {
  auto kept = Kept(W({H::Alef, H::Beh, H::Peh}), 4, 2);
  Request(kept, kDaily, 6, 10, 5, 8);
  ASSERT_EQ(calls, 1) << "called back before the request returned";
  // The same object comes back, changed in place: it gets the level number of the daily game, the
  // requested board size of 8 and a new grid.
  EXPECT_EQ(result, kept);
  EXPECT_EQ(result->levelNumber, -1);
  EXPECT_EQ(result->boardSize, 8);
  ASSERT_TRUE(result->crossWord);
  EXPECT_EQ(result->crossWord->rows(), 8);
  WordTilePtr cell = result->TileAt(3, 2);
  ASSERT_TRUE(cell);
  EXPECT_EQ(cell->text, HarfName(H::Beh));
  EXPECT_FALSE(cell->hasCoin || cell->horizontalActive) << "rebuilt cells carry only their letter";
  EXPECT_FALSE(creator->busy());
}

// None of these levels may be reused, each for its own reason, and the request must then go on to
// a search instead of failing. The second case has its first tile at x 12, outside a board of 10,
// and is the one where an error is expected in the log.
TEST_F(LevelCreatorTest, RefusedCrosswordsLeadToASearch) {
  struct Case {
    const char* what;
    std::shared_ptr<Level> level;
    const char* log;
  } cases[] = {
      {"a banned word", Kept(LevelCreator::BannedWords()[5], 4, 2), nullptr},
      {"a tile beyond the smaller board", Kept(W({H::Alef, H::Beh, H::Peh}), 12, 2), "out Of Range::"},
      {"a placeholder", std::make_shared<Level>(0), nullptr},
      {"no level at all", nullptr, nullptr},
  };
  for (auto& c : cases) {
    // Without this reset Finish would see the call of the previous case and return before the new
    // search is done.
    calls = 0;
    result.reset();
    engine::LogCapture log;
    Request(c.level, kChallenge, 6, 10, 3, 10);
    EXPECT_EQ(calls, 0) << c.what;
    EXPECT_TRUE(creator->busy()) << c.what;
    if (c.log) EXPECT_TRUE(log.Contains(c.log, engine::LogLevel::Error)) << c.what;
    ASSERT_TRUE(Finish()) << c.what;
    ASSERT_TRUE(result) << c.what << ": " << failure;
    EXPECT_NE(result, c.level);
    EXPECT_EQ(result->levelNumber, -3);
    EXPECT_EQ(result->boardSize, 10);
    EXPECT_EQ(result->Horoof.size(), 6u);
    EXPECT_GE(result->boardWords.size(), 3u);
    EXPECT_GE(result->allValidWords.size(), 10u);
    EXPECT_TRUE(result->crossWord);
  }
}

TEST_F(LevelCreatorTest, ResultAppearsAtTheOncePerSecondLook) {
  Request(std::make_shared<Level>(0), kRealTime, 4, 1, 1);
  // The two steps add up to 0.9 game seconds, just short of the first look. The real sleep between
  // them lets the worker finish, so a result that is still missing is due to the clock and not to
  // a slow search.
  engine::App::Advance(0.5);
  // Give the worker ample real time; the routine still only looks once a second.
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  engine::App::Advance(0.4);
  EXPECT_EQ(calls, 0);
  ASSERT_TRUE(Finish());
  ASSERT_TRUE(result);
  EXPECT_EQ(creator->searchCount(), 1) << "with one board word wanted the first layout succeeds";
  EXPECT_EQ(result->levelNumber, -2);
}

// The key word has four characters, of which three are letters. It is picked by its count of
// characters, so a request for 4 finds it and gets three letters back, while a request for 5 finds
// no key word.
TEST_F(LevelCreatorTest, KeyWordLettersSkipCharactersThatAreNoLetters) {
  creator->SetKeyWords({W({H::Meem, H::Alef, H::Noon}) + "\u064A"});  // Arabic yeh last
  EXPECT_EQ(creator->CreatHorooF(4), (std::vector<Harf>{H::Meem, H::Alef, H::Noon}));
  EXPECT_TRUE(creator->CreatHorooF(5).empty());
}

TEST_F(LevelCreatorTest, RequestsThatCannotSucceedFailInsteadOfSpinning) {
  struct Case {
    const char* what;
    int letters, minValid, boardSize;
    bool atOnce;
  } cases[] = {
      {"no key word of that length", 9, 1, 10, true},
      {"board size out of range", 6, 1, 100000, true},
      {"letters never spell enough words", 6, 100000, 10, false},
  };
  // Bounds the third case, whose 100000 valid words can never be reached. The first two fail
  // inside the request and do not get as far as drawing letters.
  creator->maxLetterDraws = 50;
  for (const auto& c : cases) {
    calls = 0;
    failure.clear();
    result.reset();
    engine::LogCapture log;
    Request(std::make_shared<Level>(0), kDaily, c.letters, c.minValid, 1, c.boardSize);
    if (c.atOnce) EXPECT_EQ(calls, 1) << c.what;
    ASSERT_TRUE(Finish()) << c.what;
    EXPECT_FALSE(result) << c.what;
    EXPECT_FALSE(failure.empty()) << c.what;
    EXPECT_TRUE(log.Contains("LevelCreator", engine::LogLevel::Error)) << c.what;
    EXPECT_FALSE(creator->busy());
  }
}

TEST_F(LevelCreatorTest, ADictionaryThatDidNotLoadFailsTheRequestAtOnce) {
  WordMap broken;
  engine::LogCapture log;
  EXPECT_FALSE(broken.LoadJson("[\"not an object\"]", "Dictionary/Dictionary"));
  creator->words = &broken;
  Request(std::make_shared<Level>(0), kDesigned, 6, 1, 1);
  EXPECT_EQ(calls, 1) << "no search over a map that spells nothing";
  EXPECT_FALSE(result);
  EXPECT_NE(failure.find("dictionary"), std::string::npos) << failure;
  EXPECT_FALSE(creator->busy());
  // The map is destroyed when the test body ends, before TearDown removes the creator, so the
  // pointer is cleared first.
  creator->words = nullptr;
}

TEST_F(LevelCreatorTest, TooFewBoardWordsEndAfterTheSearchLimit) {
  creator->maxSearches = 3;
  // A 10 by 10 board cannot hold 1000 words, so each search comes out short and the limit of 3
  // ends the request.
  Request(std::make_shared<Level>(0), kDaily, 4, 1, 1000);
  ASSERT_TRUE(Finish());
  EXPECT_FALSE(result);
  EXPECT_EQ(creator->searchCount(), 3);
}

// The worker cannot reach 100000 valid words and has a huge number of draws left, so Destroy must
// interrupt it and not wait for it. The short sleep gives it time to start. The creator pointer
// may not be used after Destroy, and the later step of the clock shows that no callback arrives.
TEST_F(LevelCreatorTest, DestroyingTheOwnerCancelsTheSearchInFlight) {
  creator->maxLetterDraws = 1 << 30;  // would run for hours
  Request(std::make_shared<Level>(0), kDaily, 6, 100000, 1);
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  auto start = std::chrono::steady_clock::now();
  engine::GameObject::Destroy(&creator->gameObject());
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
  engine::App::Advance(2);
  EXPECT_EQ(calls, 0);
}

TEST_F(LevelCreatorTest, DeactivatingTheOwnerCancelsToo) {
  creator->maxLetterDraws = 1 << 30;
  Request(std::make_shared<Level>(0), kDaily, 6, 100000, 1);
  creator->gameObject().SetActive(false);
  // The request must be dropped inside SetActive itself, without a step of the clock. The second
  // request then shows that a cancelled creator can be used again.
  EXPECT_FALSE(creator->busy());
  creator->gameObject().SetActive(true);
  creator->maxLetterDraws = 5000;
  Request(std::make_shared<Level>(0), kDaily, 6, 5, 2);
  ASSERT_TRUE(Finish());
  EXPECT_TRUE(result);
}

TEST_F(LevelCreatorTest, SeededGenerationMatchesTheGoldenLevel) {
  const std::string golden = std::string(WG_TEST_DATA_DIR) + "/Generated/seed42.json";
  // These fields mirror the arguments of the component call further down; both must change
  // together, or the two texts will differ.
  LevelCreator::Request r;
  r.levelNumber = -1;
  r.minWordSize = 2;
  r.boardSize = 10;
  r.horoofNo = 6;
  r.minValidWordsNo = 15;
  r.minBoardWordsNo = 6;
  std::string error;
  auto generated = LevelCreator::Generate(r, LevelCreator::LoadKeyWords(), WordDictionary::dictionary(), 42, &error);
  ASSERT_TRUE(generated) << error;
  const std::string text = generated->ToJson();
  // With the variable set, the file is rewritten first and the comparison below then reads back
  // the same text. The temporary stream has closed by the time the file is opened for reading.
  if (std::getenv("WG_UPDATE_GOLDEN")) std::ofstream(golden) << text << "\n";
  std::ifstream in(golden);
  std::string expected;
  // Reads a single line, so the comparison relies on ToJson giving text without line breaks.
  std::getline(in, expected);
  EXPECT_EQ(text, expected);
  // The component makes the same crossword from the same seed.
  creator->Seed(42);
  creator->CreatCrossWordFromBoard(std::make_shared<Level>(0), kDaily, 2, 10, 6, 15, 6, Done(), Failed());
  ASSERT_TRUE(Finish());
  ASSERT_TRUE(result);
  EXPECT_EQ(result->ToJson(), text);
  // And the plain scan finds the same words, so the same crossword.
  r.plainScan = true;
  auto scanned = LevelCreator::Generate(r, LevelCreator::LoadKeyWords(), WordDictionary::dictionary(), 42, &error);
  ASSERT_TRUE(scanned);
  EXPECT_EQ(scanned->ToJson(), text);
}
