// Hints, the hint birds, hidden words and meanings in the real game scene, as a player in the
// second season meets them: the buttons of the game screen are pressed, board tiles tapped,
// words dragged on the wheel, and the hint-help reminder survives a restart.
#include <chrono>

#include "FrameDriver.h"
#include "GameFixture.h"
#include "PlayFixture.h"
#include "SceneDriver.h"

#include "core/TimeManager.h"
#include "engine/render/WindowFrontEnd.h"
#include "engine/text/Shaper.h"
#include "engine/ui/Animator.h"
#include "puzzle/BabyTuti.h"
#include "puzzle/BirdLaugh.h"
#include "engine/ui/Collider.h"
#include "puzzle/MotherTuti.h"
#include "puzzle/WordDictionary.h"
#include "services/NuvekServices.h"
#include "shell/PopupManager.h"

namespace {

using core::GameManager;
using puzzle::Harf;
using puzzle::WordType;
using shell::PopupType;
using shell::UIManager;
using testing_frames::FindActive;

// Level 31: بار across, باد down from its ب and راد down from its ر; hidden words دار and ابر.
const std::vector<Harf> kBar{Harf::Beh, Harf::Alef, Harf::Reh};
const std::vector<Harf> kBad{Harf::Beh, Harf::Alef, Harf::Dal};
const std::vector<Harf> kRad{Harf::Reh, Harf::Alef, Harf::Dal};
const std::vector<Harf> kDar{Harf::Dal, Harf::Alef, Harf::Reh};
const std::vector<std::pair<int, int>> kCells{{4, 1}, {3, 1}, {2, 1}, {4, 2}, {4, 3}, {2, 2}, {2, 3}};

class HintsAndBirdsTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    // A longer campaign: the player is in its second season, past both birds' unlock levels.
    Write("Campaign/Seasons.json", R"({"seasons":[{"SeasonName":"S1","lastLevel":20},{"SeasonName":"S2","lastLevel":80}]})");
    Write("LevelData/31.json", play::LevelText(31, 5, {Harf::Beh, Harf::Alef, Harf::Reh, Harf::Dal},
                                               {{kBar, 4, 1, true, {}}, {kBad, 4, 1, false, {}}, {kRad, 2, 1, false, {}}},
                                               {kDar, {Harf::Alef, Harf::Beh, Harf::Reh}}));
    GameManager::lastLevel = 30;
  }

  puzzle::WordPuzzleManager& wpm() { return *GameManager::instance->wordPuzzleManager; }
  shell::PopupManager& popups() { return *UIManager::instance->popupManager; }

  // From the loader to level 31 through the play button.
  void PlayLevel() {
    Start();
    ASSERT_TRUE(PumpUntil(AtMainMenu));
    engine::App::Advance(2);
    engine::GameObject* play = FindActive("PlayButton");
    ASSERT_NE(play, nullptr);
    ASSERT_TRUE(PumpUntil([play] { return engine::ui::UI::HitTest(play->position()) == play; }));
    testing_frames::Tap(play);
    ASSERT_TRUE(PumpUntil([] { return UIManager::instance->currentState == shell::UIState::InGame; }));
    ASSERT_EQ(wpm().currentLevel->levelNumber, 31);
    ASSERT_TRUE(testing_frames::RunUntil([this] { return wpm().board->creatBoardDone; }, 5));
    engine::App::Advance(0.5);
  }

  // Presses a widget of the game screen found by name.
  void Press(const std::string& name) {
    engine::GameObject* o = FindActive(name);
    ASSERT_NE(o, nullptr) << name;
    testing_frames::Tap(o);
  }

  void TapCell(int x, int y) {
    engine::GameObject* tile = wpm().board->TileObject(x, y);
    ASSERT_NE(tile, nullptr);
    testing_frames::Tap(tile);
  }

  bool Lit(int x, int y) {
    puzzle::BoardTile* t = wpm().board->TileAt(x, y);
    return t && t->isLit();
  }
  int LitCount() {
    int n = 0;
    for (auto [x, y] : kCells) n += Lit(x, y) ? 1 : 0;
    return n;
  }
  bool HintsSettled() { return wpm().checkCrosswordTile == 0; }

  WordType Enter(const std::vector<Harf>& word) {
    testing_frames::RunUntil([this] { return wpm().wordType == WordType::None; }, 2);
    return testing_frames::EnterWord(wpm(), word);
  }

  void CloseEveryPopup() {
    for (int i = 0; i < 5 && popups().count() > 0; ++i) UIManager::instance->Back();
    engine::App::Step();
  }
};

