// One tile of the season map: locked, unlocked, or opening (the routine that plays when the
// player enters the season, ending with the season's gift).
#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine::ui {
class Animator;
class Collider;
class Label;
class Sprite;
class TweenColor;
class TweenScale;
}  // namespace engine::ui

namespace puzzle {

class GameplayHost;
class StoryManager;

class Season : public engine::Component {
 public:
  engine::ui::Collider* openLevelsPage = nullptr;
  engine::GameObject* seasonLock = nullptr;
  engine::ui::Sprite* boarderWidget = nullptr;
  engine::ui::Sprite* backTexture = nullptr;
  engine::ui::Sprite* charTexture = nullptr;
  engine::ui::Label* seasonName = nullptr;
  engine::Color seasonNameColor{1, 1, 1, 1};
  // The opening: the tile's animation (its state "Open" lasts `clipLength`), the name's and the
  // character's colour tweens (their start is the locked look) and the book's scale tween.
  engine::ui::Animator* activeSeasonAnimtion = nullptr;
  engine::ui::TweenColor* tweenColorLable = nullptr;
  engine::ui::TweenColor* tweenColorChar = nullptr;
  engine::ui::TweenScale* enableBookTween = nullptr;
  float colorBoarderl = 0.3f;
  float clipLength = 1.0f;
  float tweenDuration = 0.4f;
  float delayTime = 0.3f;
  StoryManager* storyManager = nullptr;
  GameplayHost* host = nullptr;

  int seasonNo = 0;
  bool unlocked = false;
  bool opening = false;

  void SeasonEnable(int season);
  void SeasonDisable();
  void ActivateSeason(int season);
  void SeasonChangeGift();

 private:
  engine::Routine Opening();
  engine::RoutineId activateSeason = 0;
};

}  // namespace puzzle
