// The daily crossword's rules on a bare component: dates, the rollover, the lock, the
// reminder, the pot and the production's choice of preset; and the special item's tile.
#include <gtest/gtest.h>

#include <cstdlib>

#include "competitions/DailyCrossword.h"
#include "competitions/DailyCrosswordProgress.h"
#include "core/GameManager.h"
#include "competitions/DailySpecialItem.h"
#include "competitions/DateSerial.h"
#include "competitions/LeaderBoard.h"
#include "competitions/UILeaderBoardItem.h"
#include "core/TimeManager.h"
#include "puzzle/WordPuzzleManager.h"
#include "core/TimerServices.h"
#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"

using competitions::DailyCrossword;
using competitions::DateKind;
using competitions::DateSerial;
using core::DateTime;

namespace {

// Answers the timer code without a backend. A config request fails at once, inside the call,
// because onError runs synchronously and the success callback is dropped. A setting's text is its
// own key, and a number is 0 unless it is the lock's length.
class FakeServices : public core::TimerServices {
 public:
  // The lock's length in seconds. The timers expected in TheLockLastsTheFirstPartOfTheDay are
  // counted from this hour, so changing it changes them.
  long long blocker = 3600;
  void GetAppConfig(std::function<void(const std::string&)>, std::function<void(const ErrorReply&)> onError) override {
    onError({});
  }
  std::string SettingText(std::string_view key) override { return std::string(key); }
  long long SettingNumber(std::string_view key) override { return key == "scoreBlockerTimerDuration" ? blocker : 0; }
};

// Puts the daily crossword, its timer manager and the leaderboard on one object without a scene,
// and wires the pointers by hand. No frames are pumped, so the tests see only what the calls do
// directly.
class DayCycle : public ::testing::Test {
 public:
  FakeServices services;
  DailyCrossword* daily = nullptr;
  core::TimeManager* tm = nullptr;
  competitions::LeaderBoard* lb = nullptr;
  void SetUp() override {
    engine::App::Reset();
    engine::Prefs::OpenInMemory();
    engine::GameObject* o = engine::GameObject::Create("Daily");
    tm = o->AddComponent<core::TimeManager>();
    tm->persistence = core::TimeManager::Persistence::None;
    // The manager keeps a plain pointer to the fixture's member. TearDown resets the app before
    // the fixture is destroyed, so the pointer stays valid as long as the component lives.
    tm->services = &services;
    daily = o->AddComponent<DailyCrossword>();
    lb = o->AddComponent<competitions::LeaderBoard>();
    daily->timeManager = tm;
    daily->leaderBoard = lb;
    daily->keyWords = {"نورا"};  // no key word of other lengths: searches for them rest
  }
  void TearDown() override {
    engine::App::Reset();
    engine::Prefs::Close();
  }
  // Seconds left, or -1 when there is no such timer, so that a case table can hold both answers in
  // one number.
  int TimerLeft(const char* name) { return tm->Hastimer(name) ? tm->Find(name)->timeRemain : -1; }
};

DateTime At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) { return DateTime{y, mo, d, h, mi, s, 0}; }

}  // namespace

TEST(DateSerialTest, TicksAndKindsAreExactBothWays) {
  // 2024-01-20 00:00 universal: a known tick count.
  const int64_t utc = DateSerial::Make(At(2024, 1, 20).Ticks(), DateKind::Utc);
  // Ticks are 100 ns steps from 1 January of year 1: 738904 days of 864000000000 ticks each.
  EXPECT_EQ(DateSerial::Ticks(utc), 638413056000000000LL);
  EXPECT_EQ(DateSerial::Kind(utc), DateKind::Utc);
  // The kind sits above the ticks, and universal time is bit 62. The ticks stay far below that
  // bit, so the OR changes none of them.
  EXPECT_EQ(DateSerial::ToText(utc), std::to_string(638413056000000000LL | (1LL << 62)));
  // Local times travel as their universal ticks with the top bit set (a negative number).
  for (DateTime t : {At(1, 1, 1), At(2024, 2, 29, 23, 59, 59), At(2023, 12, 10, 12, 0, 0), At(9999, 12, 31, 23, 0, 0)}) {
    // The first and last dates lie near the ends of the range, where the zone's offset can push
    // the universal time outside it: midnight on 1 January of year 1, east of UTC, is a negative
    // tick count. The round trip has to hold there too, whatever zone the machine is in.
    const int64_t serial = DateSerial::FromLocal(t);
    EXPECT_EQ(DateSerial::Kind(serial), DateKind::Local);
    EXPECT_LT(serial, 0);
    auto text = DateSerial::ToText(serial);
    auto back = DateSerial::FromText(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, serial);
    const DateTime r = DateSerial::ToDateTime(*back);
    EXPECT_EQ(r.Ticks(), t.Ticks()) << text;
    EXPECT_EQ(DateSerial::FromLocal(r), serial);
  }
  // Text has to be a whole number that fits 64 bits. Empty text, digits with something after them
  // and twenty nines (the limit is about 9.2e18) give no value instead of a partial or clipped
  // one.
  EXPECT_FALSE(DateSerial::FromText(""));
  EXPECT_FALSE(DateSerial::FromText("12x"));
  EXPECT_FALSE(DateSerial::FromText("99999999999999999999"));
}

