/*
 * Runs the gift-hall screen: level rows, point progress, countdowns, the pass offer and the
 * payment of gifts. Init rebuilds it from the steps, and SetGiftHalltimer decides whether the menu
 * button opens the waiting popup or the hall. lastUILevel remembers the level last drawn, and
 * UpdateGiftHallUI plays the rows from there up to the current level. A row records a collected
 * gift as pending; GrantOwed later takes it off that list and pays it through GetReward, and Init
 * pays whatever is still pending.
 */
#include "competitions/UIGiftHall.h"

#include <algorithm>
#include <random>

#include "competitions/DateSerial.h"
#include "competitions/UIChallenge.h"
#include "competitions/UIGiftHallLevel.h"
#include "competitions/Wardrobe.h"
#include "core/GameManager.h"
#include "core/TimeManager.h"
#include "economy/ShopManager.h"
#include "economy/ShopPack.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/core/Time.h"
#include "engine/text/Shaper.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "puzzle/GameplayHost.h"

namespace competitions {

namespace {
void Show(engine::GameObject* o, bool on) {
  if (o) o->SetActive(on);
}
}  // namespace

void UIGiftHall::Init(const std::string& name, const std::string& cost, const std::string& description,
                      const std::vector<ChallengeManager::Step>& steps, long long startStamp, long long endStamp) {
  // Stored before anything else because the progress text and the pending gifts granted at the end
  // both read giftHall.
  giftHall = steps;
  price = cost;
  if (giftHallNameLbl) giftHallNameLbl->setText(engine::text::Shape(name));
  Show(giftHalleBtn, true);
  if (giftHallDescriptionLbl) giftHallDescriptionLbl->setText(engine::text::Shape(description));
  const int progress = SetGiftHallProgressUI();
  for (auto* row : halls)
    if (row) engine::GameObject::Destroy(&row->gameObject());
  halls.clear();
  const int L = ChallengeManager::gift_hall_level();
  for (int i = 0; i < static_cast<int>(steps.size()); ++i) {
    UIGiftHallLevel* row = makeRow ? makeRow(i) : nullptr;
    if (!row) continue;
    row->giftHallUI = this;
    row->challengeManager = challengeManager;
    row->InitLevelUI(steps[static_cast<size_t>(i)], i < L, i, progress);
    halls.push_back(row);
  }
  // Past the last level the view stays on the last row: level 5 with 5 rows scrolls to row 4.
  ScrollTo(std::min(L, static_cast<int>(halls.size()) - 1));
  SetTimes(startStamp, endStamp);
  SetGiftHalltimer();
  SetGiftHallVIP_Btn();
  // The rows were just drawn at this level, so the next opening has no earlier level to replay and
  // the button's shines stay off.
  lastUILevel = L;
  UpdateGiftHallButtonUI();
  if (vipCost) vipCost->setText(price);
  GrantOwedGifts();
}

// Restarts the countdown for the current phase. When the wait ends, the callback runs this again,
// which finds the event started and switches the button and timer to the end phase.
void UIGiftHall::SetGiftHalltimer() {
  if (gifttHallTimer) gifttHallTimer->setText("");
  if (countdown) StopRoutine(countdown);
  auto* button = giftHalleBtn ? giftHalleBtn->GetComponent<engine::ui::Button>() : nullptr;
  if (!HasStarted()) {
    startTime = SecondsBetween(CurrentServerTime(), startDate);
    if (scheduleStartNotification) scheduleStartNotification(static_cast<int>(startTime));
    if (button) button->onClick.Set([this] {
      if (openWaitGiftHall) openWaitGiftHall();
    });
    countdown = StartRoutine(SetGiftHallStartTimer([this] {
      SetGiftHalltimer();
      SetGiftHallProgressUI();
    }));
  } else {
    endTime = std::max(0LL, SecondsBetween(CurrentServerTime(), endDate));
    if (button) button->onClick.Set([this] { StartRoutine(UpdateGiftHallUI()); });
    countdown = StartRoutine(SetGiftHallEndTimer([this] { Show(giftHalleBtn, false); }));
  }
}

engine::Routine UIGiftHall::SetGiftHallStartTimer(std::function<void()> onComplete) {
  return Countdown(&startTime, {gifttHallWaitTimer, gifttHall_VIP_Timer}, true, std::move(onComplete));
}

engine::Routine UIGiftHall::SetGiftHallEndTimer(std::function<void()> onComplete) {
  return Countdown(&endTime, {gifttHallTimer, gifttHall_VIP_Timer}, false, std::move(onComplete));
}

// gh_point is a running total, so the thresholds of passed levels are subtracted and the rest is
// capped at the current one. With thresholds 10, 20, 30 and level 1, a total of 25 gives 15, and
// 50 gives 20. Once every level is passed, the last threshold is returned so the display reads
// full.
int UIGiftHall::CurrentProgress() const {
  const int L = ChallengeManager::gift_hall_level(), N = static_cast<int>(giftHall.size());
  if (N == 0) return 0;
  if (L >= N) return ChallengeManager::Threshold(giftHall, N - 1);
  long long p = ChallengeManager::gh_point();
  for (int k = 0; k < L; ++k) p -= ChallengeManager::Threshold(giftHall, k);
  return static_cast<int>(std::clamp<long long>(std::min<long long>(p, ChallengeManager::Threshold(giftHall, L)), 0,
                                                INT32_MAX));
}

int UIGiftHall::SetGiftHallProgressUI() {
  const int L = ChallengeManager::gift_hall_level(), N = static_cast<int>(giftHall.size());
  for (auto* l : {giftHall_LvlNumlbl, giftHallBtn_LvlNumlbl})
    if (l) l->setText(std::to_string(L));
  const int T = N == 0 ? 0 : ChallengeManager::Threshold(giftHall, std::min(L, N - 1));
  const int shown = CurrentProgress();
  if (pointProgressLbl) pointProgressLbl->setText(std::to_string(shown) + "\n/\n" + std::to_string(T));
  return shown;
}

void UIGiftHall::UpdateGiftHallButtonUI() {
  const bool fresh = lastUILevel != ChallengeManager::gift_hall_level();
  Show(shine1, fresh);
  Show(shine2, fresh);
  if (giftHallBtn_LvlNumlbl) giftHallBtn_LvlNumlbl->setText(std::to_string(ChallengeManager::gift_hall_level()));
}

void UIGiftHall::ScrollTo(int row) {
  if (scrollToRow) scrollToRow(row);
}

engine::Routine UIGiftHall::UpdateGiftHallUI() {
  if (openGiftHall) openGiftHall();
  co_await engine::NextFrame();
  const int L = ChallengeManager::gift_hall_level();
  // Starts at the last drawn level, since that row was still the current one then. Going from 2 to
  // 4, rows 2 and 3 play as done and row 4 as current.
  for (int i = lastUILevel; i <= L && i < static_cast<int>(halls.size()); ++i) {
    if (i < 0) continue;
    ScrollTo(i);
    co_await halls[static_cast<size_t>(i)]->UpdateLevelUI(i < L, SetGiftHallProgressUI());
  }
  SetGiftHallProgressUI();
  // Set after the rows have played and before the button update, which compares it with the live
  // level to decide the shines.
  lastUILevel = L;
  UpdateGiftHallButtonUI();
  StartRoutine(ShowBuyVip());
}

engine::Routine UIGiftHall::ShowBuyVip() {
  ++openGiftHallCount;
  if (ChallengeManager::gift_hall_VIP() == 1) co_return;
  static std::mt19937 random{std::random_device{}()};
  // The first opening does not show the offer, the second and third do with a chance of one in
  // three, and the fourth is certain to; showing it restarts the count.
  if ((openGiftHallCount >= 2 && std::uniform_int_distribution<int>(0, 2)(random) == 0) || openGiftHallCount >= 4) {
    openGiftHallCount = 0;
    co_await engine::Seconds(0.2f);
    Open_Buy_VIP();
  }
}

void UIGiftHall::SetGiftHallVIP_Btn() { Show(buyVIP_btn, ChallengeManager::gift_hall_VIP() != 1); }

engine::Routine UIGiftHall::UnLockVIP() {
  // Awaited one by one, so the unlock sweeps along the list instead of playing on all rows at
  // once.
  for (auto* row : halls)
    if (row) co_await row->UnLockVIP();
}

void UIGiftHall::Open_Buy_VIP() {
  if (challengeManager) challengeManager->vipPanelOpen = true;
  // CloseVIP leaves a handler that hides the panel when the fade ends; left in place, it would
  // hide the panel again after this fade-in.
  if (vip_tweenAlpha) vip_tweenAlpha->onFinished.Clear();
  Show(vipPanel, true);
  if (vip_tweenAlpha) vip_tweenAlpha->PlayForward();
}

void UIGiftHall::CloseVIP() {
  if (vip_tweenAlpha && vipPanel && vipPanel->activeSelf()) {
    vip_tweenAlpha->PlayReverse();
    engine::GameObject* panel = vipPanel;
    vip_tweenAlpha->onFinished.Add([panel] { panel->SetActive(false); });
  } else {
    Show(vipPanel, false);
  }
  if (challengeManager) challengeManager->vipPanelOpen = false;
}

void UIGiftHall::Buy_VIP() {
  engine::Log::Info("Buy_VIP");
  economy::ShopPack pack;
  pack.giftsTypes = {economy::GiftType::vip};
  pack.ID = "Gift_Hall";
  pack.packCost = std::max(0, ChallengeManager::Count(price));
  // The pass is the shop's "Gift_Hall" pack; its granting calls ChallengeManager::ActivateGiftHallVIP.
  const std::string priceText = economy::ShopManager::SetCost(vipCost ? vipCost->text() : price);
  if (buyShopPack) buyShopPack(pack, priceText);
  else if (economy::ShopManager::instance) economy::ShopManager::instance->BuyShopPack(pack, priceText);
  else engine::Log::Error("Buy_VIP: no shop in this scene; the pass is not sold");
  CloseVIP();
}

void UIGiftHall::GetReward(int step, const std::string& type, bool goldenReward) {
  for (auto& [item, icon] : rewardIcons) Show(icon, false);
  if (step < 0 || step >= static_cast<int>(giftHall.size())) return;
  const auto& rewards = giftHall[static_cast<size_t>(step)].rewards;
  const ChallengeManager::Reward* gift = nullptr;
  bool firstSeen = false;
  // The first reward is the normal gift and the rest are golden. With coin, magic, coin, a normal
  // coin is index 0 and a golden coin index 2.
  for (size_t i = 0; i < rewards.size() && !gift; ++i) {
    if (!goldenReward) {
      if (i == 0 && rewards[i].item == type) gift = &rewards[i];
    } else if (i > 0 && rewards[i].item == type) {
      gift = &rewards[i];
    }
    firstSeen = true;
  }
  (void)firstSeen;
  if (!gift) return;
  const int n = ChallengeManager::Count(gift->item_count);
  const bool shown = GrantReward(challengeManager, gift->item, n, true);
  if (shown) {
    auto it = rewardIcons.find(gift->item);
    if (it != rewardIcons.end()) {
      if (gift->item == "cosmetic") wardrobe::ShowCosmeticIcon(it->second, n);
      Show(it->second, true);
    }
  }
  // Magic has no icon here but is heard; coins are neither.
  if ((shown || (gift->item == "magic" && n >= 0)) && challengeManager && challengeManager->host)
    challengeManager->host->PlaySound("coinBoardApear");
}

void UIGiftHall::GrantOwed(const std::string& giftId) {
  auto pending = ChallengeManager::PendingGifts();
  auto it = std::find(pending.begin(), pending.end(), giftId);
  if (it == pending.end()) return;  // granted already
  // Taken off the list before it is paid, so a second call for the same gift finds nothing and
  // pays nothing.
  pending.erase(it);
  ChallengeManager::SetPendingGifts(pending);
  // "N_coin_3": kind, item (may hold '_'), level.
  const size_t last = giftId.rfind('_');
  // These checks keep the subtraction below from wrapping. In "N_coin_3" the last '_' is at 6, so
  // the item is the 4 characters from index 2. An id that does not fit is dropped unpaid.
  if (giftId.size() < 4 || last == std::string::npos || last < 2) return;
  const bool golden = giftId[0] == 'G';
  const std::string item = giftId.substr(2, last - 2);
  GetReward(ChallengeManager::Count(giftId.substr(last + 1)), item, golden);
}

void UIGiftHall::GrantOwedGifts() {
  for (const auto& id : ChallengeManager::PendingGifts()) GrantOwed(id);
}

}  // namespace competitions
