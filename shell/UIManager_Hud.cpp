// The currency HUD part of the screen controller: queued counter animations, the hint
// button's look, the hidden-word bar and the ad-limit countdown.
#include <cmath>
#include <cstdlib>
#include <memory>

#include "core/AudioManager.h"
#include "core/TimeManager.h"
#include "engine/core/Log.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ParticleEffect.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TweenColor.h"
#include "engine/ui/TweenGroup.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/TweenScale.h"
#include "engine/ui/Widget.h"
#include "puzzle/TutorialManager.h"
#include "puzzle/WordPuzzleManager.h"
#include "shell/BlackBG.h"
#include "shell/PopupManager.h"
#include "shell/UIManager.h"

namespace shell {

using core::GameManager;

namespace {

void Show(engine::ui::Label* l, int value) {
  if (l) l->setText(std::to_string(value));
}

core::AudioManager* Audio() { return GameManager::instance ? GameManager::instance->audioManager : nullptr; }

// Takes a pointer to the clip member, not the clip itself, so callers need no manager at hand.
// With no audio manager nothing is read and nothing plays.
void PlayNormal(const engine::audio::ClipPtr core::AudioManager::*clip) {
  if (auto* a = Audio()) a->PlayNormalSoundeffects(a->*clip);
}

// Flies a copy from `from` to `to` (both in the parent's space), scaling to `toScale`, then
// destroys it and calls back.
void Fly(engine::GameObject* item, engine::Vec2 from, engine::Vec2 to, engine::Vec2 toScale, float delay,
         float scaleDelay, float duration, std::function<void()> onEnd) {
  item->setLocalPosition(from);
  auto* move = item->AddComponent<engine::ui::TweenPosition>();
  move->from = from;
  move->to = to;
  move->delay = delay;
  move->duration = duration;
  auto* scale = item->AddComponent<engine::ui::TweenScale>();
  scale->from = item->localScale();
  scale->to = toScale;
  scale->delay = scaleDelay;
  scale->duration = duration;
  // The position tween alone decides when the flight ends: a scale tween with a longer delay is
  // cut off when the item is destroyed. onEnd runs first, while the item still exists.
  move->onFinished.Add([item, onEnd = std::move(onEnd)] {
    if (onEnd) onEnd();
    engine::GameObject::Destroy(item);
  });
  scale->ResetToBeginning();
  move->ResetToBeginning();
  scale->PlayForward();
  move->PlayForward();
}

engine::Vec2 LocalIn(engine::GameObject* space, engine::GameObject* point) {
  // A null point gives the origin; a null space leaves the point in world coordinates.
  if (!point) return {};
  return space ? space->InverseTransformPoint(point->position()) : point->position();
}

}  // namespace

void UIManager::InitCoinUI() {
  // lastUIcoin is the number on the label, kept apart from the balance. The balance may already
  // have changed when an animation starts, and the label then counts towards it from here.
  lastUIcoin = GameManager::goldCoin.get();
  Show(coinLbl, lastUIcoin);
}

void UIManager::InitMagicUI() {
  lastUImagic = GameManager::magic.get();
  Show(magicLbl, lastUImagic);
}

engine::Routine UIManager::CoinUIUpdate(int amount) { return CurrencyUpdate(true, amount); }
engine::Routine UIManager::MagicUIUpdate(int amount) { return CurrencyUpdate(false, amount); }

// Runs one change of a counter as a queued job. Each call counts itself in coinUI or magicUI,
// waits until its currency's routine id is 0, plays its gain or spend, then frees the id for the
// next caller. Coins and magic queue separately. The lifetime token is tested after each wait,
// before a member is touched, because the controller may be gone by then.
engine::Routine UIManager::CurrencyUpdate(bool coins, int amount) {
  auto alive = lifetime();
  int& queue = coins ? coinUI : magicUI;
  engine::RoutineId& running = coins ? add3D_Coin : updateMagicUI;
  ++queue;
  while (running != 0) {
    co_await engine::NextFrame();
    if (alive.expired()) co_return;
  }
  if (amount > 0) {
    running = StartRoutine(coins ? AddCoinUI(amount) : AddMagicUI(amount));
  } else if (amount < 0) {
    ports.competitions().CheckChallengeWinConditions(coins ? "spend_coin" : "spend_magic", std::abs(amount));
    running = StartRoutine(coins ? RedactCoin(amount) : RedactMagic(amount));
  }
  // An amount of 0 starts no routine. Such a call still gives up one frame and then goes through
  // the same clean-up, so its place in the queue is returned.
  if (running == 0) {
    co_await engine::NextFrame();
    if (alive.expired()) co_return;
  }
  while (running != 0 && engine::Routines::IsRunning(running)) {
    co_await engine::NextFrame();
    if (alive.expired()) co_return;
  }
  int& q = coins ? coinUI : magicUI;
  // Only the last job in the queue sets the label to the real balance. With two queued, the first
  // takes the count from 2 to 1 and leaves the label alone, since the balance may already include
  // the second change; the second goes from 1 to 0 and corrects any drift.
  if (q-- == 1) {
    if (coins) {
      lastUIcoin = GameManager::goldCoin.get();
      Show(coinLbl, lastUIcoin);
    } else {
      lastUImagic = GameManager::magic.get();
      Show(magicLbl, lastUImagic);
    }
  }
  (coins ? add3D_Coin : updateMagicUI) = 0;
  if (coins) UpdateHintButtonIcon();
}

// Tells Gain whether coins may fly now. With no popup open, the level page and a running page
// flight (C_AddStoryPart) both hold them back; with one open, only the type of the top popup
// counts.
bool UIManager::CoinItemsVisible() const {
  bool noPopup = !popupManager || popupManager->count() == 0;
  if (currentState != UIState::levelPage && C_AddStoryPart == 0 && noPopup) return true;
  if (noPopup) return false;
  switch (popupManager->topType()) {
    case PopupType::challenge:
    case PopupType::dailyCrossword:
    case PopupType::WheelOfFortune:
    case PopupType::buyChallengeTime:
    case PopupType::noMoney:
    case PopupType::giftHall:
      return true;
    default:
      return false;
  }
}

// Picks a point in a square around the center, each axis on its own: center.x 100 with threshold
// 20 gives x from 80 to 120. The threshold must not be negative, as the distribution needs its
// lower bound first.
engine::Vec2 UIManager::RandomizePlace(engine::Vec2 center, float threshold, std::mt19937& random) {
  std::uniform_real_distribution<float> dx(center.x - threshold, center.x + threshold);
  std::uniform_real_distribution<float> dy(center.y - threshold, center.y + threshold);
  return {dx(random), dy(random)};
}

engine::Routine UIManager::AddCoinUI(int amount) { return Gain(true, amount); }
engine::Routine UIManager::AddMagicUI(int amount) { return Gain(false, amount); }

// Plays a gain in stages: wait until the counter may be animated, show the badge with the amount,
// send items one by one, then add what was not sent. The balance is only read here; the label is
// what moves.
engine::Routine UIManager::Gain(bool coins, int amount) {
  if (coins) {
    while (!CoinItemsVisible()) co_await engine::NextFrame();
  } else {
    while (!(magicHeader && magicHeader->activeInHierarchy())) co_await engine::NextFrame();
  }
  if (coinAtention) coinAtention->SetActive(coins);
  if (magicAtention) magicAtention->SetActive(!coins);
  engine::GameObject* start = coins ? coinInstantiat : magicInstantiat;
  if (coinAttention) {
    coinAttention->gameObject().setLocalPosition(normalCoinPos);
    if (start) start->setPosition(coinAttention->gameObject().position());
  }
  if (coinValue) coinValue->setText("+" + std::to_string(amount));
  PlayNormal(&core::AudioManager::coinBoardApear);
  if (coinAttention) {
    coinAttention->ResetToBeginning();
    coinAttention->PlayForward();
  }
  co_await engine::Seconds(coinDelayTime);

  int most = coins ? max3DCoin : maxMagic;
  int excess = 0;
  // Caps the number of flying items. A gain of 50 with a cap of 20 sends 20, each adding 1 to the
  // label, and the other 30 are added in one step at the end.
  if (amount > most) {
    excess = amount - most;
    amount = most;
  }
  PlayNormal(&core::AudioManager::coinCollectSound);
  const engine::ui::Template& tmpl = coins ? Coin : Magic;
  engine::GameObject* parent = coins ? coinBaba : magicBaba;
  engine::GameObject* target = coins ? coindistination : magicDistination;
  engine::Vec2 landScale = coins ? distinationScale : magicDistinationScale;
  // The landing count is shared with the callbacks, since a flight can end after this routine has
  // gone. For the same reason land tests the lifetime token before it touches the controller.
  auto landed = std::make_shared<int>(0);
  auto alive = lifetime();
  for (int i = 0; i < amount; ++i) {
    engine::GameObject* item = tmpl.valid() ? tmpl.Instantiate(parent) : nullptr;
    auto land = [this, alive, coins, landed] {
      ++*landed;
      if (alive.expired()) return;
      // A landing never shows more than the balance.
      int& shown = coins ? lastUIcoin : lastUImagic;
      int balance = coins ? GameManager::goldCoin.get() : GameManager::magic.get();
      if (shown < balance) ++shown;
      Show(coins ? coinLbl : magicLbl, shown);
      PlayNormal(&core::AudioManager::InstantiatCoinSound);
      if (coins) {
        if (collectCionParticle) collectCionParticle->Play();
        if (coinAnimator) coinAnimator->SetTrigger("Collect");
      }
    };
    if (item) {
      engine::Vec2 from = RandomizePlace(LocalIn(parent, start), threshold, random_);
      Fly(item, from, LocalIn(parent, target), landScale, delayBeforeMove, delayBeforeMove, coinTweenPlayTime, land);
    } else {
      // With no item to fly, the landing must still be counted, or the wait for all landings below
      // would never end.
      land();
    }
    co_await engine::Seconds(instantiatDelayTime);
  }
  co_await engine::Seconds(2 * delayBeforeMove);
  // Every item lands before the rest is added, so the count never runs past the balance.
  while (*landed < amount) co_await engine::NextFrame();
  int& shown = coins ? lastUIcoin : lastUImagic;
  int balance = coins ? GameManager::goldCoin.get() : GameManager::magic.get();
  shown = core::SaturatedAdd(shown, excess);  // a huge gift must not wrap the count
  // The balance can drop through a spend during the flight, so the label is cut back to it.
  if (shown > balance) shown = balance;
  Show(coins ? coinLbl : magicLbl, shown);
  if (!coins) ports.online().ClearCollectedMagicLabel();
  // The badge goes once its items have landed.
  if (coinAtention) coinAtention->SetActive(false);
  if (magicAtention) magicAtention->SetActive(false);
  if (coinValue) coinValue->setText("");
}

engine::Routine UIManager::RedactCoin(int amount) {
  int n = std::abs(amount);
  if (reductCoin) {
    reductCoin->setText("-" + std::to_string(n));
    for (auto* t : reductCoin->gameObject().GetComponents<engine::ui::Tween>()) {
      t->ResetToBeginning();
      t->PlayForward();
    }
  }
  // Takes off up to two per frame, which halves the length of the countdown: 5 goes as 2, 2, 1
  // over three frames. The inner test stops an odd amount from going one too far.
  while (n > 0) {
    --n;
    --lastUIcoin;
    Show(coinLbl, lastUIcoin);
    if (n > 0) {
      --n;
      --lastUIcoin;
      Show(coinLbl, lastUIcoin);
    }
    co_await engine::EndOfFrame();
  }
}

// Same countdown as RedactCoin, on the magic counter with its own label.
engine::Routine UIManager::RedactMagic(int amount) {
  int n = std::abs(amount);
  if (reductMagic) {
    reductMagic->setText("-" + std::to_string(n));
    for (auto* t : reductMagic->gameObject().GetComponents<engine::ui::Tween>()) {
      t->ResetToBeginning();
      t->PlayForward();
    }
  }
  while (n > 0) {
    --n;
    --lastUImagic;
    Show(magicLbl, lastUImagic);
    if (n > 0) {
      --n;
      --lastUImagic;
      Show(magicLbl, lastUImagic);
    }
    co_await engine::EndOfFrame();
  }
}

// Called at the end of each coin job, as a new balance can change whether a hint can be paid for.
// The two scale tweens are sent in opposite directions, so only one of the two looks is played
// forward.
void UIManager::UpdateHintButtonIcon() {
  auto* gm = GameManager::instance;
  float discount = gm ? gm->hintDiscountAmount : 0;
  bool covers = GameManager::CanPayGoldPrice(GameManager::hintPrice, GameManager::hasHintDisCount.get(), discount);
  if (covers) {
    if (hintFreeCoinScale) hintFreeCoinScale->PlayReverse();
    if (hintButtonScale) hintButtonScale->PlayForward();
  } else {
    if (hintButtonScale) hintButtonScale->PlayReverse();
    if (hintFreeCoinScale) hintFreeCoinScale->PlayForward();
  }
  if (hintCoinLbl) hintCoinLbl->setEnabled(covers);
}

void UIManager::UpdateProgressbar(int findHiddenWord) {
  int needed = GameManager::hidenWordsToGetRewarde();
  if (findHiddenWord < needed) {
    // The casts to float keep the division from giving 0: 3 of 12 words on a bar of 200 gives 50.
    // The result is cut to a whole width, so 1 of 3 gives 66.
    if (progressBar)
      progressBar->setWidth(static_cast<float>(static_cast<int>(
          static_cast<float>(findHiddenWord) / static_cast<float>(needed) * static_cast<float>(progressBarInitWidth))));
    if (hiddenWordBtnParticle) hiddenWordBtnParticle->SetActive(false);
    if (giveLootBoxBtn) giveLootBoxBtn->SetActive(false);
    if (giveLootBoxText) giveLootBoxText->SetActive(true);
    return;
  }
  if (!puzzle::TutorialManager::Done("hiddenActiveLootBoxTutorialIsDon") && GameManager::source_hidden_count.get() == 0) {
    // The tutorial closes when the player opens the loot box or the hidden-words panel: both
    // must know it shows, or its card stays up over a wheel that takes no word.
    hiddenLootBoxTutorial = true;
    if (wordPuzzleManager) wordPuzzleManager->activeHiddenWordTutorial = true;
    ShowTutorial(puzzle::TutorialType::HiddenWordLootBox);
  }
  if (giveLootBoxBtn) giveLootBoxBtn->SetActive(true);
  if (hiddenWordBtnParticle) hiddenWordBtnParticle->SetActive(true);
  if (giveLootBoxText) giveLootBoxText->SetActive(false);
  // Full width is set directly, so a count past the goal, such as 15 of 12, does not stretch the
  // bar.
  if (progressBar) progressBar->setWidth(static_cast<float>(progressBarInitWidth));
}

// Switches the ad button and its labels between the waiting and the normal look, and starts the
// countdown when a timer exists. UpdateTimer calls back here at its end, which restores the normal
// look or picks up a new timer.
void UIManager::SetAdsTimerLbl() {
  auto* gm = GameManager::instance;
  adlimitTimer = gm && gm->timeManager ? gm->timeManager->Find("ShowAdLimit") : nullptr;
  // A timer with nothing left on it is no timer: the countdown would end at once and call
  // back here without end.
  if (adlimitTimer && adlimitTimer->timeRemain <= 0) adlimitTimer.reset();
  engine::Color look = adlimitTimer ? disableAdsColor : engine::Color::White();
  // One countdown at a time: a running UpdateTimer reads the adlimitTimer member on each pass, so
  // it follows a timer replaced here without a second routine.
  if (adlimitTimer && (adTimerRoutine == 0 || !engine::Routines::IsRunning(adTimerRoutine)))
    adTimerRoutine = StartRoutine(UpdateTimer());
  for (engine::GameObject* o : {noMonyLbl_Obj, freeCoinLbl_Obj})
    if (o) o->SetActive(adlimitTimer != nullptr);
  ports.economy().SetLastOfferAdTimer(adlimitTimer != nullptr);
  if (adsBtnText) adsBtnText->setColor(look);
  if (adsBtnsprite) {
    adsBtnsprite->setColor(look);
    // The button's own colour too: its next hover or re-show would bring the old one back.
    if (auto* b = adsBtnsprite->gameObject().GetComponent<engine::ui::Button>()) b->setDefaultColor(look);
  }
}

engine::Routine UIManager::UpdateTimer() {
  while (adlimitTimer && adlimitTimer->timeRemain > 0) {
    std::string text = core::TimeManager::FormatRemain(adlimitTimer->timeRemain);
    if (noMonyLbl) noMonyLbl->setText(text);
    if (freeCoinLbl) freeCoinLbl->setText(text);
    ports.economy().SetLastOfferAdTimerText(text);
    co_await engine::Seconds(1);
  }
  adlimitTimer.reset();
  // The id is cleared before the call below because this routine is still running at that point.
  // Otherwise SetAdsTimerLbl would take it for a live countdown and start none for a new timer.
  adTimerRoutine = 0;
  SetAdsTimerLbl();
}

void UIManager::TurnOn_OffBlackBgSprite(bool on) {
  if (blackBg) blackBg->TurnOn_OffBlackBgSprite(on);
}

void UIManager::SetBlackBgString(const std::string& text) {
  if (blackBg) blackBg->SetBlackBgString(text);
}

void UIManager::InitOfferUI(bool enableOfferUI) {
  if (noMonyOfferLogo) noMonyOfferLogo->SetActive(enableOfferUI);
  if (footerOfferLogo) footerOfferLogo->SetActive(enableOfferUI);
}

void UIManager::ExtraMagic() {
  if (popupManager) popupManager->CloseAll();
  ports.online().LeaveRoom();
  ports.economy().StartAd(AdZone::Magic);
}

}  // namespace shell
