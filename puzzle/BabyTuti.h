// The baby hint bird: switched on with its button, it darkens the board and reveals the next
// letter cell the player taps. Free uses are kept in the profile; with none a use costs
// b_HintPrice coins (less the baby-bird discount). It unlocks at its level with two free uses.
// The online match has a second one with a stock of its own ("onlineBabyHintCount ").
#pragma once
#include "core/StoredProperty.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "puzzle/HintBirdLook.h"

namespace engine::ui {
class Label;
class ParticleEffect;
class Sprite;
class Tween;
class TweenColor;
class TweenGroup;
}  // namespace engine::ui

namespace puzzle {

class GameplayHost;
class WordPuzzleManager;

class BabyTuti : public engine::Component {
 public:
  static constexpr core::StoredInt babyHintEnable{"babyHintEnable", 0};
  static constexpr core::StoredInt babyHintCount{"babyHintCount", 0};
  static constexpr const char* kOnlineBabyHintCount = "onlineBabyHintCount ";  // ends in a blank
  static int onlineBabyHintCount();
  static void setOnlineBabyHintCount(int value);  // direct, not mirrored

  // The unlock test: the next campaign level (lastLevel + 1) is at least `unlockLevel`.
  static bool Unlocked(int unlockLevel);

  void EnableBabyHint();
  // Virtual so that a grant can be followed (the shop's tests stop a purchase half granted).
  virtual void AddBabyHint(int amount);
  void InitHintUI();
  void InitOnlineHintUI();
  void ActiveDeactiveBabyHint();
  void ActiveDeactive_Online_BabyHint();
  void BabyHint(engine::Vec2 tilePlace);
  void OnlineBabyHint(engine::Vec2 tilePlace);

  void Start() override;

  // State: the bird waits for a tap on the board.
  bool active = false;
  // Whether this is the online match's bird (its own stock, no coins).
  bool online = false;

  // Scene values.
  WordPuzzleManager* wordPuzzleManager = nullptr;
  GameplayHost* host = nullptr;
  int unlockLevel = 15;
  HintBirdLook look;  // enabledObj, disabledObj, btnColor, imgColor and the locked colours
  engine::ui::Label* hintPrice1 = nullptr;
  engine::ui::Label* hintPrice2 = nullptr;
  engine::ui::TweenGroup* clickActiveTweenPlay = nullptr;
  engine::ui::TweenGroup* clickDeactiveTweenPlay = nullptr;
  engine::ui::TweenGroup* activeTweenPlay = nullptr;
  engine::ui::TweenGroup* deactiveTweenPlay = nullptr;
  engine::ui::Label* activeB_hintCount = nullptr;
  engine::ui::Label* deactiveB_hintCount = nullptr;
  engine::GameObject* enableBabyHint = nullptr;
  engine::GameObject* disableBabyHint = nullptr;
  engine::ui::Label* onlineB_hintCount = nullptr;
  engine::ui::Label* onlineB_hintCount2 = nullptr;
  engine::Color activeTileColor{1.0f, 0.95f, 0.75f, 1};
  engine::ui::TweenColor* blackBg = nullptr;
  engine::ui::Tween* description = nullptr;
  engine::ui::ParticleEffect* hintParticle = nullptr;

  // Uses made, for the debug console and tests.
  int uses = 0;

 private:
  // Steps of the switch shared by both birds: tweens, the board's look, the flag.
  void Switch();
  void IBabyHint(engine::Vec2 tilePlace);
  void PlayBadges(engine::ui::TweenGroup* a, engine::ui::TweenGroup* b, bool forward);
};

}  // namespace puzzle
