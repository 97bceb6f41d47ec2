// Drags the content of a clipping panel. Sits on the panel's object: a drag moves the panel
// and moves its clip offset back by as much, so the content slides under a fixed window.
// Drags come from DragScrollView components on the content (or from Press/Drag called
// directly). With restrictWithinPanel the content springs back inside the window after a
// release. onDragFinished runs once after each release that followed a drag.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/EventList.h"
#include "engine/ui/Rect.h"

namespace engine::ui {

class Panel;

class ScrollView : public Component {
 public:
  enum class Movement { Horizontal, Vertical, Unrestricted };

  Movement movement = Movement::Vertical;
  bool restrictWithinPanel = true;
  float momentumAmount = 35;  // how far content glides after a flick; 0: stops where released
  float springStrength = 8;   // how fast content returns inside the window (per second)

  Actions onDragStarted;
  Actions onDragFinished;
  Actions onStoppedMoving;

  Panel* panel() const;
  bool isDragging() const { return dragging_; }
  bool isMoving() const;

  // Pointer input (DragScrollView forwards it).
  void Press(bool pressed);
  void Drag(Vec2 delta);

  // Moves the content by a world delta (panel and clip offset together).
  void MoveRelative(Vec2 delta);
  // Content bounds in the panel's local space (union of the widgets below the panel).
  Rect contentBounds() const;
  // How far the content lies outside the window (zero when inside).
  Vec2 ConstrainOffset() const;
  // Puts the content back inside the window; instant or by the spring.
  void RestrictWithinBounds(bool instant);
  // Back to where the panel was when the scroll view started.
  void ResetPosition();

  void Start() override;
  void LateUpdate() override;

 private:
  bool dragging_ = false;
  bool pressed_ = false;
  bool dragged_ = false;
  Vec2 momentum_{};
  bool springing_ = false;
  Vec2 startPosition_{};
  Vec2 startClip_{};
  bool started_ = false;
};

}  // namespace engine::ui
