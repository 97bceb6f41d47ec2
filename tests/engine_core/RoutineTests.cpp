/*
 * Tests coroutine routines that a component owns, along with the clock and the main-thread queue
 * that frames drive. Starting a routine runs it at once up to its first wait; after that it moves
 * only when a test steps or advances the application, so the results do not depend on machine
 * speed. Most tests record progress in locals that the coroutine reaches by reference, and these
 * locals and the lambdas must outlive the routine. Each test starts from a reset application, so
 * time and frame count begin at zero.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Time.h"

using namespace engine;

namespace {

// Has no behaviour of its own; it only gives routines an owner.
struct Host : Component {};

class RoutineTest : public ::testing::Test {
 protected:
  Host* host = nullptr;
  void SetUp() override {
    App::Reset();
    host = GameObject::Create("host")->AddComponent<Host>();
  }
  void TearDown() override { App::Reset(); }
};

// The log is held by reference across the wait, so the caller's vector must outlive the routine.
Routine WaitGame(float s, std::vector<std::string>& log) {
  log.push_back("begin");
  co_await Seconds(s);
  log.push_back("end");
}

// Stepping to 0.95 s and then to 1.05 s puts the wake-up between the two checks without relying on
// an exact frame.
TEST_F(RoutineTest, RunsAtOnceUpToItsFirstWait) {
  std::vector<std::string> log;
  host->StartRoutine(WaitGame(1, log));
  EXPECT_EQ(log, (std::vector<std::string>{"begin"}));
  App::Advance(0.95);
  EXPECT_EQ(log.size(), 1u);
  App::Advance(0.1);
  EXPECT_EQ(log.size(), 2u);
}

// Game time reaches 0.95 s before the first check although more than 30 s of real time have
// passed, so the 1 s wait must still be open.
TEST_F(RoutineTest, GameSecondsStandStillWhilePaused) {
  std::vector<std::string> log;
  host->StartRoutine(WaitGame(1, log));
  App::Advance(0.5);
  App::Pause(30);  // real time passes, game time does not
  App::Advance(0.45);
  EXPECT_EQ(log.size(), 1u);
  App::Advance(0.1);
  EXPECT_EQ(log.size(), 2u);
}

// The pause alone covers the 10 s; the single step afterwards gives the routine a frame in which
// to resume.
TEST_F(RoutineTest, RealSecondsCountThePause) {
  bool done = false;
  auto r = [&]() -> Routine { co_await RealSeconds(10); done = true; };
  host->StartRoutine(r());
  App::Pause(11);
  App::Step();
  EXPECT_TRUE(done);
}

// Even a condition that is true from the start is not tested by StartRoutine, so this wait costs
// at least one frame.
TEST_F(RoutineTest, UntilIsTestedFromTheNextFrame) {
  int tests = 0;
  bool done = false;
  auto r = [&]() -> Routine {
    co_await Until([&] { ++tests; return true; });
    done = true;
  };
  host->StartRoutine(r());
  EXPECT_EQ(tests, 0);
  EXPECT_FALSE(done);
  App::Step();
  EXPECT_EQ(tests, 1);
  EXPECT_TRUE(done);
}

// A window at rest sleeps until the next due wait: a condition that reads the game clock for a
// time-out of its own names it, so the sleep ends at that time-out instead of a poll later.
TEST_F(RoutineTest, AConditionsOwnTimeOutIsDueAtItsTime) {
  App::Step();
  const double until = Time::time() + 0.3;
  bool done = false;
  auto r = [&]() -> Routine {
    // The second argument only tells the scheduler when to look again. The condition still decides
    // whether the wait ends.
    co_await Until([until] { return Time::time() > until; }, until);
    done = true;
  };
  host->StartRoutine(r());
  EXPECT_NEAR(Routines::SecondsToNextDue(), 0.3, 1e-6);
  auto plain = [&]() -> Routine { co_await Until([] { return false; }); };
  // This condition names no time, so it is due at the poll interval. The nearest due time of all
  // the waits wins.
  host->StartRoutine(plain());
  EXPECT_NEAR(Routines::SecondsToNextDue(), 0.3, 1e-6);  // the named time-out comes before the poll
  App::Advance(0.35);
  EXPECT_TRUE(done);
  // Only the unnamed condition is left, so the next due time falls back to the poll interval.
  EXPECT_NEAR(Routines::SecondsToNextDue(), Routines::kConditionPoll, 1e-6);
}

// EndOfFrame resumes within the same frame, hence the second 1. The NextFrame after it then moves
// on to frame 2.
TEST_F(RoutineTest, NextFrameAndEndOfFrame) {
  std::vector<int64_t> frames;
  auto r = [&]() -> Routine {
    frames.push_back(Time::frameCount());
    co_await NextFrame();
    frames.push_back(Time::frameCount());
    co_await EndOfFrame();
    frames.push_back(Time::frameCount());
    co_await NextFrame();
    frames.push_back(Time::frameCount());
  };
  host->StartRoutine(r());
  App::AdvanceFrames(3);
  EXPECT_EQ(frames, (std::vector<int64_t>{0, 1, 1, 2}));
}

// The inner routine also starts at once, so "begin" is logged before StartRoutine returns. The
// outer one continues only when the inner has ended.
TEST_F(RoutineTest, AwaitingARoutineRunsItToItsEnd) {
  std::vector<std::string> log;
  auto outer = [&]() -> Routine {
    log.push_back("outer");
    co_await WaitGame(0.5f, log);
    log.push_back("after");
  };
  host->StartRoutine(outer());
  EXPECT_EQ(log, (std::vector<std::string>{"outer", "begin"}));
  App::Advance(0.6);
  EXPECT_EQ(log, (std::vector<std::string>{"outer", "begin", "end", "after"}));
}

// Deactivation ends a routine for good: turning the object on again does not resume it, and the
// log stays at one entry. The second routine adds its own "begin" and is then ended by the
// destruction, so no "end" appears and none is left running.
TEST_F(RoutineTest, EndsWithItsComponentAndWhenItsObjectGoesInactive) {
  std::vector<std::string> log;
  host->StartRoutine(WaitGame(1, log));
  host->gameObject().SetActive(false);
  App::Advance(2);
  EXPECT_EQ(log.size(), 1u);
  host->gameObject().SetActive(true);
  host->StartRoutine(WaitGame(1, log));
  GameObject::Destroy(&host->gameObject());
  App::Advance(2);
  EXPECT_EQ(log.size(), 2u);
  EXPECT_EQ(Routines::Count(), 0);
}

// The first pass runs inside StartRoutine, before id is assigned, so the stop is made on the third
// pass. The coroutine then still runs on to its next wait, and it is not resumed from there.
TEST_F(RoutineTest, StopFromInsideItselfIsSafe) {
  RoutineId id = 0;
  int steps = 0;
  auto r = [&]() -> Routine {
    while (true) {
      ++steps;
      if (steps == 3) host->StopRoutine(id);
      co_await NextFrame();
    }
  };
  id = host->StartRoutine(r());
  App::AdvanceFrames(10);
  EXPECT_EQ(steps, 3);
  EXPECT_FALSE(Routines::IsRunning(id));
}

// Workers only post. The counter can be a plain int because the posted work runs on the main
// thread during the step, after the joins have made sure that all 4 * 100 items are queued.
TEST_F(RoutineTest, MainThreadQueueRunsWorkPostedFromThreads) {
  std::atomic<int> posted{0};
  int ran = 0;
  std::vector<std::thread> workers;
  for (int t = 0; t < 4; ++t)
    workers.emplace_back([&] {
      for (int i = 0; i < 100; ++i) {
        MainThreadQueue::Post([&] { ++ran; });
        ++posted;
      }
    });
  for (auto& w : workers) w.join();
  App::Step();
  EXPECT_EQ(ran, 400);
  EXPECT_EQ(MainThreadQueue::Pending(), 0);
}

// A frame is 1/60 s, so 5 s make 300 frames. The pause adds 100 s to real time only.
TEST_F(RoutineTest, FixedStepClock) {
  App::Advance(5);
  EXPECT_EQ(Time::frameCount(), 300);
  EXPECT_NEAR(Time::time(), 5.0, 1e-9);
  EXPECT_FLOAT_EQ(Time::deltaTime(), 1.0f / 60);
  App::Pause(100);
  EXPECT_NEAR(Time::time(), 5.0, 1e-9);
  EXPECT_NEAR(Time::realtimeSinceStartup(), 105.0, 1e-6);
}

}  // namespace

namespace {
class RoutineCaptureTest : public ::testing::Test {
 protected:
  void SetUp() override { App::Reset(); }
  void TearDown() override { App::Reset(); }
};

// Conditions that own shared state must stay alive until they are last tested.
TEST_F(RoutineCaptureTest, UntilKeepsItsCapturesAlive) {
  auto* host = GameObject::Create("h")->AddComponent<Host>();
  auto flag = std::make_shared<bool>(false);
  bool done = false;
  // The lambda captures nothing; the flag is a parameter taken by value, so the coroutine itself
  // holds a share of it across the wait.
  auto r = [](std::shared_ptr<bool> f, bool& d) -> Routine {
    co_await Until([f] { return *f; });
    d = true;
  };
  host->StartRoutine(r(flag, done));
  App::AdvanceFrames(3);
  EXPECT_FALSE(done);
  *flag = true;
  App::Step();
  EXPECT_TRUE(done);
  std::weak_ptr<bool> weak = flag;
  flag.reset();
  // The test has just dropped its own share, so expiry proves that the finished routine and its
  // condition released theirs.
  EXPECT_TRUE(weak.expired());
}
}  // namespace
