/*
 * Turns injected pointer, text and key input into calls and messages on scene objects. The Inject
 * functions only store input; ProcessInput, run in the app's input phase, drains the queue in
 * order and hands pointer events to Down, Move and Up, which hit-test the draw list and reach
 * handlers through Dispatch. A single static State carries the press, hover and last click from
 * one event to the next. Install also hooks the tween advance into the late phase and the
 * immediate-mode pass into the render phase.
 */
#include "engine/ui/UI.h"

#include <deque>
#include <memory>
#include <variant>

#include "engine/core/App.h"
#include "engine/core/Time.h"
#include "engine/ui/Collider.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Gui.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/Tween.h"

namespace engine::ui {

// Seconds between the releases of two clicks; a gap of exactly this length still counts as double.
float UI::doubleClickTime = 0.25f;
// Distance from the press point that must be exceeded: at exactly 8 the press can still be a
// click.
float UI::dragThreshold = 8.0f;
int UI::blurAboveDepth = std::numeric_limits<int>::max();

namespace {

enum class EventKind { Down, Move, Up, Text, Backspace, Submit };
struct Queued {
  EventKind kind;
  Vec2 position;
  std::string text;
};

// A pointer to an object that knows when the object is gone.
struct Handle {
  GameObject* object = nullptr;
  std::weak_ptr<const void> alive;
  void Set(GameObject* o) {
    object = o;
    alive = o ? o->lifetime() : std::weak_ptr<const void>();
  }
  // Gives null once the object is destroyed, so state kept between events needs no clearing when
  // objects go.
  GameObject* get() const { return object && !alive.expired() ? object : nullptr; }
  bool operator==(GameObject* o) const { return get() == o; }
};

struct State {
  std::deque<Queued> queue;
  PointerEvent event;
  Handle pressed, hovered, over, lastClick;
  double lastClickTime = -1e9;
  bool clickCancelled = false;
  bool released = false;
  Vec2 releasePosition{};
  Vec2 frameDelta{};
  bool backPending = false;
  std::vector<char32_t> keysPending, keysThisFrame;
  bool backThisFrame = false;
  float blur = 0;
  bool blurOn = false;
  int inputPhase = 0, latePhase = 0, renderPhase = 0;
};

State& S() {
  static State s;
  return s;
}

// Calls the enabled PointerHandler components first, then sends the message to the object. The
// components are listed beforehand with their lifetimes because a handler may add or destroy some:
// those gone or disabled by their turn are skipped, and the message is dropped if the object
// itself has died.
template <typename F>
void Dispatch(GameObject* target, F&& call, const char* message, const MessageArg& arg) {
  if (!target || !target->activeInHierarchy()) return;
  std::vector<std::pair<Component*, std::weak_ptr<const void>>> comps;
  for (int i = 0; i < target->componentCount(); ++i) comps.emplace_back(target->component(i), target->component(i)->lifetime());
  auto objectAlive = target->lifetime();
  for (auto& [c, alive] : comps) {
    if (alive.expired() || !c->enabled()) continue;
    if (auto* h = dynamic_cast<PointerHandler*>(c)) call(*h);
  }
  if (!objectAlive.expired()) target->SendMessage(message, arg);
}

void UpdateHover(Vec2 p) {
  State& s = S();
  GameObject* over = UI::HitTest(p);
  GameObject* old = s.hovered.get();
  if (over == old) return;
  // Stored before the dispatches, so a handler asking for hoveredObject() gets the new one.
  s.hovered.Set(over);
  Dispatch(old, [](PointerHandler& h) { h.OnHover(false); }, "OnHover", false);
  Dispatch(over, [](PointerHandler& h) { h.OnHover(true); }, "OnHover", true);
}

void Move(Vec2 p) {
  State& s = S();
  s.event.delta = p - s.event.position;
  s.event.position = p;
  // Sums the moves of a frame, while `event.delta` holds just the latest step.
  s.frameDelta += s.event.delta;
  // Hover follows the pointer only while it is up; during a press it stays put until Up refreshes
  // it.
  if (!s.event.isDown) {
    UpdateHover(p);
    return;
  }
  GameObject* pressed = s.pressed.get();
  // Pressed at x 100 and moved to 106, then 112: the second move passes the threshold, so
  // OnDragStart is sent, then OnDrag with 6. The first 6 units are not reported.
  if (pressed && !s.event.dragStarted && Vec2::Distance(p, s.event.pressPosition) > UI::dragThreshold) {
    s.event.dragStarted = true;
    Dispatch(pressed, [](PointerHandler& h) { h.OnDragStart(); }, "OnDragStart", {});
  }
  if (pressed && s.event.dragStarted) {
    Vec2 d = s.event.delta;
    Dispatch(pressed, [d](PointerHandler& h) { h.OnDrag(d); }, "OnDrag", d);
  }
  GameObject* now = UI::HitTest(p);
  GameObject* before = s.over.get();
  // This depends on the hit object alone, so it can happen before the drag threshold is passed.
  if (now != before && s.pressed.get()) {
    s.over.Set(now);
    pressed = s.pressed.get();
    Dispatch(before, [pressed](PointerHandler& h) { h.OnDragOut(pressed); }, "OnDragOut", pressed);
    Dispatch(now, [pressed](PointerHandler& h) { h.OnDragOver(pressed); }, "OnDragOver", pressed);
  }
}

void Down(Vec2 p) {
  State& s = S();
  if (s.event.isDown) return;  // one pointer: a second press without release is ignored
  s.event.delta = p - s.event.position;
  s.event.position = p;
  // A touch may arrive with no move before it, so hover catches up here and OnHover precedes
  // OnPress.
  UpdateHover(p);
  GameObject* hit = UI::HitTest(p);
  s.event.isDown = true;
  s.event.pressPosition = p;
  s.event.dragStarted = false;
  s.clickCancelled = false;
  s.pressed.Set(hit);
  s.over.Set(hit);
  s.event.pressed = hit;
  // A press anywhere but on the focused field deselects it.
  if (InputField* f = InputField::focused(); f && (!hit || &f->gameObject() != hit)) f->setSelected(false);
  Dispatch(hit, [](PointerHandler& h) { h.OnPress(true); }, "OnPress", true);
}

void Up(Vec2 p) {
  State& s = S();
  if (!s.event.isDown) return;
  // A release at a new place counts as a move first: pressed at x 0 and released at 20 with no
  // move between, it ends as a drag, not a click.
  if (!(p == s.event.position)) Move(p);
  GameObject* pressed = s.pressed.get();
  bool dragged = s.event.dragStarted;
  Dispatch(pressed, [](PointerHandler& h) { h.OnPress(false); }, "OnPress", false);
  // Tested after OnPress(false), so changes made by that handler count.
  GameObject* under = UI::HitTest(p);
  if (dragged) {
    pressed = s.pressed.get();
    if (under) Dispatch(under, [pressed](PointerHandler& h) { h.OnDrop(pressed); }, "OnDrop", pressed);
    Dispatch(pressed, [](PointerHandler& h) { h.OnDragEnd(); }, "OnDragEnd", {});
  } else if (!s.clickCancelled && pressed && under == pressed) {
    double now = Time::realtimeSinceStartup();
    // Clicks on one object at 1.00 and 1.20 s make a double click, and the second sends OnClick as
    // well. It then clears `lastClick`, so a third at 1.30 is single again.
    bool isDouble = s.lastClick == pressed && now - s.lastClickTime <= UI::doubleClickTime;
    Dispatch(pressed, [](PointerHandler& h) { h.OnClick(); }, "OnClick", {});
    if (isDouble) {
      Dispatch(s.pressed.get(), [](PointerHandler& h) { h.OnDoubleClick(); }, "OnDoubleClick", {});
      s.lastClick.Set(nullptr);
    } else {
      s.lastClick.Set(pressed);
      s.lastClickTime = now;
    }
  }
  s.released = true;
  s.releasePosition = p;
  // Cleared after the handlers above have run, so they can still read the press from
  // currentEvent().
  s.event.isDown = false;
  s.event.dragStarted = false;
  s.event.pressed = nullptr;
  s.pressed.Set(nullptr);
  s.over.Set(nullptr);
  s.event.delta = {};
  UpdateHover(p);
}

}  // namespace

void UI::Install() {
  State& s = S();
  // Removing the earlier phases lets Install run again without doing the work twice a frame.
  if (s.inputPhase) App::RemovePhase(s.inputPhase);
  if (s.latePhase) App::RemovePhase(s.latePhase);
  if (s.renderPhase) App::RemovePhase(s.renderPhase);
  s.inputPhase = App::AddPhase(App::Phase::Input, [] { UI::ProcessInput(); });
  s.latePhase = App::AddPhase(App::Phase::Late, [] { Tween::AdvanceAll(); });
  // Before the front-end presents: the immediate-mode pass of this frame.
  s.renderPhase = App::AddPhase(App::Phase::Render, [] { Gui::RunGuiPass(); });
}

void UI::Reset() {
  State& s = S();
  // The phase ids must survive the wipe, or Install could not remove the old phases.
  int in = s.inputPhase, late = s.latePhase, render = s.renderPhase;
  s = State{};
  s.inputPhase = in;
  s.latePhase = late;
  s.renderPhase = render;
  Gui::Clear();
  if (InputField* f = InputField::focused()) f->setSelected(false);
  Install();
}

void UI::InjectPointerDown(float x, float y) { S().queue.push_back({EventKind::Down, {x, y}, {}}); }
void UI::InjectPointerMove(float x, float y) { S().queue.push_back({EventKind::Move, {x, y}, {}}); }
void UI::InjectPointerUp(float x, float y) { S().queue.push_back({EventKind::Up, {x, y}, {}}); }
// A flag, not a queued event: several in one frame count as one.
void UI::InjectBack() { S().backPending = true; }
void UI::InjectText(const std::string& utf8) { S().queue.push_back({EventKind::Text, {}, utf8}); }
void UI::InjectBackspace() { S().queue.push_back({EventKind::Backspace, {}, {}}); }
void UI::InjectSubmit() { S().queue.push_back({EventKind::Submit, {}, {}}); }

bool UI::BackPressedThisFrame() { return S().backThisFrame; }
void UI::InjectKey(char32_t key) { S().keysPending.push_back(key); }
bool UI::KeyPressedThisFrame(char32_t key) {
  for (char32_t k : S().keysThisFrame)
    if (k == key) return true;
  return false;
}
const PointerEvent& UI::currentEvent() { return S().event; }
Vec2 UI::pointerPosition() { return S().event.position; }
bool UI::pointerDown() { return S().event.isDown; }
GameObject* UI::hoveredObject() { return S().hovered.get(); }
GameObject* UI::pressedObject() { return S().pressed.get(); }
bool UI::releasedThisFrame() { return S().released; }
Vec2 UI::releasePosition() { return S().releasePosition; }
Vec2 UI::pointerFrameDelta() { return S().frameDelta; }
// Lasts until the next press and stops only the click, not a drag or drop.
void UI::CancelClick() { S().clickCancelled = true; }

float UI::blur() { return S().blur; }
void UI::setBlur(float amount) { S().blur = Clamp01(amount); }
bool UI::blurEnabled() { return S().blurOn; }
void UI::setBlurEnabled(bool on) { S().blurOn = on; }

std::vector<GameObject*> UI::HitTestAll(Vec2 world) {
  std::vector<GameObject*> out;
  auto list = BuildDrawList();
  // Walked from the end, so the item drawn last, on top, comes first in the result and is what
  // HitTest returns.
  for (auto it = list.rbegin(); it != list.rend(); ++it) {
    const DrawItem& d = *it;
    if (!d.collider || !d.collider->isActiveAndEnabled()) continue;
    if (d.alpha < 0.001f) continue;  // a faded-out screen takes no touches
    if (d.clipped && !d.clip.Contains(world)) continue;
    if (!d.collider->Contains(world)) continue;
    out.push_back(d.object);
  }
  return out;
}

GameObject* UI::HitTest(Vec2 world) {
  auto all = HitTestAll(world);
  return all.empty() ? nullptr : all.front();
}

void UI::ProcessInput() {
  State& s = S();
  bool backspaceAsBack = false;
  s.released = false;
  s.frameDelta = {};
  // Handlers may inject further events; those wait for the next frame.
  std::deque<Queued> events;
  events.swap(s.queue);
  for (Queued& e : events) {
    switch (e.kind) {
      case EventKind::Down: Down(e.position); break;
      case EventKind::Move: Move(e.position); break;
      case EventKind::Up: Up(e.position); break;
      case EventKind::Text:
        if (InputField* f = InputField::focused()) f->Insert(e.text);
        break;
      // With no field focused, backspace acts as Back.
      case EventKind::Backspace:
        if (InputField* f = InputField::focused()) f->Backspace();
        else backspaceAsBack = true;
        break;
      case EventKind::Submit:
        if (InputField* f = InputField::focused()) f->Submit();
        break;
    }
  }
  // A key is seen for one frame: the pending ones take over and the old ones are dropped. Keys or
  // Back injected by handlers in the loop above already count this frame, unlike queued events.
  s.keysThisFrame.swap(s.keysPending);
  s.keysPending.clear();
  s.backThisFrame = s.backPending || backspaceAsBack;
  s.backPending = false;
}

}  // namespace engine::ui
