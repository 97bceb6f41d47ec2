/*
 * Press and Drag move the content directly and build up momentum; after the release LateUpdate
 * carries the glide and then the spring. All movement except ResetPosition goes through
 * MoveRelative, which keeps the clip window fixed in the world. ConstrainOffset compares the
 * content with that window and supplies the correction for both the instant and the sprung return.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

Panel* ScrollView::panel() const { return gameObject().GetComponent<Panel>(); }

// Speeds of 30 units per second or less count as standing still; LateUpdate ends the glide at the
// same threshold.
bool ScrollView::isMoving() const { return dragging_ || springing_ || momentum_.Length() > 30; }

void ScrollView::Start() {
  startPosition_ = gameObject().localPosition();
  if (Panel* p = panel()) startClip_ = p->clipOffset();
  started_ = true;
}

// A new press halts any glide or spring. A release without a drag runs no callback.
void ScrollView::Press(bool pressed) {
  pressed_ = pressed;
  if (pressed) {
    momentum_ = {};
    springing_ = false;
    dragged_ = false;
    return;
  }
  if (dragging_) {
    dragging_ = false;
    if (restrictWithinPanel) springing_ = true;
    onDragFinished.Invoke();
  }
}

void ScrollView::Drag(Vec2 delta) {
  if (!pressed_) return;
  if (movement == Movement::Horizontal) delta.y = 0;
  if (movement == Movement::Vertical) delta.x = 0;
  if (!dragging_) {
    dragging_ = true;
    dragged_ = true;
    onDragStarted.Invoke();
  }
  MoveRelative(delta);
  // Momentum is a speed (units per second), so the glide is the same at any frame rate.
  float dt = std::max(Time::unscaledDeltaTime(), 1.0f / 240);
  // Averaged with the previous momentum to smooth uneven input. With momentumAmount 35, a delta of
  // 10 in 0.02 s means 500 units per second, so from rest the momentum becomes 250.
  momentum_ = Vec2::Lerp(momentum_, delta * (momentumAmount / 35.0f / dt), 0.5f);
}

void ScrollView::MoveRelative(Vec2 delta) {
  GameObject& g = gameObject();
  Panel* p = panel();
  // The window stays where it is on screen while the panel (and its content) moves.
  Vec2 window = p ? g.TransformPoint(p->clipOffset()) : Vec2{};
  g.setPosition(g.position() + delta);
  // Converted after the move, because the same world point now has different local coordinates.
  if (p) p->setClipOffset(g.InverseTransformPoint(window));
}

Rect ScrollView::contentBounds() const {
  const GameObject& g = gameObject();
  bool any = false;
  Rect out{};
  auto add = [&](Vec2 corner) {
    Vec2 l = g.InverseTransformPoint(corner);
    Rect pt{l.x, l.y, l.x, l.y};
    // The first point replaces the default rectangle, which would otherwise drag the origin into
    // the bounds.
    out = any ? out.Union(pt) : pt;
    any = true;
  };
  // A clipping window inside the content (a list in a row, say) counts as its window only:
  // what it hides beyond its edges is not content of this list.
  std::function<void(GameObject*)> visit = [&](GameObject* o) {
    if (!o->activeSelf()) return;
    Panel* nested = o->GetComponent<Panel>();
    if (nested && nested->enabled() && nested->clips()) {
      const Rect r = nested->clipRect();
      for (Vec2 corner : {Vec2{r.xMin, r.yMin}, Vec2{r.xMax, r.yMin}, Vec2{r.xMin, r.yMax}, Vec2{r.xMax, r.yMax}}) add(corner);
      return;
    }
    for (Widget* w : o->GetComponents<Widget>()) {
      // A panel draws nothing, so its own size is left out, but its children are still visited
      // below.
      if (!w->enabled() || GameObject::As<Panel>(w)) continue;
      Vec2 c[4];
      w->worldCorners(c);
      for (Vec2 corner : c) add(corner);
    }
    o->ForEachChild([&](GameObject* c) { visit(c); });
  };
  g.ForEachChild([&](GameObject* c) { visit(c); });
  return out;
}

Vec2 ScrollView::ConstrainOffset() const {
  Panel* p = panel();
  if (!p || !p->clips()) return {};
  Rect b = contentBounds();
  Rect v = Rect::FromCenter(p->clipOffset(), p->viewSize());
  Vec2 need{};
  if (movement != Movement::Vertical) {
    if (b.width() <= v.width() || b.xMin > v.xMin) need.x = v.xMin - b.xMin;  // start side first
    else if (b.xMax < v.xMax) need.x = v.xMax - b.xMax;
  }
  if (movement != Movement::Horizontal) {
    if (b.height() <= v.height() || b.yMax < v.yMax) need.y = v.yMax - b.yMax;  // top first
    else if (b.yMin > v.yMin) need.y = v.yMin - b.yMin;
  }
  Vec2 s = gameObject().lossyScale();
  return {need.x * s.x, need.y * s.y};
}

void ScrollView::RestrictWithinBounds(bool instant) {
  Vec2 off = ConstrainOffset();
  if (off.Length() < 0.001f) return;
  if (instant) {
    MoveRelative(off);
    springing_ = false;
  } else {
    // Only marks the return; LateUpdate does the moving.
    springing_ = true;
  }
}

void ScrollView::ResetPosition() {
  // Before Start there is no recorded position to return to.
  if (!started_) return;
  gameObject().setLocalPosition(startPosition_);
  if (Panel* p = panel()) p->setClipOffset(startClip_);
  momentum_ = {};
  springing_ = false;
}

void ScrollView::LateUpdate() {
  float dt = Time::unscaledDeltaTime();
  if (pressed_) {
    momentum_ = momentum_ * std::exp(-12.0f * dt);  // a finger held still stops the flick
    return;
  }
  // Sampled before the step, so onStoppedMoving runs only on the change from moving to still.
  bool wasMoving = momentum_.Length() > 30 || springing_;
  if (momentum_.Length() > 30) {
    MoveRelative(momentum_ * dt);
    momentum_ = momentum_ * std::exp(-6.0f * dt);
  } else {
    momentum_ = {};
  }
  if (restrictWithinPanel && (springing_ || momentum_.Length() > 0)) {
    Vec2 off = ConstrainOffset();
    if (off.Length() < 0.5f) {
      // The spring covers a share of the remaining distance each frame and would never quite
      // arrive, so the last half unit is closed at once.
      if (off.Length() > 0) MoveRelative(off);
      springing_ = false;
    } else {
      // Outside the window the glide is dropped, so it cannot push against the spring.
      momentum_ = {};
      // The exponential keeps the pace independent of frame rate: strength 8 and dt 0.1 cover
      // about 55% of the distance.
      float k = 1 - std::exp(-springStrength * dt);
      MoveRelative(off * k);
      springing_ = true;
    }
  }
  if (wasMoving && !isMoving()) onStoppedMoving.Invoke();
  if (isMoving()) App::KeepAwake();
}

}  // namespace engine::ui
