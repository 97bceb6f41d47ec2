// One receipt line: an item on the shopping list with its price; its button takes the item off.
#pragma once
#include "economy/Cosmetic.h"
#include "engine/core/Component.h"

namespace engine::ui {
class Label;
class Sprite;
}

namespace economy {

class UIBillItem : public engine::Component {
 public:
  engine::ui::Label* price = nullptr;
  engine::ui::Sprite* icon = nullptr;
  engine::ui::Sprite* iconShadow = nullptr;
  int cosmeticIndex = -1;
  Cosmetic::Item cosmetic;

  void Initial(const Cosmetic::Item& item, int index);
  void Remove();
};

}  // namespace economy
