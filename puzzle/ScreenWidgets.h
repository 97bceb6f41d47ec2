// Small builders of the game screen's widgets (a node, a sprite, a label, a button), shared
// by the screen's builders.
#pragma once
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Collider.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace puzzle::screen {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
namespace ui = engine::ui;

inline GameObject* Node(GameObject* parent, const char* name, Vec2 at = {}) {
  GameObject* o = GameObject::Create(name, parent);
  o->setLocalPosition(at);
  return o;
}

inline ui::Sprite* MakeSprite(GameObject* parent, const char* name, const char* sprite, Vec2 size, Vec2 at, int depth,
                       Color color = Color::White()) {
  GameObject* o = Node(parent, name, at);
  auto* s = o->AddComponent<ui::Sprite>(sprite, size);
  s->setDepth(depth);
  s->setColor(color);
  return s;
}

inline ui::Label* MakeLabel(GameObject* parent, const char* name, const std::string& text, int fontSize, Vec2 at, int depth,
                     Color color = Color::White()) {
  GameObject* o = Node(parent, name, at);
  auto* l = o->AddComponent<ui::Label>(text, fontSize);
  l->setDepth(depth);
  l->setColor(color);
  l->setOverflow(ui::Label::Overflow::ResizeFreely);
  return l;
}

inline GameObject* MakeButton(GameObject* parent, const char* name, const char* sprite, Vec2 size, Vec2 at, int depth,
                       std::function<void()> onClick, const std::string& caption = "") {
  ui::Sprite* s = MakeSprite(parent, name, sprite, size, at, depth);
  GameObject* o = &s->gameObject();
  o->AddComponent<ui::Collider>();
  auto* b = o->AddComponent<ui::Button>();
  b->onClick.Add(std::move(onClick));
  if (!caption.empty()) MakeLabel(o, "Caption", caption, 34, {}, depth + 1, Color::Black());
  return o;
}

}  // namespace puzzle::screen