TEST_F(HintsAndBirdsTest, APaidHintRevealsTheFirstUnlitLetterAndChargesWhatTheButtonShows) {
  PlayLevel();
  // A 25 % hint discount: the button shows 30 and the hint charges 30.
  GameManager::hasHintDisCount = true;
  GameManager::instance->hintDiscountAmount = 0.25f;
  wpm().HintAndHiddenWordButton();
  ASSERT_NE(FindActive("HintButton"), nullptr) << "the hint button shows from level 5 on";
  EXPECT_EQ(wpm().hintPriceCost->text(), "30");
  const int coins = GameManager::goldCoin;
  Press("HintButton");
  EXPECT_EQ(GameManager::goldCoin, coins - 30);
  EXPECT_EQ(GameManager::sink_hint_coin, 30);
  EXPECT_EQ(GameManager::sink_hint_count, 0);
  ASSERT_TRUE(testing_frames::RunUntil([this] { return HintsSettled(); }, 3));
  // Three words of three unlit cells: the first letter of the first of them.
  EXPECT_TRUE(Lit(4, 1));
  EXPECT_EQ(LitCount(), 1);

  // A third off: the button shows 26.8, the charge and the spend counter both cut it to 26.
  GameManager::instance->hintDiscountAmount = 0.33f;
  wpm().HintAndHiddenWordButton();
  EXPECT_EQ(wpm().hintPriceCost->text(), "26.8");
  // The baby bird's two price labels (open and locked looks) both show b_HintPrice with its discount.
  GameManager::has_B_HintDisCount = true;
  GameManager::instance->B_hintDiscountAmount = 0.25f;
  wpm().HintAndHiddenWordButton();
  for (engine::ui::Label* price : {wpm().babyHintPriceCost, wpm().babyHintPriceCost1}) {
    ASSERT_NE(price, nullptr);
    EXPECT_EQ(price->text(), "75");
  }
  GameManager::has_B_HintDisCount = false;
  GameManager::instance->B_hintDiscountAmount = 0;
  wpm().HintAndHiddenWordButton();
  Press("HintButton");
  EXPECT_EQ(GameManager::goldCoin, coins - 56);
  EXPECT_EQ(GameManager::sink_hint_coin, 56);
  ASSERT_TRUE(testing_frames::RunUntil([this] { return HintsSettled(); }, 3));
  // The word with the most unlit cells now is راد.
  EXPECT_TRUE(Lit(2, 1));

  // Without the discount: 40 coins.
  GameManager::hasHintDisCount = false;
  GameManager::instance->hintDiscountAmount = 0;
  Press("HintButton");
  EXPECT_EQ(GameManager::goldCoin, coins - 96);
  EXPECT_EQ(GameManager::sink_hint_coin, 96);
  ASSERT_TRUE(testing_frames::RunUntil([this] { return HintsSettled(); }, 3));
  EXPECT_EQ(LitCount(), 3);

  // Too few coins: nothing charged, nothing revealed, the no-money popup.
  GameManager::goldCoin = 10;
  Press("HintButton");
  engine::App::Advance(1);
  EXPECT_EQ(GameManager::goldCoin, 10);
  EXPECT_EQ(LitCount(), 3);
  ASSERT_GT(popups().count(), 0);
  EXPECT_EQ(popups().topType(), PopupType::noMoney);
  CloseEveryPopup();

  // Every cell lit while the last word still lights: a hint would reveal nothing, so it is free.
  GameManager::goldCoin = 300;
  EXPECT_EQ(Enter(kBar), WordType::Correct);
  EXPECT_EQ(Enter(kRad), WordType::Correct);
  EXPECT_EQ(Enter(kBad), WordType::Correct);
  ASSERT_TRUE(testing_frames::RunUntil([this] { return LitCount() == 7; }, 5));
  ASSERT_FALSE(wpm().endLevel);
  Press("HintButton");
  EXPECT_EQ(GameManager::goldCoin, 300);
  EXPECT_EQ(GameManager::sink_hint_coin, 96);
  // And while the board clears after the level.
  ASSERT_TRUE(testing_frames::RunUntil([this] { return wpm().clearingBoard; }, 5));
  wpm().Hint();
  EXPECT_EQ(GameManager::goldCoin, 300);
  EXPECT_EQ(GameManager::sink_hint_count, 2);
}

