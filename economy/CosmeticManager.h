// The wardrobe: the cosmetic catalogue, what the player owns and wears, the wardrobe tabs of
// tiles per slot, the shopping list and its receipt, buying with coins, and the cosmetics text
// stored under "cosmetics":
//   {"activated":[owned indices],"equipped":{"equipped":[[selected character, worn indices...]],
//    "selected_char":selected character}}
// Indices read from the store or from a peer are checked against the catalogue and the
// characters; a bad one is skipped with a log line. Main thread only.
#pragma once
#include <string>
#include <vector>

#include "economy/Cosmetic.h"
#include "economy/LocalPref.h"
#include "engine/core/Component.h"
#include "engine/ui/Template.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Label;
class TweenScale;
class TweenGroup;
class ParticleEffect;
}

namespace economy {

class UICosmetic;

struct CharacterCosmeticParts {
  int cosmeticIndex = -1;
  std::string type, classType, cosmeticName;
  engine::GameObject* cosmeticObj = nullptr;
};

struct UICosmeticTypes {
  std::string cosmeticType;
  engine::GameObject* gridRoot = nullptr;
  std::vector<UICosmetic*> uiCosmetic;
};

class CosmeticManager : public engine::Component {
 public:
  static CosmeticManager* instance;

  engine::ui::ParticleEffect* buyParticle = nullptr;
  std::vector<int> defaultCosmetics;
  std::vector<Cosmetic::Item> cosmetics;
  engine::ui::Template uiCosmetic;  // a wardrobe tile (its root carries a UICosmetic)
  std::vector<UICosmeticTypes> uiCosmeticShop;
  engine::ui::TweenGroup* showReceipt = nullptr;  // forward shows the receipt button
  engine::ui::Label* totalFeelbl = nullptr;
  engine::ui::Label* buyBtn_lbl = nullptr;
  engine::ui::TweenScale* buyTween = nullptr;
  engine::ui::Template receiptCosmetic;  // a receipt line (its root carries a UIBillItem)
  engine::GameObject* receiptRoot = nullptr;
  std::vector<CharacterCosmeticParts> shopingList;

  static constexpr LocalInt totalFee{"totalFee", 0};
  static constexpr const char* kCosmeticsKey = "cosmetics";

  void Awake() override;
  void OnDestroy() override;

  void InitCosmeticShop();
  void Init();
  std::string Save();
  void CreateAndUpdateCosmeticShop();
  void SelectCosmeticType(const std::string& type);
  void SelectCosmetic(int index);
  void DeselectCosmetics(int index);
  void SetShoppingList(bool add, int index);
  void ShowReceipt();
  void BuyCosmetic();
  void RemoveFromReceipt(const Cosmetic::Item& item, int index, engine::GameObject* line);
  void EquippedCosmetic(int index);

  bool ValidIndex(int index) const { return index >= 0 && index < static_cast<int>(cosmetics.size()); }
  // The worn indices of the selected character in a cosmetics text (whole text or its inner
  // "equipped" object), every index checked against a catalogue of `catalogueSize` items; empty
  // when the text is unreadable.
  static std::vector<int> WornOfSelected(const std::string& text, int catalogueSize);

 private:
  void ReceiptLabels();
  void ShowReceiptButton();
  engine::Routine LayoutReceipt();
  engine::Routine BackAfterParticle();
};

}  // namespace economy
