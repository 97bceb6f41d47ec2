/*
 * Holds one process-wide clock, which BeginFrame advances and the getters read. The deltas keep
 * their values until the next BeginFrame.
 */
#include "engine/core/Time.h"

namespace engine {
namespace {
struct Clock {
  double time = 0;
  float delta = 0;
  float unscaledDelta = 0;
  double real = 0;
  int64_t frames = 0;
  float scale = 1;
  int targetFps = -1;
};
Clock& C() {
  static Clock c;
  return c;
}
}  // namespace

double Time::time() { return C().time; }
float Time::deltaTime() { return C().delta; }
float Time::unscaledDeltaTime() { return C().unscaledDelta; }
double Time::realtimeSinceStartup() { return C().real; }
int64_t Time::frameCount() { return C().frames; }
float Time::timeScale() { return C().scale; }
// Negative scales become 0, so game time can stop but not be scaled backwards.
void Time::setTimeScale(float s) { C().scale = s < 0 ? 0 : s; }
int Time::targetFrameRate() { return C().targetFps; }
void Time::setTargetFrameRate(int fps) { C().targetFps = fps; }

void Time::BeginFrame(double realDelta) {
  Clock& c = C();
  c.frames++;
  c.unscaledDelta = static_cast<float>(realDelta);
  // At scale 0.5, a realDelta of 0.02 adds 0.01 to game time and 0.02 to real time.
  c.delta = static_cast<float>(realDelta * c.scale);
  c.time += realDelta * c.scale;
  c.real += realDelta;
}

void Time::AddPausedRealTime(double seconds) { C().real += seconds; }

// Also restores scale 1 and target rate -1.
void Time::Reset() { C() = Clock{}; }

}  // namespace engine
