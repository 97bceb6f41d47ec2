/*
 * Holds the wardrobe: loads and saves the owned and worn flags, fills the shop tabs with tiles,
 * and runs the receipt and the purchase. The catalogue index ties the parts together, as tiles,
 * shopping entries and the stored text all refer to an item by it. InitCosmeticShop loads the
 * flags, dresses the character and then builds the tiles. SetShoppingList collects unowned
 * choices, ShowReceipt prices them into totalFee, and BuyCosmetic pays that sum and turns the
 * entries into owned, worn items. Three flags are kept apart: isActive is owned, isEquipped is
 * worn and saved, selected is the passing choice.
 */
#include "economy/CosmeticManager.h"

#include <algorithm>
#include <stdexcept>

#include "core/AudioManager.h"
#include "core/GameManager.h"
#include "core/PlayerData.h"
#include "economy/Character.h"
#include "economy/CharacterManager.h"
#include "economy/UIBillItem.h"
#include "economy/UICosmetic.h"
#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/platform/AnalyticsLog.h"
#include "engine/text/Shaper.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/ParticleEffect.h"
#include "engine/ui/TweenGroup.h"
#include "engine/ui/TweenScale.h"
#include "shell/PopupManager.h"
#include "shell/UIManager.h"

namespace economy {

using engine::GameObject;

CosmeticManager* CosmeticManager::instance = nullptr;

namespace {
constexpr const char* kNoTab = "this type not defined in shop";
constexpr const char* kFinalBuy = "خريد نهايي";
constexpr const char* kClose = "بستن";

core::AudioManager* Audio() {
  auto* gm = core::GameManager::instance;
  return gm ? gm->audioManager : nullptr;
}
CharacterManager* Chars() { return CharacterManager::instance; }
// Null when there is no manager or nobody is selected, so callers test the result before use.
Character* Selected() { return Chars() ? Chars()->selectedCharacter : nullptr; }
}  // namespace

void CosmeticManager::Awake() { instance = this; }
void CosmeticManager::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void CosmeticManager::InitCosmeticShop() {
  // The flags must be loaded first: SelectCharacter dresses the model from isEquipped, and the
  // tiles are set up after that.
  Init();
  if (Chars()) Chars()->SelectCharacter(Selected() ? Selected()->characterName : std::string());
  CreateAndUpdateCosmeticShop();
  SelectCosmeticType("hat");
}

// Raises flags from the stored text and clears none. If reading fails part-way the error is logged
// and what was read before it stays applied.
void CosmeticManager::Init() {
  std::string text = engine::Prefs::GetString(kCosmeticsKey, "{}");
  try {
    engine::Json j = engine::Json::parse(text);
    if (!j.is_object()) throw std::runtime_error("the cosmetics text is not an object");
    // An empty object is also what a missing key gives. The defaults are then worn but not marked
    // as owned, and the selected character is left for SelectCharacter to choose.
    if (j.empty()) {
      for (int i : defaultCosmetics)
        if (ValidIndex(i)) cosmetics[static_cast<size_t>(i)].isEquipped = true;
      return;
    }
    for (const auto& v : j.at("activated")) {
      int i = v.get<int>();
      if (ValidIndex(i)) cosmetics[static_cast<size_t>(i)].isActive = true;
      else engine::Log::Error("LoadCosmetic: owned index " + std::to_string(i) + " is not in the catalogue");
    }
    const engine::Json& inner = j.at("equipped");
    for (const auto& list : inner.at("equipped")) {
      // Entry 0 of each list is a character index, so items start at 1: the list [0, 3, 7] marks
      // items 3 and 7 as worn.
      for (size_t k = 1; k < list.size(); ++k) {
        int i = list.at(k).get<int>();
        if (ValidIndex(i)) cosmetics[static_cast<size_t>(i)].isEquipped = true;
        else engine::Log::Error("LoadCosmetic: worn index " + std::to_string(i) + " is not in the catalogue");
      }
    }
    int sel = inner.at("selected_char").get<int>();
    if (Chars()) {
      if (sel >= 0 && sel < static_cast<int>(Chars()->characters.size()))
        Chars()->selectedCharacter = Chars()->characters[static_cast<size_t>(sel)];
      else
        engine::Log::Error("LoadCosmetic: selected character " + std::to_string(sel) + " does not exist");
    }
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("LoadCosmetic: ") + e.what());
  }
}

