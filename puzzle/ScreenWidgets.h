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

// The position is set after the node is created under its parent, so `at` is read in the parent's
// space.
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
  // No size is given for a label, so its box has to follow the text.
  l->setOverflow(ui::Label::Overflow::ResizeFreely);
  return l;
}

inline GameObject* MakeButton(GameObject* parent, const char* name, const char* sprite, Vec2 size, Vec2 at, int depth,
                       std::function<void()> onClick, const std::string& caption = "") {
  // The button is built on the sprite's own node, so the picture, the collider and the click
  // handler share one object, which is what the caller gets back.
  ui::Sprite* s = MakeSprite(parent, name, sprite, size, at, depth);
  GameObject* o = &s->gameObject();
  o->AddComponent<ui::Collider>();
  auto* b = o->AddComponent<ui::Button>();
  b->onClick.Add(std::move(onClick));
  // The caption is a child one depth above the picture, so it moves with the button and draws over
  // it. An empty caption creates no label.
  if (!caption.empty()) MakeLabel(o, "Caption", caption, 34, {}, depth + 1, Color::Black());
  return o;
}

// A small bird figure: round body, two eyes, a beak.
inline ui::Sprite* MakeBirdFigure(GameObject* parent, float size, Color body, int depth) {
  ui::Sprite* s = MakeSprite(parent, "Bird", "bird", {size, size}, {0, 6}, depth, body);
  // The side is -1 for the left eye and 1 for the right. At size 100 the eyes sit at x -18 and 18,
  // y 14, and are 25 wide.
  for (float side : {-1.0f, 1.0f}) {
    GameObject* eye = &MakeSprite(&s->gameObject(), "Eye", "bird_eye", {size * 0.25f, size * 0.25f},
                                  {size * 0.18f * side, size * 0.14f}, depth + 1)->gameObject();
    // The pupil shifts against the side, 2 units towards the beak, so the bird looks inward. This
    // shift stays fixed while the sizes scale with the figure.
    MakeSprite(eye, "Pupil", "bird_pupil", {size * 0.1f, size * 0.1f}, {-2 * side, -1}, depth + 2,
               Color{0.1f, 0.1f, 0.12f, 1});
  }
  MakeSprite(&s->gameObject(), "Beak", "bird_beak", {size * 0.25f, size * 0.15f}, {0, -size * 0.12f}, depth + 1,
             Color{0.96f, 0.6f, 0.15f, 1});
  return s;
}

}  // namespace puzzle::screen
