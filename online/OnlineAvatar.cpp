/*
 * Copies the sprites and transforms of the game's characters into hidden views and shows one of
 * them, dressed from a cosmetics text. Build runs once, on the first call of Dress, view or
 * characterCount. The views keep the order of the character manager's list, so an index means the
 * same character in both.
 */
#include "online/OnlineAvatar.h"

#include <algorithm>
#include <climits>
#include <functional>

#include "economy/Character.h"
#include "economy/CharacterManager.h"
#include "economy/CosmeticManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Sprite.h"
#include "online/UI_OnlineGame.h"

namespace online {

using engine::GameObject;

namespace {

// Writes `type` only on a match; otherwise the caller's string is left as it was.
bool IsSlotRoot(const economy::Character& model, const GameObject* o, std::string& type) {
  for (const auto& s : model.cosmeticParts)
    if (s.root == o) {
      type = s.type;
      return true;
    }
  return false;
}

// Smallest sprite depth in the tree, or INT_MAX when it has no sprite. A slot root's own sprite
// counts, its children do not: body sprites at 12 and 9 with a hat at 3 under a slot give 9.
int LowestDepth(const GameObject* o, const economy::Character& model) {
  int lowest = INT_MAX;
  if (auto* s = o->GetComponent<engine::ui::Sprite>()) lowest = s->depth();
  std::string type;
  if (IsSlotRoot(model, o, type)) return lowest;  // what hangs there is worn, not the model
  for (int i = 0; i < o->childCount(); ++i) lowest = std::min(lowest, LowestDepth(o->child(i), model));
  return lowest;
}

// The drawing of `from` under `to`: transforms and sprites, the slots empty (the pieces worn on
// the model are the local player's, not this copy's).
void CopyDrawing(const GameObject* from, GameObject* to, const economy::Character& model, int depthShift,
                 economy::Character& copy) {
  if (auto* s = from->GetComponent<engine::ui::Sprite>()) {
    auto* c = to->AddComponent<engine::ui::Sprite>(s->spriteName(), s->size());
    c->setColor(s->color());
    // One shift for the whole copy keeps the layers in order: with depth 5 and a lowest depth of 9
    // the shift is -4, so 9 becomes 5 and 12 becomes 8.
    c->setDepth(s->depth() + depthShift);
    c->setPivot(s->pivot());
    c->setType(s->type());
    c->setFillDirection(s->fillDirection());
    c->setFillAmount(s->fillAmount());
    c->setFillInvert(s->fillInvert());
  }
  std::string type;
  if (IsSlotRoot(model, from, type)) {
    // The copy's slot points at its own node, and the return keeps the children of the model's
    // slot out of the copy.
    copy.cosmeticParts.push_back({type, to});
    return;
  }
  for (int i = 0; i < from->childCount(); ++i) {
    const GameObject* child = from->child(i);
    GameObject* c = GameObject::Create(child->name(), to);
    c->setLocalPosition(child->localPosition());
    c->setLocalScale(child->localScale());
    c->setLocalRotation(child->localRotation());
    c->SetActive(child->activeSelf());
    CopyDrawing(child, c, model, depthShift, copy);
  }
}

}  // namespace

void OnlineAvatar::Build() {
  // Set before the manager is looked up, so without one the warning comes once and the list stays
  // empty.
  built_ = true;
  auto* characters = economy::CharacterManager::instance;
  if (!characters) {
    engine::Log::Warning("OnlineAvatar: the game has no characters to show");
    return;
  }
  // A null model still gets an empty view; skipping it would shift the index of the characters
  // after it.
  for (economy::Character* model : characters->characters) {
    GameObject* o = GameObject::Create("Avatar_" + (model ? model->characterName : std::string("?")), &gameObject());
    o->setLocalScale({scale, scale});
    auto* copy = o->AddComponent<economy::Character>();
    copy->character = o;
    if (model && model->character) {
      copy->characterName = model->characterName;
      int lowest = LowestDepth(model->character, *model);
      CopyDrawing(model->character, o, *model, lowest == INT_MAX ? 0 : depth - lowest, *copy);
    }
    o->SetActive(false);
    views_.push_back(copy);
  }
}

int OnlineAvatar::characterCount() {
  if (!built_) Build();
  return static_cast<int>(views_.size());
}

economy::Character* OnlineAvatar::view(int index) {
  if (!built_) Build();
  return index >= 0 && index < static_cast<int>(views_.size()) ? views_[static_cast<size_t>(index)] : nullptr;
}

int OnlineAvatar::Dress(const std::string& cosmetic, std::string& error) {
  if (!built_) Build();
  int n = UI_OnlineGame::SelectedCharacter(cosmetic, static_cast<int>(views_.size()), error);
  // Hidden before the result is checked, so a refused selection leaves no earlier character on
  // show.
  for (auto* v : views_) v->gameObject().SetActive(false);
  shown_ = n;
  if (n < 0) return -1;
  economy::Character* v = views_[static_cast<size_t>(n)];
  // Pieces from an earlier Dress are hidden first, or they would show together with the new ones.
  for (auto& p : v->ownedParts)
    if (p.cosmeticObj) p.cosmeticObj->SetActive(false);
  if (auto* cm = economy::CosmeticManager::instance) {
    const int catalogue = static_cast<int>(cm->cosmetics.size());
    int foreign = 0;
    for (int index : economy::CosmeticManager::WornOfSelected(cosmetic, catalogue)) {
      const auto& item = cm->cosmetics[static_cast<size_t>(index)];
      if (item.classType != v->characterName) {
        ++foreign;
        continue;
      }
      v->EquippedCosmetic(item);
    }
    if (foreign > 0)
      engine::Log::Info("OnlineAvatar: " + std::to_string(foreign) + " piece(s) not made for " + v->characterName + " left off");
  }
  v->gameObject().SetActive(true);
  return n;
}

}  // namespace online