TEST_F(HintsAndBirdsTest, TheMotherBirdRevealsThreeLettersAndTheBabyBirdTheTappedOne) {
  PlayLevel();
  // Past both unlock levels: each bird was given two free uses.
  EXPECT_EQ(puzzle::MotherTuti::motherHintCount, 2);
  EXPECT_EQ(puzzle::BabyTuti::babyHintCount, 2);
  const int coins = GameManager::goldCoin;

  // A free mother-bird use: three letters, one after another, no coins.
  Press("MotherBirdButton");
  EXPECT_EQ(puzzle::MotherTuti::motherHintCount, 1);
  ASSERT_TRUE(testing_frames::RunUntil([this] { return wpm().hintsRevealed == 3 && HintsSettled(); }, 5));
  EXPECT_EQ(LitCount(), 3);
  EXPECT_EQ(GameManager::goldCoin, coins);

  // No free use left: it charges m_HintPrice.
  puzzle::MotherTuti::motherHintCount = 0;
  Press("MotherBirdButton");
  EXPECT_EQ(GameManager::goldCoin, coins - GameManager::m_HintPrice);
  EXPECT_EQ(GameManager::sink_mother_hint_coin, GameManager::m_HintPrice);
  EXPECT_EQ(GameManager::sink_mother_hint_count, 1);
  ASSERT_TRUE(testing_frames::RunUntil([this] { return wpm().hintsRevealed == 6 && HintsSettled(); }, 5));
  ASSERT_EQ(LitCount(), 6);
  auto unlit = std::find_if(kCells.begin(), kCells.end(), [this](auto c) { return !Lit(c.first, c.second); });
  ASSERT_NE(unlit, kCells.end());

  // The baby bird switched on and off without a tap (its button, the back key) takes nothing.
  puzzle::BabyTuti::babyHintCount = 0;
  Press("BabyBirdButton");
  EXPECT_TRUE(wpm().babyTuti->active);
  Press("BabyBirdButton");
  EXPECT_FALSE(wpm().babyTuti->active);
  Press("BabyBirdButton");
  engine::ui::UI::InjectBack();
  engine::App::Step();
  EXPECT_FALSE(wpm().babyTuti->active);
  EXPECT_EQ(UIManager::instance->currentState, shell::UIState::InGame) << "the back key only put the bird away";
  EXPECT_EQ(GameManager::goldCoin, coins - 100);

  // On while the coins covered it, then they fell short: the tap takes no use and reveals nothing.
  Press("BabyBirdButton");
  ASSERT_TRUE(wpm().babyTuti->active);
  GameManager::goldCoin = 50;
  TapCell(unlit->first, unlit->second);
  engine::App::Advance(1.5);
  EXPECT_FALSE(wpm().babyTuti->active);
  EXPECT_FALSE(Lit(unlit->first, unlit->second));
  EXPECT_EQ(GameManager::goldCoin, 50);
  EXPECT_EQ(GameManager::sink_baby_hint_count, 0);
  ASSERT_GT(popups().count(), 0);
  EXPECT_EQ(popups().topType(), PopupType::noMoney);
  CloseEveryPopup();

  // With the coins: the tapped cell lights, b_HintPrice is charged, the bird goes off.
  GameManager::goldCoin = 300;
  Press("BabyBirdButton");
  ASSERT_TRUE(wpm().babyTuti->active);
  TapCell(unlit->first, unlit->second);
  EXPECT_FALSE(wpm().babyTuti->active);
  EXPECT_EQ(GameManager::goldCoin, 300 - GameManager::b_HintPrice);
  EXPECT_EQ(GameManager::sink_baby_hint_coin, GameManager::b_HintPrice);
  ASSERT_TRUE(testing_frames::RunUntil([&] { return Lit(unlit->first, unlit->second); }, 2));
  // Every cell lit by hints: the level ends without a word entered.
  ASSERT_TRUE(testing_frames::RunUntil([] { return GameManager::lastLevel == 31; }, 8));
}

