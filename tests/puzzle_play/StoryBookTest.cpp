// The season's story book in the real game scene: the home page's book button (its first press
// only shows the book tutorial), the pages of open and locked parts, turning pages, the rating
// page once every part is open, the season map of the level page.
#include "GameSceneCommon.h"
#include "engine/text/Shaper.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Panel.h"
#include "competitions/DailyCrossword.h"
#include "puzzle/Season.h"
#include "puzzle/ShowStory.h"
#include "puzzle/StoryManager.h"
#include "puzzle/UIStoryPage.h"
#include "shell/PopupManager.h"
#include "shell/ScrollMenu.h"

namespace {

using core::GameManager;
using testing_frames::Tap;

class StoryBookTest : public GameSceneFixture {
 public:
  void SetUp() override {
    GameSceneFixture::SetUp();
    // Season 0: part 0 (two pages) open from the start, part 1 (three pages) after level 2.
    Write("Campaign/Seasons.json", R"({"lastLevelInSeason":[5,10],"ComingSoon":"Opens at ",
      "seasonsData":[
        {"SeasonName":"S0","levelWithCoin":[],"levelWithStory":[0,2],
         "StoryParts":[{"storyPages":["p1","p2"]},{"storyPages":["p3","p4","p5"]}]},
        {"SeasonName":"S1","levelWithCoin":[],"levelWithStory":[5,7],
         "StoryParts":[{"storyPages":["q1"]},{"storyPages":["q2"]}]}]})");
  }
  puzzle::ShowStory& book() { return *GameManager::instance->storyManager->showStory; }
  static bool BookOpen() {
    auto* pm = shell::UIManager::instance->popupManager;
    return pm->count() > 0 && pm->topType() == shell::PopupType::storyInfo;
  }
  std::string PageText(size_t i) {
    auto* page = book().pageObjects.at(i)->GetComponent<puzzle::UIStoryPage>();
    return page->storyLbl->text() + "|" + page->commingSoonLbl->text();
  }
  void PressBook() { Tap(FindActive("SeasonBook")); }
};

TEST_F(StoryBookTest, BookButtonOpensTheSeasonBookWithOpenAndLockedParts) {
  engine::Prefs::SetInt("lastLevel", 1);
  ToMainMenu();
  // The first press only teaches the button; the flag stays across a restart.
  PressBook();
  EXPECT_FALSE(BookOpen());
  PressBook();
  ASSERT_TRUE(BookOpen());
  auto& b = book();
  EXPECT_EQ(b.enablePages, 2);
  EXPECT_EQ(b.disablePages, 3);
  EXPECT_EQ(b.lastLeftPageIndex, 4);  // the last locked page; the rating page is out of reach
  ASSERT_EQ(b.pageObjects.size(), 6u);
  EXPECT_EQ(PageText(0), engine::text::Shape("p1") + "|");
  for (size_t i = 2; i < 5; ++i) EXPECT_EQ(PageText(i), "|" + puzzle::UIStoryPage::PageText("Opens at 3 ")) << i;
  // Seasons 0 and 1 sell no book part.
  for (auto* o : b.pageObjects)
    if (auto* p = o->GetComponent<puzzle::UIStoryPage>(); p && p->buyStoryPart) EXPECT_FALSE(p->buyStoryPart->activeSelf());
  EXPECT_EQ(b.dotObjects.size(), 5u);
  EXPECT_EQ(b.pageNo->text(), "1");
  EXPECT_EQ(b.currentPageIndex, 0);  // one open part: its first page is the book's first

  // Turning: four steps reach the last locked page, the fifth does nothing; back to the start.
  for (int i = 0; i < 5; ++i) {
    Tap(FindActive("Next"));
    ASSERT_TRUE(RunUntil([&] { return !b.turning(); }, 2));
  }
  EXPECT_EQ(b.currentPageIndex, 4);
  EXPECT_EQ(b.pageNo->text(), "5");
  EXPECT_TRUE(FindActive("PageArea"));
  Tap(FindActive("Previous"));
  ASSERT_TRUE(RunUntil([&] { return !b.turning(); }, 2));
  EXPECT_EQ(b.currentPageIndex, 3);
  // The strip sits one page per step to the right of where it began.
  EXPECT_FLOAT_EQ(b.storyPagesScroller_Tr->localPosition().x, 3 * b.offset);

  Tap(FindActive("Close"));
  ASSERT_TRUE(RunUntil([&] { return !BookOpen(); }, 2));

  // After a restart the button opens the book at once.
  Close();
  Open();
  ToMainMenu();
  PressBook();
  EXPECT_TRUE(BookOpen());
}