TEST_F(DayCycle, TheDayRollsOverOnlyForALaterServerDate) {
  struct Case {
    DateTime stored;
    const char* server;
    bool rolls;
  };
  // Calendar days decide, not elapsed time. The last case is only 15 hours and a second after the
  // stored time but falls on the next date, so it rolls; the second is 14 hours later on the same
  // date and does not. Both server date formats must parse.
  for (Case c : {Case{At(2023, 12, 10, 9), "01/20/2024 10:00:00", true}, Case{At(2024, 1, 20, 9), "01/20/2024 23:00:00", false},
                 Case{At(2024, 1, 20, 9), "01/19/2024 23:00:00", false}, Case{At(2024, 1, 20, 9), "2024-01-21 00:00:01", true}}) {
    daily->set_last_daily_timer_done_online(c.stored);
    DailyCrossword::setSolvedDailyLevels(4);
    // The result says whether the server's date could be read, not whether the day rolled over;
    // that shows in the solved count and the stored date.
    ASSERT_TRUE(daily->CheckNextDay(c.server));
    EXPECT_EQ(DailyCrossword::solvedDailyLevels(), c.rolls ? 0 : 4) << c.server;
    // A rollover stores the server's day. An earlier server date leaves the stored one alone, so a
    // clock that steps back cannot make the same day roll over twice.
    EXPECT_EQ(competitions::CompareDays(daily->last_daily_timer_done_online(),
                                        c.rolls ? *core::TimeManager::ParseInvariant(c.server) : c.stored),
              0);
  }
  EXPECT_FALSE(daily->CheckNextDay("not a date"));
  // First start ever: the device's time is stored; a server date of the same day keeps the count.
  engine::Prefs::DeleteKey(DailyCrossword::kLastDailyTimerDone);
  // The component's clock is replaced, so the first start does not depend on the machine's date.
  daily->clock = [] { return At(2024, 3, 5, 8); };
  DailyCrossword::setSolvedDailyLevels(2);
  ASSERT_TRUE(daily->CheckNextDay("03/05/2024 22:00:00"));
  EXPECT_EQ(DailyCrossword::solvedDailyLevels(), 2);
  EXPECT_TRUE(engine::Prefs::HasKey(DailyCrossword::kLastDailyTimerDone));
}

TEST_F(DayCycle, TheLockLastsTheFirstPartOfTheDay) {
  struct Case {
    DateTime now;
    int timer;  // -1: none and the lock off
  };
  // What is left is the lock's length less the time since midnight: 3600 - 10 = 3590 at 00:00:10,
  // and nothing at 02:00, which is 7200 seconds in. 23:59:55 already counts as the new day's start
  // and gets the full 3600.
  for (Case c : {Case{At(2024, 1, 20, 0, 0, 10), 3590}, Case{At(2024, 1, 20, 2, 0, 0), -1},
                 Case{At(2024, 1, 19, 23, 59, 55), 3600}, Case{At(2024, 1, 20, 0, 0, 0), 3600}}) {
    tm->RemoveTimer("ScoreBlocker");
    // 5 is neither off nor on, so the check below proves that the call wrote the flag in both
    // outcomes.
    DailyCrossword::setScoreBlocker(5);
    daily->CreateScoreBlockerTimer(c.now);
    EXPECT_EQ(TimerLeft("ScoreBlocker"), c.timer) << c.now.hour;
    EXPECT_EQ(DailyCrossword::scoreBlocker(), c.timer < 0 ? 0 : 1);
  }
  // The timer's end (its name as a message) opens the daily crossword again.
  daily->gameObject().GetComponent<DailyCrossword>()->Receive("ScoreBlocker", {});
  // The last case left the flag at 1, so this 0 comes from the message.
  EXPECT_EQ(DailyCrossword::scoreBlocker(), 0);
}

