/*
 * Runs the wheel of fortune from the start of the scene to the granted prize.
 * GiftsScr::dailyGiftCount is the shared spin count: Init first settles a negative count, then
 * either opens the wheel or starts the timer that earns the next spin. Spin picks the slice before
 * anything turns, records its prize as owed, and lets the rotation tween end in EndOfSpin, which
 * hands over to OpenDailyGiftPopup and ShowPrize. The owed token ties these steps together, so a
 * prize survives a run that ends early and is paid once. Dealing the slices is guarded by
 * wheelInitiated, which Spin clears so that the next deal is a new one.
 */
#include "economy/DailyGiftScr.h"

#include <cstdlib>

#include "core/GameManager.h"
#include "core/PlayerData.h"
#include "core/TimeManager.h"
#include "economy/AdsManager.h"
#include "economy/GiftsScr.h"
#include "economy/GiveItemPopup.h"
#include "economy/ShopManager.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/platform/AnalyticsLog.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/TweenRotation.h"
#include "services/NuvekServices.h"
#include "shell/PopupManager.h"
#include "shell/UIManager.h"

namespace economy {

using core::GameManager;

DailyGiftScr* DailyGiftScr::instance = nullptr;

DailyGiftScr::DailyGiftScr() {
  instance = this;
  // These names are the messages the component answers; "DailyGift" must match the name given to
  // the timer in CreateAndStartDailyGiftTimer, or its end would bring no spin.
  Answers("Init", [this] { Init(); });
  Answers("DailyGift", [this] { DailyGift(); });
  Answers("DailyTimer", [this] { DailyTimer(); });
  Answers("OpenWheelPage", [this] { OpenWheelPage(); });
}

DailyGiftScr::~DailyGiftScr() {
  // A newer wheel may have taken over the pointer by now, so only the current holder clears it.
  if (instance == this) instance = nullptr;
}

void DailyGiftScr::Show(engine::GameObject* o, bool on) {
  if (o) o->SetActive(on);
}

namespace {
int Count() { return GiftsScr::dailyGiftCount.get(); }
shell::PopupManager* Stack() {
  auto* ui = shell::UIManager::instance;
  return ui ? ui->popupManager : nullptr;
}
}  // namespace

void DailyGiftScr::Init() {
  // The debt is settled first because it sets a negative count to 0, and the next line then starts
  // the timer for that player.
  WheelFixture();
  if (Count() <= 0) CreateAndStartDailyGiftTimer();
  else StartRoutine(I_OpenDailyGigtPopup(true));
  DailyGiftUpdateSatus(0);
}

void DailyGiftScr::CreateAndStartDailyGiftTimer() {
  // Without a time manager no timer is started. Without settings the duration falls back to 86400
  // and both notification texts stay empty.
  GameManager* gm = GameManager::instance;
  if (!gm || !gm->timeManager) return;
  auto* s = services::NuvekServices::setting();
  int duration = s ? s->Get<int>("giftTimerDuration") : 86400;
  gm->timeManager->AddTimer(core::Timer("DailyGift", duration, duration,
                                        s ? s->Get<std::string>("giftNotifTitle") : std::string(),
                                        s ? s->Get<std::string>("giftNotifMsg") : std::string(), false, std::nullopt));
}

void DailyGiftScr::DailyGift() {
  // A spin still held blocks the free one, so timed spins don't pile up. The timer isn't restarted
  // here: that happens once the count is back at 0, after a prize, at start or when the page is
  // opened.
  if (Count() <= 0) DailyGiftUpdateSatus(1);
}

void DailyGiftScr::DailyTimer() {
  GameManager* gm = GameManager::instance;
  if (gm && gm->timeManager) {
    gm->timeManager->TimerIsDone("ShowAdLimit");
    gm->timeManager->TimerIsDone("OfferTimer");
  }
  engine::Prefs::SetInt("DayOfferd", 0);
  // The daily crossword hears "DailyTimer" itself and ends its own day.
}

void DailyGiftScr::OpenWheelPage() {
  if (Count() > 0) {
    StartRoutine(I_OpenDailyGigtPopup(false));
    return;
  }
  CreateAndStartDailyGiftTimer();
  DailyGiftUpdateSatus(0);
}

engine::Routine DailyGiftScr::I_OpenDailyGigtPopup(bool delay) {
  // Init asks for the delay at scene start; a press on the menu button opens the wheel without it.
  if (delay) co_await engine::Seconds(delayTime);
  // Reward cards owed from before (a pack the last run left) come first: the wheel waits
  // until they are taken rather than hiding them.
  auto cardsUp = [] {
    GiftsScr* g = GiftsScr::instance;
    return g && g->lootBoxPopup && g->lootBoxPopup->busy();
  };
  if (cardsUp()) co_await engine::While(cardsUp);
  // The slices are dealt before the popup opens, so the player doesn't see last time's or empty
  // ones. If they are already dealt and not yet spun, the call changes nothing.
  InitWheelOfFortune();
  Show(spinBtn, true);
  Show(spinWithAdsBtn, false);
  Show(closeBtn, true);
  if (auto* stack = Stack()) stack->OpenPopup(shell::PopupType::WheelOfFortune);
}

void DailyGiftScr::ResetGiftUI() {
  for (GiftCard& c : wheelGiftsUI)
    for (engine::GameObject* o : c.giftsObj) Show(o, false);
}

void DailyGiftScr::InitWheelOfFortune() {
  // Keeps the dealt slices until a spin uses them, so closing and reopening the page can't deal a
  // better set.
  if (wheelInitiated) return;
  ResetGiftUI();
  GiftsScr* gifts = GiftsScr::instance;
  // Asks for as many gifts as the scene has slices. The loop below stops at the shorter list, so a
  // short deal leaves the remaining slices without an icon.
  wheelGifts = gifts ? gifts->GetWheelGifts(static_cast<int>(wheelGiftsUI.size())) : std::vector<Gift>{};
  for (size_t i = 0; i < wheelGiftsUI.size() && i < wheelGifts.size(); ++i) {
    GiftCard& c = wheelGiftsUI[i];
    const Gift& g = wheelGifts[i];
    if (c.popupTitle)
      c.popupTitle->setText(std::to_string(g.amount) + (g.giftType == GiftType::HintDiscount ? "%" : ""));
    // Index into giftsObj, whose order is set by the icons table in BuildWheelPart; the two must
    // change together. An unlisted gift type keeps -1 and shows only its amount.
    int icon = -1;
    switch (g.giftType) {
      case GiftType::GoldCoin: icon = 0; break;
      case GiftType::magic: icon = 1; break;
      case GiftType::BabyHint: icon = 2; break;
      case GiftType::MotherHint: icon = 3; break;
      case GiftType::HintDiscount: icon = 4; break;
      case GiftType::bookPart: icon = 5; break;
      case GiftType::spin: icon = 6; break;
      case GiftType::point: icon = 7; break;
      default: break;
    }
    if (icon >= 0 && icon < static_cast<int>(c.giftsObj.size())) Show(c.giftsObj[static_cast<size_t>(icon)], true);
  }
  wheelInitiated = true;
}

int DailyGiftScr::GetGiftIndex(bool noMagic, bool noPoint, bool noSpin) {
  GiftsScr* gifts = GiftsScr::instance;
  if (!gifts || wheelGifts.empty()) return 0;
  // Slices are tried in order, each with a fresh roll, and the first that passes wins, so an
  // earlier slice has the advantage over a later one with the same chance. A barred kind is passed
  // over even when its roll succeeds.
  for (size_t i = 0; i < wheelGifts.size(); ++i) {
    const Gift& g = wheelGifts[i];
    if (g.chanceOfappearance < gifts->Roll(100)) continue;
    if ((g.giftType == GiftType::magic && noMagic) || (g.giftType == GiftType::point && noPoint) ||
        (g.giftType == GiftType::spin && noSpin))
      continue;
    return static_cast<int>(i);
  }
  // Reached when no slice passed: one is then drawn by position, without looking at its chance.
  return gifts->Roll(static_cast<int>(wheelGifts.size()) - 1);
}

void DailyGiftScr::Spin(bool withAds) {
  // Only marks the deal as used; wheelGifts itself must stay as it is until the prize has been
  // read from it.
  wheelInitiated = false;
  Show(spinBtn, false);
  Show(spinWithAdsBtn, false);
  GiftsScr* gifts = GiftsScr::instance;
  // In the weighted pass magic is barred once getMagic is set, points while the gift hall is
  // closed, and a further spin when a video pays for this one.
  const int slice = GetGiftIndex(gifts && gifts->getMagic != 0, !GiftHallRuns(), withAds);
  lastSlice = slice;
  if (wheelRotation) {
    wheelRotation->from = 0;
    // Slice 3 gives 1440 - 135 = 1305, that is three full turns and 225 degrees, which brings the
    // slice built at 135 degrees round to the top, under the pointer.
    wheelRotation->to = StopAngle(slice);
    // Drops the callback of the previous spin, which would otherwise run again with its old slice.
    wheelRotation->onFinished.Clear();
    auto alive = lifetime();
    wheelRotation->onFinished.Add([this, alive, withAds, slice] {
      if (!alive.expired()) EndOfSpin(withAds, slice);
    });
  }
  // A video spin leaves the spin count alone, and its prize is owed only in the reward callback,
  // so a video without a reward leaves no prize behind.
  if (withAds) {
    auto alive = lifetime();
    if (AdsManager::instance)
      AdsManager::instance->StartAd(AdsManager::instance->zoneWithWheelReward, [this, alive] {
        if (alive.expired()) return;
        OwePrize(lastSlice);  // the video paid for it
        StartRoutine(SpinAfterVideo());
      });
    return;
  }
  {
    // The spin and its prize together: a run that ends while the wheel turns or the card shows
    // shows the prize at the next start instead of losing the spin.
    engine::Prefs::Transaction together;
    GiftsScr::dailyGiftCount -= 1;
    OwePrize(slice);
  }
  // The page can't be closed with its button while the wheel turns; EndOfSpin brings the button
  // back.
  Show(closeBtn, false);
  if (wheelRotation) {
    wheelRotation->ResetToBeginning();
    wheelRotation->PlayForward();
  } else {
    // With no wheel to animate, the spin ends at once so that the prize is still shown.
    EndOfSpin(false, slice);
  }
}

engine::Routine DailyGiftScr::SpinAfterVideo() {
  co_await engine::Seconds(0.5f);
  Show(closeBtn, false);
  if (wheelRotation) {
    wheelRotation->ResetToBeginning();
    wheelRotation->PlayForward();
  } else {
    EndOfSpin(true, lastSlice);
  }
}

void DailyGiftScr::EndOfSpin(bool withAds, int slice) {
  if (withAds) {
    Show(closeBtn, true);
    // After a video spin the wheel page closes before the prize card opens; after an ordinary spin
    // it stays, offering another spin or, at exactly 0 left, the video.
    if (auto* stack = Stack()) stack->ClosePopup(true);
  } else {
    Show(spinWithAdsBtn, Count() == 0);
    Show(spinBtn, Count() > 0);
    Show(closeBtn, true);
  }
  OpenDailyGiftPopup(slice);
  if (wheelRotation) {
    // Puts the disc back upright for the next deal. Slice angles are measured from this position.
    wheelRotation->from = 0;
    wheelRotation->to = 0;
    wheelRotation->setValue(0);
  }
  if (checkRotation) StopRoutine(checkRotation);
  checkRotation = 0;
  DailyGiftUpdateSatus(0);
}

void DailyGiftScr::OwePrize(int slice) {
  // Cleared first, so a slice outside the deal leaves an empty token rather than the one from an
  // earlier spin.
  prizeToken_.clear();
  if (slice >= 0 && slice < static_cast<int>(wheelGifts.size()))
    prizeToken_ = ShopManager::OweGift(ShopManager::kFromWheel, wheelGifts[static_cast<size_t>(slice)]);
}

void DailyGiftScr::OpenDailyGiftPopup(int giftIndex) {
  if (giftIndex < 0 || giftIndex >= static_cast<int>(wheelGifts.size())) {
    engine::Log::Error("OpenDailyGiftPopup: no slice " + std::to_string(giftIndex));
    return;
  }
  dailyGift = wheelGifts[static_cast<size_t>(giftIndex)];
  GameManager::source_wheel_count += 1;
  // The token is taken out of the member and the member emptied, so a later call can't reuse it
  // for another prize.
  std::string token = std::move(prizeToken_);
  prizeToken_.clear();
  if (token.empty()) token = ShopManager::OweGift(ShopManager::kFromWheel, dailyGift);  // shown without a spin
  ShowPrize(dailyGift, token);
}

void DailyGiftScr::ShowPrize(const Gift& gift, const std::string& token) {
  GiftsScr* gifts = GiftsScr::instance;
  auto alive = lifetime();
  // Runs when the prize is done with: starts the timer if no spins are left, refreshes the badge
  // and deals the next wheel. The lifetime check covers a scene that has gone while the card was
  // up.
  auto after = [this, alive] {
    if (alive.expired()) return;
    if (Count() <= 0) CreateAndStartDailyGiftTimer();
    DailyGiftUpdateSatus(0);
    InitWheelOfFortune();
  };
  if (gift.giftType == GiftType::spin) {
    {
      engine::Prefs::Transaction together;  // paid at once
      // Crossing the prize off and adding the spins are stored together, and the result of the
      // crossing decides whether anything is added. As the spins count before the card shows, the
      // callback above sees them and starts no timer.
      if (ShopManager::CrossOffOwed(token, false)) DailyGiftUpdateSatus(gift.amount);
    }
    if (gifts && gifts->lootBoxPopup) gifts->lootBoxPopup->InitPopup(shell::PopupType::lootBox, gift, after);
    else after();
    return;
  }
  // Holds its own copy of the gift and no pointer to the wheel, because it may run long after this
  // call, when dailyGift has changed.
  auto grant = [gift] {
    GameManager* gm = GameManager::instance;
    GiftsScr* g = GiftsScr::instance;
    switch (gift.giftType) {
      case GiftType::GoldCoin:
        GameManager::source_wheel_coin += gift.amount;
        if (gm) gm->AddGoldCoin(gift.amount);
        engine::platform::AnalyticsLog::Resource(true, "Coin", gift.amount, "Gift", "WheelGift");
        break;
      case GiftType::MotherHint:
      case GiftType::BabyHint:
      case GiftType::HintDiscount:
      case GiftType::bookPart:
      case GiftType::point:
        if (g) g->GrantItem(gift);
        break;
      case GiftType::magic:
        // Makes getMagic nonzero, which is what bars magic from the weighted pass of later spins.
        if (g) g->getMagic += 1;
        if (gm) gm->AddMagic(gift.amount);
        GameManager::source_wheel_magic += gift.amount;
        engine::platform::AnalyticsLog::Resource(true, "Magic", gift.amount, "Gift", "WheelGift");
        break;
      default: break;
    }
  };
  if (gifts) {
    gifts->ShowOwed(gift, token, grant, after);
    return;
  }
  {
    // Without GiftsScr there is no card to wait for, so the prize is crossed off and granted in
    // one step.
    engine::Prefs::Transaction together;
    if (ShopManager::CrossOffOwed(token, false)) grant();
  }
  after();
}

void DailyGiftScr::WheelFixture() {
  const int count = Count();
  if (count >= 0) return;
  // Example: a count of -3 with 50 coins makes a debt of 210. All 50 coins go, rest is 160, one
  // baby hint brings it to 60, and the loop ends because 60 is below the price of a hint. That
  // remainder is dropped.
  const int owed = std::abs(count);
  if (wheelLbl) wheelLbl->setText(std::to_string(owed));
  if (auto* stack = Stack()) stack->OpenPopup(shell::PopupType::wheelFixture);
  const int debt = kCoinsPerOwedSpin * owed;
  const int coins = GameManager::goldCoin.get();
  int rest = 0;
  if (coins >= debt) {
    GameManager::goldCoin = coins - debt;
    engine::platform::AnalyticsLog::Resource(false, "Coin", debt, "Gift", "WheelGift");
  } else {
    engine::platform::AnalyticsLog::Resource(false, "Coin", coins, "Gift", "WheelGift");
    GameManager::goldCoin = 0;
    rest = debt - coins;
  }
  if (auto* ui = shell::UIManager::instance) {
    // The remembered coin value and the label are both set to the reduced balance here.
    ui->lastUIcoin = GameManager::goldCoin.get();
    if (ui->coinLbl) ui->coinLbl->setText(std::to_string(GameManager::goldCoin.get()));
  }
  // Baby bird first, then the mother bird, in turn; a kind with none left passes.
  for (int step = 0; rest >= kCoinsPerHint; ++step) {
    int baby = engine::Prefs::GetInt("babyHintCount", 0), mother = engine::Prefs::GetInt("motherHintCount", 0);
    // Ends the loop when neither kind is left, even with debt remaining; otherwise two steps in a
    // row spend at least one hint, so it can't run forever.
    if (baby <= 0 && mother <= 0) break;
    bool babyTurn = step % 2 == 0;
    if (babyTurn && baby > 0) {
      core::PlayerData::Save("babyHintCount", baby - 1, true);
      rest -= kCoinsPerHint;
    } else if (!babyTurn && mother > 0) {
      core::PlayerData::Save("motherHintCount", mother - 1, true);
      rest -= kCoinsPerHint;
    }
  }
  // Cleared whether or not coins and hints covered the whole debt, so it isn't charged again at
  // the next start.
  GiftsScr::dailyGiftCount = 0;
  if (GameManager::instance) GameManager::instance->SaveOnline();
}

void DailyGiftScr::DailyGiftUpdateSatus(int amount) { DailyGiftUiUpdate(amount); }

void DailyGiftScr::DailyGiftUiUpdate(int amount) {
  // Changes the stored count first, since the button, the badge and the callers' later checks read
  // it back. The button shows only above 0, and the grid is laid out again because a button may
  // have come or gone.
  if (amount != 0) GiftsScr::dailyGiftCount += amount;
  const int count = Count();
  Show(dailyGiftButton, count > 0);
  if (spinCountLbl) spinCountLbl->setText(std::to_string(count));
  if (buttonGrid) buttonGrid->Reposition();
}

}  // namespace economy
