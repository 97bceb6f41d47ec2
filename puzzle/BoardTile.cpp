/*
 * Switches the parts of one board cell on and off, reading the lit state from the lit image's own
 * object rather than a separate flag. ShowScoreOnline starts the label's pop, and the tween's
 * finish calls EndShow to hide it.
 */
#include "puzzle/BoardTile.h"

#include "engine/ui/Label.h"
#include "engine/ui/TweenScale.h"
#include "engine/ui/Widget.h"

namespace puzzle {

bool BoardTile::isLit() const { return activeImage && activeImage->activeSelf() && !activeImage->destroyPending(); }

void BoardTile::ShowLit() {
  if (!activeImage) return;
  if (activeImage->parent() != &gameObject()) activeImage->SetParent(&gameObject(), false);
  activeImage->setLocalPosition({0, 0});
  activeImage->SetActive(true);
  HideArrows();
}

void BoardTile::ShowArrows(bool drawn) {
  // Only alpha changes here, so a mark HideArrows made inactive stays hidden even when `drawn` is
  // true.
  for (engine::GameObject* mark : {downImage, leftImage})
    if (mark)
      if (auto* w = mark->GetComponent<engine::ui::Widget>()) w->setAlpha(drawn ? 1.0f : 0.0f);
}

void BoardTile::HideArrows() {
  for (engine::GameObject* mark : {downImage, leftImage})
    if (mark) mark->SetActive(false);
}

void BoardTile::PlayWordSound() {
  // The level controller plays the placed-word clip through the game's sound host.
}

void BoardTile::ShowScoreOnline() {
  if (onlineScoreLbl) onlineScoreLbl->setEnabled(true);
  if (onlineScoreTween) {
    onlineScoreTween->ResetToBeginning();
    onlineScoreTween->PlayForward();
  }
}

void BoardTile::EndShow() {
  if (onlineScoreLbl) onlineScoreLbl->setEnabled(false);
}

void BoardTile::KillMySelf() { engine::GameObject::Destroy(&gameObject()); }

}  // namespace puzzle
