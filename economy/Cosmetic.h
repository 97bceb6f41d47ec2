// One wardrobe piece of the catalogue, and the component that carries one (a shop pack can show
// it on a reward card). An item's index in the catalogue is its identity everywhere, the
// stored cosmetics text included.
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Template.h"

namespace engine {
class GameObject;
}

namespace economy {

class Cosmetic : public engine::Component {
 public:
  struct Item {
    std::string cosmeticName;  // unique
    std::string classType;     // the character it is made for
    std::string type;          // the slot ("hat", ...), one wardrobe tab per slot
    int price = 0;             // coins
    int discount = 0;
    std::string description;
    bool isActive = false;     // owned
    bool locked = false;
    bool isEquipped = false;   // worn
    std::string iconName;      // sprite of its icon
    engine::Color iconColor = engine::Color::White();  // the icon's tint
    engine::GameObject* obj = nullptr;    // the piece put on the player's model
    engine::GameObject* uiObj = nullptr;  // a light copy for other players' avatars
    bool selected = false;     // chosen in the wardrobe right now; never stored
    engine::ui::Template piece;  // makes a copy of the piece for a model (obj may be absent)
  };
  Item item;
};

}  // namespace economy
