// The daily crossword's panel (popup dailyCrossword): how many of the day's crosswords are
// solved, the coins just won counted into today's pot, the score just made counted into the
// leaderboard button (and handed to the leaderboards on the way), and one action button:
// collect the pot, start the next crossword, or buy an extra one whose price goes into the
// daily prize pool.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/ui/Template.h"

namespace engine::ui {
class Animator;
class Label;
class ParticleEffect;
class TweenScale;
}  // namespace engine::ui

namespace competitions {

class DailyCrossword;

class DailyCrosswordProgress : public engine::Component {
 public:
  // ---- settings ----
  int backupCount = 2;
  int scoreToInstantiat = 5;
  int coinToInstantiat = 5;
  float scoreTime = 1.5f;
  float animatortime = 1.8f;
  float duration = 0.8f;
  std::vector<float> soundDelay{0.15f, 0.15f, 0.15f};
  // Trigger i shows i of the day's crosswords solved.
  std::vector<std::string> animatorTrigger{"Step0", "Step1", "Step2", "Step3", "Step4", "Step5"};
  std::vector<engine::ui::ParticleEffect*> dailyCrosswordParticles;

  // ---- scene objects ----
  DailyCrossword* dailyCrossword = nullptr;
  engine::GameObject* playButtonLbl_obj = nullptr;
  engine::ui::Label* playButtonLbl = nullptr;
  engine::GameObject* BuyButtonLbl_obj = nullptr;
  engine::ui::Label* costLbl = nullptr;
  engine::ui::Label* animatedCostLbl = nullptr;
  std::vector<engine::ui::Label*> crosswordCoinLbl;
  engine::ui::Label* coinLbl = nullptr;
  engine::GameObject* scoreBoard = nullptr;
  engine::ui::Label* scoreLbl = nullptr;
  engine::ui::Label* scoreBoardCoinLbl = nullptr;
  engine::ui::TweenScale* coinParent = nullptr;
  engine::ui::TweenScale* scoreBoardScale = nullptr;
  engine::ui::Template coin;
  engine::GameObject* coinInstantiatePosTr = nullptr;
  engine::GameObject* crosswordCoinDistination = nullptr;
  engine::ui::ParticleEffect* coinparticle = nullptr;
  engine::ui::Template scoreGlow;
  engine::GameObject* scoreGlowParent = nullptr;
  engine::GameObject* glowDestination = nullptr;
  engine::ui::TweenScale* leaderBoardRanksBtn = nullptr;
  engine::ui::TweenScale* leaderBoardRanksBtn2 = nullptr;
  engine::GameObject* leaderBoardNewIcon = nullptr;
  engine::GameObject* leaderBoardNewIcon2 = nullptr;
  engine::ui::Animator* progressAnimator = nullptr;

  // ---- state ----
  int solvedLevels = 0;
  bool collectReward = false;
  int dailyCrosswordCoinUI = 0;
  std::function<void()> StartNewDailyCrossword;
  engine::RoutineId dailyPanel = 0, collectCoin = 0, collectScore = 0;

  int crosswordCost() const;
  void DailyPanelInit();
  void InitDailyPopup(int solvedCrossword, bool collectReward, std::function<void()> onUIComplete);
  engine::Routine UpdatePanel(int animtorTriggerIndex);
  void UpdatePlayButtonStatus();
  void CloseDailyCrosswordPage();
  bool BuyCrossword();
  void DepositCoin(int coin);
  engine::Routine DailyCrosswordPanelSound();
  engine::Routine CollectCoin();
  engine::Routine CollectScore();

  bool buyFaceShown() const;
  int depositsSent = 0;

 private:
  engine::Routine Fly(engine::GameObject* object, engine::Vec2 from, engine::Vec2 to, float seconds,
                      std::function<void()> onArrive);
  void Play(const char* clip);
};

}  // namespace competitions
