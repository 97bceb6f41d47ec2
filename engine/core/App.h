// The frame loop. One frame: input -> Update -> routines -> main-thread queue -> LateUpdate
// -> late phase (tweens) -> render -> end-of-frame routines -> deferred destroys -> scene loads.
// Headless runs step a fixed 1/60 s so tests are deterministic; the window front-end steps
// by the real time between frames.
#pragma once
#include <functional>
#include <memory>
#include <string>

namespace engine {

class FrontEnd {
 public:
  virtual ~FrontEnd() = default;
  virtual bool headless() const = 0;
  virtual void PollInput() {}
  virtual bool QuitRequested() const { return false; }
  virtual void Present() {}
  virtual bool SaveScreenshot(const std::string& path) { return false; }
  // Between frames of a real-time run: wait up to `seconds` (a window wakes early for input).
  virtual void WaitFor(double seconds);
};

// A real-time run sleeps between frames while nothing is due: no input, no routine whose wait
// could end, no running tween, nothing posted from another thread. What else must see frames
// says so during each frame (an animation in progress, a clock polled in Update); a frame that
// changed the picture keeps the next one coming too.

class HeadlessFrontEnd : public FrontEnd {
 public:
  bool headless() const override { return true; }
};

class App {
 public:
  enum class Phase { Input, Late, Render };
  static constexpr double kFixedStep = 1.0 / 60.0;

  static void SetFrontEnd(std::unique_ptr<FrontEnd> frontEnd);
  static FrontEnd& frontEnd();
  static bool headless();

  // Engine layers above core (ui, render) hook their per-frame work here.
  static int AddPhase(Phase phase, std::function<void()> work);
  static void RemovePhase(int id);

  static void Step(double realDelta = kFixedStep);
  // Steps whole fixed frames covering `seconds` of game time.
  static void Advance(double seconds);
  static void AdvanceFrames(int frames);
  // The application is sent to the background for `seconds` of real time, then comes back.
  static void Pause(double seconds);
  // An open-ended pause (the window minimised or out of focus): the pause callbacks run at
  // once with true, no frames run until it ends, then the resume callbacks run and the time
  // it lasted counts as paused real time. Setting the state it is already in does nothing.
  static void SetPaused(bool paused);
  static bool paused();
  // Runs frames at the target rate until a quit is asked for; then OnApplicationQuit.
  static void Run();
  static void RequestQuit();
  static bool quitRequested();
  // OnApplicationQuit to every component (once).
  static void Quit();
  static bool InFrame();
  // Tests: forget scenes, routines, queue and phases; the clock starts again.
  static void Reset();
  static bool Screenshot(const std::string& path);
  // Real milliseconds since the process started (for the start-up figures in the log).
  static double MillisecondsSinceLaunch();

  // During a frame: the next frame is needed at once (something moves).
  static void KeepAwake();
  // During a frame: a frame is needed within `seconds` of real time (a clock is polled).
  static void WakeIn(double seconds);
  // Any thread: a sleeping loop wakes now (main-thread work was posted). The window front-end
  // installs how (an event of its own); without one this does nothing.
  static void Wake();
  static void SetWaker(void (*waker)());
  // Real seconds from now until a frame is due, as the frame just run left things: 0 when the
  // next one is needed at once, infinity while nothing is due at all.
  static double SecondsToNextDue();
  // Frames run by Run so far, and how many of them came after a sleep with nothing due (tests).
  static int64_t framesRun();
};

}  // namespace engine
