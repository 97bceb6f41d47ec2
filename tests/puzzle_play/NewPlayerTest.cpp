// A new player, from a fresh data folder with the tutorials on, plays the shipped campaign from
// level 1 to 30 in the real game scene: the intro, the create-word prompts, the hand on the
// play button, hidden words until the loot box fills, the free hint, the daily crossword from
// level 6, the objectives' tutorials, the shop's, and the birds at their levels. Every tutorial
// is closed the way it asks; after each one the test checks it is gone, the back key does what
// it should and the wheel takes the next word.
#include <cstdlib>
#include <set>
#include <tuple>

#include "GameSceneCommon.h"
#include "competitions/DailyCrossword.h"
#include "competitions/DailyCrosswordProgress.h"
#include "competitions/LeaderBoard.h"
#include "engine/ui/InputField.h"
#include "shell/ScrollMenu.h"
#include "engine/render/WindowFrontEnd.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/TweenColor.h"
#include "puzzle/Season.h"
#include "puzzle/StoryManager.h"
#include "services/AppIdentity.h"
#include "puzzle/TutorialManager.h"
#include "shell/PopupManager.h"
#include "shell/UIManager.h"

namespace {

using core::GameManager;
using puzzle::Harf;
using puzzle::TutorialType;
using puzzle::WordType;
using shell::PopupType;
using shell::UIManager;
using shell::UIState;

std::vector<Harf> Letters(const std::string& word) {
  std::vector<Harf> out;
  for (size_t i = 0; i < word.size();) {
    const unsigned char c = static_cast<unsigned char>(word[i]);
    const size_t n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    Harf h;
    if (puzzle::TryParseHarf(word.substr(i, n), h)) out.push_back(h);
    i += n;
  }
  return out;
}

class NewPlayerTest : public GameSceneFixture {
 public:
  void SetUp() override {
    GameSceneFixture::SetUp();
    // The shipped campaign, tutorials, objectives and levels.
    engine::Resources::SetRoot(WG_RESOURCES_DIR);
    // A new player: nothing seen yet, not even the first run's prompt.
    engine::Prefs::DeleteKey("showNewFeaturePopup");
    puzzle::TutorialManager::enabled = true;
  }
  void TearDown() override {
    puzzle::TutorialManager::enabled = false;
    GameSceneFixture::TearDown();
  }

  puzzle::TutorialManager& tm() { return *GameManager::instance->tutorialManager; }
  UIManager& ui() { return *UIManager::instance; }
  shell::PopupManager& popups() { return *ui().popupManager; }
  TutorialType Showing() { return tm().currentTutorial; }

  std::set<int> seenTutorials;
  std::set<std::pair<int, int>> seenBirdCards;  // (popup kind, level)
  bool wheelCheckDue = false;                   // the next word must be taken
  int wordsTakenAfterTutorials = 0;

  static bool OnTop(engine::GameObject* o) {
    if (!o || !o->activeInHierarchy()) return false;
    engine::GameObject* hit = engine::ui::UI::HitTest(o->position());
    return hit && (hit == o || hit->IsChildOf(o));
  }
  static bool TapWhenOnTop(engine::GameObject* o, double seconds = 5) {
    if (!o || !RunUntil([o] { return OnTop(o); }, seconds)) return false;
    testing_frames::Tap(o);
    return true;
  }

  // After a tutorial closed: it is gone, and nothing stays in front of the game.
  void ExpectGone(TutorialType kind) {
    SCOPED_TRACE(static_cast<int>(kind));
    EXPECT_NE(Showing(), kind);
    // Another one may have waited for it and shows now.
    if (Showing() == TutorialType::None) EXPECT_FALSE(tm().tutorialPanel->activeSelf());
    seenTutorials.insert(static_cast<int>(kind));
  }

