#include "engine/core/App.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <limits>
#include <map>
#include <thread>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

// Taken while the program's statics are made, before main: close enough to the launch.
const std::chrono::steady_clock::time_point kLaunch = std::chrono::steady_clock::now();

// A loop with nothing due still looks up now and then.
constexpr double kLongestSleep = 3600;

struct LoopState {
  std::unique_ptr<FrontEnd> frontEnd = std::make_unique<HeadlessFrontEnd>();
  std::map<int, std::pair<App::Phase, std::function<void()>>> phases;
  int nextPhase = 1;
  bool inFrame = false;
  bool paused = false;
  std::chrono::steady_clock::time_point pausedSince;
  bool quitRequested = false;
  bool quitDone = false;
  // What the frame in progress (or the last one) asked for: real seconds until the next frame.
  double wakeIn = std::numeric_limits<double>::infinity();
  int64_t framesRun = 0;
};

std::atomic<void (*)()> waker{nullptr};

LoopState& L() {
  static LoopState s;
  return s;
}

void RunPhase(App::Phase phase) {
  std::vector<std::function<void()>> work;
  for (auto& [id, p] : L().phases)
    if (p.first == phase) work.push_back(p.second);
  for (auto& w : work) w();
}

}  // namespace

void FrontEnd::WaitFor(double seconds) {
  if (seconds > 0) std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

void App::SetFrontEnd(std::unique_ptr<FrontEnd> frontEnd) { L().frontEnd = std::move(frontEnd); }
FrontEnd& App::frontEnd() { return *L().frontEnd; }
bool App::headless() { return L().frontEnd->headless(); }

int App::AddPhase(Phase phase, std::function<void()> work) {
  int id = L().nextPhase++;
  L().phases[id] = {phase, std::move(work)};
  return id;
}

void App::RemovePhase(int id) { L().phases.erase(id); }

bool App::InFrame() { return L().inFrame; }

void App::Step(double realDelta) {
  LoopState& s = L();
  s.wakeIn = std::numeric_limits<double>::infinity();
  Time::BeginFrame(realDelta);
  s.inFrame = true;
  SceneManager::SetInFrame(true);
  SceneManager::ProcessPendingLoads();

  s.frontEnd->PollInput();
  RunPhase(Phase::Input);

  std::vector<Component*> comps;
  SceneManager::CollectActiveComponents(comps);
  // Until something is switched off, moved or destroyed, what was collected is still active:
  // the walk up each component's ancestors is needed only after a change.
  const uint64_t collected = GameObject::hierarchyVersion();
  auto live = [collected](Component* c) {
    return GameObject::hierarchyVersion() == collected ? c->enabled() : c->isActiveAndEnabled();
  };
  for (Component* c : comps) {
    if (!live(c)) continue;
    if (!c->started_) {
      c->started_ = true;
      c->Start();
    }
  }
  for (Component* c : comps)
    if (c->started_ && live(c)) c->Update();

  Routines::StopInactive();
  Routines::ResumeFrame();
  MainThreadQueue::Drain();

  for (Component* c : comps)
    if (c->started_ && live(c)) c->LateUpdate();
  RunPhase(Phase::Late);
  RunPhase(Phase::Render);
  s.frontEnd->Present();
  Routines::ResumeEndOfFrame();

  SceneManager::FlushDestroyed();
  SceneManager::TickAsync();
  SceneManager::FlushDestroyed();
  SceneManager::SetInFrame(false);
  s.inFrame = false;
}

void App::Advance(double seconds) {
  int frames = static_cast<int>(seconds / kFixedStep + 0.5);
  AdvanceFrames(frames);
}

void App::AdvanceFrames(int frames) {
  for (int i = 0; i < frames && !L().quitRequested; ++i) Step(kFixedStep);
}

void App::Pause(double seconds) {
  LoopState& s = L();
  s.paused = true;
  SceneManager::NotifyPause(true);
  Time::AddPausedRealTime(seconds);
  s.paused = false;
  SceneManager::NotifyPause(false);
}

void App::SetPaused(bool paused) {
  LoopState& s = L();
  if (s.paused == paused) return;
  if (paused) {
    s.paused = true;
    s.pausedSince = std::chrono::steady_clock::now();
    SceneManager::NotifyPause(true);
    return;
  }
  Time::AddPausedRealTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - s.pausedSince).count());
  s.paused = false;
  SceneManager::NotifyPause(false);
}

bool App::paused() { return L().paused; }

double App::MillisecondsSinceLaunch() {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - kLaunch).count();
}

void App::KeepAwake() { L().wakeIn = 0; }
void App::WakeIn(double seconds) { L().wakeIn = std::min(L().wakeIn, std::max(0.0, seconds)); }

void App::Wake() {
  if (auto w = waker.load()) w();
}
void App::SetWaker(void (*w)()) { waker.store(w); }

double App::SecondsToNextDue() {
  const double due = L().wakeIn;
  if (due <= 0 || MainThreadQueue::Pending() > 0 || SceneManager::HasPendingWork()) return 0;
  return std::min(due, Routines::SecondsToNextDue());
}

int64_t App::framesRun() { return L().framesRun; }

void App::Run() {
  using clock = std::chrono::steady_clock;
  auto last = clock::now();
  bool first = true;
  // The longest step: a long stall (a debugger, a suspended laptop) must not become one giant
  // step, but a sleep the loop chose (nothing was due) is game time like any other.
  double longest = 0.25;
  while (!L().quitRequested && !L().frontEnd->QuitRequested()) {
    int fps = Time::targetFrameRate() > 0 ? Time::targetFrameRate() : 60;
    const double frameLen = 1.0 / fps;
    if (L().paused) {
      // Paused: only the window's events (the one that ends the pause among them).
      L().frontEnd->PollInput();
      L().frontEnd->WaitFor(0.05);
      last = clock::now();
      continue;
    }
    auto now = clock::now();
    double dt = std::chrono::duration<double>(now - last).count();
    last = now;
    Step(std::clamp(dt, 0.0, longest));
    ++L().framesRun;
    if (first) {
      first = false;
      Log::Write(LogLevel::Info, "App: the first frame is on the screen " +
                                     std::to_string(static_cast<long>(MillisecondsSinceLaunch())) + " ms after launch");
    }
    const double spent = std::chrono::duration<double>(clock::now() - now).count();
    // Busy: the next frame at the frame rate. Something due sooner than that: then. Nothing
    // due: a sleep until it is (input and posted work wake the window sooner).
    const double due = SecondsToNextDue();
    const double wait = std::min(due <= 0 ? frameLen - spent : due, kLongestSleep);
    longest = std::max(0.25, wait + 0.25);
    if (wait > 0 && !L().quitRequested && !L().frontEnd->QuitRequested()) L().frontEnd->WaitFor(wait);
  }
  Quit();
}

void App::RequestQuit() { L().quitRequested = true; }
bool App::quitRequested() { return L().quitRequested; }

void App::Quit() {
  if (L().quitDone) return;
  L().quitDone = true;
  SceneManager::NotifyQuit();
}

void App::Reset() {
  SceneManager::UnloadAll();
  Routines::Clear();
  MainThreadQueue::Drain();
  LoopState& s = L();
  s.phases.clear();
  s.inFrame = false;
  s.paused = false;
  s.quitRequested = false;
  s.quitDone = false;
  s.wakeIn = std::numeric_limits<double>::infinity();
  s.framesRun = 0;
  s.frontEnd = std::make_unique<HeadlessFrontEnd>();
  Time::Reset();
}

bool App::Screenshot(const std::string& path) { return L().frontEnd->SaveScreenshot(path); }

}  // namespace engine