TEST_F(DayCycle, TheReminderCountsPlacesFromFirst) {
  engine::Prefs::SetString("name", "Sara");
  struct Case {
    int pos, seconds, timer;
    bool earlierKept;
  };
  // The reminder is due three hours before the board ends: 36000 - 10800 = 25200. With 10000
  // seconds left that moment has passed, so there is none. Places count from 0, so 19 is the
  // twentieth and the last to be reminded; 20 and -1 leave the earlier timer untouched.
  for (Case c : {Case{19, 36000, 25200, false}, Case{0, 36000, 25200, false}, Case{19, 10000, -1, false},
                 Case{20, 36000, 999, true}, Case{-1, 36000, 999, true}}) {
    tm->RemoveTimer("NotifTimer");
    // A planted timer of 999 seconds tells the three outcomes apart: replaced (25200), removed
    // (-1) or left alone (999).
    tm->AddTimer(core::Timer("NotifTimer", 999, 999, std::nullopt, std::nullopt, false, std::string("def")));
    lb->dailyGeneratedBoard.pos = c.pos;
    lb->dailyGeneratedBoard.seconds = c.seconds;
    daily->DailyCrosswordLastHourNotif();
    EXPECT_EQ(TimerLeft("NotifTimer"), c.timer) << c.pos << " " << c.seconds;
  }
  engine::Prefs::SetString("name", "");
  tm->RemoveTimer("NotifTimer");
  // The board's seconds are still 36000 from the last case, so only the empty name keeps the
  // reminder from being set.
  lb->dailyGeneratedBoard.pos = 0;
  daily->DailyCrosswordLastHourNotif();
  EXPECT_EQ(TimerLeft("NotifTimer"), -1);
}

TEST_F(DayCycle, PotScoresAndPresets) {
  EXPECT_EQ(DailyCrossword::DailyCrosswordGift(-1), 0);
  int sum = 0;
  for (int i = 0; i < 6; ++i) sum += DailyCrossword::DailyCrosswordGift(i);
  EXPECT_EQ(sum, 100);
  // A negative score counts as nothing; a score is held until the panel hands it over once.
  engine::Prefs::SetString("name", "Sara");
  daily->AddScore(-5);
  int score = -1;
  EXPECT_FALSE(daily->IsNewScore(score));
  daily->AddScore(30);
  EXPECT_EQ(DailyCrossword::dailyScoreHolder(), 30);
  // Reading the score also clears it, so the caller must use it now: the second call finds
  // nothing.
  EXPECT_TRUE(daily->IsNewScore(score));
  EXPECT_EQ(score, 30);
  EXPECT_FALSE(daily->IsNewScore(score));
  // The special score starts at 0 for a new crossword and stays for one opened again.
  DailyCrossword::setSolvedDailyLevels(3);
  daily->InitScores(true);
  daily->AddSpecialScore();
  daily->AddSpecialScore();
  // By now the last level equals the 3 solved, so the flag is false and the two items' points, 10
  // each, are kept. A true flag would start again from 0.
  daily->InitScores(DailyCrossword::solvedDailyLevels() != DailyCrossword::lastDailyLevel());
  EXPECT_EQ(DailyCrossword::specialScore(), 20);
  // The next crossword's preset: queue + solved + ready; 2 easy, 2 medium, then hard.
  struct Case {
    int solved, ready, queued, letters;
  };
  // One key word for each length, 4, 5 and 6 letters, so every preset has something to search for.
  daily->keyWords = {"نورا", "آرامش", "کاشانه"};
  // The sums are 0, 1, 3, 4 and 8: below 2 gives 4 letters, 2 and 3 give 5, and anything from 4 up
  // gives 6. The third and fourth cases differ only by one queued crossword.
  for (Case c : {Case{0, 0, 0, 4}, Case{1, 0, 0, 4}, Case{2, 1, 0, 5}, Case{2, 1, 1, 6}, Case{7, 1, 0, 6}}) {
    DailyCrossword::setSolvedDailyLevels(c.solved);
    DailyCrossword::setDailyCrosswordReady(c.ready);
    daily->dailyCrossword = std::make_shared<puzzle::Level>(-1, 8, 2, std::vector<puzzle::Harf>{puzzle::Harf::Alef}, std::vector<std::string>{});
    // The entries all share one empty level, since only the queue's length counts here.
    daily->dailyLevels.assign(static_cast<size_t>(c.queued), std::make_shared<puzzle::Level>());
    daily->searchedLetterCounts.clear();
    daily->threadCount = 0;
    // The letter count is recorded during the call itself, so it can be read without running a
    // frame. The search is stopped after each case so that it does not run on into the next.
    daily->PrepareDailyCrossword();
    ASSERT_FALSE(daily->searchedLetterCounts.empty());
    EXPECT_EQ(daily->searchedLetterCounts.back(), c.letters) << c.solved << c.ready << c.queued;
    daily->StopAllRoutines();
  }
}

