// Seasons: the level that closes a season opens the season-change panel instead of the win
// panel, lands on the level page, opens the next season with its gift; start-up finds the
// player's season from lastLevel.
#include "PlayFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Collider.h"
#include "engine/ui/Label.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TweenColor.h"
#include "engine/ui/TweenScale.h"
#include "puzzle/Season.h"
#include "puzzle/UILevel.h"

namespace play {
namespace {

using core::GameManager;
using puzzle::GameScreen;

// Plays levels on a built game, or sets progress by hand, and reads back what the story manager,
// the panels and the coin balance make of it. The season bounds and, where start-up matters,
// lastLevel are set before Build, which works out the active season from them. Seasons and level
// buttons count from 0, while level numbers count from 1: lastLevel is the number of the last
// level won, so the next one to play is lastLevel + 1. The level-name and campaign-table tests at
// the end build no game and use plain TEST.
class SeasonTest : public PlayFixture {};

TEST_F(SeasonTest, WinningTheLastLevelOfASeasonOpensTheNextWithItsGift) {
  // Each entry is the number of a season's last level, so season 0 holds level 1 alone and a
  // single win closes it.
  seasons = {1, 3, 10};
  Build();
  ASSERT_EQ(screen.storyManager->lastActiveSeason, 0);
  EXPECT_TRUE(screen.storyManager->seasons[0]->unlocked);
  EXPECT_FALSE(screen.storyManager->seasons[1]->unlocked);
  const int coins = GameManager::goldCoin;

  screen.storyManager->StartLastLevel();
  engine::App::Advance(2.0);
  Enter(kBar);
  engine::App::Advance(0.2);
  Enter(kBad);
  ASSERT_TRUE(RunUntil([&] { return wpm().ChangeSeasonPanel->activeSelf(); }, 8.0));
  EXPECT_EQ(GameManager::lastLevel, 1);
  EXPECT_FALSE(wpm().winPanel->activeSelf());
  ASSERT_TRUE(RunUntil([&] { return host->currentScreen() == GameScreen::LevelPage; }, 3.0));
  EXPECT_FALSE(wpm().ChangeSeasonPanel->activeSelf());
  EXPECT_FALSE(wpm().EndGamePanels->activeSelf());
  // The active season has already moved on when the level page appears; the tile itself opens
  // during the animation that follows.
  EXPECT_EQ(screen.storyManager->lastActiveSeason, 1);
  EXPECT_EQ(host->uploadRequests, 1);

  // The map slides and the season opens: the tile swells, the name and the character colour
  // in from the locked grey, the book grows in.
  puzzle::Season& opening = *screen.storyManager->seasons[1];
  // Read right on arrival, before the opening animation can grow the book.
  EXPECT_EQ(opening.enableBookTween->gameObject().localScale().x, 0.0f) << "a locked season shows no book";
  // Kept from before the tween, so that the checks below prove the colour changed rather than
  // having been right from the start.
  const engine::Color grey = opening.seasonName->color();
  ASSERT_TRUE(RunUntil([&] { return opening.activeSeasonAnimtion->currentStateName() == "Open"; }, 3.0));
  // Waiting for the tween to start has to come first: it is disabled before it plays too, so the
  // wait for its end would otherwise pass at once.
  ASSERT_TRUE(RunUntil([&] { return opening.tweenColorLable->enabled(); }, 3.0)) << "the name's colour tween plays";
  EXPECT_TRUE(opening.tweenColorChar->enabled());
  ASSERT_TRUE(RunUntil([&] { return !opening.tweenColorLable->enabled() && !opening.tweenColorChar->enabled(); }, 2.0));
  EXPECT_EQ(opening.enableBookTween->gameObject().localScale().x, 1.0f);
  EXPECT_NE(grey.r, opening.seasonNameColor.r);
  EXPECT_TRUE(opening.seasonName->color() == opening.seasonNameColor);
  EXPECT_TRUE(opening.charTexture->color() == engine::Color::White());
  EXPECT_FALSE(opening.seasonLock->activeSelf()) << "an open season shows no lock";
  // Back on the main menu with the gift.
  ASSERT_TRUE(RunUntil([&] { return host->currentScreen() == GameScreen::MainMenu; }, 5.0));
  EXPECT_TRUE(screen.storyManager->seasons[1]->unlocked);
  // 1 for the coin tile lit by the first word, 30 for the season gift; this level pays no win
  // coins.
  EXPECT_EQ(GameManager::goldCoin, coins + 1 + 30);
  EXPECT_EQ(GameManager::source_season_count, 1);
  EXPECT_EQ(GameManager::source_season_coin, 30);
  EXPECT_FALSE(wpm().winPanel->activeSelf());

  // The next level is played in the new season.
  screen.storyManager->StartLastLevel();
  EXPECT_EQ(wpm().currentLevel->levelNumber, 2);
}

TEST_F(SeasonTest, StartUpFindsThePlayersSeason) {
  struct Case {
    int lastLevel;
    int season;
    int unlocked;
  };
  // 4 is still season 0 and 5 already season 1, because winning a season's last level moves the
  // player on. At 10 no further season is left, so the last one stays active.
  for (const Case& c : std::vector<Case>{{0, 0, 1}, {4, 0, 1}, {5, 1, 2}, {9, 1, 2}, {10, 1, 2}}) {
    SCOPED_TRACE("lastLevel " + std::to_string(c.lastLevel));
    // Restarts the fixture by hand so each case gets a start-up of its own. lastLevel goes between
    // SetUp and Build: set earlier it could be reset, set later the season would already be
    // chosen. The framework's own TearDown closes the last round.
    TearDown();
    SetUp();
    GameManager::lastLevel = c.lastLevel;
    Build();
    EXPECT_EQ(screen.storyManager->lastActiveSeason, c.season);
    int unlocked = 0;
    for (auto* s : screen.storyManager->seasons) unlocked += s->unlocked ? 1 : 0;
    EXPECT_EQ(unlocked, c.unlocked);
  }
}

TEST_F(SeasonTest, WinCoinsGrowWithCompletedSeasonsAboveTheThreshold) {
  seasons = {100, 200, 300, 400};
  Build();
  gm->appConfig.data = R"({"win_coin_level":250,"win_coin":10})";
  struct Case {
    int season;
    int coins;
  };
  // One extra coin for each completed season that ends above level 250. With season 2 active the
  // completed ones end at 100 and 200, so the reward stays 10; with season 3 active the one ending
  // at 300 counts too, giving 11.
  for (const Case& c : std::vector<Case>{{0, 10}, {2, 10}, {3, 11}}) {
    screen.storyManager->lastActiveSeason = c.season;
    wpm().SetWinCoin();
    EXPECT_EQ(GameManager::winCoinReward, c.coins) << "season " << c.season;
  }
  // Without win_coin_level the threshold falls back to 250, so season 3 earns the same 11 as
  // above.
  gm->appConfig.data = R"({"win_coin":10})";
  screen.storyManager->lastActiveSeason = 3;
  wpm().SetWinCoin();
  EXPECT_EQ(GameManager::winGameStart, 250);
  EXPECT_EQ(GameManager::winCoinReward, 11) << "defaults 250 and 10, plus the third season";
}

// A level button: its number, open or locked by the player's progress, the next level's shine
// and markers; a press on an open one starts its level.
TEST_F(SeasonTest, ALevelButtonShowsItsStateAndStartsItsLevel) {
  Build();
  // With one level won, button 0 is won, button 1 is next and button 2 is locked.
  GameManager::lastLevel = 1;
  struct Case {
    int levelNo;
    bool hasCoin, hasStory;
    bool open, shine;
    engine::Color coin, book;
  };
  // on and off share their alpha and differ in red, which is why the loop below compares both
  // channels.
  const engine::Color on{1, 1, 1, 1}, off{0.5f, 0.5f, 0.5f, 1}, clear = engine::Color::Clear();
  const std::vector<Case> cases{
      {0, true, true, true, false, clear, clear},  // won: no markers
      {1, true, false, true, true, on, clear},     // the next level: its coin marker
      {2, false, true, false, false, clear, off},  // locked: greyed markers where set
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.levelNo);
    // The button is put together by hand, and its parts have to be in place before InitLevel sets
    // their sprites, colours and active states.
    engine::GameObject* o = engine::GameObject::Create("Level", nullptr);
    auto* b = o->AddComponent<puzzle::UILevel>();
    b->button_img = o->AddComponent<engine::ui::Sprite>("level_off", engine::Vec2{100, 100});
    o->AddComponent<engine::ui::Collider>();
    b->button = o->AddComponent<engine::ui::Button>();
    b->levelNumber_lbl = engine::GameObject::Create("Number", o)->AddComponent<engine::ui::Label>();
    b->shine_go = engine::GameObject::Create("Shine", o);
    b->lock_go = engine::GameObject::Create("Lock", o);
    b->coin_img = engine::GameObject::Create("Coin", o)->AddComponent<engine::ui::Sprite>("coin");
    b->book_img = engine::GameObject::Create("Book", o)->AddComponent<engine::ui::Sprite>("book");
    b->storyManager = screen.storyManager;
    b->InitLevel(c.levelNo, c.hasCoin, c.hasStory, 3);
    EXPECT_EQ(b->levelNumber_lbl->text(), std::to_string(c.levelNo + 1));
    EXPECT_EQ(b->button_img->spriteName(), c.open ? "level_on" : "level_off");
    EXPECT_EQ(b->lock_go->activeSelf(), !c.open);
    EXPECT_EQ(b->shine_go->activeSelf(), c.shine);
    EXPECT_EQ(b->button->isEnabled(), c.open);
    for (auto [sprite, want] : {std::pair{b->coin_img, c.coin}, std::pair{b->book_img, c.book}}) {
      EXPECT_FLOAT_EQ(sprite->color().a, want.a);
      EXPECT_FLOAT_EQ(sprite->color().r, want.r);
    }
    EXPECT_FLOAT_EQ(b->levelNumber_lbl->color().r, c.open ? on.r : off.r);
    // Only the next level is pressed. Invoke runs the click handlers directly, without a touch,
    // and button 1 starts level number 2.
    if (c.levelNo == 1) {
      b->button->onClick.Invoke();
      ASSERT_TRUE(wpm().currentLevel);
      EXPECT_EQ(wpm().currentLevel->levelNumber, 2);
    }
    engine::GameObject::Destroy(o);
  }
}

TEST(LevelName, FourDigits) {
  struct Case {
    int n;
    const char* text;
  };
  // Shorter numbers are filled with zeros to four digits. -1 gets three zeros just as 7 does,
  // which makes its name five characters long.
  for (const Case& c : std::vector<Case>{{0, "0000"}, {7, "0007"}, {45, "0045"}, {123, "0123"}, {1234, "1234"}, {-1, "000-1"}})
    EXPECT_EQ(puzzle::StoryManager::GetLevelName(c.n), c.text);
}

TEST(CampaignTable, BrokenSeasonTablesAreRefused) {
  struct Case {
    const char* json;
    bool ok;
  };
  // A table needs at least one season, whole-number last levels that rise strictly, one
  // seasonsData entry per last level, and a story part for each levelWithStory entry: [1,2] with a
  // single part fails. An empty part is accepted. The other layout, a "seasons" list, carries
  // lastLevel inside each season and fails without it.
  const std::vector<Case> cases{
      {R"({"lastLevelInSeason":[5,9],"seasonsData":[{"SeasonName":"a"},{"SeasonName":"b"}]})", true},
      {R"({"lastLevelInSeason":[5],"seasonsData":[{"levelWithStory":[0,2],"StoryParts":[{"storyPages":["x"]},{}]}]})", true},
      {R"({"lastLevelInSeason":[],"seasonsData":[]})", false},
      {R"({"seasonsData":[{}]})", false},
      {R"({"lastLevelInSeason":[5,5],"seasonsData":[{},{}]})", false},
      {R"({"lastLevelInSeason":[5,9],"seasonsData":[{}]})", false},
      {R"({"lastLevelInSeason":[5],"seasonsData":[{"levelWithStory":[1,2],"StoryParts":[{}]}]})", false},
      {R"({"lastLevelInSeason":["5"],"seasonsData":[{}]})", false},
      {R"([5,9])", false},
      {R"({"seasons":[{"SeasonName":"S1","lastLevel":5,"levelWithStory":[3]},{"SeasonName":"S2","lastLevel":10}]})", true},
      {R"({"seasons":[{"SeasonName":"S1"}]})", false},
  };
  for (const Case& c : cases) {
    puzzle::CampaignTable t;
    std::string error;
    EXPECT_EQ(puzzle::CampaignTable::FromJson(engine::Json::parse(c.json), t, error), c.ok) << c.json;
    // A refused table comes back without seasons, even when its last levels, such as [5,9], could
    // be read before the fault was found.
    if (!c.ok) EXPECT_TRUE(t.lastLevelInSeason.empty());
  }
}

TEST(CampaignTable, TheShippedSeasonsLoad) {
  // No fixture sets the resource root here, so it has to point at the shipped files before Load
  // looks up the relative path.
  engine::Resources::SetRoot(WG_RESOURCES_DIR);
  puzzle::CampaignTable t;
  ASSERT_TRUE(puzzle::CampaignTable::Load("Campaign/Seasons", t));
  ASSERT_FALSE(t.lastLevelInSeason.empty());
  // The two lists run in parallel, one entry per season in each.
  EXPECT_EQ(t.seasonsData.size(), t.lastLevelInSeason.size());
  for (const auto& s : t.seasonsData) EXPECT_GE(s.StoryParts.size(), 2u) << s.SeasonName;
}

}  // namespace
}  // namespace play
