/*
 * Keeps a chain of segment objects whose last list element is the one still following the finger.
 * Adding a point pins the previous segment's end there and starts a new segment; lineRenderer
 * tracks the list's back and is null when the list is empty.
 */
#include "puzzle/LineDrawer.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Sprite.h"
#include "puzzle/Line.h"

namespace puzzle {

void LineDrawer::AddPosition(engine::Vec2 addedPos) {
  engine::GameObject* o = engine::GameObject::Create("Line", &gameObject());
  auto* sprite = o->AddComponent<engine::ui::Sprite>("wheel_line", engine::Vec2{0, 14});
  sprite->setColor(lineColor);
  sprite->setDepth(5);
  Line* line = o->AddComponent<Line>();
  line->lineRenderer = sprite;
  line->SetPosition(0, addedPos);
  // Both ends start on the point, so the segment has no length until UpdateLastPosition moves its
  // end.
  line->SetPosition(1, addedPos);
  if (!lines.empty()) lines.back()->SetPosition(1, addedPos);
  lines.push_back(line);
  lineRenderer = line;
}

void LineDrawer::UpdateLastPosition(engine::Vec2 lastPos) {
  if (!lines.empty()) lines.back()->SetPosition(1, lastPos);
}

void LineDrawer::RemovePosition() {
  if (lines.empty()) return;
  engine::GameObject::Destroy(&lines.back()->gameObject());
  lines.pop_back();
  lineRenderer = lines.empty() ? nullptr : lines.back();
}

void LineDrawer::ClearLine() {
  for (Line* l : lines) engine::GameObject::Destroy(&l->gameObject());
  lines.clear();
  lineRenderer = nullptr;
}

}  // namespace puzzle