TEST_F(HintsAndBirdsTest, AHiddenWordsStarFillsTheBarAndTheLootBoxOpensAtItsThreshold) {
  GameManager::findHidenWord = GameManager::hidenWordsToGetRewarde() - 1;
  PlayLevel();
  EXPECT_FALSE(UIManager::instance->giveLootBoxBtn->activeSelf());
  auto lettersTakeInput = [this] {
    return std::all_of(wpm().wordButtons.begin(), wpm().wordButtons.end(),
                       [](puzzle::WordButton* b) { return b->collider && b->collider->enabled(); });
  };
  EXPECT_EQ(Enter(kDar), WordType::Correct);
  EXPECT_NE(FindActive("HiddenWordStar"), nullptr) << "the star appears";
  EXPECT_EQ(wpm().starsLanded, 0);
  // The player's first hidden word: the letters wait for the star.
  EXPECT_FALSE(lettersTakeInput());
  EXPECT_FALSE(wpm().ingameBackEnable);
  ASSERT_TRUE(testing_frames::RunUntil([this] { return wpm().starsLanded == 1; }, 3));
  EXPECT_TRUE(lettersTakeInput());
  EXPECT_EQ(FindActive("HiddenWordStar"), nullptr);
  EXPECT_EQ(GameManager::allFindHidenWord, 1);
  EXPECT_TRUE(UIManager::instance->giveLootBoxBtn->activeInHierarchy()) << "the bar is full";

  // Found before: the hidden-word button shakes, no second star.
  EXPECT_EQ(Enter(kDar), WordType::Repeat);
  EXPECT_EQ(wpm().hidenWordButtonAnimator->currentStateName(), "Shake");
  engine::App::Advance(1);
  EXPECT_EQ(wpm().starsLanded, 1);
  EXPECT_EQ(GameManager::allFindHidenWord, 1);

  // The loot box: its gift, then the count starts again toward the next box.
  testing_frames::Tap(UIManager::instance->giveLootBoxBtn);
  engine::App::Advance(1);
  // The drawn gift's card, collected with its button.
  ASSERT_GT(popups().count(), 0);
  EXPECT_EQ(popups().topType(), PopupType::lootBox);
  engine::GameObject* collect = FindActive("Collect");
  ASSERT_NE(collect, nullptr);
  testing_frames::Tap(collect);
  engine::App::Advance(1);
  CloseEveryPopup();
  ASSERT_TRUE(testing_frames::RunUntil([] { return GameManager::source_hidden_count == 1; }, 3));
  EXPECT_EQ(GameManager::findHidenWord, 0);

  // The hidden-word button's popup counts toward the next box.
  Press("HiddenWordButton");
  ASSERT_GT(popups().count(), 0);
  EXPECT_EQ(popups().topType(), PopupType::hiddenWord);
  EXPECT_EQ(wpm().hidenWordsCount->text(), "0/" + std::to_string(GameManager::hidenWordsToGetRewarde()));
}

