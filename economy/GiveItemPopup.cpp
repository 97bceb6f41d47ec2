/*
 * Each request for reward cards becomes one entry in a queue, and one entry is on screen at a
 * time. InitPopup and InitShopPop fill a Showing, Enqueue stores it, and ShowNext moves the oldest
 * into current_ and onClose before Display fills the cards and opens the popup. The way out runs
 * through Left, reached from the popup stack or from CLosePopup: it clears current_, runs the
 * callback and calls ShowNext again. Cards are reused from one showing to the next, so both Show
 * methods begin with ResetGiftUI, and ShowCards lays out as many cards as are needed.
 */
#include "economy/GiveItemPopup.h"

#include <algorithm>

#include "core/AudioManager.h"
#include "core/GameManager.h"
#include "economy/EconomyTexts.h"
#include "economy/EconomyWidgets.h"
#include "engine/core/Log.h"
#include "engine/text/Shaper.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TweenGroup.h"
#include "engine/ui/TweenScale.h"
#include "shell/PopupManager.h"
#include "puzzle/StoryManager.h"
#include "shell/UIManager.h"

namespace economy {

using namespace widgets;
using engine::Color;
using engine::GameObject;

namespace {

// Null is accepted here and in SetText, so a card with an unset label or icon still shows the
// rest.
void Show(GameObject* o, bool on) {
  if (o) o->SetActive(on);
}
void SetText(engine::ui::Label* l, const std::string& t) {
  if (l) l->setText(t);
}

// Tint laid over the back sprite; a grade without its own case gets the normal blue, matching the
// default in SetBackCordSprite.
Color BackColor(CardBack back) {
  switch (back) {
    case CardBack::bronze: return Color{0.8f, 0.5f, 0.25f, 1};
    case CardBack::silver: return Color{0.78f, 0.8f, 0.85f, 1};
    case CardBack::gold: return Color{1, 0.8f, 0.25f, 1};
    default: return Color{0.55f, 0.75f, 0.95f, 1};
  }
}

}  // namespace

// The order of this table is a contract: its positions are the icon numbers used in ShowGift and
// ShowPack and returned by ShownIcon, so a new icon belongs at the end. Each icon starts hidden.
// The four labels share one spot at {0, -90}, which is why the callers empty popupTitle before
// they write a discount label.
void GiveItemPopup::BuildCardIcons(GameObject* card, GiftCard& into, int depth) {
  struct Icon {
    const char* name;
    const char* sprite;
    float size;
    Color color;
  };
  const Icon icons[] = {
      {"Coin", "coin", 90, Color{1, 0.85f, 0.1f, 1}},          {"Coins", "coin", 130, Color{1, 0.75f, 0.05f, 1}},
      {"MotherHint", "bird", 120, Color{0.6f, 0.4f, 0.9f, 1}}, {"BabyHint", "bird", 90, Color{0.4f, 0.8f, 0.4f, 1}},
      {"Book", "book", 110, Color{0.85f, 0.5f, 0.2f, 1}},      {"HintDiscount", "lamp_on", 110, Color::White()},
      {"MotherDiscount", "bird", 110, Color{0.6f, 0.4f, 0.9f, 1}},
      {"BabyDiscount", "bird", 90, Color{0.4f, 0.8f, 0.4f, 1}}, {"Magic", "magic", 110, Color{0.65f, 0.4f, 1, 1}},
      {"Spin", "circle", 110, Color{1, 0.55f, 0.2f, 1}},        {"Point", "star", 110, Color{1, 0.9f, 0.3f, 1}},
  };
  GameObject* holder = Node(card, "Icons", {0, 30});
  for (const Icon& i : icons) {
    GameObject* o = Node(holder, i.name);
    AddSprite(o, i.sprite, {i.size, i.size}, i.color, depth + 1);
    // The larger coin prize gets a second coin, drawn one depth above the first so that it
    // overlaps it.
    if (std::string(i.name) == "Coins") AddSprite(Node(o, "Second", {30, -20}), "coin", {90, 90}, i.color, depth + 2);
    o->SetActive(false);
    into.giftsObj.push_back(o);
  }
  into.popupTitle = AddLabel(card, "Amount", "", 44, {0, -90}, depth + 3, kCardText);
  into.hintDiscountLbl = AddLabel(card, "HintDiscount", "", 40, {0, -90}, depth + 3, Color{0.8f, 0.2f, 0.2f, 1});
  into.mo_hintDiscountLbl = AddLabel(card, "MotherDiscount", "", 40, {0, -90}, depth + 3, Color{0.8f, 0.2f, 0.2f, 1});
  into.b_hintDiscountLbl = AddLabel(card, "BabyDiscount", "", 40, {0, -90}, depth + 3, Color{0.8f, 0.2f, 0.2f, 1});
}

// cardRow_, cardDepth_ and giftsAnimator have to be set before EnsureCards runs: it returns at
// once without a row, and registers card states only when there is an animator.
void GiveItemPopup::Build(GameObject* parent, int cards, int depth) {
  cardRow_ = Node(parent, "Cards", {0, 40});
  cardDepth_ = depth;
  giftsAnimator = cardRow_->AddComponent<engine::ui::Animator>();
  giftsAnimator->AddState("Idle", 1, true);
  EnsureCards(cards);
  auto* grow = cardRow_->AddComponent<engine::ui::TweenScale>();
  grow->from = {0.3f, 0.3f};
  grow->to = {1, 1};
  grow->duration = 0.35f;
  grow->method = engine::ui::Tween::Method::BounceOut;
  playTween = cardRow_->AddComponent<engine::ui::TweenGroup>();
  playTween->target = cardRow_;
}

// Only ever adds cards. Names count from 1, so with two cards present and a count of 4 it adds
// card3 and card4. A trigger is pushed with each card, which keeps animatorTriggers[i] in step
// with giftCards[i]. Without a row from Build it does nothing, and callers must cope with fewer
// cards than they asked for.
void GiveItemPopup::EnsureCards(int count) {
  if (!cardRow_) return;
  while (static_cast<int>(giftCards.size()) < count) {
    const int k = static_cast<int>(giftCards.size()) + 1;
    std::string name = "card" + std::to_string(k);
    animatorTriggers.push_back(name);
    if (giftsAnimator) {
      giftsAnimator->AddState(name, 0.4f);
      giftsAnimator->AddTransition("", name, name);
      giftsAnimator->AddExitTransition(name, "Idle");
    }
    GameObject* c = Node(cardRow_, "Card" + std::to_string(k));
    GiftCard card;
    card.backCardImg = AddSprite(c, normalBackcardName, {170, 240}, BackColor(CardBack::normal), cardDepth_);
    BuildCardIcons(c, card, cardDepth_);
    // Stays hidden until ShowCards gives it a place.
    c->SetActive(false);
    giftCards.push_back(card);
  }
}

// Shows the first `count` cards and hides the others, so cards left from a larger pack disappear.
// A count above the number of cards is cut down to it.
void GiveItemPopup::ShowCards(int count) {
  shownCards_ = std::min<int>(count, static_cast<int>(giftCards.size()));
  // Three to a row up to six cards, four beyond; rows are centred, and cards shrink when
  // more than two rows (or four to a row) would not fit the popup.
  const int n = shownCards_;
  // The lower bound of 1 keeps the divisions below valid when there are no cards to show.
  const int perRow = std::max(1, std::min(n, n <= 6 ? 3 : 4));
  // Rounds up: seven cards at four to a row give (7 + 3) / 4 = 2 rows.
  const int rows = (n + perRow - 1) / perRow;
  const float stepX = 185.0f, stepY = 270.0f;
  // The smallest limit wins. Three to a row take 555 of the 600 units, so the scale stays 1; four
  // take 740 and shrink to about 0.81. Nine cards make three rows, whose limit of 2/3 is smaller
  // still and is used.
  const float scale = std::min({1.0f, 600.0f / (static_cast<float>(perRow) * stepX), rows > 2 ? 2.0f / static_cast<float>(rows) : 1.0f});
  for (int i = 0; i < static_cast<int>(giftCards.size()); ++i) {
    GiftCard& c = giftCards[static_cast<size_t>(i)];
    // The card's object is reached through its back sprite, so a card without one cannot be
    // placed; its slot in the grid stays empty.
    if (!c.backCardImg) continue;
    GameObject* o = &c.backCardImg->gameObject();
    bool on = i < n;
    o->SetActive(on);
    if (!on) continue;
    const int row = i / perRow, col = i % perRow;
    // The last row may be short and is centred on its own count: of seven cards it holds 7 % 4 =
    // 3. A remainder of 0 means that the row is full.
    const int inRow = row == rows - 1 && n % perRow ? n % perRow : perRow;
    // Offset from the row's centre. With three cards at scale 1 the columns give -185, 0 and 185,
    // and the sign is turned when the position is set.
    const float x = (static_cast<float>(col) - static_cast<float>(inRow - 1) / 2.0f) * stepX * scale;
    // Rows are spread around the middle with the first on top, then lowered by 5: two rows at
    // scale 1 lie at 130 and -140. A single row stays at 0.
    const float y = rows > 1 ? (static_cast<float>(rows - 1) / 2.0f - static_cast<float>(row)) * stepY * scale - 5.0f : 0.0f;
    o->setLocalPosition({-x, y});  // the first card on the right: the page reads right to left
    o->setLocalScale({scale, scale});
  }
}

// Clears what the previous showing left. The fill code only switches on what its own gift needs,
// so without this an old icon or discount text would remain beside the new one.
void GiveItemPopup::ResetGiftUI() {
  for (GiftCard& c : giftCards) {
    for (GameObject* o : c.giftsObj) Show(o, false);
    SetText(c.popupTitle, "");
    SetText(c.hintDiscountLbl, "");
    SetText(c.mo_hintDiscountLbl, "");
    SetText(c.b_hintDiscountLbl, "");
  }
}

std::string GiveItemPopup::SetBackCordSprite(CardBack back) const {
  switch (back) {
    case CardBack::bronze: return bronzBackcardName;
    case CardBack::silver: return silverBackcardName;
    case CardBack::gold: return goldBackcardName;
    default: return normalBackcardName;
  }
}

// Sprite and tint are changed together, because the tint depends on the grade as well.
void GiveItemPopup::ApplyBack(GiftCard& card, CardBack back) {
  if (!card.backCardImg) return;
  card.backCardImg->setSpriteName(SetBackCordSprite(back));
  card.backCardImg->setColor(BackColor(back));
}

void GiveItemPopup::InableInviteBtn() {
  if (!inviteBtn) return;
  inviteBtn->gameObject().SetActive(true);
  inviteBtn->setEnabled(true);
  inviteBtn->PlayForward();
  if (secondePlayTween) secondePlayTween->Play(true);
}

// Reads back what the fill code switched on. A cosmetic in a pack has a back but no icon, so its
// card gives -1.
int GiveItemPopup::ShownIcon(const GiftCard& card) {
  for (size_t i = 0; i < card.giftsObj.size(); ++i)
    if (card.giftsObj[i] && card.giftsObj[i]->activeSelf()) return static_cast<int>(i);
  return -1;
}

// Fills the first card, then opens the popup, so the cards are ready when it appears. With no
// cards it logs an error but still opens the popup, which lets the showing be closed and its
// callback run.
void GiveItemPopup::ShowGift(shell::PopupType type, const Gift& gift) {
  ResetGiftUI();
  auto* gm = core::GameManager::instance;
  if (gm && gm->audioManager) gm->audioManager->PlayLootBoxSound();
  // The invite button belongs to the season-change popup and is switched on only when
  // lastActiveSeason is above 1.
  if (type == shell::PopupType::seasonLootbox && core::GameManager::instance && core::GameManager::instance->storyManager &&
      core::GameManager::instance->storyManager->lastActiveSeason > 1)
    InableInviteBtn();
  if (giftCards.empty()) {
    engine::Log::Error("GiveItemPopup: no cards to show the gift on");
  } else {
    GiftCard& c = giftCards.front();
    ApplyBack(c, CardBack::normal);
    SetText(c.popupTitle, std::to_string(gift.amount));
    // An icon number beyond the card's list is ignored, so a card wired with fewer icons shows its
    // text alone.
    auto icon = [&c](int i) {
      if (i < static_cast<int>(c.giftsObj.size())) Show(c.giftsObj[static_cast<size_t>(i)], true);
    };
    const std::string percent = std::to_string(gift.amount) + "%";
    // The title already holds the plain amount. Discounts empty it and write a percentage on their
    // own label instead, so an amount of 30 reads "30%"; a book part replaces the number with a
    // word. Coins change icon at 80: 79 shows the single coin, 80 the double one.
    switch (gift.giftType) {
      case GiftType::GoldCoin: icon(gift.amount < 80 ? 0 : 1); break;
      case GiftType::MotherHint: icon(2); break;
      case GiftType::BabyHint: icon(3); break;
      case GiftType::HintDiscount: icon(5); SetText(c.popupTitle, ""); SetText(c.hintDiscountLbl, percent); break;
      case GiftType::M_HintDiscount: icon(6); SetText(c.popupTitle, ""); SetText(c.mo_hintDiscountLbl, percent); break;
      case GiftType::B_HintDiscount: icon(7); SetText(c.popupTitle, ""); SetText(c.b_hintDiscountLbl, percent); break;
      case GiftType::bookPart: icon(4); SetText(c.popupTitle, engine::text::Shape(texts::kStory)); break;
      case GiftType::magic: icon(8); break;
      case GiftType::spin: icon(9); break;
      case GiftType::point: icon(10); break;
      default: break;
    }
  }
  ShowCards(1);
  if (auto* ui = shell::UIManager::instance; ui && ui->popupManager) ui->popupManager->OpenPopup(type);
  trigger = animatorTriggers.empty() ? "card1" : animatorTriggers.front();
  if (giftsAnimator) giftsAnimator->SetTrigger("card1");
  if (playTween) playTween->Play(true);
}

void GiveItemPopup::ShowPack(const std::vector<PackCard>& contents) {
  ResetGiftUI();
  auto* gm = core::GameManager::instance;
  if (gm && gm->audioManager) gm->audioManager->PlayLootBoxSound();
  // Emptied so that a pack without contents fires no trigger left from an earlier showing.
  trigger.clear();
  EnsureCards(static_cast<int>(contents.size()));  // a card for every content
  // EnsureCards adds nothing to a popup that Build did not make, so the contents may still
  // outnumber the cards; those beyond the last card are not drawn.
  size_t n = std::min(contents.size(), giftCards.size());
  for (size_t i = 0; i < n; ++i) {
    const PackCard& p = contents[i];
    GiftCard& c = giftCards[i];
    // Overwritten on each pass, so the last card's trigger remains: on a built popup three
    // contents end with "card3".
    if (i < animatorTriggers.size()) trigger = animatorTriggers[i];
    auto icon = [&c](int k) {
      if (k < static_cast<int>(c.giftsObj.size())) Show(c.giftsObj[static_cast<size_t>(k)], true);
    };
    const std::string percent = std::to_string(p.amount) + "%";
    switch (p.kind) {
      case GiftType::GoldCoin: ApplyBack(c, p.back); SetText(c.popupTitle, std::to_string(p.amount)); icon(p.amount < 80 ? 0 : 1); break;
      case GiftType::MotherHint: ApplyBack(c, p.back); SetText(c.popupTitle, std::to_string(p.amount)); icon(2); break;
      case GiftType::BabyHint: ApplyBack(c, p.back); SetText(c.popupTitle, std::to_string(p.amount)); icon(3); break;
      case GiftType::HintDiscount: ApplyBack(c, p.back); icon(5); SetText(c.popupTitle, ""); SetText(c.hintDiscountLbl, percent); break;
      case GiftType::M_HintDiscount: icon(6); SetText(c.popupTitle, ""); SetText(c.mo_hintDiscountLbl, percent); break;
      case GiftType::B_HintDiscount: icon(7); SetText(c.popupTitle, ""); SetText(c.b_hintDiscountLbl, percent); break;
      case GiftType::cosmetic: ApplyBack(c, p.back); break;
      case GiftType::bookPart: ApplyBack(c, p.back); icon(4); SetText(c.popupTitle, engine::text::Shape(texts::kStory)); break;
      case GiftType::magic: ApplyBack(c, p.back); SetText(c.popupTitle, std::to_string(p.amount)); icon(8); break;
      default: break;
    }
  }
  ShowCards(static_cast<int>(n));
  // Has to be the type that InitShopPop leaves in its Showing, since ShowNext and Left compare the
  // popup kind with that value.
  if (auto* ui = shell::UIManager::instance; ui && ui->popupManager) ui->popupManager->OpenPopup(shell::PopupType::lootBox);
  if (giftsAnimator && !trigger.empty()) giftsAnimator->SetTrigger(trigger);
  if (playTween) playTween->Play(true);
}

void GiveItemPopup::InitPopup(shell::PopupType type, const Gift& gift, std::function<void()> close) {
  Showing s;
  s.type = type;
  s.gift = gift;
  s.onClose = std::move(close);
  Enqueue(std::move(s));
}

// The type is left at its default, lootBox, which is the popup ShowPack opens.
void GiveItemPopup::InitShopPop(const std::vector<PackCard>& contents, std::function<void()> close) {
  Showing s;
  s.pack = true;
  s.contents = contents;
  s.onClose = std::move(close);
  Enqueue(std::move(s));
}

// Stored first and shown second, so order of arrival holds even when a callback asks for more
// cards. If B waits and A's callback adds C, current_ is already empty: B comes up at once and C
// waits behind it.
void GiveItemPopup::Enqueue(Showing s) {
  waiting_.push_back(std::move(s));
  if (!current_) ShowNext();
}

// current_ and onClose are set before Display, so a request made while the popup opens waits its
// turn, and a popup that leaves at once finds its callback.
void GiveItemPopup::ShowNext() {
  while (!current_ && !waiting_.empty()) {
    Showing s = std::move(waiting_.front());
    waiting_.pop_front();
    current_ = s.type;
    onClose = std::move(s.onClose);
    Display(s);
    // Without a popup manager the showing stays current until CLosePopup ends it; only a manager
    // that did not open the popup leads to the immediate grant.
    auto* ui = shell::UIManager::instance;
    if (ui && ui->popupManager && !ui->popupManager->IsOpen(s.type)) {
      // The scene has no popup of that kind: the player cannot take these cards off, so what
      // they show is given now rather than never.
      engine::Log::Error("GiveItemPopup: the cards could not be shown; granted at once");
      // Left calls ShowNext itself, so later entries may already be handled when it returns; the
      // loop condition then ends this pass.
      Left(s.type);
    }
  }
}

void GiveItemPopup::Display(const Showing& s) {
  if (s.pack) ShowPack(s.contents);
  else ShowGift(s.type, s.gift);
}

// Normally closes the popup and lets the stack call Left. When there is no stack, or the popup is
// no longer open, nobody would report back, so Left is called directly and the reward is still
// granted.
void GiveItemPopup::CLosePopup() {
  auto* ui = shell::UIManager::instance;
  shell::PopupManager* stack = ui ? ui->popupManager : nullptr;
  if (!current_) return;  // a second press while the cards fade
  if (!stack || !stack->IsOpen(*current_)) {
    Left(*current_);
    return;
  }
  // Only the cards themselves: a popup opened over them is not theirs to close.
  if (stack->topType() == *current_) stack->ClosePopup(true);  // the stack reports back through Left
}

// Ends the showing only if `kind` is the one on screen. Word of another popup, or a second report
// of the same one, changes nothing.
void GiveItemPopup::Left(shell::PopupType kind) {
  if (!current_ || *current_ != kind) return;
  current_.reset();
  // Taken out first: whatever the grant opens or closes must not run it again.
  auto run = std::move(onClose);
  // A moved-from std::function has an unspecified state, so it is emptied explicitly.
  onClose = nullptr;
  if (run) run();
  // Comes after the callback, so one showing's grant is done before the next cards appear. If the
  // callback has already brought up a showing, this call finds current_ set and does nothing.
  ShowNext();
}

}  // namespace economy
