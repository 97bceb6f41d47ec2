/*
 * Copies an item and its index into a receipt line and draws them; Remove later hands that copy,
 * the index and this line's game object to CosmeticManager, which takes the item off.
 */
#include "economy/UIBillItem.h"

#include "economy/CosmeticManager.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace economy {

void UIBillItem::Initial(const Cosmetic::Item& item, int index) {
  cosmetic = item;
  cosmeticIndex = index;
  if (price) price->setText(std::to_string(item.price));
  if (icon) {
    icon->setSpriteName(item.iconName);
    icon->setColor(item.iconColor);
  }
  if (iconShadow) iconShadow->setSpriteName(item.iconName);
}

void UIBillItem::Remove() {
  if (CosmeticManager::instance) CosmeticManager::instance->RemoveFromReceipt(cosmetic, cosmeticIndex, &gameObject());
}

}  // namespace economy