TEST(DailySpecialItemTest, TheItemAvoidsACrossingWhenAnUnlitTileBeforeCanTakeIt) {
  using puzzle::BoardWord;
  using puzzle::WordTile;
  auto word = [](std::vector<std::pair<int, int>> cells) {
    auto w = std::make_shared<BoardWord>();
    for (auto [x, y] : cells) w->tiles.push_back(std::make_shared<WordTile>(x, y));
    return w;
  };
  puzzle::Level level;
  // Four tiles across row 0; its fourth tile (x 0) is shared with a word going down.
  level.boardWords = {word({{3, 0}, {2, 0}, {1, 0}, {0, 0}}), word({{0, 0}, {0, 1}, {0, 2}})};
  std::set<std::pair<int, int>> lit;
  // Reads the set by reference, so assigning to lit below changes the board for the next call.
  auto isLit = [&](int x, int y) { return lit.count({x, y}) > 0; };
  EXPECT_EQ(puzzle::WordPuzzleManager::ChooseItemTile(level, isLit), std::make_pair(1, 0));
  lit = {{1, 0}};
  // With the tile before it lit, the item takes the crossing itself and does not go further back
  // to x 2.
  EXPECT_EQ(puzzle::WordPuzzleManager::ChooseItemTile(level, isLit), std::make_pair(0, 0));
  // Ties go to the earlier word; nothing unlit, no item.
  lit = {{3, 0}};
  // Each word has three unlit tiles left, so the first wins. Its last tile is the crossing, so the
  // item moves one back to x 1.
  EXPECT_EQ(puzzle::WordPuzzleManager::ChooseItemTile(level, isLit), std::make_pair(1, 0));
  lit = {{3, 0}, {2, 0}, {1, 0}, {0, 0}, {0, 1}, {0, 2}};
  EXPECT_FALSE(puzzle::WordPuzzleManager::ChooseItemTile(level, isLit));
}

