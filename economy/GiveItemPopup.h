// The reward popup: one card per reward, turned over when the popup opens. The caller passes
// what to grant as `onClose`, run exactly once when the cards leave the screen, whatever takes
// them off (their buttons, the back key, a close of every popup); this popup grants nothing
// itself. A showing asked for while cards are up waits its turn: showings come one after the
// other, each with its own `onClose`. Two instances live in the game scene: the loot-box popup
// (hidden words, the daily wheel, bought packs) and the season-change popup.
#pragma once
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "economy/Gift.h"
#include "economy/ShopPack.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "shell/PopupType.h"

namespace engine::ui {
class Animator;
class Label;
class Sprite;
class TweenScale;
class TweenGroup;
}  // namespace engine::ui

namespace economy {

// One card of a reward popup (or one slice of the wheel).
struct GiftCard {
  engine::ui::Label* hintDiscountLbl = nullptr;
  engine::ui::Label* mo_hintDiscountLbl = nullptr;
  engine::ui::Label* b_hintDiscountLbl = nullptr;
  engine::ui::Label* popupTitle = nullptr;
  engine::ui::Sprite* backCardImg = nullptr;
  std::vector<engine::GameObject*> giftsObj;  // one icon shows per card
};

// The back of a card: the shop item's grade (normal, bronze, silver, gold).
using CardBack = ItemType;

// One content of a shop pack as its card shows it: the kind, the amount, the card's back.
struct PackCard {
  GiftType kind = GiftType::None;
  int amount = 0;
  CardBack back = CardBack::normal;
};

class GiveItemPopup : public engine::Component {
 public:
  // ---- set in the scene ----
  std::vector<GiftCard> giftCards;
  engine::ui::Animator* giftsAnimator = nullptr;
  std::vector<std::string> animatorTriggers;  // entry k: the trigger for k + 1 cards
  std::string normalBackcardName = "card_normal", bronzBackcardName = "card_bronze",
              silverBackcardName = "card_silver", goldBackcardName = "card_gold";
  engine::ui::TweenGroup* playTween = nullptr;
  engine::ui::TweenGroup* secondePlayTween = nullptr;
  engine::ui::TweenScale* inviteBtn = nullptr;  // the season-change popup's invite button
  std::function<void()> onClose;  // of the showing on screen
  std::string trigger;

  // One gift on the first card; opens popup `type`.
  void InitPopup(shell::PopupType type, const Gift& gift, std::function<void()> onClose);
  // One card per content of a shop pack (cards are added when a pack holds more); opens
  // popup lootBox.
  void InitShopPop(const std::vector<PackCard>& contents, std::function<void()> onClose);
  // The close and collect buttons: takes the cards off the screen, which grants them.
  void CLosePopup();
  // The popup stack's word that a popup of `kind` left it: the showing of that kind is over,
  // its callback runs and the next showing comes up.
  void Left(shell::PopupType kind);
  // A showing is on screen or waits for its turn.
  bool busy() const { return current_.has_value() || !waiting_.empty(); }
  int waiting() const { return static_cast<int>(waiting_.size()); }

  void ResetGiftUI();
  std::string SetBackCordSprite(CardBack back) const;
  void InableInviteBtn();

  // The kind shown on a card: the index of its visible icon, -1 when none (tests, console).
  static int ShownIcon(const GiftCard& card);
  // The number of cards the last opening laid out.
  int shownCards() const { return shownCards_; }

  // Builds a popup's cards under `parent` (the popup's card) and wires this component to them.
  void Build(engine::GameObject* parent, int cards, int depth);
  // At least `count` cards, each with its animator trigger (built popups only).
  void EnsureCards(int count);
  // The icon layout of a reward card, by icon index.
  static void BuildCardIcons(engine::GameObject* card, GiftCard& into, int depth);

 private:
  struct Showing {
    shell::PopupType type = shell::PopupType::lootBox;
    bool pack = false;
    Gift gift;
    std::vector<PackCard> contents;
    std::function<void()> onClose;
  };
  void Enqueue(Showing s);
  void ShowNext();
  void Display(const Showing& s);
  void ShowGift(shell::PopupType type, const Gift& gift);
  void ShowPack(const std::vector<PackCard>& contents);
  std::optional<shell::PopupType> current_;
  std::deque<Showing> waiting_;
  void ShowCards(int count);
  void ApplyBack(GiftCard& card, CardBack back);
  int shownCards_ = 0;
  engine::GameObject* cardRow_ = nullptr;
  int cardDepth_ = 0;
};

}  // namespace economy
