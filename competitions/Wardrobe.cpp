/*
 * Connects the economy's cosmetics and characters to the competition screens. MakeAvatars copies
 * each character's look into a hidden avatar with empty slots, and InstallAvatarCatalogue supplies
 * the lookup that later fills those slots. GrantCosmetic and ShowCosmeticIcon serve rewards. Index
 * lookups are checked against the cosmetic manager, so a bad index or an absent manager yields
 * null or false.
 */
#include "competitions/Wardrobe.h"

#include <memory>

#include "competitions/UILeaderBoardItem.h"
#include "core/GameManager.h"
#include "economy/Character.h"
#include "economy/CharacterManager.h"
#include "economy/CosmeticManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Sprite.h"

namespace competitions::wardrobe {

namespace {

const economy::Cosmetic::Item* Item(int index) {
  auto* cm = economy::CosmeticManager::instance;
  return cm && cm->ValidIndex(index) ? &cm->cosmetics[static_cast<size_t>(index)] : nullptr;
}

// Every widget below `o` drawn `by` layers higher.
void Lift(engine::GameObject* o, int by) {
  std::vector<engine::ui::Widget*> widgets;
  o->GetComponentsInChildren(widgets, true);
  // Adds to each depth instead of setting it, which keeps the piece's own layering: lifted by 20,
  // depths 1 and 3 become 21 and 23.
  for (auto* w : widgets) w->setDepth(w->depth() + by);
}

// The drawn look of a character's model: its sprites, the slots' contents left out.
void CopyLook(const engine::GameObject& from, engine::GameObject* to, int depth) {
  for (auto* s : from.GetComponents<engine::ui::Sprite>()) {
    auto* copy = to->AddComponent<engine::ui::Sprite>(s->spriteName(), s->size());
    copy->setColor(s->color());
    copy->setPivot(s->pivot());
    // The same offset is passed down unchanged through the recursion, so sprites at every level
    // are lifted once.
    copy->setDepth(depth + s->depth());
  }
  from.ForEachChild([&](engine::GameObject* c) {
    // A prefix test; a skipped child takes its whole subtree with it. MakeAvatars creates the
    // slots anew.
    if (c->name().rfind("Slot_", 0) == 0 || !c->activeSelf()) return;
    engine::GameObject* o = engine::GameObject::Create(c->name(), to);
    o->setLocalPosition(c->localPosition());
    o->setLocalScale(c->localScale());
    o->setLocalRotation(c->localRotation());
    CopyLook(*c, o, depth);
  });
}

}  // namespace

bool GrantCosmetic(int index) {
  auto* cm = economy::CosmeticManager::instance;
  if (!cm || !cm->ValidIndex(index)) {
    engine::Log::Error("Reward: cosmetic " + std::to_string(index) + " is not in the catalogue; nothing granted");
    return false;
  }
  // A reference, so the flags below change the catalogue entry itself and are in place before
  // Save.
  economy::Cosmetic::Item& item = cm->cosmetics[static_cast<size_t>(index)];
  item.isActive = true;
  item.selected = true;
  cm->DeselectCosmetics(index);
  cm->SelectCosmetic(index);
  cm->Save();
  if (auto* gm = core::GameManager::instance) gm->SaveOnline();
  return true;
}

bool ShowCosmeticIcon(engine::GameObject* icon, int index) {
  const economy::Cosmetic::Item* item = Item(index);
  if (!icon || !item) return false;
  for (auto* s : icon->GetComponents<engine::ui::Sprite>()) {
    // An entry without an icon name keeps the sprite already there and changes only its colour.
    if (!item->iconName.empty()) s->setSpriteName(item->iconName);
    s->setColor(item->iconColor);
  }
  return true;
}

int MakeAvatars(engine::GameObject* parent, float scale, int depth, std::vector<LB_Characeter*>& out) {
  auto* chars = economy::CharacterManager::instance;
  if (!chars || !parent) return 0;
  int made = 0;
  for (economy::Character* c : chars->characters) {
    // A null character still gets an empty avatar, so positions in a list that started empty match
    // character numbers, which the leaderboard row uses as indices.
    engine::GameObject* a = engine::GameObject::Create("Avatar_" + (c ? c->characterName : std::string("?")), parent);
    a->setLocalScale({scale, scale});
    auto* avatar = a->AddComponent<LB_Characeter>();
    if (c && c->character) {
      CopyLook(*c->character, a, depth);
      for (const auto& slot : c->cosmeticParts) {
        engine::GameObject* root = engine::GameObject::Create("Slot_" + slot.type, a);
        if (slot.root) root->setLocalPosition(slot.root->localPosition());
        avatar->cosmeticParts.push_back({slot.type, root});
      }
    }
    // Stays hidden until a row selects this character.
    a->SetActive(false);
    out.push_back(avatar);
    ++made;
  }
  return made;
}

void InstallAvatarCatalogue(int depth) {
  // Entries are made on first use and kept: the catalogue does not change while the game runs.
  auto entries = std::make_shared<std::vector<std::unique_ptr<AvatarCosmetic>>>();
  LB_Characeter::catalogue = [entries, depth](int index) -> const AvatarCosmetic* {
    const economy::Cosmetic::Item* item = Item(index);
    if (!item) return nullptr;
    // Growing the list moves only the owning pointers, so entries handed out earlier keep their
    // addresses. Index 12 on an empty list makes 13 places, 12 of them still null.
    if (entries->size() <= static_cast<size_t>(index)) entries->resize(static_cast<size_t>(index) + 1);
    auto& e = (*entries)[static_cast<size_t>(index)];
    if (!e) {
      e = std::make_unique<AvatarCosmetic>();
      e->type = item->type;
      e->classType = item->classType;
      e->cosmeticName = item->cosmeticName;
      e->uiObj = [index, depth](engine::GameObject* parent) -> engine::GameObject* {
        // Looked up again at creation time, so no pointer into the cosmetics list is held between
        // calls.
        const economy::Cosmetic::Item* now = Item(index);
        if (!now || !now->piece.valid()) return nullptr;
        engine::GameObject* o = now->piece.Instantiate(parent);
        Lift(o, depth);
        return o;
      };
    }
    return e.get();
  };
}

}  // namespace competitions::wardrobe