TEST(AvatarTest, ARowWearsTheSelectedCharactersCosmetics) {
  engine::App::Reset();
  std::vector<int> made;
  competitions::AvatarCosmetic items[8];
  for (int i = 0; i < 8; ++i) {
    items[i].type = i % 2 ? "hat" : "scarf";
    items[i].cosmeticName = "c" + std::to_string(i);
    // Notes each part as it is built, so the test can tell a new part from one shown again.
    items[i].uiObj = [&made, i](engine::GameObject* parent) {
      made.push_back(i);
      return engine::GameObject::Create("Part", parent);
    };
  }
  // The catalogue is static and refers to this test's local items, so it has to be cleared before
  // they go out of scope. An index outside 0 to 7 gives null.
  competitions::LB_Characeter::catalogue = [&](int i) { return i >= 0 && i < 8 ? &items[i] : nullptr; };
  engine::GameObject* row = engine::GameObject::Create("Row");
  auto* item = row->AddComponent<competitions::UILeaderBoardItem>();
  for (int c = 0; c < 3; ++c) {
    engine::GameObject* a = engine::GameObject::Create("Avatar", row);
    auto* av = a->AddComponent<competitions::LB_Characeter>();
    for (const char* t : {"scarf", "hat"}) av->cosmeticParts.push_back({t, engine::GameObject::Create("Slot", a)});
    item->LB_characeter.push_back(av);
  }
  // Each equipped list starts with its character, followed by catalogue indexes: [2,5,7] dresses
  // character 2 in items 5 and 7, so 2 itself is not built as a part.
  item->Initial("Ava", 10, 0, R"({"equipped":[[2,5,7]],"selected_char":2})");
  EXPECT_TRUE(item->LB_characeter[2]->gameObject().activeSelf());
  EXPECT_FALSE(item->LB_characeter[0]->gameObject().activeSelf());
  EXPECT_EQ(made, (std::vector<int>{5, 7}));
  ASSERT_EQ(item->LB_characeter[2]->ownedParts.size(), 2u);
  item->SetCosmetic(R"({"equipped":[[2,5,7]],"selected_char":2})");
  EXPECT_EQ(made.size(), 2u);  // owned parts are shown again, not made again
  // The avatar shown before must be hidden as well, so the row does not go on wearing the previous
  // character.
  item->SetCosmetic(R"({"equipped":[[0,3]],"selected_char":1})");  // no list for character 1
  for (auto* a : item->LB_characeter) EXPECT_FALSE(a->gameObject().activeSelf());
  competitions::LB_Characeter::catalogue = nullptr;
  engine::App::Reset();
}

TEST_F(DayCycle, AnExtraCrosswordIsPaidOnlyWhenOneIsReady) {
  auto* panel = daily->gameObject().AddComponent<competitions::DailyCrosswordProgress>();
  panel->dailyCrossword = daily;
  daily->dailyCrosswordPanel = panel;
  panel->BuyButtonLbl_obj = engine::GameObject::Create("Buy");
  panel->playButtonLbl_obj = engine::GameObject::Create("Play");
  engine::Prefs::SetInt("coin", 500);
  DailyCrossword::setLastDailyLevel(4);
  int started = 0;
  DailyCrossword::setDailyCrosswordReady(0);
  // Five are solved and the last one opened was 4, so the next is a new extra and has a price. The
  // callback counts the crosswords that really start.
  panel->InitDailyPopup(5, false, [&] { ++started; });
  EXPECT_TRUE(panel->buyFaceShown());
  // Closing the page is what pays and starts. With none ready it must do neither, and the count of
  // bought crosswords stays at 0 too.
  panel->CloseDailyCrosswordPage();
  EXPECT_EQ(started, 0);
  EXPECT_EQ(core::GameManager::goldCoin.get(), 500);
  EXPECT_EQ(core::GameManager::sink_daily_crossword_count.get(), 0);
  // Too few coins: nothing is paid either.
  DailyCrossword::setDailyCrosswordReady(1);
  // One is ready now, so only the 90 coins, short of the price of 100, stop the purchase.
  engine::Prefs::SetInt("coin", 90);
  panel->CloseDailyCrosswordPage();
  EXPECT_EQ(started, 0);
  EXPECT_EQ(core::GameManager::goldCoin.get(), 90);
  // The free ones start without a price; an unfinished extra opened again costs nothing.
  panel->InitDailyPopup(2, false, [&] { ++started; });
  EXPECT_FALSE(panel->buyFaceShown());
  panel->CloseDailyCrosswordPage();
  EXPECT_EQ(started, 1);
  // The last level opened equals the 6 solved, which marks this extra as already paid for: it
  // starts although 90 coins could not buy one.
  DailyCrossword::setLastDailyLevel(6);
  panel->InitDailyPopup(6, false, [&] { ++started; });
  EXPECT_FALSE(panel->buyFaceShown());
  panel->CloseDailyCrosswordPage();
  EXPECT_EQ(started, 2);
  EXPECT_EQ(core::GameManager::goldCoin.get(), 90);
  panel->StopAllRoutines();
}
