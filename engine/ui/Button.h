// A pressable control. Its object needs a Collider to be hit. A click runs onClick's handlers
// in the order they were added (Set replaces them all, Clear empties the list); while they run
// Button::current() is this button.
//
// Look: the button tints its target widget (its own widget unless set): the normal colour as it
// is, the other states' colours multiplied onto it (a green button darkens on press, it does
// not turn grey), and swaps the sprite name of a Sprite target when names are given. setIsEnabled turns
// the collider on or off and shows the normal or the disabled look at once.
//
// Feel: while held, the button's object sinks to pressScale of its size (in pressDuration, real
// time) and is back at its size on release, before the release is hit-tested, so a release near
// the edge still clicks. A scale someone else sets meanwhile (a tween) wins. New buttons take
// defaultPressScale (1: none), which a game sets once for all its buttons.
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/EventList.h"
#include "engine/ui/PointerHandler.h"

namespace engine::ui {

class Widget;

class Button : public Component, public PointerHandler {
 public:
  enum class State { Normal, Hover, Pressed, Disabled };

  Actions onClick;

  Widget* tweenTarget = nullptr;
  // Colours per state; the normal colour is taken from the target when first used unless set.
  // The hover, pressed and disabled colours are factors on the normal colour.
  Color defaultColor = Color::White();
  bool defaultColorSet = false;
  Color hoverColor{0.88f, 0.88f, 0.88f, 1};
  Color pressedColor{0.72f, 0.72f, 0.72f, 1};
  Color disabledColor{0.5f, 0.5f, 0.5f, 1};
  float duration = 0.2f;  // seconds of the colour blend between states (real time)
  // Sprite names per state; empty keeps the target's name.
  std::string normalSprite, hoverSprite, pressedSprite, disabledSprite;
  static inline float defaultPressScale = 1;
  float pressScale = defaultPressScale;
  float pressDuration = 0.08f;

  State state() const { return state_; }
  // Shows a state's look, at once or by the colour blend.
  void SetState(State s, bool immediate);
  // Tappable (collider enabled and the look not disabled).
  bool isEnabled() const;
  void setIsEnabled(bool enabled);
  void setDefaultColor(Color c) { defaultColor = c; defaultColorSet = true; }

  // The button whose onClick is running, else nullptr.
  static Button* current();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void OnHover(bool isOver) override;
  void OnPress(bool isPressed) override;
  void OnClick() override;

 private:
  Widget* target();
  Color ColorFor(State s) const;
  State state_ = State::Normal;
  Color from_{}, to_{};
  float blend_ = 1;
  bool hovered_ = false;
  void Sink(bool down);
  bool sunk_ = false;
  float sink_ = 0;     // 0 at rest, 1 fully sunk
  Vec2 restScale_{1, 1};
  Vec2 shownScale_{1, 1};  // the scale this button set last
};

}  // namespace engine::ui
