/*
 * Runs coroutines cooperatively from the frame loop. Start runs a routine up to its first wait;
 * each awaiter records what it waits for in the promise, and the two resume passes continue those
 * whose wait is over. A routine awaiting another forms a chain of parent and child, and only the
 * innermost one is ever resumed by the scheduler. Stopping just marks an entry dead; its frame is
 * destroyed in Sweep, once no pass is under way.
 */
#include "engine/core/Routine.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

namespace engine {

// A parent owns the child it awaits, so destroying the top routine frees the whole chain.
Routine::promise_type::~promise_type() {
  if (child) child.destroy();
}

// The exception stops here: it does not reach an awaiting parent, which goes on as after a normal
// end.
void Routine::promise_type::unhandled_exception() {
  try {
    throw;
  } catch (const std::exception& e) {
    Log::Error(std::string("routine ended by an exception: ") + e.what());
  } catch (...) {
    Log::Error("routine ended by an unknown exception");
  }
}

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
  Handle parent = h.promise().parent;
  if (parent) return parent;  // the awaiting routine goes on at once
  return std::noop_coroutine();
}

Routine& Routine::operator=(Routine&& o) noexcept {
  if (this != &o) {
    if (h_) h_.destroy();
    h_ = o.h_;
    o.h_ = {};
  }
  return *this;
}

Routine::~Routine() {
  if (h_) h_.destroy();
}

std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
  // Ownership moves from this object to the parent's promise, so the child is destroyed only once.
  Handle child = Release();
  awaitedBy_ = parent;
  parent.promise().child = child;
  child.promise().parent = parent;
  return child;  // run the child at once up to its first wait
}

void Routine::await_resume() noexcept {
  if (awaitedBy_) {
    Handle child = awaitedBy_.promise().child;
    // Unlinked before it is destroyed, so that the parent's destructor cannot destroy it again and
    // Leaf stops at the parent.
    awaitedBy_.promise().child = {};
    if (child) child.destroy();
    awaitedBy_ = {};
  }
}

namespace {
void SetWait(Routine::Handle h, RoutineWait::Kind kind, double target) {
  RoutineWait& w = h.promise().wait;
  w.kind = kind;
  w.target = target;
  // The frame number keeps a wait from ending in the frame it began, even one of zero seconds.
  w.setFrame = Time::frameCount();
  w.until = nullptr;
}
}  // namespace

void Seconds::await_suspend(Routine::Handle h) const noexcept {
  SetWait(h, RoutineWait::Kind::GameSeconds, Time::time() + seconds);
}
void RealSeconds::await_suspend(Routine::Handle h) const noexcept {
  SetWait(h, RoutineWait::Kind::RealSeconds, Time::realtimeSinceStartup() + seconds);
}
void NextFrame::await_suspend(Routine::Handle h) const noexcept {
  // A target of 0 means the next frame is really needed. A later one only tells SecondsToNextDue
  // how long the loop may idle; Ready resumes the routine at any later frame.
  SetWait(h, RoutineWait::Kind::NextFrame, idleFor > 0 ? Time::time() + idleFor : 0);
}
void UntilClock::await_suspend(Routine::Handle h) const noexcept {
  SetWait(h, RoutineWait::Kind::Clock, std::chrono::duration<double>(at.time_since_epoch()).count());
}
void EndOfFrame::await_suspend(Routine::Handle h) const noexcept {
  SetWait(h, RoutineWait::Kind::EndOfFrame, 0);
}
void Until::await_suspend(Routine::Handle h) noexcept {
  SetWait(h, RoutineWait::Kind::Until, byGameTime);
  // Set after SetWait, which clears the condition.
  h.promise().wait.until = std::move(condition);
}

namespace {

// One started routine; top is the outermost coroutine and belongs to the entry.
struct Entry {
  RoutineId id;
  Component* owner;
  Routine::Handle top;
  bool dead = false;
  bool running = false;
};

struct Scheduler {
  std::vector<std::unique_ptr<Entry>> entries;
  RoutineId nextId = 1;
  // Above 0 while routines are being run; Sweep then leaves the list alone.
  int passDepth = 0;
};

Scheduler& S() {
  static Scheduler s;
  return s;
}

// Absorbs rounding in summed times: ten steps of 0.1 add up to just under 1.0 and should still end
// a wait of one second.
constexpr double kEps = 1e-9;

double SteadyNow() { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); }

Routine::Handle Leaf(Routine::Handle h) {
  while (h.promise().child) h = h.promise().child;
  return h;
}

// The end-of-frame pass wakes EndOfFrame waits alone, and the normal pass never does.
bool Ready(const RoutineWait& w, bool endOfFrame) {
  int64_t frame = Time::frameCount();
  using K = RoutineWait::Kind;
  if (endOfFrame) return w.kind == K::EndOfFrame;
  switch (w.kind) {
    case K::None: return true;
    case K::EndOfFrame: return false;
    case K::NextFrame: return frame > w.setFrame;
    case K::GameSeconds: return frame > w.setFrame && Time::time() + kEps >= w.target;
    case K::RealSeconds: return frame > w.setFrame && Time::realtimeSinceStartup() + kEps >= w.target;
    case K::Until: return frame > w.setFrame && (!w.until || w.until());
    case K::Clock: return frame > w.setFrame && SteadyNow() >= w.target;
  }
  return true;
}

