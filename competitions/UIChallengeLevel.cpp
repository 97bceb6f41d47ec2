/*
 * Draws one ladder row from a step and wires its button to the step's win conditions. InitLevelUI
 * sets the whole row at once and keeps the step in level, which the later transitions reuse.
 * UICompleteLevel turns a row into its finished look; UIActivateLevel opens a row and takes the
 * finished one to clear its burst. All three go through SetStepButton, which gets its handlers
 * from AddStepHandlers.
 */
#include "competitions/UIChallengeLevel.h"

#include "competitions/Wardrobe.h"
#include "engine/core/GameObject.h"
#include "engine/text/Shaper.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace competitions {

namespace {
constexpr const char* kStart = "شروع مرحله";
constexpr const char* kInvite = "دعوت دوستان";
constexpr const char* kClose = "بستن";
void Show(engine::GameObject* o, bool on) {
  if (o) o->SetActive(on);
}
}  // namespace

// The "time" condition takes effect as soon as this runs, while the others queue work for a later
// click. A step with e_win_game and time gives one handler and the start label, since time leaves
// the label alone. The callbacks are copied, so replacing them on the row has no effect until the
// button is wired again.
std::string AddStepHandlers(const ChallengeManager::Step& step, ChallengeManager* manager,
                            std::vector<std::function<void()>>& handlers, const std::function<void()>& closeTop,
                            const std::function<void()>& shareInvite) {
  std::string label;
  for (const auto& w : step.win_conditions) {
    const int count = ChallengeManager::Count(w.item_count);
    const std::string item = w.item;
    if (item == "e_win_game" || item == "m_win_game" || item == "h_win_game") {
      label = kStart;
      handlers.push_back([manager, item] {
        if (manager) manager->CreatePresetCrossword(item);
      });
    } else if (item == "invite_friend") {
      label = kInvite;
      handlers.push_back([closeTop, shareInvite] {
        if (closeTop) closeTop();
        if (shareInvite) shareInvite();
      });
    } else if (item == "time") {
      if (manager) manager->challenge_time = count;
    } else {
      label = kClose;
      handlers.push_back([closeTop] {
        if (closeTop) closeTop();
      });
    }
  }
  return label;
}

// The description ends up visible only for a row that is active and not done. SetStepButton takes
// done before active, the reverse of this method, and the compiler accepts either order.
void UIChallengeLevel::InitLevelUI(const ChallengeManager::Step& l, bool active, bool done) {
  level = l;
  Show(description_obj, active || done);
  Show(rewardParticle, false);
  Show(currentLevelShine, active);
  if (levelName_lbl) levelName_lbl->setText(engine::text::Shape(level.name));
  if (levelDescription_lbl) levelDescription_lbl->setText(engine::text::Shape(level.description));
  SetRewardUI(level, done);
  SetStepButton(level, done, active);
  if (done) Show(description_obj, false);  // folded away
}

void UIChallengeLevel::SetRewardUI(const ChallengeManager::Step& l, bool collected) {
  if (l.rewards.empty() && challengeIcon) challengeIcon->setLocalScale({noRewardLevelScale, noRewardLevelScale});
  if (collected) {
    Show(levelDone, true);
    return;
  }
  if (l.rewards.empty()) return;
  Show(rewardParticle, true);
  Show(reward_obj, true);
  Show(levelDone, false);
  for (auto& [item, icon] : rewardIcons) Show(icon, false);
  for (const auto& r : l.rewards) {
    // One label serves all rewards, so the last in the list sets its text. A cosmetic's count goes
    // to ShowCosmeticIcon instead.
    if (reward_lbl) reward_lbl->setText(r.item == "cosmetic" ? "" : r.item_count);
    auto it = rewardIcons.find(r.item);
    if (it == rewardIcons.end()) continue;
    if (r.item == "cosmetic") wardrobe::ShowCosmeticIcon(it->second, ChallengeManager::Count(r.item_count));
    Show(it->second, true);
  }
}

void UIChallengeLevel::SetStepButton(const ChallengeManager::Step& l, bool done, bool active) {
  if (!stepBtn) return;
  // Cleared first so that repeated wiring does not stack handlers; a done or inactive row is then
  // left without a click action.
  stepBtn->onClick.Clear();
  if (done || !active) return;
  std::vector<std::function<void()>> handlers;
  AddStepHandlers(l, challengeManager, handlers, closeTopPopup, shareInvite);
  for (auto& h : handlers) stepBtn->onClick.Add(h);
}

engine::Routine UIChallengeLevel::UICompleteLevel() {
  Show(reward_obj, false);
  Show(rewardParticle, false);
  Show(levelDone, true);
  Show(levelActiveate, true);
  Show(currentLevelShine, false);
  Show(description_obj, false);
  SetStepButton(level, true, false);
  // Half of activateTime, 0.3 s by default; levelActiveate stays on afterwards until
  // UIActivateLevel hides it.
  co_await engine::Seconds(activateTime * 0.5f);
}

engine::Routine UIChallengeLevel::UIActivateLevel(UIChallengeLevel* completedRow) {
  if (completedRow) Show(completedRow->levelActiveate, false);
  Show(description_obj, true);
  Show(currentLevelShine, true);
  SetStepButton(level, false, true);
  co_return;
}

void UIChallengeLevel::UpdateProgress(int progress, int winCondition) {
  if (levelProgressLbl) levelProgressLbl->setText(std::to_string(progress) + "/" + std::to_string(winCondition));
}

}  // namespace competitions
