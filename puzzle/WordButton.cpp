/*
 * Turns pointer events on one letter into calls on WordPuzzleManager, which receives the button
 * itself on a press or drag-over. The button keeps only its letter and touched flag, and without a
 * manager its pointer events do nothing.
 */
#include "puzzle/WordButton.h"

#include "engine/ui/Label.h"
#include "engine/ui/Texture.h"
#include "engine/ui/TweenScale.h"
#include "engine/ui/UI.h"
#include "puzzle/LineDrawer.h"
#include "puzzle/WordPuzzleManager.h"

namespace puzzle {

void WordButton::SetHarf(Harf h) {
  harf = h;
  if (text) text->setText(h == Harf::None ? std::string() : HarfName(h));
}

void WordButton::SetTouched(bool touched, const char* faceOn, const char* faceOff) {
  isTouched = touched;
  if (image) image->setTextureName(touched ? faceOn : faceOff);
}

void WordButton::WordButtonAnimation(bool enable) {
  // Passing false starts nothing and also leaves a running animation alone.
  if (!enable || !clickScale) return;
  clickScale->ResetToBeginning();
  clickScale->PlayForward();
}

void WordButton::OnPress(bool isPressed) {
  if (!wordPuzzleManager) return;
  if (isPressed) wordPuzzleManager->OnLetterPressed(this);
  else wordPuzzleManager->OnLetterReleased();
}

void WordButton::OnDragOver(engine::GameObject*) {
  if (wordPuzzleManager) wordPuzzleManager->OnLetterDraggedOver(this);
}

void WordButton::OnDrag(engine::Vec2) {
  // Uses the pointer's current position, converted from screen to world, rather than adding up
  // drag deltas.
  if (wordPuzzleManager && wordPuzzleManager->lineDrawer)
    wordPuzzleManager->lineDrawer->UpdateLastPosition(engine::ui::UI::ScreenToWorld(engine::ui::UI::currentEvent().position));
}

}  // namespace puzzle