  // In a level after a tutorial: the back key closes the popup on top, or with none leaves the
  // level; the level is taken up again by the play button, and the wheel must take a word.
  void BackKeyThenBack(int level) {
    const int before = popups().count();
    const bool inGame = ui().currentState == UIState::InGame;
    engine::ui::UI::InjectBack();
    engine::App::Step();
    if (before > 0) {
      EXPECT_LT(popups().count(), before) << "the back key closed nothing";
    } else if (inGame && wpm().ingameBackEnable) {
      ASSERT_TRUE(PumpUntil([&] { return ui().currentState != UIState::InGame; })) << "the back key did not leave";
      ASSERT_TRUE(PumpUntil(AtMainMenu, std::chrono::milliseconds(20000)));
      EnterLevel(level);
    }
    wheelCheckDue = true;
  }

  // From the main menu into `level` through the play button, whatever shows on the menu first.
  void EnterLevel(int level) {
    for (int guard = 0; guard < 400 && ui().currentState != UIState::InGame; ++guard) {
      HandleMenu(level);
      if (ui().currentState == UIState::InGame) break;
      engine::GameObject* play = FindActive("PlayButton");
      if (AtMainMenu() && popups().count() == 0 && Showing() == TutorialType::None && OnTop(play)) {
        testing_frames::Tap(play);
      }
      PumpUntil([&] { return ui().currentState == UIState::InGame; }, std::chrono::milliseconds(100));
    }
    ASSERT_EQ(ui().currentState, UIState::InGame) << "level " << level << " did not open";
    ASSERT_TRUE(RunUntil([&] { return wpm().board && wpm().board->creatBoardDone; }, 20));
    ASSERT_EQ(wpm().currentLevel->levelNumber, level);
  }

  // The intro's pages, a tap at a time.
  void ReadIntro() {
    for (int i = 0; i < 40 && Showing() == TutorialType::StartGame; ++i) {
      testing_frames::Tap(FindActive("Sheet"));
      engine::App::Advance(0.1);
    }
    ExpectGone(TutorialType::StartGame);
  }

  // What the menu shows before the play button: tutorials and popups.
  void HandleMenu(int level) {
    switch (Showing()) {
      case TutorialType::StartGame: ReadIntro(); return;
      case TutorialType::playGame:
        ASSERT_TRUE(tm().playGameHand->activeInHierarchy());
        ASSERT_TRUE(TapWhenOnTop(FindActive("PlayButton")));
        ASSERT_TRUE(PumpUntil([&] { return ui().currentState == UIState::InGame; }));
        ExpectGone(TutorialType::playGame);
        return;
      case TutorialType::DailyCrossword: PlayDailyCrossword(level); return;
      case TutorialType::None: break;
      default: {
        const TutorialType kind = Showing();
        ASSERT_TRUE(tm().backgroundOn()) << "a menu tutorial " << static_cast<int>(kind) << " with no way out";
        testing_frames::Tap(FindActive("Backdrop"));
        ExpectGone(kind);
        return;
      }
    }
    // Cards the menu opens by itself (gifts, offers): the back key.
    if (popups().count() > 0 && AtMainMenu()) {
      engine::ui::UI::InjectBack();
      engine::App::Advance(0.3);
    }
  }