TEST_F(HintsAndBirdsTest, ATapShowsTheMeaningsOfTheFoundWordsThroughTheCell) {
  PlayLevel();
  auto meaningOf = [](const std::vector<Harf>& w) {
    return engine::text::Shape(
        puzzle::WordPuzzleManager::CorrectFarsi(*puzzle::WordDictionary::dictionary().Find(play::Text(w))));
  };
  auto panel = [this] { return wpm().meaningAnimator->currentStateName(); };
  EXPECT_EQ(Enter(kBar), WordType::Correct);
  EXPECT_EQ(Enter(kBad), WordType::Correct);
  ASSERT_TRUE(testing_frames::RunUntil([this] { return wpm().checkCrossword == 0 && Lit(4, 3); }, 5));
  engine::App::Advance(1);

  // A cell of بار only.
  TapCell(3, 1);
  ASSERT_TRUE(testing_frames::RunUntil([&] { return panel() == "Opened"; }, 2));
  EXPECT_EQ(wpm().meaningLable->text(), meaningOf(kBar));
  // A press on a letter closes it, and the word can be spelled.
  engine::Vec2 p = wpm().wordButtons[0]->gameObject().position();
  engine::ui::UI::InjectPointerDown(p.x, p.y);
  engine::App::Step();
  EXPECT_EQ(wpm().builtWord.size(), 1u);
  engine::ui::UI::InjectPointerUp(p.x, p.y);
  ASSERT_TRUE(testing_frames::RunUntil([&] { return panel() == "Closed" && wpm().showMeanings == 0; }, 2));

  // The crossing of بار and باد: one meaning per tap, the next 0.3 s after the last closed.
  TapCell(4, 1);
  ASSERT_TRUE(testing_frames::RunUntil([&] { return panel() == "Opened"; }, 2));
  EXPECT_EQ(wpm().meaningLable->text(), meaningOf(kBar));
  TapCell(4, 1);
  ASSERT_TRUE(testing_frames::RunUntil([&] { return panel() == "Closed"; }, 2));
  ASSERT_TRUE(testing_frames::RunUntil([&] { return panel() == "Opened"; }, 2));
  EXPECT_EQ(wpm().meaningLable->text(), meaningOf(kBad));
  TapCell(4, 1);
  EXPECT_TRUE(testing_frames::RunUntil([&] { return panel() == "Closed" && wpm().showMeanings == 0; }, 2));

  // A tap on another word's cell while a meaning shows only closes it: the meanings go on with
  // the first tap's cell (here it had no other word), and the next tap shows the new cell's.
  TapCell(3, 1);
  ASSERT_TRUE(testing_frames::RunUntil([&] { return panel() == "Opened"; }, 2));
  EXPECT_EQ(wpm().meaningLable->text(), meaningOf(kBar));
  TapCell(4, 3);
  ASSERT_TRUE(testing_frames::RunUntil([&] { return panel() == "Closed" && wpm().showMeanings == 0; }, 2));
  engine::App::Advance(0.5);
  EXPECT_EQ(panel(), "Closed");
  TapCell(4, 3);
  ASSERT_TRUE(testing_frames::RunUntil([&] { return panel() == "Opened"; }, 2));
  EXPECT_EQ(wpm().meaningLable->text(), meaningOf(kBad));
  TapCell(4, 3);
  ASSERT_TRUE(testing_frames::RunUntil([&] { return panel() == "Closed" && wpm().showMeanings == 0; }, 2));

  // A cell of راد, not found yet: nothing shows.
  TapCell(2, 3);
  engine::App::Advance(0.5);
  EXPECT_EQ(panel(), "Closed");
}

TEST_F(HintsAndBirdsTest, TheOnlineBabyBirdTakesATapOnlyOnThePlayersTurn) {
  PlayLevel();
  puzzle::BabyTuti* bird = wpm().onlineBabyTuti;
  ASSERT_NE(bird, nullptr);
  // Without online uses its button does nothing.
  bird->ActiveDeactive_Online_BabyHint();
  EXPECT_FALSE(bird->active);
  puzzle::BabyTuti::setOnlineBabyHintCount(1);
  bird->ActiveDeactive_Online_BabyHint();
  ASSERT_TRUE(bird->active);
  // A turn-based duel, the opponent's turn: the tap does nothing.
  wpm().gameTyp = puzzle::GameTyp::turnBase;
  wpm().myTurn = false;
  TapCell(2, 3);
  engine::App::Advance(1);
  EXPECT_FALSE(Lit(2, 3));
  EXPECT_TRUE(bird->active);
  // The player's turn: the tapped cell lights, one online use goes, no coins.
  const int coins = GameManager::goldCoin;
  wpm().myTurn = true;
  TapCell(2, 3);
  EXPECT_FALSE(bird->active);
  EXPECT_EQ(puzzle::BabyTuti::onlineBabyHintCount(), 0);
  ASSERT_TRUE(testing_frames::RunUntil([this] { return Lit(2, 3) && HintsSettled(); }, 3));
  EXPECT_EQ(GameManager::goldCoin, coins);
}

