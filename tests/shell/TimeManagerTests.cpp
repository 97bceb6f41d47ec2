/*
 * Drives TimeManager with fake services, a settable wall clock and a preferences file in a
 * temporary directory, and checks which messages a listener hears and how many seconds the timers
 * have left. Build makes the manager and its listener; App::Advance then runs one tick per second
 * of game time, and every message lands in the shared log as second:name. Two clocks are in play:
 * engine time drives ticks and pauses, while g_now moves only when a test changes it and decides
 * how much a restart takes off. A restart is App::Reset, Prefs::Close, Prefs::Open and a second
 * Build.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "TempDir.h"
#include "core/GameManager.h"
#include "core/TimeManager.h"
#include "core/TimerServices.h"
#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Time.h"

using core::TimeManager;
using core::Timer;
using engine::App;
using engine::Prefs;
using namespace std::chrono_literals;

namespace {

// Records every timer message with the whole second of game time it arrived in.
struct Listener : engine::Component {
  // Points at the fixture's vector, which outlives the component and so collects messages across a
  // restart.
  std::vector<std::string>* log;
  // Optional action per timer name, run after the message is logged and still inside the tick,
  // which lets a test add or remove timers while the manager is walking its list.
  std::map<std::string, std::function<void()>> extra;
  Listener(std::vector<std::string>* l, std::vector<std::string> names) : log(l) {
    for (auto& n : names)
      Answers(n, [this, n] {
        // The small addend keeps rounding in the summed frame times from showing the second
        // before: 2.9999995 becomes 3.0000005 and is logged as 3.
        log->push_back(std::to_string(static_cast<int>(std::floor(engine::Time::time() + 1e-6))) + ":" + n);
        if (auto it = extra.find(n); it != extra.end()) it->second();
      });
  }
};

// Stands in for the backend, the settings and the notification plug-in. Replies are given before
// the call returns, so tests need no pumping, and calls keeps the order in which things were
// asked.
struct FakeServices : core::TimerServices {
  bool plugin = false;
  std::vector<std::string> calls;
  // Replies: nullopt answers with an error.
  std::optional<std::string> configReply;
  void GetAppConfig(std::function<void(const std::string&)> onReply,
                    std::function<void(const ErrorReply&)> onError) override {
    calls.push_back("getConfig");
    if (configReply) onReply(*configReply);
    else onError({"offline", "", "500", ""});
  }
  std::string SettingText(std::string_view key) override { return std::string("text:") + std::string(key); }
  // The 5000 is what the daily timer falls back to when no usable reply comes, hence
  // DailyTimer=5000 in the tests below.
  long long SettingNumber(std::string_view key) override { return key == "dailyCrosswordTimerDuration" ? 5000 : 0; }
  bool HasPlugin() const override { return plugin; }
  void PluginAddTimer(const Timer& t) override { calls.push_back("add:" + t.timerName); }
  void PluginRemoveTimer(const std::string& n) override { calls.push_back("remove:" + n); }
};

// A global, so the lambda handed to SetClock needs no capture and sees each change a test makes.
std::chrono::system_clock::time_point g_now;

class TimeManagerTest : public ::testing::Test {
 protected:
  // Lives as long as the fixture, so prefs.db is still there when a test closes the preferences
  // and opens them again.
  TempDir dir;
  std::vector<std::string> log;
  FakeServices services;
  TimeManager* tm = nullptr;
  Listener* listener = nullptr;

  void SetUp() override {
    App::Reset();
    Prefs::Open(dir.file("prefs.db"));
    g_now = std::chrono::system_clock::from_time_t(1'800'000'000);
    TimeManager::SetClock([] { return g_now; });
  }
  void TearDown() override {
    App::Reset();
    Prefs::Close();
    // Takes the fake clock out again, so later tests in the process do not run on g_now.
    TimeManager::SetClock(nullptr);
  }
  // A fresh scene object with a timer service and one listener, as at a game start.
  void Build(TimeManager::Persistence p = TimeManager::Persistence::Store) {
    // A second call after App::Reset points tm and listener at the new objects, while log and
    // services carry over; clear the log first if only the new run counts.
    auto* go = engine::GameObject::Create("TimeManager");
    tm = go->AddComponent<TimeManager>();
    tm->persistence = p;
    tm->services = &services;
    auto* lo = engine::GameObject::Create("Listener");
    // Only these names are heard. Day7 and Day30 are not among them, so a test that needs their
    // messages has to add them here.
    listener = lo->AddComponent<Listener>(
        &log, std::vector<std::string>{"A", "B", "C", "D", "Init", "DailyTimer", "Day1"});
    tm->AddListener(lo);
  }
  // Gives name=seconds in list order, so a comparison checks the order of the timers as well as
  // their values.
  std::vector<std::string> Remaining() const {
    std::vector<std::string> out;
    for (auto& t : tm->timers) out.push_back(t->timerName + "=" + std::to_string(t->timeRemain));
    return out;
  }
};

}  // namespace

// One row: the timers at the start, what handlers do, and what the listener hears.
struct TickCase {
  const char* name;
  std::vector<Timer> start;
  // May be null. It runs after the start timers are added and before any time passes.
  std::function<void(TimeManager&, Listener&)> wire;  // handlers and events
  double run;                                          // seconds of game time
  std::vector<std::string> heard;
  std::vector<std::string> left;
};

class TickTable : public TimeManagerTest, public ::testing::WithParamInterface<TickCase> {};

TEST_P(TickTable, CountsDownAndReports) {
  const TickCase& c = GetParam();
  Build(TimeManager::Persistence::None);
  for (const Timer& t : c.start) tm->AddTimer(t);
  if (c.wire) c.wire(*tm, *listener);
  App::Advance(c.run);
  EXPECT_EQ(log, c.heard) << c.name;
  EXPECT_EQ(Remaining(), c.left) << c.name;
}

// Duration and remaining time are the same, so a looping timer starts again from the value it was
// given.
Timer T(const char* name, int remain, bool loop = false) { return Timer(name, remain, remain, "", "", loop, std::nullopt); }

// The runs end half a second after a tick, so the number of ticks is never in doubt: 3.5 s is
// three ticks, and A goes 3, 2, 1, 0 and is reported at second 3. The rows also fix how the list
// is walked while it changes. B, added by A's handler with 5, is still reached in that pass and
// ends at 4; B, removed by A's handler, is never reported although it was due in the same tick.
INSTANTIATE_TEST_SUITE_P(
    Timers, TickTable,
    ::testing::Values(
        TickCase{"one timer expires when it drops below 1", {T("A", 3)}, nullptr, 3.5, {"3:A"}, {}},
        TickCase{"two expiries in one tick come in list order", {T("B", 2), T("A", 2), T("C", 5)}, nullptr, 2.5,
                 {"2:B", "2:A"}, {"C=3"}},
        TickCase{"the timer after a removed one is counted in the same tick",
                 {T("A", 1), T("B", 3)}, nullptr, 1.5, {"1:A"}, {"B=2"}},
        TickCase{"a looping timer restarts from its duration", {T("A", 2, true)}, nullptr, 4.5, {"2:A", "4:A"},
                 {"A=2"}},
        TickCase{"a timer at 0 expires at the first tick", {T("A", 0), T("B", 9)}, nullptr, 1.5, {"1:A"}, {"B=8"}},
        TickCase{"a timer a handler adds is counted in the same tick",
                 {T("A", 1)},
                 [](TimeManager& tm, Listener& l) { l.extra["A"] = [&tm] { tm.AddTimer(T("B", 5)); }; },
                 1.5, {"1:A"}, {"B=4"}},
        TickCase{"a handler removing a later timer takes it out before it is counted",
                 {T("A", 1), T("B", 1)},
                 [](TimeManager& tm, Listener& l) { l.extra["A"] = [&tm] { tm.RemoveTimer("B"); }; },
                 2.5, {"1:A"}, {}},
        TickCase{"adding an existing name keeps the running timer",
                 {T("A", 5)},
                 [](TimeManager& tm, Listener&) { tm.AddTimer(T("A", 100)); },
                 1.5, {}, {"A=4"}}),
    [](const ::testing::TestParamInfo<TickCase>& i) { return "row" + std::to_string(i.index); });

// The tick after the pause takes 1 + 4 = 5 from each timer: A goes 19 to 14, and B goes 5 to 0 and
// is reported. The log says second 2 because the pause does not count as game time.
TEST_F(TimeManagerTest, APauseIsTakenOffEveryTimerAtTheNextTick) {
  Build(TimeManager::Persistence::None);
  tm->AddTimer(T("A", 20));
  tm->AddTimer(T("B", 6));
  App::Advance(1.5);  // one tick: 19 and 5
  App::Pause(4);      // four seconds away
  App::Advance(1.0);  // next tick takes 1 + 4
  EXPECT_EQ(log, (std::vector<std::string>{"2:B"}));
  EXPECT_EQ(Remaining(), (std::vector<std::string>{"A=14"}));
}

// The pause is owed by the timers that lived through it: A loses 1 + 10 + 1 and has 8 left, while
// B loses just the one tick, 6 to 5. Taking the sum off the whole list at the tick would end B at
// once.
TEST_F(TimeManagerTest, APauseIsNotTakenOffATimerAddedAfterIt) {
  Build(TimeManager::Persistence::None);
  tm->AddTimer(T("A", 20));
  App::Advance(1.5);
  App::Pause(10);
  tm->AddTimer(T("B", 6));  // added after the pause ended, before the tick
  App::Advance(1.0);
  EXPECT_EQ(Remaining(), (std::vector<std::string>{"A=8", "B=5"}));
}

// With an empty list the 30 seconds are dropped. Kept, they would end A, which has only 10, at its
// first tick.
TEST_F(TimeManagerTest, APauseWithNoTimersIsNotKeptForLaterOnes) {
  Build(TimeManager::Persistence::None);
  App::Pause(30);
  tm->AddTimer(T("A", 10));
  App::Advance(1.5);
  EXPECT_EQ(Remaining(), (std::vector<std::string>{"A=9"}));
}

// The time away is 40.6 s and a started second counts as gone: 100 becomes 59, not 60, and 5000
// becomes 4959. B had 40 and is therefore over.
TEST_F(TimeManagerTest, TimersSurviveARestartWithTheTimePassedTakenOff) {
  Build();
  tm->AddTimer(T("A", 100));
  tm->AddTimer(T("B", 40));
  tm->AddTimer(T("C", 5000));
  tm->SaveTimers();
  App::Reset();  // the game ends
  Prefs::Close();
  // Leaves only the second run's messages, so the first two entries can be checked by position.
  log.clear();

  g_now += 40600ms;  // 40.6 s later
  Prefs::Open(dir.file("prefs.db"));
  services.configReply.reset();
  Build();
  tm->Init();
  tm->InitTimerManager();
  // B ended while the game was closed and is reported before "Init".
  ASSERT_GE(log.size(), 2u);
  EXPECT_EQ(log[0], "0:B");
  EXPECT_EQ(log[1], "0:Init");
  std::vector<std::string> left = Remaining();
  EXPECT_EQ(left[0], "A=59");
  EXPECT_EQ(left[1], "C=4959");
  EXPECT_EQ(left.back(), "DailyTimer=5000");  // the error path's fallback
}

// The stored stamp now lies an hour ahead of the clock. The negative time away must not be added
// to the timer, so A keeps its 100 and does not grow to 3700.
TEST_F(TimeManagerTest, AClockSetBackKeepsTheStoredTimers) {
  Build();
  tm->AddTimer(T("A", 100));
  tm->SaveTimers();
  App::Reset();
  Prefs::Close();
  g_now -= 3600s;
  Prefs::Open(dir.file("prefs.db"));
  Build();
  engine::LogCapture capture;
  tm->Init();
  EXPECT_TRUE(capture.Contains("clock is behind", engine::LogLevel::Warning));
  // Looks at the first entry alone, because Init also adds the daily timer.
  EXPECT_EQ(Remaining().front(), "A=100");
}

TEST_F(TimeManagerTest, AGarbledStoreStartsWithoutTimersAndLogs) {
  Prefs::SetString("iosTimers", "{not json");
  Build();
  engine::LogCapture capture;
  tm->Init();
  EXPECT_GE(capture.Count(engine::LogLevel::Error), 1);
  EXPECT_EQ(Remaining(), (std::vector<std::string>{"DailyTimer=5000"}));
}

TEST_F(TimeManagerTest, EndOfDayTimerFromTheConfigurationReply) {
  // The fraction of midnight_diff is cut off, 3600.9 to 3600, and the server time is read month
  // first.
  services.configReply = R"({"version":"1","active":true,"data":"{}","server_time":"12/29/2026 10:00:00","midnight_diff":3600.9})";
  std::vector<std::string> blocker;
  Build();
  // Has to be set before SetEndOfDayTimer, since the fake answers inside that call.
  tm->checkScoreBlocker = [&](const core::DateTime& d) { blocker.push_back(d.Format("%Y-%m-%d %H:%M:%S")); };
  tm->SetEndOfDayTimer();
  EXPECT_TRUE(tm->setDailyTimer);
  EXPECT_EQ(Remaining(), (std::vector<std::string>{"DailyTimer=3600"}));
  EXPECT_EQ(blocker, (std::vector<std::string>{"2026-12-29 10:00:00"}));
  EXPECT_NE(Prefs::GetString("appConfig"), "");
}

// A fall-back that replaced the timer would show 5000 here. It stays at 100 because adding an
// existing name keeps the running one, and setDailyTimer stays false because the reply was not
// used to the end.
TEST_F(TimeManagerTest, EndOfDayFallsBackWhenTheServerTimeDoesNotParse) {
  services.configReply = R"({"server_time":"soon","midnight_diff":100})";
  Build();
  tm->SetEndOfDayTimer();
  EXPECT_FALSE(tm->setDailyTimer);
  // The reply's timer was added before the failure and stays; the fallback finds it.
  EXPECT_EQ(Remaining(), (std::vector<std::string>{"DailyTimer=100"}));
}

// Each timer is aimed at hour 10 of a later local day, since 34 is 24 + 10, 202 is 8 * 24 + 10 and
// 754 is 31 * 24 + 10. At hour 15, Day1 gets (34 - 15) * 3600 = 68400 seconds. The hour depends on
// the machine's time zone, so it is worked out here instead of being written down.
TEST_F(TimeManagerTest, RetentionTimersFollowTheLocalHour) {
  services.plugin = true;
  Build();
  tm->AddRetentionTimers();
  std::time_t tt = std::chrono::system_clock::to_time_t(g_now);
  std::tm lt{};
  localtime_r(&tt, &lt);
  int h = lt.tm_hour;
  EXPECT_EQ(Remaining(), (std::vector<std::string>{"Day1=" + std::to_string((34 - h) * 3600),
                                                   "Day7=" + std::to_string((202 - h) * 3600),
                                                   "Day30=" + std::to_string((754 - h) * 3600)}));
  EXPECT_EQ(services.calls, (std::vector<std::string>{"add:Day1", "add:Day7", "add:Day30"}));
  // The stored flag marks Day7 as done. The running timer is removed as well, so the last check
  // shows that the flag keeps it from being added again.
  Prefs::SetInt("Day7", 1);
  tm->RemoveTimer("Day7");
  tm->AddRetentionTimers();
  EXPECT_EQ(tm->FindTimerWithName("Day7"), -1);
}

TEST_F(TimeManagerTest, PluginListsRebuildAndReportOnlyEndedTimers) {
  services.plugin = true;
  Build(TimeManager::Persistence::Plugin);
  tm->retentionTimers = false;
  // The key names differ in case on purpose and must both be understood. B is in both lists and
  // counts as still running, so only C is reported as ended.
  tm->InitiateTimerFromService(R"({"Timers":[{"TIMERNAME":"A","timeRemain":30},{"timerName":"B","timeRemain":9}]})",
                               R"(["B","C"])");
  EXPECT_EQ(log, (std::vector<std::string>{"0:C"}));
  EXPECT_EQ(Remaining(), (std::vector<std::string>{"A=30", "B=9"}));
  log.clear();
  tm->GetDoneTimers(R"(["A"])");
  EXPECT_EQ(log, (std::vector<std::string>{"0:A"}));
  // An empty report is no report: the log keeps its single entry.
  tm->GetDoneTimers("");
  EXPECT_EQ(log.size(), 1u);
}

TEST(TimerRecord, JsonFormAndEquality) {
  Timer t("HintHelp", 10, 7, "t", std::nullopt, false, std::nullopt);
  EXPECT_EQ(t.ToJsonText(),
            R"({"timerName":"HintHelp","timerDuration":10,"timeRemain":7,"notifTitle":"t","notifMsg":null,"loop":false,"notifType":null})");
  Timer back = Timer::FromJson(t.ToJson());
  EXPECT_EQ(back.timeRemain, 7);
  EXPECT_FALSE(back.notifMsg.has_value());
  // Equality goes by the name alone; every other field differs here.
  EXPECT_EQ(back, Timer("HintHelp", 1, 1, "", "", true, "def"));
  EXPECT_EQ(TimeManager::FormatRemain(3 * 3600 + 4 * 60 + 5), "03:04:05");
}

TEST(TimerRecord, DateCodeRoundTripsAndMarksLocal) {
  auto t = std::chrono::system_clock::from_time_t(1'700'000'000);
  // The code is negative because the mark for local time sits in its top bits, and reading it back
  // must still give the same moment.
  long long code = TimeManager::ToBinary(t);
  EXPECT_LT(code, 0);
  EXPECT_EQ(TimeManager::FromBinary(code).value(), t);
}

// When the store keeps the timers, the plug-in's lists must change nothing: A is neither reported
// nor removed, and B is not added.
TEST_F(TimeManagerTest, StoreKeptTimersIgnoreThePlugInsReports) {
  Build(TimeManager::Persistence::Store);
  tm->AddTimer(T("A", 30));
  tm->GetDoneTimers(R"(["A"])");
  tm->GetOnGoingTimers(R"({"timers":[{"timerName":"B","timeRemain":5}]})");
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(Remaining(), (std::vector<std::string>{"A=30"}));
}

// 1e30 is far beyond an int, and converting such a double directly is undefined in C++, so the
// value has to be held to 2147483647 first.
TEST_F(TimeManagerTest, AHugeMidnightDistanceIsHeldToWhatATimerHolds) {
  services.configReply = R"({"server_time":"12/29/2026 10:00:00","midnight_diff":1e30})";
  Build();
  tm->SetEndOfDayTimer();
  EXPECT_EQ(Remaining(), (std::vector<std::string>{"DailyTimer=2147483647"}));
}