  // The daily crossword's tutorial points at its button: pressed, it opens the panel, and the
  // first crossword is played from there.
  void PlayDailyCrossword(int level) {
    engine::GameObject* daily = ui().dailyCrosswordBtn;
    ASSERT_TRUE(TapWhenOnTop(daily));
    ASSERT_TRUE(RunUntil([&] { return Showing() == TutorialType::None; }, 10));
    ExpectGone(TutorialType::DailyCrossword);
    auto* dc = competitions::DailyCrossword::instance;
    ASSERT_NE(dc, nullptr);
    // Without a name the button leads to the leaderboard's sign-up first: the player signs up
    // and presses the button again.
    auto* lb = competitions::LeaderBoard::instance;
    ASSERT_NE(lb, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return lb->registerPanel->activeInHierarchy() || popups().IsOpen(PopupType::dailyCrossword); }));
    if (lb->registerPanel->activeInHierarchy()) {
      lb->nameInput->setValue("Sara");
      ASSERT_TRUE(TapWhenOnTop(lb->registerBtn));
      ASSERT_TRUE(PumpUntil([&] { return lb->isRegistred; }));
      ui().pager()->SwitchToPage({0, -1});
      ASSERT_TRUE(PumpUntil([] { return competitions::DailyCrossword::dailyCrosswordReady() == 1; },
                            std::chrono::milliseconds(60000)));
      ASSERT_TRUE(TapWhenOnTop(daily, 10));
    }
    ASSERT_TRUE(PumpUntil([&] { return popups().IsOpen(PopupType::dailyCrossword); }));
    ASSERT_TRUE(TapWhenOnTop(dc->dailyCrosswordPanel->playButtonLbl_obj->parent(), 20));
    ASSERT_TRUE(PumpUntil([&] { return ui().currentState == UIState::InGame; }));
    ASSERT_TRUE(RunUntil([&] { return wpm().board && wpm().board->creatBoardDone; }, 20));
    ASSERT_EQ(wpm().gameTyp, puzzle::GameTyp::daily);
    inDaily = true;
    PlayBoard(level, /*campaign=*/false);
    inDaily = false;
    ASSERT_TRUE(PumpUntil([&] { return AtMainMenu(); }, std::chrono::milliseconds(30000)));
    seenTutorials.insert(-static_cast<int>(TutorialType::DailyCrossword));  // played
  }

  // A tutorial of the game screen, closed the way it asks.
  void HandleGameTutorial(int level) {
    const TutorialType kind = Showing();
    if (kind == TutorialType::None || kind == TutorialType::CreateWord) return;  // a word closes it
    if (!tm().tutorialPanel->activeSelf()) return;                               // still waiting to show
    switch (kind) {
      case TutorialType::StartGame:  // the first run opened the level under it
        ReadIntro();
        return;
      case TutorialType::HiddenWordButton:
        ASSERT_TRUE(TapWhenOnTop(wpm().hidenWordButton)) << "the hidden-words button takes no touch";
        engine::App::Advance(0.3);
        ExpectGone(kind);
        EXPECT_TRUE(popups().IsOpen(PopupType::hiddenWord));
        break;
      case TutorialType::HiddenWordLootBox: {
        engine::App::Advance(0.5);
        ASSERT_TRUE(TapWhenOnTop(tm().activeLootBox)) << "the loot box takes no touch";
        engine::App::Advance(0.5);
        ExpectGone(kind);
        ASSERT_TRUE(popups().IsOpen(PopupType::lootBox));
        ASSERT_TRUE(TapWhenOnTop(FindActive("Collect")));
        engine::App::Advance(1);
        break;
      }
      case TutorialType::Hint:
        ASSERT_TRUE(TapWhenOnTop(FindActive("HintButton")));
        ASSERT_TRUE(RunUntil([&] { return Showing() == TutorialType::None; }, 3));
        ExpectGone(kind);
        break;
      default:
        ASSERT_TRUE(tm().backgroundOn()) << "tutorial " << static_cast<int>(kind) << " has no way out";
        testing_frames::Tap(FindActive("Backdrop"));
        engine::App::Advance(0.2);
        ExpectGone(kind);
        break;
    }
    // Once a kind: a level taken up again may show its tutorial again (the encouragement).
    // (In the daily crossword the back key would end the day's crossword: the wheel is checked.)
    if (!inDaily && backChecked.insert(static_cast<int>(kind)).second) BackKeyThenBack(level);
    else wheelCheckDue = true;
  }
  std::set<int> backChecked;
  bool inDaily = false;
  bool ignoredTried = false;  // a word the create-word prompt does not ask for was spelled

  // Popups over the game screen.
  void HandleGamePopups(int level) {
    if (popups().count() == 0 || Showing() != TutorialType::None) return;
    const PopupType top = popups().topType();
    if (top == PopupType::levelObjective) {
      // The player goes straight on to a word: a first objective's tutorial opens meanwhile.
      TapWhenOnTop(FindActive("Start"));
      return;
    }
    if (top == PopupType::buyChallengeTime) {  // too slow: more time, as a player with coins would
      TapWhenOnTop(FindActive("Buy"));
      return;
    }
    if (top == PopupType::motherHint || top == PopupType::babyHint) {
      // The bird's first card teaches it: the picture and what it does, not the locked note.
      engine::GameObject* card = popups().Entry(top)->popup->child(0);
      EXPECT_TRUE(card->Find("Teach") && card->Find("Teach")->activeSelf()) << level;
      EXPECT_FALSE(card->Find("Unlock")->activeSelf()) << level;
      seenBirdCards.insert({static_cast<int>(top), level});
    }
    BackKeyThenBack(level);
  }

  // Enters `letters` once the wheel is free; counts a word taken after a tutorial.
  WordType Spell(const std::vector<Harf>& letters) {
    RunUntil([&] { return wpm().wordType == WordType::None; }, 3);
    const WordType verdict = testing_frames::EnterWord(wpm(), letters);
    if (wheelCheckDue && (verdict == WordType::Correct || verdict == WordType::Repeat)) {
      wheelCheckDue = false;
      ++wordsTakenAfterTutorials;
    }
    return verdict;
  }

  // A word of the wheel's letters that is neither on the board nor hidden: wrong.
  std::vector<Harf> WrongWord() {
    const Level& l = *wpm().currentLevel;
    std::set<std::string> known(l.hidenWords.begin(), l.hidenWords.end());
    for (const auto& w : l.boardWords) known.insert(w->word);
    std::vector<Harf> wheel(l.Horoof.begin(), l.Horoof.end());
    std::sort(wheel.begin(), wheel.end());
    do {
      std::vector<Harf> three(wheel.begin(), wheel.begin() + 3);
      std::string s;
      for (Harf h : three) s += puzzle::HarfName(h);
      if (!known.count(s)) return three;
    } while (std::next_permutation(wheel.begin(), wheel.end()));
    return {};
  }
  using Level = puzzle::Level;

  // Plays the board in front: hidden words until the first loot box is opened, three wrong
  // words on the hint tutorial's level, then every board word (the create-word prompts' word
  // first), handling what shows meanwhile.
  void PlayBoard(int level, bool campaign) {
    const double until = engine::Time::time() + 240;
    size_t hiddenTried = 0;
    int wrongLeft = campaign && level == wpm().hintTutorialLevel ? 3 : 0;
    while (engine::Time::time() < until) {
      if (campaign && GameManager::lastLevel >= level) return;
      if (!campaign && wpm().endLevel) return;
      if (ui().currentState != UIState::InGame) {
        if (campaign) EnterLevel(level);
        else return;
        continue;
      }
      HandleGameTutorial(level);
      if (HasFatalFailure()) return;
      HandleGamePopups(level);
      if (HasFatalFailure()) return;
      if (popups().count() > 0 || (Showing() != TutorialType::None && Showing() != TutorialType::CreateWord) ||
          !wpm().currentLevel || wpm().endLevel) {
        engine::App::Advance(0.1);
        continue;
      }
      const Level& l = *wpm().currentLevel;
      const bool boxPending = GameManager::source_hidden_count == 0 && !wpm().createWordTutorial;
      if (campaign && boxPending && hiddenTried < l.hidenWords.size()) {
        Spell(Letters(l.hidenWords[hiddenTried++]));
        engine::App::Advance(0.2);
        continue;
      }
      if (wrongLeft > 0) {
        Spell(WrongWord());
        --wrongLeft;
        engine::App::Advance(0.6);
        continue;
      }
      std::shared_ptr<puzzle::BoardWord> next;
      const std::string expected = wpm().ExpectedTutorialWord();
      // Once, another board word than the prompt asks for: let go without a verdict, it stays
      // dark, and the prompt's word is taken next.
      if (!expected.empty() && !ignoredTried) {
        for (const auto& w : l.boardWords)
          if (w && w->word != expected) {
            ignoredTried = true;
            const std::vector<Harf> letters = Letters(w->word);
            EXPECT_EQ(Spell(letters), WordType::None) << "level " << level << ": " << w->word;
            engine::App::Advance(0.5);
            EXPECT_FALSE(w->isOn);
            EXPECT_EQ(wpm().resultWordString, " " + w->word) << "the word let go stays shown";
            break;
          }
        continue;
      }
      for (const auto& w : l.boardWords)
        if (w && !w->isOn && (expected.empty() || w->word == expected)) {
          bool lit = true;
          for (const auto& t : w->tiles) lit = lit && Lit(t->x, t->y);
          if (!lit) {
            next = w;
            break;
          }
        }
      if (!next) {
        engine::App::Advance(0.2);
        continue;
      }
      std::vector<Harf> letters;
      for (const auto& t : next->tiles) {
        Harf h = t->harf;
        if (h == Harf::None) puzzle::TryParseHarf(t->text, h);
        letters.push_back(h);
      }
      const WordType verdict = Spell(letters);
      EXPECT_TRUE(verdict == WordType::Correct || verdict == WordType::Repeat)
          << "level " << level << ": " << next->word << " gave " << static_cast<int>(verdict) << " (clock "
          << puzzle::WordPuzzleManager::level_timer() << ", board words " << wpm().currentLevel->boardWords.size()
          << ", popups " << popups().count() << ", tutorial " << static_cast<int>(Showing()) << ")";
      RunUntil([&] { return wpm().checkCrossword == 0; }, 5);
    }
    int unlit = 0;
    for (const auto& w : wpm().currentLevel->boardWords) unlit += w && !w->isOn;
    ADD_FAILURE() << "level " << level << " did not end: screen " << static_cast<int>(ui().currentState) << ", tutorial "
                  << static_cast<int>(Showing()) << (tm().tutorialPanel->activeSelf() ? " shown" : "") << ", popups "
                  << popups().count() << " top " << (popups().count() ? static_cast<int>(popups().topType()) : -1)
                  << ", verdict " << static_cast<int>(wpm().wordType) << ", unlit words " << unlit << ", level "
                  << wpm().currentLevel->levelNumber << ", hidden found " << GameManager::findHidenWord
                  << ", boxes opened " << GameManager::source_hidden_count;
  }
};

