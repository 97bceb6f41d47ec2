// One letter of the wheel. Pointer handling: a press starts a word, dragging over other letters
// adds them (or, going back over the letter before the last, takes the last one off again),
// moving the finger moves the line's free end, and the release hands the word to judging.
// The release reaches the button the press began on, wherever the finger is.
#pragma once
#include "engine/core/Component.h"
#include "engine/ui/PointerHandler.h"
#include "puzzle/Harf.h"

namespace engine::ui {
class Animator;
class Collider;
class Label;
class Texture;
class TweenScale;
}  // namespace engine::ui

namespace puzzle {

class WordPuzzleManager;

class WordButton : public engine::Component, public engine::ui::PointerHandler {
 public:
  Harf harf = Harf::None;
  engine::ui::Label* text = nullptr;
  bool isTouched = false;
  engine::ui::Texture* image = nullptr;
  engine::ui::TweenScale* clickScale = nullptr;
  engine::ui::Collider* collider = nullptr;
  WordPuzzleManager* wordPuzzleManager = nullptr;
  engine::ui::Animator* birdAnimation = nullptr;

  // Gives the button its letter and shows it.
  void SetHarf(Harf h);
  // Shows the touched or untouched face.
  void SetTouched(bool touched, const char* faceOn, const char* faceOff);
  void WordButtonAnimation(bool enable);

  void OnPress(bool isPressed) override;
  void OnDragOver(engine::GameObject* dragged) override;
  void OnDrag(engine::Vec2 delta) override;
};

}  // namespace puzzle