TEST_F(StoryBookTest, TheLastReachablePageShowsTheInvitePanelWithTheInviteTiersAndShares) {
  engine::Prefs::SetInt("lastLevel", 1);
  engine::Prefs::SetInt("levelLootBoxTutorialIsDon", 1);
  engine::Prefs::SetInt("invite_level", 2);  // two tiers of invited friends reached
  ToMainMenu();
  PressBook();
  ASSERT_TRUE(BookOpen());
  auto& b = book();
  ASSERT_NE(b.invitePanel, nullptr);
  EXPECT_FALSE(b.invitePanel->activeInHierarchy());
  for (int i = 0; i < 4; ++i) {
    b.NextPage();
    ASSERT_TRUE(RunUntil([&] { return !b.turning(); }, 2));
    EXPECT_EQ(b.invitePanel->activeInHierarchy(), b.currentPageIndex == b.lastLeftPageIndex) << b.currentPageIndex;
  }
  ASSERT_EQ(b.currentPageIndex, 4);
  ASSERT_EQ(b.inviteCheckBoxes.size(), 5u);
  for (size_t i = 0; i < 5; ++i) EXPECT_EQ(b.inviteCheckBoxes[i]->gameObject().activeSelf(), i < 2) << i;
  EXPECT_FLOAT_EQ(b.inviteProgressbaar->width(), b.maxWidth / 4.0f);

  // The invite goes out from the book's own invite popup.
  online = true;
  Tap(testing_frames::FindActive(b.invitePanel, "Invite"));
  engine::App::Advance(0.5);
  EXPECT_TRUE(shell::UIManager::instance->popupManager->IsOpen(shell::PopupType::inviteCodeBook));
  shell::UIManager::instance->popupManager->ClosePopup(true);
  engine::App::Advance(0.5);
  ASSERT_TRUE(BookOpen());
  b.PreviousPage();
  ASSERT_TRUE(RunUntil([&] { return !b.turning(); }, 2));
  EXPECT_FALSE(b.invitePanel->activeInHierarchy());
}

TEST_F(StoryBookTest, EveryPartOpenReachesTheRatingPageAndARatingIsKept) {
  engine::Prefs::SetInt("lastLevel", 3);
  engine::Prefs::SetInt("levelLootBoxTutorialIsDon", 1);
  ToMainMenu();
  PressBook();
  ASSERT_TRUE(BookOpen());
  auto& b = book();
  EXPECT_EQ(b.disablePages, 0);
  EXPECT_EQ(b.lastLeftPageIndex, 5);
  EXPECT_EQ(b.dotObjects.size(), 6u);
  // Opened at the last open part: its first page is page 3 of the book.
  EXPECT_EQ(b.currentPageIndex, 2);
  EXPECT_EQ(b.pageNo->text(), "3");
  ASSERT_TRUE(RunUntil([&] { return !b.turning(); }, 2));
  for (int i = 0; i < 3; ++i) {
    b.NextPage();
    ASSERT_TRUE(RunUntil([&] { return !b.turning(); }, 2));
  }
  EXPECT_EQ(b.currentPageIndex, 5);
  online = true;
  auto* rating = b.pageObjects.back()->GetComponent<puzzle::UIStoryPage>();
  ASSERT_TRUE(rating->rateButtens->activeInHierarchy());
  Tap(FindActive("Like"));
  EXPECT_FALSE(rating->rateButtens->activeSelf());
  EXPECT_TRUE(engine::Prefs::HasKey("S0"));
  b.CloseBook();
  ASSERT_TRUE(RunUntil([&] { return !BookOpen(); }, 2));
  PressBook();
  ASSERT_TRUE(BookOpen());
  EXPECT_FALSE(book().pageObjects.back()->GetComponent<puzzle::UIStoryPage>()->rateButtens->activeSelf());
}

TEST_F(StoryBookTest, DragsShorterThanTheThresholdSpringBackLongerOnesTurnPastWholePages) {
  engine::Prefs::SetInt("lastLevel", 3);
  engine::Prefs::SetInt("levelLootBoxTutorialIsDon", 1);
  ToMainMenu();
  GameManager::instance->storyManager->OpenInfoPopup(0);
  ASSERT_TRUE(BookOpen());
  auto& b = book();
  ASSERT_EQ(b.currentPageIndex, 0);
  auto dragTo = [&](float x) {
    b.storyPagesScroller_Tr->setLocalPosition({x, 0});
    b.EndDrag();
    ASSERT_TRUE(RunUntil([&] { return !b.turning(); }, 2));
  };
  dragTo(b.threshold - 1);
  EXPECT_EQ(b.currentPageIndex, 0);
  EXPECT_FLOAT_EQ(b.storyPagesScroller_Tr->localPosition().x, 0);
  dragTo(1.5f * b.offset);
  EXPECT_EQ(b.currentPageIndex, 2);
  EXPECT_FLOAT_EQ(b.storyPagesScroller_Tr->localPosition().x, 2 * b.offset);
  EXPECT_EQ(b.pageNo->text(), "3");
  // Season out of range: nothing opens over the book.
  GameManager::instance->storyManager->OpenInfoPopup(9);
  EXPECT_TRUE(BookOpen());
}

