// One wardrobe tile: an item's price, whether it is owned, worn and chosen; the tile is the
// player's way to choose the item.
#pragma once
#include <string>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Label;
class Sprite;
}

namespace economy {

class UICosmetic : public engine::Component {
 public:
  engine::ui::Label* priceLbl = nullptr;
  engine::GameObject* buyObj = nullptr;
  engine::ui::Label* selectLbl = nullptr;
  engine::GameObject* equippedObj = nullptr;
  engine::ui::Sprite* icon = nullptr;
  engine::GameObject* selectObj = nullptr;
  std::string ActivText = "خريداري شده";
  int cosmeticIndex = -1;

  void Initial(int index);
  void Select();
};

}  // namespace economy
