// Turns an object by dragging, with an optional glide after the release and an optional
// steady turn. This engine turns objects about the screen's normal only, so every turn here
// is an angle added to the object's rotation.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/PointerHandler.h"

namespace shell {

class SpinWithMouse : public engine::Component, public engine::ui::PointerHandler {
 public:
  engine::GameObject* target = nullptr;
  float speed = 1;
  bool allowDrag = false;
  bool autoRotate = false;
  float autoRotateSpeed = 0;  // degrees per frame
  float deltaX = 0;           // the last horizontal drag
  bool toZero = false;        // gliding

  void AllowDrag(bool allow) { allowDrag = allow; }
  void Acitvate(bool allow, bool autoTurn) {
    allowDrag = allow;
    autoRotate = autoTurn;
  }
  // No rotation, locally / in the world.
  void Reset();
  void ResetAutoRotate();

  void Start() override;
  void Update() override;
  void OnDrag(engine::Vec2 delta) override;
  void OnPress(bool pressed) override;

 private:
  engine::GameObject* Turned() { return target ? target : &gameObject(); }
};

}  // namespace shell
