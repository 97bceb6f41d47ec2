/*
 * Draws one tile from the CosmeticManager item at its index and lets a tap toggle the choice.
 * Initial stores the index that Select works on, so it has to run first. The item's flags live in
 * the manager's list, not in the tile.
 */
#include "economy/UICosmetic.h"

#include "core/AudioManager.h"
#include "core/GameManager.h"
#include "economy/CosmeticManager.h"
#include "engine/core/GameObject.h"
#include "engine/text/Shaper.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace economy {

namespace {
void Show(engine::GameObject* o, bool on) {
  if (o) o->SetActive(on);
}
}  // namespace

void UICosmetic::Initial(int index) {
  auto* cm = CosmeticManager::instance;
  if (!cm || !cm->ValidIndex(index)) return;
  cosmeticIndex = index;
  const Cosmetic::Item& item = cm->cosmetics[static_cast<size_t>(index)];
  Show(buyObj, !item.isActive);
  if (priceLbl) priceLbl->setText(std::to_string(item.price));
  if (selectLbl) {
    // The label and the worn mark exclude each other: an item both equipped and selected hides the
    // label and shows equippedObj.
    selectLbl->gameObject().SetActive(!(item.isEquipped && item.selected));
    selectLbl->setText(item.isActive ? engine::text::Shape(ActivText) : std::string());
  }
  Show(equippedObj, item.isEquipped && item.selected);
  Show(selectObj, item.selected);
  if (icon) {
    icon->setSpriteName(item.iconName);
    icon->setColor(item.iconColor);
  }
}

void UICosmetic::Select() {
  auto* cm = CosmeticManager::instance;
  if (!cm || !cm->ValidIndex(cosmeticIndex)) return;
  if (auto* gm = core::GameManager::instance)
    if (gm->audioManager) gm->audioManager->PlayNormalSoundeffects(gm->audioManager->buttonClicked);
  // A reference into the manager's list, so the toggle below is already visible there when
  // SelectCosmetic runs.
  Cosmetic::Item& item = cm->cosmetics[static_cast<size_t>(cosmeticIndex)];
  item.selected = !item.selected;
  // Only an owned item can switch to the worn mark; one not yet bought changes just its chosen
  // mark.
  if (item.isActive) {
    Show(equippedObj, item.selected);
    if (selectLbl) selectLbl->gameObject().SetActive(!item.selected);
  }
  Show(selectObj, item.selected);
  int index = cosmeticIndex;
  cm->SelectCosmetic(index);
  cm->SetShoppingList(item.selected, index);
  if (item.selected) cm->DeselectCosmetics(index);
}

}  // namespace economy