// Writes the owned indexes and one worn list headed by the selected character. With character 1
// selected and items 2 and 5 worn, the inner "equipped" is [[1, 2, 5]].
std::string CosmeticManager::Save() {
  engine::Json activated = engine::Json::array();
  for (size_t i = 0; i < cosmetics.size(); ++i)
    if (cosmetics[i].isActive) activated.push_back(static_cast<int>(i));
  // Never out of range: with no selected character the default one (or the first) is written.
  int sel = Chars() ? Chars()->SelectedIndex() : 0;
  // SelectedIndex returns the number of characters when none is selected, which would point past
  // the list when loaded again.
  if (Chars() && sel >= static_cast<int>(Chars()->characters.size())) {
    sel = 0;
    for (size_t i = 0; i < Chars()->characters.size(); ++i)
      if (Chars()->characters[i]->characterName == Chars()->defaultCharName) sel = static_cast<int>(i);
  }
  engine::Json worn = engine::Json::array();
  worn.push_back(sel);
  for (size_t i = 0; i < cosmetics.size(); ++i)
    if (cosmetics[i].isEquipped) worn.push_back(static_cast<int>(i));
  engine::Json inner = engine::Json::object();
  inner["equipped"] = engine::Json::array({worn});
  inner["selected_char"] = sel;
  engine::Json j = engine::Json::object();
  j["activated"] = activated;
  j["equipped"] = inner;
  std::string text = j.dump(2);
  core::PlayerData::Save(kCosmeticsKey, text, true, false);
  return text;
}

// Reads the worn items out of a text without touching the catalogue flags, so it can serve a text
// that is not this player's.
std::vector<int> CosmeticManager::WornOfSelected(const std::string& text, int catalogueSize) {
  std::vector<int> worn;
  try {
    engine::Json j = engine::Json::parse(text);
    // Accepts the whole text or just its inner object. In the whole text "equipped" is an object;
    // in the inner one it is the array of lists, so j itself is used.
    const engine::Json& inner = j.contains("equipped") && j.at("equipped").is_object() ? j.at("equipped") : j;
    int sel = inner.at("selected_char").get<int>();
    for (const auto& list : inner.at("equipped")) {
      if (list.empty() || list.at(0).get<int>() != sel) continue;
      for (size_t k = 1; k < list.size(); ++k) {
        int i = list.at(k).get<int>();
        // Indexes outside the given catalogue size are dropped without a log line, unlike in Init.
        if (i >= 0 && i < catalogueSize) worn.push_back(i);
      }
      break;
    }
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("Cosmetics text unreadable: ") + e.what());
    // A text that breaks off half-way gives an empty result, not a partial list.
    worn.clear();
  }
  return worn;
}

// Can be called again at any time: a tile that exists is set up afresh, and only items without one
// get a new tile.
void CosmeticManager::CreateAndUpdateCosmeticShop() {
  for (size_t i = 0; i < cosmetics.size(); ++i) {
    auto tab = std::find_if(uiCosmeticShop.begin(), uiCosmeticShop.end(),
                            [&](const UICosmeticTypes& t) { return t.cosmeticType == cosmetics[i].type; });
    // An item whose slot has no tab is skipped and gets no tile, but it stays in the catalogue and
    // keeps its index.
    if (tab == uiCosmeticShop.end()) {
      engine::Log::Info(kNoTab);
      continue;
    }
    bool had = false;
    for (UICosmetic* tile : tab->uiCosmetic)
      if (tile->cosmeticIndex == static_cast<int>(i)) {
        tile->Initial(static_cast<int>(i));
        had = true;
      }
    if (!had && uiCosmetic.valid() && tab->gridRoot) {
      engine::GameObject* o = uiCosmetic.Instantiate(tab->gridRoot);
      if (auto* tile = o->GetComponent<UICosmetic>()) {
        tile->Initial(static_cast<int>(i));
        tab->uiCosmetic.push_back(tile);
      }
      if (auto* grid = tab->gridRoot->GetComponent<engine::ui::Grid>()) grid->repositionNow = true;
    }
  }
  ShowReceiptButton();
}

void CosmeticManager::ShowReceiptButton() {
  if (!showReceipt) return;
  // A hidden button must take no taps, so it goes away at once and grows back in.
  GameObject* button = showReceipt->target ? showReceipt->target : &showReceipt->gameObject();
  bool show = !shopingList.empty();
  // Returning when nothing changes keeps the grow animation from restarting at each change of the
  // list.
  if (show == button->activeSelf()) return;
  button->SetActive(show);
  if (show) {
    showReceipt->ResetToBeginning();
    showReceipt->PlayForward();
  }
}

