// Resumable routines as C++20 coroutines. A routine is started on a component
// (Component::StartRoutine), runs at once up to its first wait, and is resumed by the
// frame loop on the main thread; it ends with its component or when the component's
// object goes inactive. A wait is never satisfied in the frame it was set, except
// EndOfFrame, which resumes after this frame's drawing.
//
//   Routine Blink(Widget* w) { while (true) { w->Toggle(); co_await Seconds(0.5f); } }
//   co_await OtherRoutine();   // runs the other routine to its end first
#pragma once
#include <chrono>
#include <coroutine>
#include <cstdint>
#include <functional>
#include <type_traits>

namespace engine {

class Component;

struct RoutineWait {
  enum class Kind { None, NextFrame, EndOfFrame, GameSeconds, RealSeconds, Until, Clock };
  Kind kind = Kind::None;
  double target = 0;
  int64_t setFrame = 0;
  std::function<bool()> until;
};

class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct FinalAwaiter {
    bool await_ready() noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle h) noexcept;
    void await_resume() noexcept {}
  };

  struct promise_type {
    RoutineWait wait;
    Handle child;   // the routine this one is awaiting, owned by this one
    Handle parent;  // set while this routine is awaited
    ~promise_type();
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };

  Routine() = default;
  explicit Routine(Handle h) : h_(h) {}
  Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = {}; }
  Routine& operator=(Routine&& o) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  bool valid() const { return static_cast<bool>(h_); }
  Handle Release() { Handle h = h_; h_ = {}; return h; }

  // Awaiting a routine runs it as a child until it ends.
  bool await_ready() const noexcept { return !h_ || h_.done(); }
  std::coroutine_handle<> await_suspend(Handle parent) noexcept;
  void await_resume() noexcept;

 private:
  Handle h_;
  Handle awaitedBy_;
};

// Waits.
struct Seconds {       // game seconds (stand still while paused)
  float seconds;
  explicit Seconds(float s) : seconds(s) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept;
  void await_resume() const noexcept {}
};
struct RealSeconds {   // real seconds
  float seconds;
  explicit RealSeconds(float s) : seconds(s) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept;
  void await_resume() const noexcept {}
};
// The next frame, whenever it comes. `idleFor` (game seconds) tells a real-time run that sleeps
// while nothing is due that this routine needs no frame before then (a countdown that only
// subtracts each frame's time); 0: the next frame is needed at once.
struct NextFrame {
  float idleFor = 0;
  NextFrame() = default;
  explicit NextFrame(float idleForSeconds) : idleFor(idleForSeconds) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept;
  void await_resume() const noexcept {}
};
struct EndOfFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept;
  void await_resume() const noexcept {}
};
// Tested once a frame from the next frame on. A condition with a time-out of its own on the game
// clock names it as `byGameTime`, so that a window sleeping at rest wakes for it on time.
struct Until {
  std::function<bool()> condition;
  double byGameTime = 0;  // 0: no time-out of its own
  template <typename F, typename = std::enable_if_t<!std::is_same_v<std::decay_t<F>, Until>>>
  explicit Until(F&& c, double byGameTime = 0) : condition(std::forward<F>(c)), byGameTime(byGameTime) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) noexcept;
  void await_resume() const noexcept {}
};
// Waits until the steady (wall) clock reaches a time, tested once a frame from the next frame
// on: real time however fast a headless run steps its frames.
struct UntilClock {
  std::chrono::steady_clock::time_point at;
  explicit UntilClock(std::chrono::steady_clock::time_point when) : at(when) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept;
  void await_resume() const noexcept {}
};
// Waits while the condition holds (tested from the next frame).
template <typename F> Until While(F&& condition, double byGameTime = 0) {
  return Until([c = std::function<bool()>(std::forward<F>(condition))] { return !c(); }, byGameTime);
}

using RoutineId = uint64_t;

// The scheduler behind Component::StartRoutine. Main thread only.
class Routines {
 public:
  static RoutineId Start(Component* owner, Routine routine);
  static void Stop(RoutineId id);
  static void StopAll(const Component* owner);
  static bool IsRunning(RoutineId id);
  static int CountFor(const Component* owner);
  static int Count();
  // Frame loop: resume routines whose wait is over (not EndOfFrame ones).
  static void ResumeFrame();
  // Frame loop: resume the routines that wait for the end of this frame.
  static void ResumeEndOfFrame();
  // Real seconds from now until a routine's wait could end, for a loop that sleeps while nothing
  // is due: 0 when one needs the next frame (NextFrame, EndOfFrame, a condition that holds
  // already), infinity when none waits. Game seconds count at the time scale. A condition that
  // does not hold yet can only change with something that wakes the loop anyway (input, posted
  // work, another routine's frame) or at the time-out it names; in case it reads a clock
  // otherwise, it is tested again within kConditionPoll.
  static double SecondsToNextDue();
  static constexpr double kConditionPoll = 1.0;
  // Frame loop: end routines whose owner's object is inactive.
  static void StopInactive();
  static void Clear();
};

}  // namespace engine
