// The game clock. Game time stands still while the application is paused; real time does not.
// The frame loop (App) is the only writer.
#pragma once
#include <cstdint>

namespace engine {

class Time {
 public:
  static double time();                 // game seconds since start (stands still while paused)
  static float deltaTime();             // game seconds of this frame (scaled)
  static float unscaledDeltaTime();     // real seconds of this frame
  static double realtimeSinceStartup(); // real seconds since start, paused time included
  static int64_t frameCount();
  static float timeScale();
  static void setTimeScale(float scale);
  static int targetFrameRate();
  static void setTargetFrameRate(int fps);

  // Frame loop only: advance by a frame of `realDelta` seconds.
  static void BeginFrame(double realDelta);
  // Frame loop only: real time passes with no frame and no game time (a pause).
  static void AddPausedRealTime(double seconds);
  static void Reset();
};

}  // namespace engine
