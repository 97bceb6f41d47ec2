/*
 * Dresses one model from the catalogue flags. EquippedCosmeticParts hides the pieces, then passes
 * each worn item of this character to EquippedCosmetic, which shows an owned copy or creates one.
 */
#include "economy/Character.h"

#include "engine/core/GameObject.h"

namespace economy {

void Character::ResetCharacterCosmetic() {
  for (auto& p : ownedParts)
    if (p.cosmeticObj) p.cosmeticObj->SetActive(false);
  // Also empties the shopping list, so redressing a character drops what was being tried on.
  if (CosmeticManager::instance) CosmeticManager::instance->shopingList.clear();
}

void Character::EquippedCosmeticParts() {
  ResetCharacterCosmetic();
  auto* cm = CosmeticManager::instance;
  if (!cm) return;
  for (auto& item : cm->cosmetics) {
    // Cleared for items of other characters too; afterwards selected marks just what this model
    // wears.
    item.selected = false;
    if (item.classType == characterName && item.isEquipped) {
      item.selected = true;
      EquippedCosmetic(item);
    }
  }
}

void Character::EquippedCosmetic(const Cosmetic::Item& item) {
  CharacterCosmeticParts* found = nullptr;
  for (auto& p : ownedParts)
    if (p.cosmeticName == item.cosmeticName) found = &p;
  // One piece per slot: others of the type are hidden, even when no new piece can be made below.
  for (auto& p : ownedParts)
    if (&p != found && p.type == item.type && p.cosmeticObj) p.cosmeticObj->SetActive(false);
  if (found) {
    if (found->cosmeticObj) found->cosmeticObj->SetActive(true);
    return;
  }
  const CosmeticParts* slot = nullptr;
  for (const auto& s : cosmeticParts)
    if (s.type == item.type) {
      slot = &s;
      break;
    }
  if (!slot || !slot->root || !item.piece.valid()) return;  // the model has no place for it
  engine::GameObject* copy = item.piece.Instantiate(slot->root);
  copy->setLocalPosition({});
  copy->setLocalRotation(0);
  copy->setLocalScale({1, 1});
  copy->SetActive(true);
  // The index is -1 because an Item does not carry its catalogue index; pieces are matched by name
  // here.
  ownedParts.push_back({-1, item.type, item.classType, item.cosmeticName, copy});
}

void Character::SetCosmetic(const Cosmetic::Item& item, bool set) {
  if (set) {
    EquippedCosmetic(item);
    return;
  }
  for (auto& p : ownedParts)
    if (p.cosmeticName == item.cosmeticName && p.cosmeticObj) p.cosmeticObj->SetActive(false);
}

const CharacterCosmeticParts* Character::Piece(const std::string& cosmeticName) const {
  for (const auto& p : ownedParts)
    if (p.cosmeticName == cosmeticName) return &p;
  return nullptr;
}

}  // namespace economy
