/*
 * Turns pointer events into a tint, sprite and size for the button. Hover, press and enable
 * changes go through SetState, which swaps the sprite at once and either applies the tint or
 * leaves a blend for Update to carry on frame by frame. Sink starts and ends the press scale in
 * the same way, with Update moving it in between.
 */
#include "engine/ui/Button.h"

#include <algorithm>
#include <cmath>

#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Collider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UI.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

namespace {
Button*& CurrentButton() {
  static Button* b = nullptr;
  return b;
}

// A state's colour on top of the button's own: the hue of a tinted button survives.
Color Tinted(Color base, Color state) {
  return {base.r * state.r, base.g * state.g, base.b * state.b, base.a * state.a};
}
}  // namespace

Button* Button::current() { return CurrentButton(); }

// Captures the normal colour and sprite on first use. This has to happen before a state look is
// written to the widget, or a tinted colour would be taken as the normal one; SetState therefore
// calls it first.
Widget* Button::target() {
  Widget* w = tweenTarget ? tweenTarget : gameObject().GetComponent<Widget>();
  if (w && !defaultColorSet) {
    defaultColor = w->color();
    defaultColorSet = true;
  }
  if (auto* s = dynamic_cast<Sprite*>(w); s && normalSprite.empty()) normalSprite = s->spriteName();
  return w;
}

Color Button::ColorFor(State s) const {
  switch (s) {
    case State::Normal: return defaultColor;
    case State::Hover: return Tinted(defaultColor, hoverColor);
    case State::Pressed: return Tinted(defaultColor, pressedColor);
    case State::Disabled: return Tinted(defaultColor, disabledColor);
  }
  return defaultColor;
}

void Button::SetState(State s, bool immediate) {
  Widget* w = target();
  state_ = s;
  if (!w) return;
  if (auto* sprite = dynamic_cast<Sprite*>(w)) {
    // A state without its own sprite name falls back to the normal one, so leaving a state also
    // undoes its swap.
    const std::string* name = &normalSprite;
    if (s == State::Hover && !hoverSprite.empty()) name = &hoverSprite;
    if (s == State::Pressed && !pressedSprite.empty()) name = &pressedSprite;
    if (s == State::Disabled && !disabledSprite.empty()) name = &disabledSprite;
    if (!name->empty()) sprite->setSpriteName(*name);
  }
  // Starts from the colour now shown, so a change in the middle of a blend does not jump. A blend_
  // of 1 means no blend is running.
  from_ = w->color();
  to_ = ColorFor(s);
  blend_ = immediate || duration <= 0 ? 1 : 0;
  if (blend_ >= 1) {
    // The tint leaves alpha alone: fades of the same widget keep working.
    Color c = to_;
    c.a = w->alpha();
    w->setColor(c);
  }
}

bool Button::isEnabled() const {
  if (!enabled()) return false;
  auto* c = gameObject().GetComponent<Collider>();
  return !c || c->enabled();
}

void Button::setIsEnabled(bool on) {
  if (auto* c = gameObject().GetComponent<Collider>()) c->setEnabled(on);
  SetState(on ? State::Normal : State::Disabled, true);
}

void Button::Awake() { target(); }

void Button::OnEnable() {
  hovered_ = false;
  SetState(isEnabled() ? State::Normal : State::Disabled, true);
}

void Button::Sink(bool down) {
  GameObject& o = gameObject();
  if (down) {
    if (pressScale == 1 || !isEnabled()) return;
    sunk_ = true;
    sink_ = 0;
    restScale_ = shownScale_ = o.localScale();
    return;
  }
  if (!sunk_) return;
  sunk_ = false;
  // The old size is put back only if the scale is still the one written here; otherwise the other
  // writer's value stays.
  if (o.localScale() == shownScale_) o.setLocalScale(restScale_);
}

void Button::OnDisable() { Sink(false); }

void Button::Update() {
  if (sunk_) {
    GameObject& o = gameObject();
    if (!(o.localScale() == shownScale_)) {
      sunk_ = false;  // a tween or the screen moved it: theirs
    } else if (sink_ < 1) {
      sink_ = pressDuration > 0 ? std::min(1.0f, sink_ + Time::unscaledDeltaTime() / pressDuration) : 1;
      // A quarter sine wave, quick at first and slowing at the end. With pressScale 0.9, sink_ 0.5
      // gives k of about 0.93 and sink_ 1 gives 0.9.
      const float k = 1 + (pressScale - 1) * std::sin(1.5707963f * sink_);
      shownScale_ = restScale_ * k;
      o.setLocalScale(shownScale_);
      if (sink_ < 1) App::KeepAwake();
    }
  }
  if (blend_ >= 1) return;
  Widget* w = target();
  if (!w) return;
  blend_ += Time::unscaledDeltaTime() / duration;
  if (blend_ > 1) blend_ = 1;
  Color c = Color::Lerp(from_, to_, blend_);
  if (blend_ >= 1) c = to_;
  else App::KeepAwake();
  c.a = w->alpha();
  w->setColor(c);
}

void Button::OnHover(bool isOver) {
  hovered_ = isOver;
  if (!isEnabled()) return;
  // While this button is the pressed object, moving on or off it leaves the look alone; OnPress
  // picks the next look on release.
  if (UI::pressedObject() != &gameObject()) SetState(isOver ? State::Hover : State::Normal, false);
}

void Button::OnPress(bool isPressed) {
  // Runs before the enabled check so that a button disabled while held still gets its size back.
  Sink(isPressed);
  if (!isEnabled()) return;
  if (isPressed) SetState(State::Pressed, false);
  else SetState(UI::HitTest(UI::pointerPosition()) == &gameObject() ? State::Hover : State::Normal, false);
}

void Button::OnClick() {
  if (!isEnabled()) return;
  // Saved and restored so that a click run from inside another button's handler gives current()
  // back to the outer button.
  Button* previous = CurrentButton();
  CurrentButton() = this;
  onClick.Invoke();
  CurrentButton() = previous;
}

}  // namespace engine::ui
