/*
 * Checks the Utils helpers, and the date and math code next to them, against values worked out by
 * hand. Tests on the fixture reset the app, create a host component and run timer or animation
 * routines on it; app time then moves on through Advance and Step, so a test can look just before
 * and just after a callback is due. The plain tests call their functions directly. The animation
 * tests share two builders, a door on layer 0 and a flag on layer 1, whose state lengths decide
 * when completion is due. The time zone and the connectivity override outlive a call, so the tests
 * that set them clear them again.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <memory>

#include "core/Utils.h"
#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/ui/Animator.h"

using core::Utils;

namespace {

struct Host : engine::Component {};

class UtilsTest : public ::testing::Test {
 protected:
  Host* host = nullptr;
  // The reset comes first so that the clock and objects of an earlier test cannot reach this one;
  // the host is created afterwards because a reset would take it away too.
  void SetUp() override {
    engine::App::Reset();
    host = engine::GameObject::Create("host")->AddComponent<Host>();
  }
  void TearDown() override { engine::App::Reset(); }
};

// The timer is due after 1 s of game time. Advancing 0.5 and 0.45 gives 0.95, so it must still be
// waiting although the pause alone lasted 10; another 0.1 makes 1.05 and it fires.
TEST_F(UtilsTest, TimerGoWaitsGameTimeSoAPauseLengthensIt) {
  bool done = false;
  Utils::TimerStart(host, 1.0f, [&] { done = true; });
  engine::App::Advance(0.5);
  engine::App::Pause(10);
  engine::App::Advance(0.45);
  EXPECT_FALSE(done);
  engine::App::Advance(0.1);
  EXPECT_TRUE(done);
}

// A length of 0 completes inside StartRoutine, before any frame runs, and never reports progress.
// With 0.1 s, frames of 1/60 s give about six reports: the first is one frame long, not 0, and the
// last reaches the full length within the tolerance.
TEST_F(UtilsTest, ProgressFormReportsElapsedAndZeroCallsOnlyCompletion) {
  std::vector<float> progress;
  bool done = false;
  host->StartRoutine(Utils::TimerGo(0.0f, [&](float t) { progress.push_back(t); }, [&] { done = true; }));
  EXPECT_TRUE(done);
  EXPECT_TRUE(progress.empty());
  done = false;
  engine::App::Step();  // a frame first, so deltaTime is one step
  host->StartRoutine(Utils::TimerGo(0.1f, [&](float t) { progress.push_back(t); }, [&] { done = true; }));
  engine::App::Advance(0.2);
  EXPECT_TRUE(done);
  ASSERT_GE(progress.size(), 6u);
  EXPECT_NEAR(progress.front(), 1.0f / 60, 1e-4);
  EXPECT_GE(progress.back(), 0.1f - 1e-4);
}

TEST(UtilsPlain, SecondToTicks) {
  EXPECT_EQ(Utils::SecondToTicks(1), 10'000'000);
  EXPECT_EQ(Utils::SecondToTicks(3661), 36'610'000'000LL);
  EXPECT_EQ(core::DateTime::FromTicks(Utils::SecondToTicks(3661)).Format("%H:%M:%S"), "01:01:01");
}

// The conversion reads the process time zone, so tzset must follow each change of TZ before the
// next call. Stamp 0 is midnight in UTC and 03:30 in Tehran. The fraction check at the end holds
// in whatever zone is left: 1.25 s has 250 ms everywhere.
TEST(UtilsPlain, StampToDateTimeIsLocalTime) {
  setenv("TZ", "UTC", 1);
  tzset();
  core::DateTime t = Utils::StampToDateTime(0);
  EXPECT_EQ(t.year, 1970);
  EXPECT_EQ(t.month, 1);
  EXPECT_EQ(t.day, 1);
  EXPECT_EQ(t.hour, 0);
  setenv("TZ", "Asia/Tehran", 1);
  tzset();
  core::DateTime tehran = Utils::StampToDateTime(0);
  EXPECT_EQ(tehran.hour, 3);
  EXPECT_EQ(tehran.minute, 30);
  unsetenv("TZ");
  tzset();
  EXPECT_EQ(Utils::StampToDateTime(1.25).millisecond, 250);
}

// Ticks count from the first day of year 1, so that date gives 0 and the next day gives 86,400 s
// times 10,000,000. The round trip uses a date late in December, where a slip in month lengths or
// in the year boundary would show.
TEST(UtilsPlain, TicksRoundTripCalendar) {
  core::DateTime d{2026, 12, 29, 23, 59, 58, 0};
  EXPECT_EQ(core::DateTime::FromTicks(d.Ticks()).Format("%Y-%m-%d %H:%M:%S"), "2026-12-29 23:59:58");
  EXPECT_EQ((core::DateTime{1, 1, 1}).Ticks(), 0);
  EXPECT_EQ((core::DateTime{1, 1, 2}).Ticks(), 864'000'000'000LL);
}

// Hour 15 becomes 03 and hour 0 becomes 12, with no morning or afternoon mark. The fields are
// hour, minute, second and then the minute again: 15:07:45 ends in 07.
TEST(UtilsPlain, ScreenshotNameUsesTwelveHourClockAndMinutesTwice) {
  core::DateTime t{2026, 1, 1, 15, 7, 45};
  EXPECT_EQ(Utils::ScreenshotName(t), "[03-07-45-07].jpg");
  core::DateTime midnight{2026, 1, 1, 0, 5, 1};
  EXPECT_EQ(Utils::ScreenshotName(midnight), "[12-05-01-05].jpg");
}

TEST(UtilsPlain, ConnectivityOverride) {
  Utils::SetConnectivityOverride([] { return false; });
  EXPECT_FALSE(Utils::IsConnected());
  Utils::SetConnectivityOverride([] { return true; });
  EXPECT_TRUE(Utils::IsConnected());
  // The override stays installed between calls, so a null function is passed to keep the last
  // lambda from answering for later tests.
  Utils::SetConnectivityOverride(nullptr);
}

// The first flag stands for 1 and the second for -1. Holding one direction stores it in memory;
// when both are held, the opposite of the stored one wins, so pressing the first while holding the
// second turns -1 into 1. Releasing both clears memory, and both pressed at once with nothing
// stored gives 0. The caller must pass the same memory variable on successive calls.
TEST(UtilsPlain, InputProcessRemembersFirstDirection) {
  int memory = 0;
  EXPECT_EQ(Utils::InputProcess(false, true, memory), -1);
  EXPECT_EQ(Utils::InputProcess(true, true, memory), 1);
  EXPECT_EQ(Utils::InputProcess(true, false, memory), 1);
  EXPECT_EQ(Utils::InputProcess(false, false, memory), 0);
  EXPECT_EQ(memory, 0);
  EXPECT_EQ(Utils::InputProcess(true, true, memory), 0);
}

// Combinations come out in the order of the input positions, from {a, b} to {c, d}, 6 for 2 out of
// 4. Taking none gives one result, the empty choice, while taking more than there are gives no
// result at all.
TEST(UtilsPlain, MathHelpers) {
  EXPECT_EQ(core::math::Factorial(0), 1);
  EXPECT_EQ(core::math::Factorial(1), 1);
  EXPECT_EQ(core::math::Factorial(5), 120);
  EXPECT_THROW(core::math::Factorial(-1), std::out_of_range);
  std::vector<char> abcd{'a', 'b', 'c', 'd'};
  auto pairs = core::math::Combinations(abcd, 2);
  ASSERT_EQ(pairs.size(), 6u);
  EXPECT_EQ(pairs[0], (std::vector<char>{'a', 'b'}));
  EXPECT_EQ(pairs[5], (std::vector<char>{'c', 'd'}));
  std::vector<int> three{1, 2, 3};
  EXPECT_EQ(core::math::Combinations(three, 3).size(), 1u);
  EXPECT_EQ(core::math::Combinations(three, 4).size(), 0u);
  EXPECT_EQ(core::math::Combinations(three, 0).size(), 1u);
}

// 13! is already too large for an int, so 40 over 2 can only come out right if the factors are
// multiplied without the full factorials: 40 * 39 = 1560, and half of that is 780. Results that do
// not fit stop at INT_MAX, and choosing 4 out of 3 gives 0.
TEST(UtilsPlain, CountsNeverDivideByAWrappedFactorial) {
  struct Case {
    int n, k, permutations, choices;
  };
  for (const Case& c : {Case{5, 2, 20, 10}, Case{5, 0, 1, 1}, Case{5, 5, 120, 1}, Case{40, 2, 1560, 780},
                        Case{100, 3, 970200, 161700}, Case{100, 10, INT_MAX, INT_MAX}, Case{60, 30, INT_MAX, INT_MAX},
                        Case{3, 4, 0, 0}}) {
    EXPECT_EQ(core::math::Permutation(c.n, c.k), c.permutations) << c.n << " " << c.k;
    EXPECT_EQ(core::math::PermutationNoRepeat(c.n, c.k), c.choices) << c.n << " " << c.k;
  }
}

// Changing the source after the copy tells the two kinds of member apart. The number, string and
// vector keep their old values in the copy, but the write through the shared_ptr is seen from both
// sides, so code that needs its own board has to copy it separately.
TEST(UtilsPlain, DeepCopyCopiesValuesAndSharesWhatTheyPointAt) {
  struct Record {
    int coins = 0;
    std::string name;
    std::vector<int> levels;
    std::shared_ptr<int> board;
  };
  Record source{300, "a", {1, 2}, std::make_shared<int>(7)};
  Record copy = Utils::DeepCopy(source);
  source.coins = 5;
  source.name = "b";
  source.levels.push_back(3);
  *source.board = 9;
  EXPECT_EQ(copy.coins, 300);
  EXPECT_EQ(copy.name, "a");
  EXPECT_EQ(copy.levels, (std::vector<int>{1, 2}));
  EXPECT_EQ(copy.board, source.board);  // shared, not copied
  EXPECT_EQ(*copy.board, 9);
}

TEST(UtilsPlain, RandomListsAndIds) {
  // The order is random, so the list is sorted first: it must hold 0 to 9, each exactly once.
  auto order = Utils::RandomList(10);
  std::sort(order.begin(), order.end());
  for (int i = 0; i < 10; ++i) EXPECT_EQ(order[static_cast<size_t>(i)], i);
  std::string shuffled = Utils::RandomList("سلام", 3);
  EXPECT_EQ(shuffled.size(), 6u);  // three two-byte letters, never split bytes
  std::string id = Utils::CreateId();
  ASSERT_FALSE(id.empty());
  EXPECT_EQ(id.size() % 2, 0u);
  // An id is made of pairs, a digit followed by a lower-case letter, which is why its length must
  // be even. The casts matter because the character tests are undefined for negative char values.
  for (size_t i = 0; i < id.size(); i += 2) {
    EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(id[i])));
    EXPECT_TRUE(std::islower(static_cast<unsigned char>(id[i + 1])));
  }
}

TEST(UtilsPlain, Base64AndUtf8) {
  EXPECT_EQ(Utils::Base64Code("Man"), "TWFu");
  EXPECT_EQ(Utils::Base64Code("Ma"), "TWE=");
  EXPECT_EQ(Utils::Base64Decode(Utils::Base64Code("کتاب")), "کتاب");
  // The byte FF can never occur in UTF-8, so it is replaced by U+FFFD, written EF BF BD. The
  // literals are split before b because b is a hex digit and would otherwise be read as part of
  // the escape.
  EXPECT_EQ(Utils::ToUTF8("a\xFF" "b"), "a\xEF\xBF\xBD" "b");
}

// Lengths are counted in letters, not bytes: of words with 2, 3, 4 and 4 letters only one lies
// within 3 to 3. The same d still gives three entries in the last call, so the filters return new
// dictionaries and leave their input alone. Replacing the letter makes two keys equal, which is
// how four entries become three.
TEST(UtilsPlain, DictionaryFilters) {
  auto d = engine::Json::parse(R"({"آب":"1","سیب":"2","کتاب":"3","كتاب":"4"})");
  EXPECT_EQ(Utils::RemoveUsslessWords(3, 3, d).size(), 1u);
  EXPECT_EQ(Utils::RemoveWordsWith("ب", d).size(), 0u);
  auto replaced = Utils::ReplaceWordsAlphabet("ك", "ک", d);
  EXPECT_EQ(replaced.size(), 3u);
  EXPECT_EQ(replaced["کتاب"], "3");  // the first in order stays
}

}  // namespace

namespace {
// The first cell of a row is the key and the second the value. Spaces around a cell are trimmed,
// so " a " and "a" are one key; the earlier row wins, and a row with a single cell is skipped. The
// size is checked before the lookups because indexing a missing key may insert it.
TEST(UtilsPlain, XmlTableRows) {
  auto m = Utils::XML_ParseText(
      "<Table><Row><string> a </string><string>one</string></Row>"
      "<Row><string>a</string><string>dup</string></Row><Row><string>b</string><string>two</string></Row>"
      "<Row><string>lonely</string></Row></Table>");
  EXPECT_EQ(m.size(), 2u);
  EXPECT_EQ(m["a"], "one");
  EXPECT_EQ(m["b"], "two");
}

struct Rec {
  int a = 0;
  std::string b;
};
// The JSON library finds this pair through the argument type, so both functions have to stay in
// the namespace of Rec.
void to_json(engine::Json& j, const Rec& r) { j = engine::Json{{"a", r.a}, {"b", r.b}}; }
void from_json(const engine::Json& j, Rec& r) {
  r.a = j.at("a").get<int>();
  r.b = j.at("b").get<std::string>();
}

// Text that is not a serialized record makes Deserialize return false, so callers have to check
// the result before using the output object.
TEST(UtilsPlain, SerializeRoundTrip) {
  Rec r{3, "سه"};
  Rec back;
  ASSERT_TRUE(Utils::Deserialize(Utils::Serialize(r), back));
  EXPECT_EQ(back.a, 3);
  EXPECT_EQ(back.b, "سه");
  EXPECT_FALSE(Utils::Deserialize("!!!", back));
}
}  // namespace

// ---- animation states ----

namespace {
// Builds a door that rests in Closed, opens for 0.5 s when the trigger Open is set, and then moves
// by itself to Opened. The state and the trigger share the name Open. Nothing leads out of Opened,
// so a test that wants a second opening must play Closed first.
engine::ui::Animator* Door(engine::GameObject* on) {
  auto* a = on->AddComponent<engine::ui::Animator>();
  a->AddState("Closed", 1, true);
  a->AddState("Open", 0.5f);
  a->AddState("Opened", 1, true);
  a->AddTransition("Closed", "Open", "Open");
  a->AddExitTransition("Open", "Opened");
  return a;
}
}  // namespace

// Opening takes 0.5 s, so after 0.2 s there must be no callback and after 0.7 s exactly one,
// whichever form started it. Each round goes back to Closed and runs a frame, since the trigger
// has a transition from that state only.
TEST_F(UtilsTest, AnimatorPlayCallsBackOnceTheStateHasPlayedByTriggerOrAtOnce) {
  engine::ui::Animator* door = Door(&host->gameObject());
  engine::App::Step();
  struct Case {
    const char* name;
    std::function<engine::Routine(std::function<void()>)> start;
  };
  const Case cases[] = {
      {"trigger", [&](auto done) { return core::Utils::AnimatorPlay(door, "Open", done); }},
      {"layer 0", [&](auto done) { return core::Utils::AnimatorPlay(door, 0, "Open", done); }},
      {"forced", [&](auto done) { return core::Utils::AnimatorPlay(door, "Open", done, true); }},
      {"by trigger, not forced", [&](auto done) { return core::Utils::AnimatorPlay(door, "Open", done, false, true); }},
  };
  for (const Case& c : cases) {
    door->Play("Closed");
    engine::App::Step();
    int calls = 0;
    host->StartRoutine(c.start([&] { ++calls; }));
    engine::App::Advance(0.2);
    EXPECT_EQ(calls, 0) << c.name << ": still opening";
    EXPECT_TRUE(door->IsInState("Open")) << c.name;
    engine::App::Advance(0.5);
    EXPECT_EQ(calls, 1) << c.name;
  }
  // The state is not on that layer: said, and the caller goes on rather than waiting forever.
  engine::LogCapture log;
  int calls = 0;
  host->StartRoutine(core::Utils::AnimatorPlay(door, 1, "Open", [&] { ++calls; }));
  engine::App::Advance(0.1);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(log.Contains("no state Open on layer 1", engine::LogLevel::Error));
}

namespace {
// A door on layer 0 and, on layer 1, a flag that waves at the speed of the "wave" parameter
// (a negative value waves it backwards).
engine::ui::Animator* DoorWithFlag(engine::GameObject* on) {
  engine::ui::Animator* a = Door(on);
  a->AddState("Still", 1, true, 1);
  a->AddState("Wave", 1, false, 1);
  // The flag's speed is whatever the parameter holds, so at 0 it stands still. The parameter
  // "wave" and the trigger "Wave" differ only in case.
  a->SetSpeedParameter("Wave", "wave");
  a->AddTransition("Still", "Wave", "Wave");
  return a;
}
}  // namespace

// The state lasts 1 s at speed 1, and the expected times follow from that: speed 2 or a start at
// 0.5 needs 0.5 s, and -1 runs from the end down to the start in 1 s. Fades get 0.2 s extra. Each
// form is checked at half its time and again 0.2 s after it.
TEST_F(UtilsTest, AnimatorPlayOnALayerWithASpeedParameterCallsBackNearTheEndItRunsTo) {
  engine::ui::Animator* a = DoorWithFlag(&host->gameObject());
  engine::App::Step();
  using Start = std::function<engine::Routine(std::function<void()> onStart, std::function<void()> onDone)>;
  struct Case {
    const char* name;
    Start start;
    float value;      // the parameter's value the form sets
    float doneAfter;  // seconds of play after which it must have called back (not at half of it)
    bool hasStart;
  };
  const Case cases[] = {
      {"cross-fade", [&](auto, auto done) { return core::Utils::AnimatorPlay(a, 1, "Wave", 0.1f, "wave", 1, false, false, done); },
       1, 1.2f, false},
      {"play, start callback", [&](auto st, auto done) { return core::Utils::AnimatorPlay(a, 1, "Wave", "wave", 1, false, st, done); },
       1, 1.0f, true},
      {"play backwards from the end", [&](auto st, auto done) { return core::Utils::AnimatorPlay(a, 1, "Wave", "wave", -1, false, st, done); },
       -1, 1.0f, true},
      {"play from a time", [&](auto st, auto done) { return core::Utils::AnimatorPlay(a, 1, "Wave", "wave", 1, 0.5f, st, done); },
       1, 0.5f, true},
      {"at once", [&](auto, auto done) { return core::Utils::AnimatorPlay(a, 1, "Wave", "wave", 2, false, done); },
       2, 0.5f, false},
      {"fades of length 0", [&](auto st, auto done) { return core::Utils::AnimatorPlay(a, 1, "Wave", "wave", 1, false, false, st, done); },
       1, 1.0f, true},
      {"by trigger, then cross-fade", [&](auto, auto done) { return core::Utils::AnimatorPlay(a, 1, "Wave", "wave", 1, false, false, 0.1f, done); },
       1, 1.2f, false},
  };
  for (const Case& c : cases) {
    // Puts the flag back to rest with speed 0, so a value or state left by the previous form
    // cannot pass for the work of the next.
    a->Play("Still", 1, 0);
    a->SetFloat("wave", 0);
    engine::App::Step();
    int started = 0, done = 0;
    host->StartRoutine(c.start([&] { ++started; }, [&] { ++done; }));
    engine::App::Advance(c.doneAfter / 2);
    EXPECT_EQ(done, 0) << c.name << ": still playing";
    EXPECT_TRUE(a->IsInState(1, "Wave")) << c.name;
    EXPECT_FLOAT_EQ(a->GetFloat("wave"), c.value) << c.name;
    EXPECT_EQ(a->currentStateName(0), "Closed") << c.name << ": the other layer is left alone";
    EXPECT_EQ(started, c.hasStart ? 1 : 0) << c.name;
    engine::App::Advance(c.doneAfter / 2 + 0.2);
    EXPECT_EQ(done, 1) << c.name;
  }
}

// A full run back takes 1 s, but from 0.4 only about 0.4 s. The second round therefore waits just
// 0.6 s in total, which would be too short if the play had wrongly started from the end.
TEST_F(UtilsTest, AReversedCrossFadePlayRunsFromTheEndBackToTheStart) {
  engine::ui::Animator* a = DoorWithFlag(&host->gameObject());
  engine::App::Step();
  for (bool fromCurrentTime : {false, true}) {
    a->Play("Wave", 1, 0.4f);
    engine::App::Step();
    int done = 0;
    host->StartRoutine(core::Utils::AnimatorPlay(a, 1, "Wave", 0, "wave", 1, true, fromCurrentTime, [&] { ++done; }));
    engine::App::Advance(0.2);
    EXPECT_EQ(done, 0) << fromCurrentTime;
    EXPECT_FLOAT_EQ(a->GetFloat("wave"), -1) << "reversed, the parameter is negated";
    engine::App::Advance(fromCurrentTime ? 0.4 : 1.0);
    EXPECT_EQ(done, 1) << "played back down to its start, from its end or from where it was (" << fromCurrentTime << ")";
  }
}

// The time first runs to 1.5 and is brought back to 1. From there 1.7 s backwards leads to -0.7,
// which is brought up to 0. Without the first correction it would have reached only -0.2, and the
// check against -0.5 would fail.
TEST_F(UtilsTest, NormilizedAnimatorBringsAStateThatRanFarPastAnEndBack) {
  engine::ui::Animator* a = DoorWithFlag(&host->gameObject());
  engine::App::Step();
  a->SetFloat("wave", 1);
  a->Play("Wave", 1, 0);
  a->Advance(1.5f);
  EXPECT_NEAR(a->unclampedNormalizedTime(1), 1.5f, 1e-4);
  core::Utils::NormilizedAnimator(a);
  EXPECT_NEAR(a->unclampedNormalizedTime(1), 1.0f, 1e-4);
  a->SetFloat("wave", -1);
  a->Advance(1.7f);
  EXPECT_LT(a->unclampedNormalizedTime(1), -0.5f);
  core::Utils::NormilizedAnimator(a);
  EXPECT_NEAR(a->unclampedNormalizedTime(1), 0.0f, 1e-4);
  EXPECT_EQ(a->currentStateName(0), "Closed") << "a looping state is left as it is";
}

// With two clips of the same name the first one counts, so win is 0.8 and not 2.0. An unknown name
// and an empty list both give 0. For the door, 0.25 s of a 0.5 s state is 0.5; a state that is not
// current, or a layer that lacks it, gives 0.
TEST_F(UtilsTest, ClipLengthAndNormalizedTimeOfTheCurrentState) {
  engine::LogCapture log;
  const std::vector<core::Utils::AnimationClipInfo> clips{{"idle", 1.5f}, {"win", 0.8f}, {"win", 2.0f}};
  EXPECT_FLOAT_EQ(core::Utils::GetClipLength("win", clips), 0.8f);
  EXPECT_TRUE(log.Contains("win  3  idle"));
  EXPECT_FLOAT_EQ(core::Utils::GetClipLength("jump", clips), 0);
  EXPECT_FLOAT_EQ(core::Utils::GetClipLength("jump", {}), 0);

  engine::ui::Animator* door = Door(&host->gameObject());
  engine::App::Step();
  door->Play("Open");
  door->Advance(0.25f);
  EXPECT_NEAR(core::Utils::GetClipNormalizedtime(door, 0, "Open"), 0.5f, 1e-4);
  EXPECT_EQ(core::Utils::GetClipNormalizedtime(door, 0, "Closed"), 0);
  EXPECT_EQ(core::Utils::GetClipNormalizedtime(door, 1, "Open"), 0);
}
