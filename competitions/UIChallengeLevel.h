// One row of the challenge ladder: a step's name, description, progress text, reward icons,
// its action button and the completion and activation displays.
#pragma once
#include <map>
#include <string>

#include "competitions/ChallengeManager.h"
#include "engine/core/Component.h"

namespace engine {
class GameObject;
namespace ui {
class Label;
class Button;
}  // namespace ui
}  // namespace engine

namespace competitions {

class UIChallengeLevel : public engine::Component {
 public:
  engine::GameObject* description_obj = nullptr;
  engine::ui::Label* levelName_lbl = nullptr;
  engine::ui::Label* levelDescription_lbl = nullptr;
  engine::GameObject* rewardParticle = nullptr;
  engine::GameObject* challengeIcon = nullptr;
  engine::ui::Label* reward_lbl = nullptr;
  engine::GameObject* reward_obj = nullptr;
  std::map<std::string, engine::GameObject*> rewardIcons;  // by reward item
  engine::GameObject* currentLevelShine = nullptr;
  engine::ui::Label* levelProgressLbl = nullptr;
  engine::ui::Button* stepBtn = nullptr;
  engine::GameObject* levelDone = nullptr;
  engine::GameObject* levelActiveate = nullptr;
  float activateTime = 0.6f;  // the completion burst
  float noRewardLevelScale = 0.7f;
  ChallengeManager::Step level;
  ChallengeManager* challengeManager = nullptr;
  // Closes the topmost popup; shares the invite code (zone 0).
  std::function<void()> closeTopPopup, shareInvite;

  void InitLevelUI(const ChallengeManager::Step& level, bool active, bool done);
  void SetRewardUI(const ChallengeManager::Step& level, bool collected);
  void SetStepButton(const ChallengeManager::Step& level, bool done, bool active);
  engine::Routine UICompleteLevel();
  engine::Routine UIActivateLevel(UIChallengeLevel* completedRow);
  void UpdateProgress(int progress, int winCondition);
};

// The handlers of a step's win conditions, in list order ("time" sets the crossword's limit).
// Returns the label the last action condition leaves ("" when none).
std::string AddStepHandlers(const ChallengeManager::Step& step, ChallengeManager* manager,
                            std::vector<std::function<void()>>& handlers, const std::function<void()>& closeTop,
                            const std::function<void()>& shareInvite);

}  // namespace competitions
