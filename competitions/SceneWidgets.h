// Small builders of the competitions' scene widgets (objects, sprites, labels, buttons).
#pragma once
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/text/Shaper.h"
#include "engine/ui/Button.h"
#include "engine/ui/Collider.h"
#include "engine/ui/Label.h"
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

}  // namespace competitions::widgets