TEST_F(NewPlayerTest, LevelsOneToThirtyWithEveryTutorialOnTheWay) {
  UseLocalBackend();
  Start();
  ASSERT_TRUE(PumpUntil(AtMainMenu));
  for (int level = 1; level <= 30; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    EnterLevel(level);
    ASSERT_FALSE(HasFatalFailure());
    PlayBoard(level, true);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(GameManager::lastLevel, level);
    ASSERT_TRUE(PumpUntil(AtMainMenu, std::chrono::milliseconds(30000)));
  }
  for (TutorialType kind :
       {TutorialType::StartGame, TutorialType::playGame, TutorialType::encourage, TutorialType::HiddenWordButton,
        TutorialType::HiddenWordLootBox, TutorialType::Hint, TutorialType::DailyCrossword, TutorialType::shop,
        TutorialType::itemObjective, TutorialType::timeObjective, TutorialType::scoreOnline})
    EXPECT_TRUE(seenTutorials.count(static_cast<int>(kind))) << "never met tutorial " << static_cast<int>(kind);
  EXPECT_TRUE(seenTutorials.count(-static_cast<int>(TutorialType::DailyCrossword))) << "the daily crossword was not played";
  EXPECT_TRUE(puzzle::TutorialManager::Done("creatWord1TutorialIsDon") && puzzle::TutorialManager::Done("creatWord2TutorialIsDon"));
  EXPECT_TRUE(seenBirdCards.count({static_cast<int>(PopupType::babyHint), 15})) << "the baby bird's card at 15";
  EXPECT_TRUE(seenBirdCards.count({static_cast<int>(PopupType::motherHint), 25})) << "the mother bird's card at 25";
  EXPECT_TRUE(ignoredTried);
  EXPECT_GE(wordsTakenAfterTutorials, 8);
  EXPECT_EQ(wheelCheckDue, false);
  EXPECT_GE(GameManager::source_hidden_count, 1);
}

