// Small builders for the economy's screens (objects, sprites, labels, buttons), and the way
// the economy takes over a popup card the shell made for one of its kinds.
#pragma once
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "shell/PopupType.h"

namespace engine::ui {
class Button;
class Label;
class Sprite;
}  // namespace engine::ui
namespace shell {
class PopupManager;
}

namespace economy::widgets {

// Dark brown: text on the cream cards.
inline constexpr engine::Color kCardText{0.3f, 0.15f, 0.05f, 1};

engine::GameObject* Node(engine::GameObject* parent, const std::string& name, engine::Vec2 at = {});
engine::ui::Sprite* AddSprite(engine::GameObject* o, const std::string& sprite, engine::Vec2 size,
                              engine::Color color = engine::Color::White(), int depth = 0);
// A label of display text (callers shape Persian first).
engine::ui::Label* AddLabel(engine::GameObject* parent, const std::string& name, const std::string& text, int fontSize,
                            engine::Vec2 at, int depth = 2, engine::Color color = engine::Color::White());
// A sprite with a hit area and a button, its caption (shaped here) on top.
engine::ui::Button* MakeButton(engine::GameObject* parent, const std::string& name, const std::string& sprite,
                               engine::Vec2 size, engine::Vec2 at, const std::string& logicalCaption, int depth,
                               engine::Color color, std::function<void()> onClick);

// The card of the shell's popup of `kind` (the object the stack shows is its parent), with its
// close button's action replaced by `onClose` when given. Null when the scene has no such row.
engine::GameObject* PopupCard(shell::PopupManager* stack, shell::PopupType kind, std::function<void()> onClose = {});

}  // namespace economy::widgets
