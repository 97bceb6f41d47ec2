// One character model: it wears the worn items made for it, creating each piece the first time
// and only showing or hiding it afterwards.
#pragma once
#include <string>
#include <vector>

#include "economy/Cosmetic.h"
#include "economy/CosmeticManager.h"
#include "engine/core/Component.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Animator;
class Widget;
}
namespace engine::audio {
class AudioSource;
}

namespace economy {

struct CosmeticParts {
  std::string type;                 // the slot
  engine::GameObject* root = nullptr;  // where pieces of that slot attach
};

class Character : public engine::Component {
 public:
  std::string characterName;
  engine::GameObject* character = nullptr;
  engine::audio::AudioSource* audioSource = nullptr;
  engine::ui::Animator* animator = nullptr;
  engine::ui::Widget* uIWidget = nullptr;
  std::vector<CosmeticParts> cosmeticParts;
  std::vector<CharacterCosmeticParts> ownedParts;

  void EquippedCosmeticParts();
  void SetCosmetic(const Cosmetic::Item& item, bool set);
  void ResetCharacterCosmetic();
  void EquippedCosmetic(const Cosmetic::Item& item);
  // The piece of that name on the model and whether it shows (tests, screenshots).
  const CharacterCosmeticParts* Piece(const std::string& cosmeticName) const;
};

}  // namespace economy
