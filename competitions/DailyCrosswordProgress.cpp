/*
 * Prepares and plays the daily panel, then carries out whatever its single button offers.
 * InitDailyPopup stores the solved count, the collect flag and the callback, and starts
 * UpdatePanel, which waits for the main menu, opens the popup, runs the coin and score counts side
 * by side and then shows the progress step. UpdatePlayButtonStatus and CloseDailyCrosswordPage
 * decide by the same conditions, so the face shown and the action taken must be changed together.
 * The stored pot, score and last begun level live in DailyCrossword, while dailyCrosswordCoinUI
 * holds the pot as last displayed, and the gap between the two pots triggers the coin count.
 */
#include "competitions/DailyCrosswordProgress.h"

#include <cmath>

#include "competitions/CompetitionTexts.h"
#include "competitions/DailyCrossword.h"
#include "core/GameManager.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/text/Shaper.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Label.h"
#include "engine/ui/ParticleEffect.h"
#include "engine/ui/TweenScale.h"
#include "puzzle/GameplayHost.h"
#include "services/NuvekServices.h"
#include "services/Social.h"
#include "shell/PopupManager.h"
#include "puzzle/TutorialManager.h"
#include "shell/UIManager.h"

namespace competitions {

using core::GameManager;
using shell::PopupType;

int DailyCrossword::backupCount() const { return dailyCrosswordPanel ? dailyCrosswordPanel->backupCount : 2; }

namespace {
void SetText(engine::ui::Label* l, const std::string& text) {
  if (l) l->setText(text);
}
float ScaleTime(engine::ui::TweenScale* t) { return t ? t->duration : 0.2f; }
void ScaleIn(engine::ui::TweenScale* t, bool in) {
  if (!t) return;
  // The object is switched on for both directions, since the reverse tween has to be seen as well;
  // nothing here switches it off afterwards.
  t->gameObject().SetActive(true);
  if (in) t->PlayForward();
  else t->PlayReverse();
}
}  // namespace

void DailyCrosswordProgress::Play(const char* clip) {
  if (dailyCrossword && dailyCrossword->host) dailyCrossword->host->PlaySound(clip);
}

int DailyCrosswordProgress::crosswordCost() const {
  // The first five crosswords are free, in step with the five entries of the gift table; from a
  // solved count of 5 on, the price applies.
  if (solvedLevels < 5) return 0;
  if (GameManager::instance)
    if (auto v = GameManager::instance->appConfig.DataInt("crossword_cost"); v && *v >= 0 && *v < 1'000'000'000)
      return static_cast<int>(*v);
  return 100;
}

void DailyCrosswordProgress::DailyPanelInit() {
  for (size_t i = 0; i < crosswordCoinLbl.size(); ++i)
    SetText(crosswordCoinLbl[i], "+" + std::to_string(DailyCrossword::DailyCrosswordGift(static_cast<int>(i))));
  // Starting from the stored pot means that coins from earlier sessions are shown as they are, and
  // only coins won later are counted up.
  dailyCrosswordCoinUI = DailyCrossword::dailyCrosswordCoin();
  SetText(coinLbl, std::to_string(dailyCrosswordCoinUI));
}

void DailyCrosswordProgress::InitDailyPopup(int solvedCrossword, bool collect, std::function<void()> onUIComplete) {
  // Has to be set before the cost is written and the button is updated, because crosswordCost
  // reads it.
  solvedLevels = solvedCrossword;
  collectReward = collect;
  SetText(animatedCostLbl, "-" + std::to_string(crosswordCost()));
  // A panel routine still running from an earlier call is stopped, so two of them don't drive the
  // same labels and animator.
  if (dailyPanel) StopRoutine(dailyPanel);
  dailyPanel = StartRoutine(UpdatePanel(solvedLevels));
  UpdatePlayButtonStatus();
  // Despite the parameter's name, nothing is called here: the callback is kept until
  // CloseDailyCrosswordPage starts a crossword.
  StartNewDailyCrossword = std::move(onUIComplete);
}

engine::Routine DailyCrosswordProgress::UpdatePanel(int index) {
  shell::UIManager* ui = shell::UIManager::instance;
  // After a finished crossword this holds until the end panel has switched back to the main menu.
  // Without a UIManager the wait ends at once.
  co_await engine::Until([ui] { return !ui || ui->currentState == shell::UIState::MainMenu; });
  if (ui && ui->popupManager) ui->popupManager->OpenPopup(PopupType::dailyCrossword);
  if (DailyCrossword::dailyCrosswordCoin() > dailyCrosswordCoinUI || DailyCrossword::scoreHolder() > 0) {
    Play("coinBoardApear");
    collectCoin = StartRoutine(CollectCoin());
    collectScore = StartRoutine(CollectScore());
    // Both counts set their id to 0 when they finish, so the progress step starts after the slower
    // one.
    co_await engine::Until([this] { return !engine::Routines::IsRunning(collectCoin) && !engine::Routines::IsRunning(collectScore); });
  }
  if (progressAnimator) {
    // With the six default triggers, counts 0 to 5 have a step of their own. A count of 6 or more
    // takes the last trigger, and only while the animator is still in "New State", so a track
    // already full is not replayed.
    if (index < static_cast<int>(animatorTrigger.size())) {
      progressAnimator->SetTrigger(animatorTrigger[static_cast<size_t>(index)]);
      if (index == 0) StartRoutine(DailyCrosswordPanelSound());
      co_await engine::Seconds(animatortime);
      if (index < static_cast<int>(dailyCrosswordParticles.size()) && dailyCrosswordParticles[static_cast<size_t>(index)])
        dailyCrosswordParticles[static_cast<size_t>(index)]->Play();
      Play("dailyCrosswordSound");
    } else if (progressAnimator->IsInState("New State") && !animatorTrigger.empty()) {
      progressAnimator->SetTrigger(animatorTrigger.back());
      co_await engine::Seconds(animatortime);
    }
  }
  dailyPanel = 0;
}

engine::Routine DailyCrosswordProgress::DailyCrosswordPanelSound() {
  // The delays add up: with the defaults the clicks come after 0.15, 0.30 and 0.45 seconds.
  for (float d : soundDelay) {
    co_await engine::Seconds(d);
    Play("playButtonSoundClickeed");
  }
}

engine::Routine DailyCrosswordProgress::Fly(engine::GameObject* object, engine::Vec2 from, engine::Vec2 to,
                                            float seconds, std::function<void()> onArrive) {
  // The token tells whether the object still exists; if something else destroys it in flight, the
  // routine ends without calling onArrive or touching the pointer.
  auto alive = object->lifetime();
  const double start = engine::Time::time();
  while (!alive.expired()) {
    const float t = seconds > 0 ? static_cast<float>((engine::Time::time() - start) / seconds) : 1.0f;
    // Progress is clamped to 1, so a long frame can't carry the object past its target. After 0.2
    // of 0.8 seconds k is 0.25, a quarter of the way; a duration of 0 lands at once.
    const float k = std::min(1.0f, t);
    object->setLocalPosition({from.x + (to.x - from.x) * k, from.y + (to.y - from.y) * k});
    if (k >= 1.0f) break;
    co_await engine::NextFrame();
  }
  if (alive.expired()) co_return;
  if (onArrive) onArrive();
  engine::GameObject::Destroy(object);
}

engine::Routine DailyCrosswordProgress::CollectCoin() {
  co_await engine::Seconds(0.2f);
  // The solved count was raised when the crossword finished, so one is subtracted to reach its
  // gift: 3 solved looks up index 2, which is 20. An amount of 0, as for an extra crossword, skips
  // the whole count.
  const int amount = DailyCrossword::DailyCrosswordGift(DailyCrossword::solvedDailyLevels() - 1);
  if (amount != 0) {
    SetText(scoreBoardCoinLbl, std::to_string(amount));
    ScaleIn(coinParent, true);
    co_await engine::Seconds(ScaleTime(coinParent));
    const double start = engine::Time::time();
    int frame = 0;
    for (;;) {
      const float t = static_cast<float>(engine::Time::time() - start);
      if (t >= scoreTime) break;
      // What leaves the board arrives in the pot. With 20 coins and scoreTime 1.5, at 0.75 seconds
      // the board shows 10 and the pot label shows the old pot plus 10.
      const int v = static_cast<int>(amount - amount * (t / scoreTime));
      SetText(scoreBoardCoinLbl, std::to_string(v));
      SetText(coinLbl, std::to_string(dailyCrosswordCoinUI + amount - v));
      // A coin is launched on every coinToInstantiat-th frame. The test above 0 comes before the
      // remainder, which would otherwise divide by zero.
      if (coin.valid() && coinInstantiatePosTr && crosswordCoinDistination && coinToInstantiat > 0 &&
          ++frame % coinToInstantiat == 0) {
        engine::GameObject* c = coin.Instantiate(coinInstantiatePosTr->parent(), coinInstantiatePosTr->localPosition());
        if (c)
          StartRoutine(Fly(c, coinInstantiatePosTr->localPosition(), crosswordCoinDistination->localPosition(), duration,
                           [this] {
                             Play("coinCollectSound");
                             if (coinparticle) coinparticle->Play();
                           }));
      }
      co_await engine::NextFrame();
    }
    // Waits one flight time, so the last coin launched can land before the board shrinks.
    co_await engine::Seconds(duration);
    SetText(scoreBoardCoinLbl, "0");
    ScaleIn(coinParent, false);
    co_await engine::Seconds(ScaleTime(coinParent) * 0.5f);
  }
  // The stored pot already holds the doubling of the day's last free crossword.
  dailyCrosswordCoinUI = DailyCrossword::dailyCrosswordCoin();
  SetText(coinLbl, std::to_string(dailyCrosswordCoinUI));
  collectCoin = 0;
}

engine::Routine DailyCrosswordProgress::CollectScore() {
  // The score is copied first, because CheckForUpdateLeaderboard below empties the holder and the
  // animation still needs the number.
  const int score = DailyCrossword::scoreHolder();
  if (score == 0) {
    collectScore = 0;
    co_return;
  }
  SetText(scoreLbl, std::to_string(score));
  // The score is handed over before the animation starts, so it does not depend on the count
  // playing to its end.
  if (dailyCrossword) dailyCrossword->CheckForUpdateLeaderboard();
  co_await engine::Seconds(0.2f);
  ScaleIn(scoreBoardScale, true);
  co_await engine::Seconds(ScaleTime(scoreBoardScale));
  if (leaderBoardRanksBtn && !leaderBoardRanksBtn->gameObject().activeSelf()) leaderBoardRanksBtn->gameObject().SetActive(true);
  const double start = engine::Time::time();
  int frame = 0;
  for (;;) {
    const float t = static_cast<float>(engine::Time::time() - start);
    if (t >= scoreTime) break;
    const int v = static_cast<int>(score - score * (t / scoreTime));
    SetText(scoreBoardCoinLbl, std::to_string(v));
    SetText(scoreLbl, std::to_string(v));
    if (scoreGlow.valid() && scoreGlowParent && glowDestination && scoreToInstantiat > 0 &&
        ++frame % scoreToInstantiat == 0) {
      engine::GameObject* g = scoreGlow.Instantiate(scoreGlowParent, {});
      if (g)
        StartRoutine(Fly(g, {}, glowDestination->localPosition(), duration, [this] {
          Play("specialScoreSound");
          // Both leaderboard buttons replay their pulse from the start whenever a glow arrives,
          // even if the previous pulse is still running.
          for (auto* b : {leaderBoardRanksBtn, leaderBoardRanksBtn2})
            if (b) {
              b->ResetToBeginning();
              b->PlayForward();
            }
        }));
    }
    co_await engine::NextFrame();
  }
  co_await engine::Seconds(duration);
  SetText(scoreBoardCoinLbl, "0");
  if (leaderBoardNewIcon && !leaderBoardNewIcon->activeSelf()) {
    leaderBoardNewIcon->SetActive(true);
    if (leaderBoardNewIcon2) leaderBoardNewIcon2->SetActive(true);
  }
  // The leaderboard tutorial is shown here as long as it is not marked as done.
  if (auto* ui = shell::UIManager::instance; ui && ui->tutorialManager && !puzzle::TutorialManager::Done("leaderBoardTutorialDone"))
    ui->ShowTutorial(puzzle::TutorialType::leaderBoard);
  ScaleIn(scoreBoardScale, false);
  co_await engine::Seconds(ScaleTime(scoreBoardScale) * 0.5f);
  if (shell::UIManager::instance) shell::UIManager::instance->InitUI();
  collectScore = 0;
}

bool DailyCrosswordProgress::buyFaceShown() const { return BuyButtonLbl_obj && BuyButtonLbl_obj->activeSelf(); }

void DailyCrosswordProgress::UpdatePlayButtonStatus() {
  bool buy = false;
  if (collectReward) {
    SetText(playButtonLbl, engine::text::Shape(texts::kCollectPot));
  } else if (crosswordCost() > 0 && solvedLevels != DailyCrossword::lastDailyLevel()) {
    buy = true;
    SetText(costLbl, std::to_string(crosswordCost()));
  } else {
    SetText(playButtonLbl, engine::text::Shape(texts::kStart));
  }
  if (playButtonLbl_obj) playButtonLbl_obj->SetActive(!buy);
  if (BuyButtonLbl_obj) BuyButtonLbl_obj->SetActive(buy);
  // The spend shows beside the buy face only.
  if (animatedCostLbl) animatedCostLbl->gameObject().SetActive(buy);
}

void DailyCrosswordProgress::CloseDailyCrosswordPage() {
  if (dailyPanel) StopRoutine(dailyPanel);
  dailyPanel = 0;
  auto* ui = shell::UIManager::instance;
  auto* gm = GameManager::instance;
  if (collectReward) {
    // The pot is read into a local first, since the coins, the statistics and the event all use it
    // before it is set to 0.
    const int pot = DailyCrossword::dailyCrosswordCoin();
    GameManager::source_daily_crossword_count += 1;
    if (gm) gm->AddGoldCoin(pot);
    GameManager::source_daily_crossword_coin += pot;
    if (dailyCrossword && dailyCrossword->host)
      dailyCrossword->host->ResourceEvent(true, "Coin", pot, "DailyCrossWord", "DailyCrossWord");
    DailyCrossword::setDailyCrosswordCoin(0);
    dailyCrosswordCoinUI = 0;
    // With the flag cleared, the button takes its next face and the popup stays open, so
    // collecting and starting take two presses.
    collectReward = false;
    SetText(coinLbl, "0");
    UpdatePlayButtonStatus();
    return;
  }
  const bool newPaid = crosswordCost() > 0 && solvedLevels != DailyCrossword::lastDailyLevel();
  // The paid path closes the popup first, then checks that a crossword is ready, and only then
  // takes coins. A refused purchase leads to the noMoney popup.
  if (newPaid) {
    if (ui && ui->popupManager) ui->popupManager->ClosePopup(true);
    // Nothing is sold before there is a crossword to play.
    if (DailyCrossword::dailyCrosswordReady() != 1) {
      if (ui && ui->popupManager) ui->popupManager->OpenPopup(PopupType::prepareCrossword);
      return;
    }
    if (BuyCrossword()) {
      if (StartNewDailyCrossword) StartNewDailyCrossword();
    } else if (ui && ui->popupManager) {
      ui->popupManager->OpenPopup(PopupType::noMoney);
    }
    return;
  }
  if (ui && ui->popupManager) ui->popupManager->ClosePopup(true);
  if (DailyCrossword::dailyCrosswordReady() != 1) {
    if (ui && ui->popupManager) ui->popupManager->OpenPopup(PopupType::prepareCrossword);
    return;
  }
  // Free crosswords and those already begun start here without a payment.
  if (StartNewDailyCrossword) StartNewDailyCrossword();
}

bool DailyCrosswordProgress::BuyCrossword() {
  const int price = crosswordCost();
  auto* gm = GameManager::instance;
  if (!gm || GameManager::goldCoin.get() < price) return false;
  Play("spendCoin");
  // The payment itself can still refuse after the balance check, so the statistics, the deposit
  // and the events come after it and count completed purchases.
  if (!gm->PayGoldCoinPrice(price, false, 0)) return false;
  GameManager::sink_daily_crossword_coin += price;
  GameManager::sink_daily_crossword_count += 1;
  DepositCoin(price);
  if (dailyCrossword && dailyCrossword->host) {
    dailyCrossword->host->DesignEvent("BuyDailyCrossword");
    dailyCrossword->host->ResourceEvent(false, "Coin", price, "BuyDailyCrossword", "BuyDailyCrossword");
  }
  return true;
}

// Adds the price to the pool that QueryDeposit reads. Offline nothing is sent and depositsSent
// stays as it is; that counter rises when a request goes out, whatever the reply, and a refusal is
// only logged.
void DailyCrosswordProgress::DepositCoin(int coinAmount) {
  if (!core::Utils::IsConnected()) return;
  ++depositsSent;
  services::NuvekServices::social().Investment(
      "leaderboard", "daily", coinAmount, 0, [](const services::Post::Respond&) {},
      [](const services::Post::Respond& error) {
        engine::Log::Warning("DepositCoin: the deposit was refused: " + error.data);
      });
}

}  // namespace competitions