void Run(Entry& e) {
  if (e.dead) return;
  e.running = true;
  Routine::Handle leaf = Leaf(e.top);
  // Cleared first, so that an old wait is not taken for a new one.
  leaf.promise().wait = RoutineWait{};
  leaf.resume();
  e.running = false;
  // Only top is looked at, because the leaf may have finished and been destroyed by its parent
  // during resume.
  if (e.top.done()) e.dead = true;
}

void Sweep() {
  Scheduler& s = S();
  // A pass further up the stack still holds a reference to an entry, so removal waits until the
  // outermost one ends.
  if (s.passDepth > 0) return;
  std::vector<std::unique_ptr<Entry>> keep;
  keep.reserve(s.entries.size());
  for (auto& e : s.entries) {
    if (e->dead && !e->running) {
      e->top.destroy();
    } else {
      keep.push_back(std::move(e));
    }
  }
  s.entries.swap(keep);
}

void Pass(bool endOfFrame) {
  Scheduler& s = S();
  s.passDepth++;
  // Routines started during the pass are appended; their waits are from this frame,
  // so they are not resumed again until the next one.
  for (size_t i = 0; i < s.entries.size(); ++i) {
    // Starting a routine may reallocate the list, but each Entry has its own heap block, so this
    // reference stays valid.
    Entry& e = *s.entries[i];
    if (e.dead || e.running) continue;
    if (!Ready(Leaf(e.top).promise().wait, endOfFrame)) continue;
    Run(e);
  }
  s.passDepth--;
  Sweep();
}

}  // namespace

// Returns 0 when nothing was started; real ids begin at 1. A routine that never waits has already
// ended when its id is returned.
RoutineId Routines::Start(Component* owner, Routine routine) {
  if (!routine.valid()) return 0;
  if (owner && !owner->gameObject().activeInHierarchy()) {
    Log::Error("a routine cannot start on the inactive object " + owner->gameObject().name());
    return 0;
  }
  Scheduler& s = S();
  auto e = std::make_unique<Entry>();
  e->id = s.nextId++;
  e->owner = owner;
  e->top = routine.Release();
  Entry* raw = e.get();
  RoutineId id = e->id;
  s.entries.push_back(std::move(e));
  // Keeps the new entry alive through Run, even if the routine stops itself.
  s.passDepth++;
  SceneManager::EnterDispatch();
  Run(*raw);
  s.passDepth--;
  Sweep();
  SceneManager::LeaveDispatch();
  return id;
}

void Routines::Stop(RoutineId id) {
  for (auto& e : S().entries)
    if (e->id == id) e->dead = true;
  Sweep();
}

// A null owner matches the routines started without one.
void Routines::StopAll(const Component* owner) {
  for (auto& e : S().entries)
    if (e->owner == owner) e->dead = true;
  Sweep();
}

bool Routines::IsRunning(RoutineId id) {
  for (auto& e : S().entries)
    if (e->id == id) return !e->dead;
  return false;
}

int Routines::CountFor(const Component* owner) {
  int n = 0;
  for (auto& e : S().entries)
    if (e->owner == owner && !e->dead) ++n;
  return n;
}

int Routines::Count() {
  int n = 0;
  for (auto& e : S().entries)
    if (!e->dead) ++n;
  return n;
}

// Tells how many real seconds may pass before a routine needs a frame: 0 for at once, infinity
// when nothing is waiting.
double Routines::SecondsToNextDue() {
  double due = std::numeric_limits<double>::infinity();
  using K = RoutineWait::Kind;
  auto inGameSeconds = [&](double target) {
    // Game time is turned into real time: 2 game seconds left at scale 0.5 are 4 real ones. At
    // scale 0 the target never comes nearer, so it is ignored.
    if (Time::timeScale() > 0) due = std::min(due, (target - Time::time()) / Time::timeScale());
  };
  std::vector<const RoutineWait*> conditions;
  for (auto& e : S().entries) {
    if (e->dead || e->running) continue;
    const RoutineWait& w = Leaf(e->top).promise().wait;
    switch (w.kind) {
      case K::GameSeconds: inGameSeconds(w.target); break;
      case K::RealSeconds: due = std::min(due, w.target - Time::realtimeSinceStartup()); break;
      case K::Clock: due = std::min(due, w.target - SteadyNow()); break;
      case K::NextFrame:
        if (w.target <= 0) return 0;
        inGameSeconds(w.target);
        break;
      case K::Until:
        conditions.push_back(&w);
        if (w.target > 0) inGameSeconds(w.target);  // its own time-out
        break;
      case K::None:
      case K::EndOfFrame: return 0;
    }
  }
  // Conditions last, and only when nothing else needs the next frame: a busy frame tests none.
  for (const RoutineWait* w : conditions) {
    if (!w->until || w->until()) return 0;
    // A condition can turn true without notice, so the sleep is capped and it is tested again.
    due = std::min(due, kConditionPoll);
  }
  // An overdue target gives a negative number, which becomes 0.
  return std::max(0.0, due);
}

void Routines::ResumeFrame() { Pass(false); }
void Routines::ResumeEndOfFrame() { Pass(true); }

// Routines without an owner are not affected.
void Routines::StopInactive() {
  for (auto& e : S().entries)
    if (e->owner && !e->dead && !e->owner->gameObject().activeInHierarchy()) e->dead = true;
  Sweep();
}

void Routines::Clear() {
  for (auto& e : S().entries) e->dead = true;
  Sweep();
}

}  // namespace engine