TEST_F(HintsAndBirdsTest, AnIdleBirdReactsToASwipeAcrossIt) {
  PlayLevel();
  engine::ui::Animator* bird = wpm().birdAniamton;
  ASSERT_TRUE(testing_frames::RunUntil([bird] { return bird->currentStateName() == "BirdIdel"; }, 3));
  auto* laugh = bird->gameObject().GetComponent<puzzle::BirdLaugh>();
  ASSERT_NE(laugh, nullptr);
  const engine::Vec2 at = bird->gameObject().position();
  auto swipe = [at](float length) {
    engine::ui::UI::InjectPointerDown(at.x, at.y);
    engine::App::Step();
    engine::ui::UI::InjectPointerMove(at.x + length, at.y);
    engine::App::Step();
    engine::ui::UI::InjectPointerUp(at.x + length, at.y);
    engine::App::Step();
  };
  const std::tuple<float, float, const char*> cases[] = {
      {10, 0.5f, "BirdIdel"},  // too short
      {60, 0.5f, "Naz"},
      {60, 0.1f, "Atse"},
  };
  for (auto [length, roll, state] : cases) {
    SCOPED_TRACE(state);
    static float drawn;
    drawn = roll;
    laugh->draw = [] { return drawn; };
    swipe(length);
    engine::App::Step();
    EXPECT_EQ(bird->currentStateName(), state);
    ASSERT_TRUE(testing_frames::RunUntil([bird] { return bird->currentStateName() == "BirdIdel"; }, 3));
  }
}

TEST(CorrectFarsiTest, MeaningsShowOnOneLineWithSingleBlanksAndParentheses) {
  const std::pair<std::string, std::string> cases[] = {
      {"a\nb\r\nc", "abc"},
      {"a    b  c", "a b c"},
      {"[x] y", "(x) y"},
      {"\u0646\u06cc\u0645\u200c\u0631\u0648", "\u0646\u06cc\u0645 \u0631\u0648"},
      {"  [\n]  ", " () "},
  };
  for (auto& [in, out] : cases) EXPECT_EQ(puzzle::WordPuzzleManager::CorrectFarsi(in), out) << in;
}