// The level page's season map, reached from the shop: the player's season in sight at the
// bottom row, its tile opening its book, a locked tile doing nothing, a drag moving the map.
TEST_F(StoryBookTest, TheSeasonMapShowsThePlayersSeasonAndItsTileOpensItsBook) {
  struct Case {
    int lastLevel;
    int season;
  };
  for (const Case& c : std::vector<Case>{{1, 0}, {6, 1}}) {
    SCOPED_TRACE("lastLevel " + std::to_string(c.lastLevel));
    if (c.lastLevel != 1) {
      Close();
      Open();
    }
    engine::Prefs::SetInt("lastLevel", c.lastLevel);
    engine::Prefs::SetInt("levelLootBoxTutorialIsDon", 1);
    ToMainMenu();
    auto* ui = shell::UIManager::instance;
    ui->popupManager->CloseAll();
    ui->pager()->SwitchToPage({-1, -1});
    engine::App::Advance(1);
    Tap(FindActive("Levels"));
    ASSERT_TRUE(RunUntil([&] { return ui->currentState == shell::UIState::levelPage; }, 3));
    // The day's offer may have come up meanwhile; the player closes it.
    engine::App::Advance(0.5);
    ui->popupManager->CloseAll();
    engine::App::Advance(0.6);

    auto* story = GameManager::instance->storyManager;
    ASSERT_EQ(story->seasons.size(), 2u);
    EXPECT_EQ(story->lastActiveSeason, c.season);
    engine::GameObject* mine = &story->seasons[static_cast<size_t>(c.season)]->gameObject();
    const engine::ui::Rect window = story->storyScrollPanel->clipRect();
    EXPECT_TRUE(window.Contains(mine->position()));
    // The player's season sits at the same row whichever it is; the later one a tile above.
    EXPECT_NEAR(mine->position().y, (window.yMin + window.yMax) / 2 - 330, 1);
    EXPECT_EQ(engine::ui::UI::HitTest(mine->position()), mine);

    if (c.season == 0) {
      // The next season is locked: its tile takes no tap, and nothing opens.
      engine::GameObject* next = &story->seasons[1]->gameObject();
      EXPECT_NEAR(next->position().y, mine->position().y + story->cellHeight, 1);
      Tap(next);
      engine::App::Advance(0.5);
      EXPECT_FALSE(BookOpen());
      // A drag on it moves the map under the finger.
      const float before = next->position().y;
      engine::Vec2 p = next->position();
      engine::ui::UI::InjectPointerDown(p.x, p.y);
      engine::App::Step();
      for (int i = 1; i <= 8; ++i) {
        engine::ui::UI::InjectPointerMove(p.x, p.y - 10.0f * static_cast<float>(i));
        engine::App::Step();
      }
      EXPECT_LT(next->position().y, before - 40);
      engine::ui::UI::InjectPointerUp(p.x, p.y - 80);
      engine::App::Advance(2);
      EXPECT_FALSE(BookOpen());
      continue;
    }
    Tap(mine);
    ASSERT_TRUE(RunUntil([&] { return BookOpen(); }, 2));
    EXPECT_EQ(book().seasonNoInt, 1);
    EXPECT_EQ(PageText(0), engine::text::Shape("q1") + "|");
  }
}

// A season opening on the level page: the new season's background at once, the back key
// doing nothing while the opening narrates, then the main menu.
TEST_F(StoryBookTest, ASeasonOpeningShowsItsBackgroundAtOnceAndHoldsTheBackKey) {
  engine::Prefs::SetInt("lastLevel", 5);
  engine::Prefs::SetInt("levelLootBoxTutorialIsDon", 1);
  ToMainMenu();
  auto* ui = shell::UIManager::instance;
  ui->popupManager->CloseAll();
  auto* story = GameManager::instance->storyManager;
  // As the end of the level that closed the first season leaves it.
  story->lastActiveSeason = 0;
  ui->SetStoryBack();
  ui->Switch(shell::UIState::levelPage);
  engine::App::Step();
  story->ActivateNewSeason();
  ASSERT_GE(ui->storiesBack.size(), 2u);
  EXPECT_FALSE(ui->storiesBack[0]->activeSelf());
  EXPECT_TRUE(ui->storiesBack[1]->activeSelf());
  ASSERT_TRUE(RunUntil([&] { return story->seasons[1]->opening; }, 2));
  EXPECT_TRUE(ui->StoryNarration);
  ui->Back();
  engine::App::Step();
  EXPECT_EQ(ui->currentState, shell::UIState::levelPage);
  ASSERT_TRUE(RunUntil([&] { return !story->seasons[1]->opening; }, 5));
  EXPECT_FALSE(ui->StoryNarration);
  EXPECT_EQ(ui->currentState, shell::UIState::MainMenu);
}

