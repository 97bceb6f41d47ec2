/*
 * Fills an emoji tile from its data and forwards clicks to the manager; a purchase proceeds only
 * when the magic price can be paid, and otherwise the magic shop opens.
 */
#include "online/UIEmoji.h"

#include "core/GameManager.h"
#include "engine/ui/Label.h"
#include "shell/UIManager.h"

namespace online {

void UIEmoji::Initializ(int i, const Emoji& e) {
  index = i;
  emoji = e;
  if (costLbl) costLbl->setText(std::to_string(e.price));
  if (buyBtn) buyBtn->SetActive(!e.isActive);
}

void UIEmoji::Buy() {
  if (!manager) return;
  if (core::GameManager::CanPayMagicPrice(emoji.price, false, 0)) manager->Buy(index);
  else if (shell::UIManager::instance) shell::UIManager::instance->GoToMagicShop();
}

void UIEmoji::Select(int i) {
  if (manager) manager->ShowEmoji(true, i);
}

}  // namespace online
