// Small builders of the competitions' scene widgets (objects, sprites, labels, buttons).
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/text/Shaper.h"
#include "engine/ui/Button.h"
#include "engine/ui/Collider.h"
#include "engine/ui/DragScrollView.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"

namespace competitions::widgets {

inline engine::GameObject* Node(engine::GameObject* parent, const std::string& name, engine::Vec2 at = {}) {
  engine::GameObject* o = engine::GameObject::Create(name, parent);
  o->setLocalPosition(at);
  return o;
}

inline engine::ui::Sprite* Pic(engine::GameObject* o, const std::string& sprite, engine::Vec2 size,
                               engine::Color color, int depth) {
  auto* s = o->AddComponent<engine::ui::Sprite>(sprite, size);
  s->setColor(color);
  s->setDepth(depth);
  return s;
}

inline engine::ui::Label* Text(engine::GameObject* parent, const std::string& name, const std::string& text, int size,
                               engine::Vec2 at, int depth, engine::Color color = engine::Color::White()) {
  engine::GameObject* o = Node(parent, name, at);
  auto* l = o->AddComponent<engine::ui::Label>(text, size);
  l->setDepth(depth);
  l->setColor(color);
  l->setOverflow(engine::ui::Label::Overflow::ResizeFreely);
  return l;
}

inline engine::ui::Button* MakeButton(engine::GameObject* parent, const std::string& name, const std::string& sprite,
                                      engine::Vec2 size, engine::Vec2 at, const std::string& caption, int depth,
                                      engine::Color color, std::function<void()> onClick) {
  engine::GameObject* o = Node(parent, name, at);
  Pic(o, sprite, size, color, depth);
  o->AddComponent<engine::ui::Collider>();
  auto* b = o->AddComponent<engine::ui::Button>();
  if (!caption.empty()) Text(o, "Caption", engine::text::Shape(caption), 28, {}, depth + 1);
  if (onClick) b->onClick.Add(std::move(onClick));
  return b;
}

// A list window: a clipping panel of `size` centred at `at` whose content the player drags up
// and down. Rows go under the returned view's object (its centre is the window's centre). The
// window draws just above what it sits on (same layer depth, later in the tree).
inline engine::ui::ScrollView* ScrollList(engine::GameObject* parent, const std::string& name, engine::Vec2 at,
                                          engine::Vec2 size) {
  engine::GameObject* o = Node(parent, name, at);
  auto* layer = parent->GetComponentInParent<engine::ui::Panel>();
  auto* clip = o->AddComponent<engine::ui::Panel>(layer ? layer->depth() : 0);
  clip->setViewSize(size);
  auto* view = o->AddComponent<engine::ui::ScrollView>();
  view->movement = engine::ui::ScrollView::Movement::Vertical;
  return view;
}

// Drags that start anywhere on the row (its own drawn area and its buttons) scroll the list; a
// tap that does not move still clicks.
inline void DragsList(engine::GameObject* row, engine::ui::ScrollView* view) {
  if (!row || !view) return;
  if (!row->GetComponent<engine::ui::Collider>() && row->GetComponent<engine::ui::Widget>())
    row->AddComponent<engine::ui::Collider>();
  std::vector<engine::ui::Collider*> areas;
  row->GetComponentsInChildren(areas, true);
  for (auto* a : areas)
    if (!a->gameObject().GetComponent<engine::ui::DragScrollView>())
      a->gameObject().AddComponent<engine::ui::DragScrollView>(view);
}

// Makes `o` a layer over the list windows made before it on the same card: drawn above them and
// hit before them (same layer depth, later in the tree).
inline void OverLists(engine::GameObject* o) {
  engine::GameObject* parent = o->parent();
  auto* layer = parent ? parent->GetComponentInParent<engine::ui::Panel>() : nullptr;
  o->AddComponent<engine::ui::Panel>(layer ? layer->depth() : 0);
}

// A label that keeps to `size`, its font shrinking for a longer text.
inline void FitText(engine::ui::Label* l, engine::Vec2 size) {
  l->setOverflow(engine::ui::Label::Overflow::ShrinkContent);
  l->setSize(size);
}

// Moves the list the least that brings the whole row inside the window (nothing when it is).
inline void ScrollIntoView(engine::ui::ScrollView* view, engine::GameObject* row) {
  engine::ui::Panel* clip = view ? view->panel() : nullptr;
  if (!clip || !clip->clips() || !row) return;
  std::vector<engine::ui::Widget*> widgets;
  row->GetComponentsInChildren(widgets);
  bool any = false;
  engine::ui::Rect r{};
  for (auto* w : widgets) {
    if (dynamic_cast<engine::ui::Label*>(w)) continue;  // a long text may spill; the row's shapes count
    r = any ? r.Union(w->worldRect()) : w->worldRect();
    any = true;
  }
  if (!any) return;
  const engine::ui::Rect window = clip->clipRect();
  float dy = 0;
  if (r.yMax > window.yMax) dy = window.yMax - r.yMax;
  else if (r.yMin < window.yMin) dy = window.yMin - r.yMin;
  if (dy != 0) view->MoveRelative({0, dy});
  view->RestrictWithinBounds(true);
}

}  // namespace competitions::widgets