// Pictures of the birds' first cards (levels 15 and 25) and of the first season's end opening
// the second, in a real window. Runs only when WG_PLAY_SCREENSHOTS names a folder and a
// display is there.
TEST_F(NewPlayerTest, OnScreen) {
  const char* folder = std::getenv("WG_PLAY_SCREENSHOTS");
  std::string why;
  if (!folder || !engine::render::WindowFrontEnd::CanOpenWindow(&why)) GTEST_SKIP() << "no screenshot folder or display";
  auto shot = [&](const std::string& name) {
    engine::App::Step();
    EXPECT_TRUE(engine::App::Screenshot(std::string(folder) + "/newplayer-" + name + ".png"));
  };
  // Past the first run's tutorials; the birds' are still to come.
  auto restartBefore = [&](int level) {
    Close();
    Open();
    engine::Prefs::SetString("showNewFeaturePopup", services::AppIdentity::version());
    for (const char* done : {"hintTutorialIsDon", "hiddenWordButtonTutorialIsDone", "dailyCrosswordTutorialIsDon",
                             "startGameDone", "shop_tutorial", "TimeObjectiveDone", "ItemObjectiveDone",
                             "hiddenActiveLootBoxTutorialIsDon", "creatWord1TutorialIsDon", "creatWord2TutorialIsDon"})
      puzzle::TutorialManager::SetDone(done);
    engine::Prefs::SetInt("lastLevel", level - 1);
    auto window = std::make_unique<engine::render::WindowFrontEnd>();
    ASSERT_TRUE(window->Open(&why)) << why;
    engine::App::SetFrontEnd(std::move(window));
    Start();
    ASSERT_TRUE(PumpUntil(AtMainMenu));
    engine::App::Advance(1);
    EnterLevel(level);
  };
  for (auto [level, kind, name] : {std::tuple{15, PopupType::babyHint, "baby-bird"},
                                   std::tuple{25, PopupType::motherHint, "mother-bird"}}) {
    restartBefore(level);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(RunUntil([&] { return popups().count() > 0 && popups().topType() == kind; }, 3)) << name;
    engine::App::Advance(0.5);
    shot(name);
  }
  restartBefore(30);
  ASSERT_FALSE(HasFatalFailure());
  // The season's last level played, the season change on the way to the map.
  auto* story = GameManager::instance->storyManager;
  const double until = engine::Time::time() + 60;
  while (engine::Time::time() < until && story->lastActiveSeason == 0) {
    HandleGamePopups(30);
    for (const auto& w : wpm().currentLevel->boardWords)
      if (w && !w->isOn && ui().currentState == UIState::InGame && !wpm().endLevel) {
        std::vector<Harf> letters;
        for (const auto& t : w->tiles) letters.push_back(t->harf);
        Spell(letters);
        RunUntil([&] { return wpm().checkCrossword == 0; }, 5);
      }
    engine::App::Advance(0.1);
  }
  ASSERT_EQ(story->lastActiveSeason, 1);
  puzzle::Season* opening = story->seasons[1];
  ASSERT_TRUE(RunUntil([&] { return opening->activeSeasonAnimtion->currentStateName() == "Open"; }, 5));
  engine::App::Advance(0.15);
  shot("season-opening-1");
  ASSERT_TRUE(RunUntil([&] { return opening->tweenColorLable->enabled(); }, 3));
  engine::App::Advance(0.15);
  shot("season-opening-2");
  ASSERT_TRUE(RunUntil([&] { return !opening->tweenColorLable->enabled(); }, 3));
  shot("season-opening-3");
  engine::App::SetFrontEnd(std::make_unique<engine::HeadlessFrontEnd>());
}

}  // namespace

