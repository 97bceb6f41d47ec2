/*
 * Draws one gift-hall level and lets its gifts be collected. InitLevelUI sets the row at once,
 * UpdateLevelUI reaches its new state in timed steps, and both finish with ShowGifts, which sets
 * the buttons, marks and locks. Collect checks the rules, records the gift as pending and
 * collected, and starts WaitForAnimation, which asks the screen to pay it. The current level and
 * the pass are read from ChallengeManager each time, so a row can be refreshed without being
 * rebuilt.
 */
#include "competitions/UIGiftHallLevel.h"

#include <algorithm>

#include "competitions/UIGiftHall.h"
#include "competitions/Wardrobe.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Collider.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Sprite.h"
#include "puzzle/GameplayHost.h"

namespace competitions {

namespace {
const engine::Color kEnable{1, 0.85f, 0.45f, 1}, kDisable{0.55f, 0.55f, 0.58f, 1};
const engine::Color kGoldenEnable{1, 0.75f, 0.1f, 1}, kGoldenDisable{0.45f, 0.42f, 0.35f, 1};
void Show(engine::GameObject* o, bool on) {
  if (o) o->SetActive(on);
}
void Enable(engine::ui::Button* b, bool on) {
  if (!b) return;
  b->setIsEnabled(on);
}
}  // namespace

// The key used in both the collected and the pending list. UIGiftHall::GrantOwed cuts it apart
// again, so the one-letter prefix and the trailing level must change in both places.
std::string UIGiftHallLevel::GiftId(bool golden, const std::string& item, int s) {
  return std::string(golden ? "G_" : "N_") + item + "_" + std::to_string(s);
}

bool UIGiftHallLevel::Collected(const std::string& id) const {
  if (!challengeManager) return false;
  const auto& list = challengeManager->collectedGifts;
  return std::find(list.begin(), list.end(), id) != list.end();
}

bool UIGiftHallLevel::Reached(bool done, int progress) const {
  if (done) return true;
  // A level with no win condition needs 0 points, so it counts as reached once it is the current
  // one.
  const int T = level.win_conditions.empty() ? 0 : ChallengeManager::Count(level.win_conditions.front().item_count);
  return step == ChallengeManager::gift_hall_level() && T <= progress;
}

void UIGiftHallLevel::ShowGifts(bool reached) {
  const bool vip = ChallengeManager::gift_hall_VIP() == 1;
  for (size_t i = 0; i < level.rewards.size(); ++i) {
    const auto& r = level.rewards[i];
    // Position decides the kind: the first reward is normal, later ones golden. Without the pass a
    // golden gift is still shown, but under its lock and with its button disabled.
    const bool isGolden = i > 0;
    auto& table = isGolden ? golden : normal;
    auto it = table.find(r.item);
    if (it == table.end()) continue;
    GiftSlot& g = it->second;
    const bool taken = Collected(GiftId(isGolden, r.item, step));
    if (g.button) Show(&g.button->gameObject(), true);
    Enable(g.button, reached && !taken && (!isGolden || vip));
    if (g.amountLbl) g.amountLbl->setText(r.item == "cosmetic" ? "" : r.item_count);
    if (r.item == "cosmetic" && g.button)
      wardrobe::ShowCosmeticIcon(&g.button->gameObject(), ChallengeManager::Count(r.item_count));
    Show(g.collectAnimation, taken);
    if (isGolden) Show(g.lock, !vip);
  }
}

void UIGiftHallLevel::InitLevelUI(const ChallengeManager::Step& l, bool done, int s, int progress) {
  step = s;
  level = l;
  const bool reached = Reached(done, progress);
  if (normalBaclground) normalBaclground->setColor(reached ? kEnable : kDisable);
  if (goldenBaclground) goldenBaclground->setColor(reached ? kGoldenEnable : kGoldenDisable);
  const int T = level.win_conditions.empty() ? 0 : ChallengeManager::Count(level.win_conditions.front().item_count);
  if (progressbar) {
    // The casts keep the fraction: 15 of 20 gives 0.75, where integer division would give 0. The
    // test on T avoids dividing by zero.
    progressbar->setValue(reached ? 1.0f : T > 0 ? std::clamp(static_cast<float>(progress) / static_cast<float>(T), 0.0f, 1.0f) : 0.0f);
    Show(&progressbar->gameObject(), done || step == ChallengeManager::gift_hall_level());
  }
  ShowGifts(reached);
}

engine::Routine UIGiftHallLevel::UpdateLevelUI(bool done, int progress) {
  if (progressbar) Show(&progressbar->gameObject(), true);
  const bool reached = Reached(done, progress);
  const int T = level.win_conditions.empty() ? 0 : ChallengeManager::Count(level.win_conditions.front().item_count);
  const float end = reached ? 1.0f : (T > 0 ? std::clamp(static_cast<float>(progress) / static_cast<float>(T), 0.0f, 1.0f) : 0.0f);
  const float progressTime = giftHallUI ? giftHallUI->progressTime : 0.4f;
  // A bar already at its target costs no wait. With the defaults, a row that fills and is reached
  // takes 0.4 s for the bar and 0.4 s for the colours before its buttons are enabled.
  if (progressbar && progressbar->value() != end) {
    progressbar->setValue(end);
    co_await engine::Seconds(progressTime);
  }
  if (reached) {
    if (normalBaclground) normalBaclground->setColor(kEnable);
    if (goldenBaclground) goldenBaclground->setColor(kGoldenEnable);
    co_await engine::Seconds(giftHallUI ? giftHallUI->colorTime : 0.4f);
  }
  ShowGifts(reached);
}

engine::Routine UIGiftHallLevel::UnLockVIP() {
  const bool done = step < ChallengeManager::gift_hall_level();
  bool played = false;
  // Index 0 is the normal gift, which the pass does not affect.
  for (size_t i = 1; i < level.rewards.size(); ++i) {
    auto it = golden.find(level.rewards[i].item);
    if (it == golden.end()) continue;
    played = true;
    Enable(it->second.button, done && !Collected(GiftId(true, level.rewards[i].item, step)));
  }
  if (played) {
    if (challengeManager && challengeManager->host) challengeManager->host->PlaySound("giftHallUnlock");
    // The locks stay up for this pause and then go. A row with no matching golden slot skips both
    // the sound and the wait, so the sweep does not stall on it.
    co_await engine::Seconds(0.3f);
  }
  for (auto& [item, g] : golden) Show(g.lock, false);
}

void UIGiftHallLevel::CollectGift(const std::string& giftTyp) { Collect(giftTyp, false); }
void UIGiftHallLevel::CollectGoldenGift(const std::string& giftTyp) { Collect(giftTyp, true); }

void UIGiftHallLevel::Collect(const std::string& giftTyp, bool isGolden) {
  if (!challengeManager) return;
  const std::string id = GiftId(isGolden, giftTyp, step);
  // The id joins collectedGifts before the animation starts, so a second press during it stops
  // here.
  if (Collected(id)) return;
  // The rules hold here, not only on the button: the level must be reached, a golden gift
  // needs the pass, and the gift must be one this level lists in that place.
  const int L = ChallengeManager::gift_hall_level();
  // Worked out again at the press, since the level or points may have moved since the row was
  // drawn.
  const bool reached = step < L || (step == L && giftHallUI && Reached(false, giftHallUI->CurrentProgress()));
  if (!reached || (isGolden && ChallengeManager::gift_hall_VIP() != 1)) {
    engine::Log::Warning("GiftHall: " + id + " is not collectable now");
    return;
  }
  bool listed = false;
  for (size_t i = 0; i < level.rewards.size(); ++i)
    if (level.rewards[i].item == giftTyp && (i > 0) == isGolden) listed = true;
  if (!listed) return;
  auto& table = isGolden ? golden : normal;
  auto it = table.find(giftTyp);
  if (it != table.end()) {
    Show(it->second.collectAnimation, true);
    Enable(it->second.button, false);
  }
  if (challengeManager->host) challengeManager->host->PlaySound("giftHallCollect");
  challengeManager->collectedGifts.push_back(id);
  // Owed before it is counted: a quit during the animation leaves it owed, not lost.
  auto pending = ChallengeManager::PendingGifts();
  pending.push_back(id);
  ChallengeManager::SetPendingGifts(pending);
  challengeManager->StoreCollectedGifts();
  // Run by the screen: rows scrolled out of view are hidden, and a hidden row's routines stop.
  if (giftHallUI) giftHallUI->StartRoutine(WaitForAnimation(giftTyp, isGolden));
  else StartRoutine(WaitForAnimation(giftTyp, isGolden));
}

// The item is taken by value because this coroutine goes on after Collect returns, when a
// reference could point to a string that is gone. Without a screen the gift is not paid here and
// stays pending.
engine::Routine UIGiftHallLevel::WaitForAnimation(std::string giftTyp, bool isGolden) {
  co_await engine::Seconds(collectTime);
  if (giftHallUI) giftHallUI->GrantOwed(GiftId(isGolden, giftTyp, step));
}

}  // namespace competitions
