/*
 * Shows a challenge on its menu button and its page, and hands out the rewards of finished steps.
 * Init rebuilds one row per step and sets up the timer, the badge and the start button from the
 * current level, which is the index of the step in play. The timer first counts to the start and
 * then switches itself over to counting to the end. LevelComplete plays a finished step in
 * sequence: row animation, rewards, start button, progress bar, next row. GrantReward applies one
 * reward and serves the gift hall as well.
 */
#include "competitions/UIChallenge.h"

#include <cstdio>

#include "competitions/DateSerial.h"
#include "competitions/UIChallengeLevel.h"
#include "competitions/Wardrobe.h"
#include "core/GameManager.h"
#include "core/TimeManager.h"
#include "economy/GiftsScr.h"
#include "engine/platform/AnalyticsLog.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/text/Shaper.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/TweenGroup.h"
#include "puzzle/GameplayHost.h"
#include "puzzle/BabyTuti.h"
#include "puzzle/MotherTuti.h"
#include "puzzle/WordPuzzleManager.h"
#include "shell/UIManager.h"

namespace competitions {


namespace {
constexpr const char* kClose = "بستن";
void Show(engine::GameObject* o, bool on) {
  if (o) o->SetActive(on);
}
// Pads to at least three digits: 7 gives "007", while 1234 keeps all four.
std::string ThreeDigits(int n) {
  char b[16];
  std::snprintf(b, sizeof b, "%03d", n);
  return b;
}
}  // namespace

// The result says whether the reward needs its own icon and tween, not whether it was granted:
// coins and magic are added yet return false. Unknown items also return false and change nothing.
bool GrantReward(ChallengeManager* manager, const std::string& item, int n, bool giftHall) {
  core::GameManager* gm = core::GameManager::instance;
  const std::string source = giftHall ? "GiftHall" : "Challenge";
  if (n < 0 && giftHall) return false;  // a gift of -1 grants nothing
  if (item == "coin") {
    if (gm) gm->AddGoldCoin(n);
    core::GameManager::source_challenge_coin += n;
    engine::platform::AnalyticsLog::Resource(true, "Coin", n, source, source);
    return false;
  }
  if (item == "magic") {
    if (gm) gm->AddMagic(n);
    if (giftHall) core::GameManager::source_gift_hall_magic += n;
    else core::GameManager::source_challenge_magic += n;
    engine::platform::AnalyticsLog::Resource(true, "Magic", n, source, source);
    return false;
  }
  puzzle::WordPuzzleManager* wpm = gm ? gm->wordPuzzleManager : nullptr;
  if (item == "b_hint") {
    if (wpm && wpm->babyTuti) wpm->babyTuti->AddBabyHint(n);
  } else if (item == "m_hint") {
    if (wpm && wpm->motherTuti) wpm->motherTuti->AddMotherHint(n);
  }
  else if (item == "hint_discount") shell::UIManager::ScenePorts().economy().InitHintDiscount(puzzle::GiftType::HintDiscount, n, 50);
  else if (item == "spin") economy::AddSpins(n);
  else if (item == "point") {
    if (giftHall) return false;  // points are not a gift
    // Challenge points show up through the manager's gift hall check; the count is passed on and
    // not stored here.
    if (manager) manager->CheckGiftHallCondition(n);
  } else if (item == "book") {
    if (manager) manager->bookReward = true;
    economy::BuyBookPart(n);
  } else if (item == "cosmetic") {
    // The wardrobe decides whether this cosmetic is to be shown as a reward.
    return wardrobe::GrantCosmetic(n);
  } else {
    return false;
  }
  return true;
}

void UIChallenge::Init(const std::string& name, const std::string& description,
                       const std::vector<ChallengeManager::Step>& steps, long long startStamp, long long endStamp) {
  challenge = steps;
  if (challengeManager)
    if (const auto* c = challengeManager->SelectedChallenge()) uid = c->uid;
  if (challengeNameLbl) challengeNameLbl->setText(engine::text::Shape(name));
  if (challengePageNameLbl) challengePageNameLbl->setText(engine::text::Shape(name));
  Show(challenge_btn, true);
  const int k = ChallengeManager::challeng_level();
  const int n = static_cast<int>(steps.size());
  // The bar spans the gaps between steps: with 5 steps, level 2 gives 2/4 = 0.5. A finished
  // challenge has level 5, held at 4 so that the bar stops at 1. A single step has no gap, and the
  // test avoids dividing by zero.
  if (progressbar) progressbar->setValue(n > 1 ? static_cast<float>(std::min(k, n - 1)) / static_cast<float>(n - 1) : 0.0f);
  if (challengeDescriptionNameLbl) challengeDescriptionNameLbl->setText(engine::text::Shape(name));
  if (challengeDescriptionLbl) challengeDescriptionLbl->setText(engine::text::Shape(description));
  for (auto* row : chalenges)
    if (row) engine::GameObject::Destroy(&row->gameObject());
  chalenges.clear();
  for (int i = 0; i < n; ++i) {
    // Counting from the end makes the flag alternate so that the last row gets false whatever the
    // number of steps.
    UIChallengeLevel* row = makeRow ? makeRow(i, (n - i) % 2 == 0) : nullptr;
    if (!row) continue;
    row->challengeManager = challengeManager;
    row->closeTopPopup = closeTopPopup;
    row->shareInvite = shareInvite;
    // The level splits the rows: those before it are done, the one equal to it is active, and
    // later ones are neither.
    row->InitLevelUI(steps[static_cast<size_t>(i)], i == k, i < k);
    chalenges.push_back(row);
    if (challengeManager)
      for (const auto& w : steps[static_cast<size_t>(i)].win_conditions)
        challengeManager->UpdateChallengeStepCondition(i, w.item);
  }
  SetTimes(startStamp, endStamp);
  SetChallengetimer();
  SetChallengeBtnUI();
  // Comes after the rows are built, because the number of rows decides whether the button offers a
  // step or closes the page.
  SetStartChallengeBtn(k);
  if (scrollToRow) scrollToRow(std::min(k, n - 1));
}

// Works in two phases. Before the start it counts to startDate and the button opens the waiting
// view; when that runs out it calls itself again and takes the other branch, which counts to
// endDate, opens the challenge, and hides the button at the end.
void UIChallenge::SetChallengetimer() {
  for (auto* l : {challengeBtn_Timerlbl, challengeUntillStart, untillEnd})
    if (l) l->setText("");
  // Without this, a second call would leave two countdowns working on the same time field.
  if (countdown) StopRoutine(countdown);
  auto* button = challengeBtn ? challengeBtn->GetComponent<engine::ui::Button>() : nullptr;
  if (!HasStarted()) {
    startTime = SecondsBetween(CurrentServerTime(), startDate);
    if (scheduleStartNotification) scheduleStartNotification(static_cast<int>(startTime));
    const std::string text = CountdownText(startTime);
    if (challengeBtn_Timerlbl) challengeBtn_Timerlbl->setText(text);
    if (challengeUntillStart) challengeUntillStart->setText(text);
    if (button) button->onClick.Set([this] {
      if (openWaitChallenge) openWaitChallenge();
    });
    countdown = StartRoutine(SetChallengeStartTimer([this] {
      SetChallengetimer();
      SetChallengeBtnUI();
    }));
  } else {
    // An ended challenge reads 0, not the time since its end.
    endTime = std::max(0LL, SecondsBetween(CurrentServerTime(), endDate));
    if (untillEnd) untillEnd->setText(CountdownText(endTime));
    if (button) button->onClick.Set([this] {
      if (openChallenge) openChallenge();
    });
    countdown = StartRoutine(SetChallengeEndTimer([this] { Show(challengeBtn, false); }));
  }
}

engine::Routine UIChallenge::SetChallengeStartTimer(std::function<void()> onComplete) {
  // The routine gets the address of the member, not a copy, so startTime must be set before this
  // starts and must outlive it.
  return Countdown(&startTime, {challengeBtn_Timerlbl, challengeUntillStart}, true, std::move(onComplete));
}

engine::Routine UIChallenge::SetChallengeEndTimer(std::function<void()> onComplete) {
  return Countdown(&endTime, {untillEnd}, false, std::move(onComplete));
}

// Three states: before the start neither the word nor the number shows, at level 0 the word shows,
// and later the finished steps do, as "2/5" for level 2 of 5.
void UIChallenge::SetChallengeBtnUI() {
  Show(challengeBtn_Wordlbl, false);
  if (challengeBtn_Numlbl) challengeBtn_Numlbl->setText("");
  if (!HasStarted()) return;
  const int k = ChallengeManager::challeng_level();
  if (k <= 0) Show(challengeBtn_Wordlbl, true);
  else if (challengeBtn_Numlbl)
    challengeBtn_Numlbl->setText(std::to_string(k) + "/" + std::to_string(challenge.size()));
}

void UIChallenge::SetStartChallengeBtn(int k) {
  if (!startChallenge_btn) return;
  Show(&startChallenge_btn->gameObject(), true);
  // The handlers below are added, not replaced, so those of the previous step would fire too if
  // they stayed.
  startChallenge_btn->onClick.Clear();
  // Past the last row everything is done: the button just closes the page, and the menu button
  // disappears.
  if (k >= static_cast<int>(chalenges.size())) {
    if (startChallenge_lbl) startChallenge_lbl->setText(engine::text::Shape(kClose));
    startChallenge_btn->onClick.Add([this] {
      if (closeTopPopup) closeTopPopup();
    });
    Show(challengeBtn, false);
    return;
  }
  std::vector<std::function<void()>> handlers;
  // Indexing by k is within range because there are never more rows than steps; k itself must not
  // be negative. The call fills `handlers` and returns the caption, and an empty caption leaves
  // the old one in place.
  const std::string label =
      AddStepHandlers(challenge[static_cast<size_t>(k)], challengeManager, handlers, closeTopPopup, shareInvite);
  if (!label.empty() && startChallenge_lbl) startChallenge_lbl->setText(engine::text::Shape(label));
  for (auto& h : handlers) startChallenge_btn->onClick.Add(h);
}

engine::Routine UIChallenge::LevelComplete(std::function<void()> onComplete) {
  // The HUD's coin counter finishes first: the step's coins then count up on their own.
  shell::UIManager* hud = challengeManager ? challengeManager->ui : nullptr;
  co_await engine::Until([hud] { return !hud || !hud->coinAnimating(); });
  // Read once, after the wait, as the index of the step just finished. The code below works out k
  // + 1 itself, so the stored level must not have moved on before this point.
  const int k = ChallengeManager::challeng_level();
  if (challengeManager && challengeManager->host)
    challengeManager->host->DesignEvent("Challenge_ID_" + uid + ":" + ThreeDigits(k));
  if (openChallenge) openChallenge();
  if (k >= 0 && k < static_cast<int>(chalenges.size())) co_await chalenges[static_cast<size_t>(k)]->UICompleteLevel();
  GetReward(k);
  // Done before the bar and the next row animate, so the button already belongs to the next step
  // during those waits.
  SetStartChallengeBtn(k + 1);
  // With 5 steps and k = 4 there is no row 5 to activate, and the bar was already filled when step
  // 3 finished (4/4), so the sequence ends here.
  if (k + 1 >= static_cast<int>(chalenges.size())) {
    if (onComplete) onComplete();
    co_return;
  }
  co_await UpdateProgressbar(k);
  if (scrollToRow) scrollToRow(k + 1);
  co_await chalenges[static_cast<size_t>(k + 1)]->UIActivateLevel(chalenges[static_cast<size_t>(k)]);
  if (onComplete) onComplete();
}

void UIChallenge::GetReward(int k) {
  // Icons from an earlier step would otherwise stay visible beside the new ones.
  for (auto& [item, icon] : rewardIcons) Show(icon, false);
  if (k < 0 || k >= static_cast<int>(challenge.size())) return;
  for (const auto& r : challenge[static_cast<size_t>(k)].rewards) {
    const int n = ChallengeManager::Count(r.item_count);
    // For a step that gives coins and a b_hint, the coins are added silently, while the hint
    // brings up its icon, tween and sound.
    if (GrantReward(challengeManager, r.item, n, false)) {
      auto it = rewardIcons.find(r.item);
      if (it != rewardIcons.end()) {
        if (r.item == "cosmetic") wardrobe::ShowCosmeticIcon(it->second, n);
        Show(it->second, true);
      }
      if (rewardPlayTween) {
        // Rewinding first lets the tween play in full for each reward, even if an earlier one has
        // left it at its end.
        rewardPlayTween->ResetToBeginning();
        rewardPlayTween->PlayForward();
      }
      // These three items get the icon and tween but no sound.
      if (challengeManager && challengeManager->host && r.item != "hint_discount" && r.item != "spin" &&
          r.item != "point")
        challengeManager->host->PlaySound("coinBoardApear");
    }
  }
}

// Sets the value at once and then waits, giving the bar its time before LevelComplete goes on to
// the next row. With 5 steps, finishing step 1 gives 2/4 = 0.5.
engine::Routine UIChallenge::UpdateProgressbar(int k) {
  const int n = static_cast<int>(challenge.size());
  if (progressbar && n > 1) progressbar->setValue(static_cast<float>(k + 1) / static_cast<float>(n - 1));
  co_await engine::Seconds(progressbarTime);
}

engine::Routine UIChallenge::ShowChallengeCompleteNotif() {
  const int k = ChallengeManager::challeng_level();
  // The text is taken from the finished step's row, so the notice matches what the page shows.
  // Without such a row the panel still appears, with its earlier text.
  if (challengeCompleteLbl && k >= 0 && k < static_cast<int>(chalenges.size()) &&
      chalenges[static_cast<size_t>(k)]->levelDescription_lbl)
    challengeCompleteLbl->setText(chalenges[static_cast<size_t>(k)]->levelDescription_lbl->text());
  Show(challengeCompletePanel, true);
  co_await engine::Seconds(completeNoticeTime);
  Show(challengeCompletePanel, false);
}

void UIChallenge::UI_UpdateChallengeStepCondition(int step, int progress, int winCondition) {
  if (step < 0 || step >= static_cast<int>(chalenges.size())) return;
  // A finished step is shown as full whatever progress is passed in: at level 3, step 1 with
  // progress 4 of 10 displays 10 of 10.
  const bool done = step < ChallengeManager::challeng_level();
  chalenges[static_cast<size_t>(step)]->UpdateProgress(done ? winCondition : progress, winCondition);
}

}  // namespace competitions