// Generated campaign levels take the daily crossword's presets of their difficulty.
TEST_F(StoryBookTest, GenerationPresetsComeFromTheDailyCrossword) {
  ToMainMenu();
  auto* daily = competitions::DailyCrossword::instance;
  ASSERT_NE(daily, nullptr);
  daily->E_boardSize = 9;
  daily->M_minValidWord = 16;
  daily->H_numberOfHoroof = 7;
  auto* story = GameManager::instance->storyManager;
  struct Case {
    puzzle::LevelType type;
    int minWordSize, boardSize, letters, minValidWord, minWords;
  };
  for (const Case& c : std::vector<Case>{{puzzle::LevelType::None, 2, 9, 4, 10, 7},
                                         {puzzle::LevelType::Esay, 2, 9, 4, 10, 7},
                                         {puzzle::LevelType::Medium, 2, 10, 5, 16, 10},
                                         {puzzle::LevelType::Hard, 3, 12, 7, 20, 15},
                                         {static_cast<puzzle::LevelType>(9), 3, 12, 7, 20, 15}}) {
    SCOPED_TRACE(static_cast<int>(c.type));
    story->SetLevelDifficulties(c.type);
    EXPECT_EQ(story->minWordSize, c.minWordSize);
    EXPECT_EQ(story->boardSize, c.boardSize);
    EXPECT_EQ(story->numberOfHoroof, c.letters);
    EXPECT_EQ(story->minValidWord, c.minValidWord);
    EXPECT_EQ(story->minNumberOfWordsInCrossword, c.minWords);
  }
}

// A book part bought from the book over the level page: the shop's card, then the player's
// book opens again at the part just bought.
TEST_F(StoryBookTest, APartBoughtOnTheLevelPageOpensTheBookAtThatPart) {
  Write("Campaign/Seasons.json", R"({"lastLevelInSeason":[3,6,30],"ComingSoon":"Opens at ",
    "seasonsData":[
      {"SeasonName":"S0","levelWithCoin":[],"levelWithStory":[0],"StoryParts":[{"storyPages":["a"]}]},
      {"SeasonName":"S1","levelWithCoin":[],"levelWithStory":[4],"StoryParts":[{"storyPages":["b"]}]},
      {"SeasonName":"S2","levelWithCoin":[],"levelWithStory":[7,10,20],
       "StoryParts":[{"storyPages":["c1"]},{"storyPages":["c2"]},{"storyPages":["c3","c4"]}]}]})");
  engine::Prefs::SetInt("lastLevel", 12);
  engine::Prefs::SetInt("levelLootBoxTutorialIsDon", 1);
  ToMainMenu();
  auto* ui = shell::UIManager::instance;
  auto* pm = ui->popupManager;
  pm->CloseAll();
  ui->pager()->SwitchToPage({-1, -1});
  engine::App::Advance(1);
  Tap(FindActive("Levels"));
  ASSERT_TRUE(RunUntil([&] { return ui->currentState == shell::UIState::levelPage; }, 3));
  engine::App::Advance(0.5);
  pm->CloseAll();
  engine::App::Advance(0.6);

  auto* story = GameManager::instance->storyManager;
  ASSERT_EQ(story->lastActiveSeason, 2);
  Tap(&story->seasons[2]->gameObject());
  ASSERT_TRUE(RunUntil([&] { return BookOpen(); }, 2));
  auto& b = book();
  ASSERT_EQ(b.enablePages, 2);  // c1, c2; c3 and c4 locked
  auto* seller = b.pageObjects.at(2)->GetComponent<puzzle::UIStoryPage>();
  ASSERT_TRUE(seller->buyStoryPart->activeSelf());
  while (b.currentPageIndex < 2) {
    Tap(FindActive("Next"));
    ASSERT_TRUE(RunUntil([&] { return !b.turning(); }, 2));
  }
  Tap(seller->buyStoryPart);
  ASSERT_TRUE(RunUntil([&] { return pm->count() > 0 && pm->topType() == shell::PopupType::lootBox; }, 2));
  engine::App::Advance(1.5);  // the cards turn
  Tap(FindActive("Collect"));
  ASSERT_TRUE(RunUntil([&] { return BookOpen(); }, 3));
  engine::App::Advance(1);
  EXPECT_EQ(story->storyLevel(), 21);
  EXPECT_EQ(b.seasonNoInt, 2);
  EXPECT_EQ(b.enablePages, 4);
  EXPECT_EQ(b.currentPageIndex, 2);  // the first page of the part just bought
  EXPECT_EQ(PageText(2), engine::text::Shape("c3") + "|");
  EXPECT_EQ(ui->currentState, shell::UIState::levelPage);
}

}  // namespace