void CosmeticManager::SelectCosmeticType(const std::string& type) {
  if (auto* a = Audio()) a->PlayNormalSoundeffects(a->playButtonSoundClickeed);
  auto tab = std::find_if(uiCosmeticShop.begin(), uiCosmeticShop.end(),
                          [&](const UICosmeticTypes& t) { return t.cosmeticType == type; });
  // Checked before any grid is switched, so an unknown type leaves the current tab showing.
  if (tab == uiCosmeticShop.end()) {
    engine::Log::Info(kNoTab);
    return;
  }
  for (auto& t : uiCosmeticShop)
    if (t.gridRoot) t.gridRoot->SetActive(&t == &*tab);
}

void CosmeticManager::SelectCosmetic(int index) {
  if (!ValidIndex(index)) return;
  Cosmetic::Item& item = cosmetics[static_cast<size_t>(index)];
  // The wear flag follows selected, which the caller must have set beforehand. For an unowned item
  // the flag stays as it was, since trying on is not wearing.
  if (item.isActive) item.isEquipped = item.selected;
  if (Chars() && (!Selected() || item.classType != Selected()->characterName)) Chars()->SelectCharacter(item.classType);
  if (Character* c = Selected()) c->SetCosmetic(item, item.selected);
}

void CosmeticManager::DeselectCosmetics(int index) {
  if (!ValidIndex(index)) return;
  const Cosmetic::Item& chosen = cosmetics[static_cast<size_t>(index)];
  for (size_t i = 0; i < cosmetics.size(); ++i) {
    if (static_cast<int>(i) == index || cosmetics[i].type != chosen.type) continue;
    cosmetics[i].selected = false;
    // Worn flags are cleared only when the chosen item is owned. Trying on an unowned hat
    // therefore leaves the owned hat worn and only ends its selection.
    if (chosen.isActive) cosmetics[i].isEquipped = false;
  }
  CreateAndUpdateCosmeticShop();
}

// Keeps at most one entry per slot and character: with hat 3 listed, adding hat 5 for the same
// character leaves only 5. An owned item removes the entry of its slot and adds none, as there is
// nothing to buy.
void CosmeticManager::SetShoppingList(bool add, int index) {
  if (!ValidIndex(index)) return;
  const Cosmetic::Item& item = cosmetics[static_cast<size_t>(index)];
  auto same = std::find_if(shopingList.begin(), shopingList.end(), [&](const CharacterCosmeticParts& p) {
    return p.type == item.type && p.classType == item.classType;
  });
  if (same != shopingList.end()) shopingList.erase(same);
  if (add && !item.isActive) shopingList.push_back({index, item.type, item.classType, item.cosmeticName, item.obj});
  ShowReceiptButton();
}

void CosmeticManager::ReceiptLabels() {
  int fee = totalFee;
  if (totalFeelbl) totalFeelbl->setText(std::to_string(fee));
  // The text matches what BuyCosmetic will do: with a fee of 0 the button only goes back.
  if (buyBtn_lbl) buyBtn_lbl->setText(engine::text::Shape(fee != 0 ? kFinalBuy : kClose));
}

void CosmeticManager::ShowReceipt() {
  totalFee = 0;
  if (receiptRoot)
    while (receiptRoot->childCount() > 0) {
      engine::GameObject* c = receiptRoot->child(0);
      // Detaching lowers childCount at once, so the loop ends no matter when Destroy does its
      // work.
      c->SetParent(nullptr);
      engine::GameObject::Destroy(c);
    }
  int fee = 0;
  for (const auto& entry : shopingList) {
    // Prices come from the catalogue by the unique name, as a shopping entry holds no price of its
    // own.
    auto it = std::find_if(cosmetics.begin(), cosmetics.end(),
                           [&](const Cosmetic::Item& c) { return c.cosmeticName == entry.cosmeticName; });
    if (it != cosmetics.end()) fee += it->price;
    if (receiptCosmetic.valid() && receiptRoot && ValidIndex(entry.cosmeticIndex)) {
      engine::GameObject* line = receiptCosmetic.Instantiate(receiptRoot);
      if (auto* bill = line->GetComponent<UIBillItem>())
        bill->Initial(cosmetics[static_cast<size_t>(entry.cosmeticIndex)], entry.cosmeticIndex);
    }
  }
  totalFee = fee;
  ReceiptLabels();
  if (auto* ui = shell::UIManager::instance; ui && ui->popupManager)
    ui->popupManager->OpenPopup(shell::PopupType::cosmeticReceipt);
  // Must follow OpenPopup, because FindRoot picks the receipt anchor by asking whether that popup
  // is open.
  if (Chars()) Chars()->ReplaceCharacter();
  StartRoutine(LayoutReceipt());
}