TEST_F(HintsAndBirdsTest, AnUnfinishedLevelLeftForLongGivesAFreeLetterAtTheNextStart) {
  // The reminder's time from the settings: one second, so that it runs out between two runs.
  std::string text;
  ASSERT_TRUE(engine::Resources::TryLoadText("NuvekServicesSetting", text));
  auto setting = services::NuvekServicesSetting::FromJsonText(text);
  ASSERT_TRUE(setting);
  auto doc = engine::ParseJson(setting->jsonText(), "setting");
  ASSERT_TRUE(doc);
  (*doc)["helpTimerDuration"] = 1;
  setting = services::NuvekServicesSetting::FromJsonText(engine::ToIndentedJson(*doc));
  services::NuvekServices::OverrideSetting(*setting);

  // The wall clock stands still unless the test moves it: a run under load takes as long as
  // it takes without a second passing between two readings.
  static std::chrono::system_clock::time_point now;
  now = std::chrono::system_clock::now();
  core::TimeManager::SetClock([] { return now; });
  struct ClockBack {
    ~ClockBack() { core::TimeManager::SetClock(nullptr); }
  } clockBack;
  const long long seconds =
      std::chrono::duration_cast<std::chrono::seconds>(now.time_since_epoch()).count();

  PlayLevel();
  core::TimeManager* tm = GameManager::instance->timeManager;
  auto hintHelp = [tm] { return tm->Find("HintHelp"); };
  wpm().localHour = [] { return 10; };
  // Five minutes exactly is not long enough.
  wpm().startLevelTime = seconds - 300;
  wpm().CreateHintHelp();
  EXPECT_FALSE(hintHelp());
  // Ten minutes: armed on pause, gone again on resume.
  wpm().startLevelTime -= 300;
  GameManager::instance->OnApplicationPause(true);
  ASSERT_TRUE(hintHelp());
  EXPECT_EQ(hintHelp()->timerDuration, 1);
  EXPECT_EQ(hintHelp()->notifTitle.value_or(""), setting->HelpNotifTitle);
  GameManager::instance->OnApplicationPause(false);
  EXPECT_FALSE(hintHelp());
  // From 20 o'clock on, twelve hours.
  wpm().localHour = [] { return 21; };
  wpm().CreateHintHelp();
  ASSERT_TRUE(hintHelp());
  EXPECT_EQ(hintHelp()->timerDuration, 43200);
  wpm().RemoveHintHelp();

  // The player quits in the middle of the level and comes back after the reminder ran out.
  wpm().localHour = [] { return 10; };
  Close();
  now += std::chrono::milliseconds(2200);
  Open();
  const int coins = GameManager::goldCoin;
  PlayLevel();
  ASSERT_TRUE(testing_frames::RunUntil([this] { return wpm().hintsRevealed == 1 && HintsSettled(); }, 3));
  EXPECT_EQ(LitCount(), 1) << "one free letter";
  EXPECT_EQ(GameManager::goldCoin, coins);
  EXPECT_EQ(puzzle::WordPuzzleManager::helpIsOn, 0);
}

// The same in a real window, with screenshots for a person to look at; runs only when
// WG_PLAY_SCREENSHOTS names a folder and a display is there.
TEST_F(HintsAndBirdsTest, OnScreen) {
  const char* folder = std::getenv("WG_PLAY_SCREENSHOTS");
  std::string why;
  if (!folder || !engine::render::WindowFrontEnd::CanOpenWindow(&why)) GTEST_SKIP() << "no screenshot folder or display";
  // The shipped art and its theme, which the window loads as it opens.
  std::filesystem::create_symlink(std::filesystem::path(WG_RESOURCES_DIR) / "UI", dir.path / "res" / "UI");
  auto window = std::make_unique<engine::render::WindowFrontEnd>();
  ASSERT_TRUE(window->Open(&why)) << why;
  engine::App::SetFrontEnd(std::move(window));
  auto shot = [&](const std::string& name) {
    engine::App::Step();
    EXPECT_TRUE(engine::App::Screenshot(std::string(folder) + "/hints-" + name + ".png"));
  };
  PlayLevel();
  shot("1-level");
  Press("HintButton");
  engine::App::Advance(0.25);
  shot("2-hint-flying");
  ASSERT_TRUE(testing_frames::RunUntil([this] { return HintsSettled(); }, 3));
  shot("3-hint-lit");
  Press("MotherBirdButton");
  engine::App::Advance(0.7);
  shot("4-mother-bird");
  ASSERT_TRUE(testing_frames::RunUntil([this] { return wpm().hintsRevealed == 4 && HintsSettled(); }, 5));
  Press("BabyBirdButton");
  engine::App::Advance(0.4);
  shot("5-baby-bird-on");
  auto unlit = std::find_if(kCells.begin(), kCells.end(), [this](auto c) { return !Lit(c.first, c.second); });
  ASSERT_NE(unlit, kCells.end());
  TapCell(unlit->first, unlit->second);
  engine::App::Advance(0.3);
  shot("6-baby-bird-tap");
  ASSERT_TRUE(testing_frames::RunUntil([this] { return HintsSettled(); }, 3));
  EXPECT_EQ(Enter(kDar), WordType::Correct);
  engine::App::Advance(0.4);
  shot("7-hidden-word-star");
  engine::App::Advance(1.0);
  TapCell(3, 1);
  engine::App::Advance(0.5);
  shot("8-meaning");
  engine::App::SetFrontEnd(std::make_unique<engine::HeadlessFrontEnd>());
}

}  // namespace