// Pictures of a new player's levels 3 and 5 in a real window: the game screen at rest before and
// after the hint button's level, a repeated word, and taps on found tiles. Runs only when
// WG_PLAY_SCREENSHOTS names a folder and a display is there.
TEST_F(NewPlayerTest, EarlyLevelsOnScreen) {
  const char* folder = std::getenv("WG_PLAY_SCREENSHOTS");
  std::string why;
  if (!folder || !engine::render::WindowFrontEnd::CanOpenWindow(&why))
    GTEST_SKIP() << "no screenshot folder or display";
  auto shot = [&](const std::string& name) {
    engine::App::Step();
    EXPECT_TRUE(engine::App::Screenshot(std::string(folder) + "/early-" + name + ".png"));
  };
  for (int level : {3, 5}) {
    Close();
    Open();
    auto window = std::make_unique<engine::render::WindowFrontEnd>();
    ASSERT_TRUE(window->Open(&why)) << why;
    engine::App::SetFrontEnd(std::move(window));
    engine::Prefs::SetString("showNewFeaturePopup", services::AppIdentity::version());
    for (const char* done : {"startGameDone", "creatWord1TutorialIsDon", "creatWord2TutorialIsDon"})
      puzzle::TutorialManager::SetDone(done);
    engine::Prefs::SetInt("lastLevel", level - 1);
    Start();
    ASSERT_TRUE(PumpUntil(AtMainMenu));
    engine::App::Advance(1);
    EnterLevel(level);
    ASSERT_FALSE(HasFatalFailure());
    engine::App::Advance(3);
    while (Showing() != TutorialType::None || popups().count() > 0) {
      HandleGameTutorial(level);
      HandleGamePopups(level);
      engine::App::Advance(0.5);
    }
    shot(std::to_string(level) + "-rest");
    // Two words found, the first again.
    std::vector<std::vector<Harf>> words;
    for (const auto& w : wpm().currentLevel->boardWords) {
      std::vector<Harf> letters;
      for (const auto& t : w->tiles) letters.push_back(t->harf);
      words.push_back(letters);
      if (words.size() == 2) break;
    }
    for (const auto& w : words) {
      Spell(w);
      RunUntil([&] { return wpm().checkCrossword == 0; }, 5);
      engine::App::Advance(0.5);
    }
    Spell(words[0]);
    engine::App::Advance(0.15);
    shot(std::to_string(level) + "-repeat");
    RunUntil([&] { return wpm().checkCrossword == 0; }, 5);
    engine::App::Advance(1);
    // A tap on the first word's first tile, then on the second word's last.
    const auto& a = wpm().currentLevel->boardWords[0]->tiles.front();
    const auto& b = wpm().currentLevel->boardWords[1]->tiles.back();
    testing_frames::Tap(&wpm().board->TileAt(a->x, a->y)->gameObject());
    engine::App::Advance(0.6);
    shot(std::to_string(level) + "-meaning-1");
    testing_frames::Tap(&wpm().board->TileAt(b->x, b->y)->gameObject());
    engine::App::Advance(0.6);
    shot(std::to_string(level) + "-meaning-2");
  }
  engine::App::SetFrontEnd(std::make_unique<engine::HeadlessFrontEnd>());
}
