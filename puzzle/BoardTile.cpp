#include "puzzle/BoardTile.h"

#include "engine/ui/Label.h"
#include "engine/ui/TweenScale.h"

namespace puzzle {

bool BoardTile::isLit() const { return activeImage && activeImage->activeSelf() && !activeImage->destroyPending(); }

void BoardTile::ShowLit() {
  if (!activeImage) return;
  if (activeImage->parent() != &gameObject()) activeImage->SetParent(&gameObject(), false);
  activeImage->setLocalPosition({0, 0});
  activeImage->SetActive(true);
}

void BoardTile::PlayWordSound() {
  // The level controller plays the placed-word clip through the game's sound host.
}

void BoardTile::ShowScoreOnline() {
  if (onlineScoreLbl) onlineScoreLbl->setEnabled(true);
}

void BoardTile::EndShow() {
  if (onlineScoreLbl) onlineScoreLbl->setEnabled(false);
}

void BoardTile::KillMySelf() { engine::GameObject::Destroy(&gameObject()); }

}  // namespace puzzle
