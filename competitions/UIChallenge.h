// The screen of the current challenge: the step ladder, the countdown to its start or end, the
// main menu's challenge button, the action of the current step, and the completion sequence
// that plays the rows and grants the step's rewards.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "competitions/ChallengeManager.h"
#include "competitions/EventCountdown.h"

namespace engine {
class GameObject;
namespace ui {
class Label;
class Button;
class Grid;
class ProgressBar;
class TweenGroup;
}  // namespace ui
}  // namespace engine

namespace competitions {

class UIChallengeLevel;

class UIChallenge : public EventCountdown {
 public:
  engine::ui::Label *challengeNameLbl = nullptr, *challengePageNameLbl = nullptr,
                    *challengeDescriptionNameLbl = nullptr, *challengeDescriptionLbl = nullptr;
  engine::GameObject* challenge_btn = nullptr;
  engine::GameObject* grid = nullptr;  // the rows, last step on top
  float cellHeight = 150;
  engine::ui::ProgressBar* progressbar = nullptr;
  float progressbarTime = 0.3f;
  std::function<UIChallengeLevel*(int step, bool mirrored)> makeRow;
  std::function<void(int row)> scrollToRow;  // brings a row into view
  engine::GameObject* challengeCompletePanel = nullptr;
  engine::ui::Label* challengeCompleteLbl = nullptr;
  float completeNoticeTime = 1.5f;
  std::map<std::string, engine::GameObject*> rewardIcons;  // the reward display, by item
  engine::ui::TweenGroup* rewardPlayTween = nullptr;  // played once per shown reward
  std::vector<UIChallengeLevel*> chalenges;
  engine::GameObject* challengeBtn = nullptr;
  engine::GameObject* challengeBtn_Wordlbl = nullptr;
  engine::ui::Label *challengeBtn_Numlbl = nullptr, *challengeBtn_Timerlbl = nullptr, *challengeUntillStart = nullptr;
  engine::ui::Button* startChallenge_btn = nullptr;
  engine::ui::Label* startChallenge_lbl = nullptr;
  engine::ui::Label* untillEnd = nullptr;
  ChallengeManager* challengeManager = nullptr;
  std::function<void()> closeTopPopup, shareInvite, openChallenge, openWaitChallenge;
  std::function<void(int seconds)> scheduleStartNotification;

  std::vector<ChallengeManager::Step> challenge;
  std::string uid;

  void Init(const std::string& name, const std::string& description, const std::vector<ChallengeManager::Step>& steps,
            long long startStamp, long long endStamp);
  void SetChallengetimer();
  void SetChallengeBtnUI();
  void SetStartChallengeBtn(int challengLevel);
  engine::Routine LevelComplete(std::function<void()> onComplete);
  void GetReward(int step);
  engine::Routine UpdateProgressbar(int k);
  engine::Routine ShowChallengeCompleteNotif();
  void UI_UpdateChallengeStepCondition(int step, int progress, int winCondition);
  engine::Routine SetChallengeStartTimer(std::function<void()> onComplete);
  engine::Routine SetChallengeEndTimer(std::function<void()> onComplete);
};

// Grants one step or gift reward ("coin", "magic", bird hints, discount, spins, points, book);
// returns whether it shows an icon and plays the reward tween.
bool GrantReward(ChallengeManager* manager, const std::string& item, int n, bool giftHall);

}  // namespace competitions