engine::Routine CosmeticManager::LayoutReceipt() {
  // The grid is laid out at the end of the frame, after the lines created or removed in this one.
  co_await engine::EndOfFrame();
  if (receiptRoot)
    if (auto* grid = receiptRoot->GetComponent<engine::ui::Grid>()) grid->Reposition();
}

// Takes one line off the receipt and keeps the list, the model, the tile, the line object and the
// total in step.
void CosmeticManager::RemoveFromReceipt(const Cosmetic::Item& item, int index, engine::GameObject* line) {
  SetShoppingList(false, index);
  if (Character* c = Selected()) c->SetCosmetic(item, false);
  if (ValidIndex(index)) {
    Cosmetic::Item& listed = cosmetics[static_cast<size_t>(index)];
    for (auto& tab : uiCosmeticShop) {
      if (tab.cosmeticType != listed.type) continue;
      for (UICosmetic* tile : tab.uiCosmetic)
        if (tile->cosmeticIndex == index) {
          // Choosing again clears the selection; one already cleared (another character's
          // item took the slot) only needs its tile redrawn.
          if (listed.selected) tile->Select();
          else tile->Initial(index);
        }
    }
  }
  if (line) {
    line->SetParent(nullptr);
    engine::GameObject::Destroy(line);
  }
  // Lowers the total without rebuilding the receipt: 300 less 120 leaves 180. The floor of 0 keeps
  // a negative sum from reaching the payment.
  totalFee = std::max(0, totalFee - item.price);
  ReceiptLabels();
  StartRoutine(LayoutReceipt());
}

void CosmeticManager::BuyCosmetic() {
  if (buyTween) {
    buyTween->ResetToBeginning();
    buyTween->PlayForward();
  }
  auto* ui = shell::UIManager::instance;
  // Kept in a local because totalFee is zeroed once the payment succeeds.
  int fee = totalFee;
  if (fee == 0) {
    if (ui) ui->Back();
    return;
  }
  auto* gm = core::GameManager::instance;
  if (gm && gm->PayGoldCoinPrice(fee, false, 0)) {
    core::GameManager::sink_cosmetics_coin += fee;
    engine::platform::AnalyticsLog::Resource(false, "Coin", fee, "Cosmetics", "Cosmetics");
    if (auto* a = Audio()) a->PlayNormalSoundeffects(a->coinBoardApear);
    // A second tap while the particle plays reads a fee of 0 and goes back instead of paying
    // again.
    totalFee = 0;
    for (const auto& entry : shopingList) {
      if (!ValidIndex(entry.cosmeticIndex)) continue;
      cosmetics[static_cast<size_t>(entry.cosmeticIndex)].isActive = true;
      // Sets the new item as worn in place of the one in its slot, so a bought piece needs no
      // further choice.
      EquippedCosmetic(entry.cosmeticIndex);
      engine::platform::AnalyticsLog::Design("cosmetic:" + entry.cosmeticName);
    }
    // Emptied before the tiles are redrawn, since that also updates the receipt button, which
    // shows only while the list has entries.
    shopingList.clear();
    CreateAndUpdateCosmeticShop();
    if (auto* a = Audio()) a->PlayNazSound();
    if (Character* c = Selected())
      if (c->animator) c->animator->SetTrigger("Naz");
    StartRoutine(BackAfterParticle());
    // The local text is written before the online save starts, so the purchase is already in the
    // player data by then.
    Save();
    gm->SaveOnline();
  } else {
    // The receipt is left before the other popup opens. The shopping list is untouched, so the
    // choices remain.
    if (ui) ui->Back();
    if (ui && ui->popupManager) ui->popupManager->OpenPopup(shell::PopupType::noMoney);
  }
}

engine::Routine CosmeticManager::BackAfterParticle() {
  float wait = 0.25f;
  if (buyParticle) {
    buyParticle->Play();
    // Goes back half-way through the effect: a duration of 1 waits 0.5 seconds. Without a particle
    // the wait is 0.25.
    wait = buyParticle->duration / 2;
  }
  co_await engine::Seconds(wait);
  if (auto* ui = shell::UIManager::instance) ui->Back();
}

// Changes flags only; the model is not touched here. Slot and character must both match, so a hat
// of another character stays worn.
void CosmeticManager::EquippedCosmetic(int index) {
  if (!ValidIndex(index)) return;
  Cosmetic::Item& item = cosmetics[static_cast<size_t>(index)];
  for (auto& c : cosmetics)
    if (c.isEquipped && c.type == item.type && c.classType == item.classType) c.isEquipped = false;
  // Set after the loop, which also clears the flag of this item if it was already worn.
  item.isEquipped = true;
}

}  // namespace economy
