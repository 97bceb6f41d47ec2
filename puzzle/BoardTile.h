// The view of one letter cell of the board: the unlit tile, the lit letter image that flies in
// when the cell is lit, the start arrows, the coin, and the particles of a lighting.
// A cell is lit exactly when its active image is enabled (its object active).
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine::ui {
class Animator;
class Label;
class ParticleEffect;
class Sprite;
class TweenAlpha;
class TweenColor;
class TweenPosition;
class TweenScale;
class Widget;
}  // namespace engine::ui

namespace puzzle {

class BoardTile : public engine::Component {
 public:
  int x = 0, y = 0;
  engine::ui::Sprite* image = nullptr;           // the unlit tile
  engine::GameObject* activeImage = nullptr;     // the lit letter (its object's active flag)
  engine::ui::Sprite* activeImageSprite = nullptr;
  engine::ui::Label* activeImageLabel = nullptr;
  engine::ui::TweenPosition* activeTweenPosition = nullptr;
  engine::ui::TweenAlpha* activeTweenAlpha = nullptr;
  engine::ui::TweenColor* activeTileTweenColor = nullptr;
  engine::ui::Animator* animator = nullptr;
  engine::ui::Widget* uIWidget = nullptr;
  engine::ui::Widget* activeTileUIWidget = nullptr;
  engine::ui::Widget* onlineUIWidget = nullptr;
  engine::GameObject* onlineImage = nullptr;
  engine::GameObject* downImage = nullptr;
  engine::GameObject* leftImage = nullptr;
  engine::GameObject* coin = nullptr;
  engine::ui::TweenPosition* tweenPosition = nullptr;  // the tile's drop when the board clears
  engine::ui::TweenScale* createTween = nullptr;       // plays when the tile appears
  engine::ui::ParticleEffect* onParticle = nullptr;
  engine::ui::ParticleEffect* tailParticle = nullptr;
  engine::ui::Label* onlineScoreLbl = nullptr;
  engine::ui::TweenScale* onlineScoreTween = nullptr;  // the points pop when shown
  // The tile's scene message sender (it reports a tap to the level controller's HitTile).
  engine::Component* messageButton = nullptr;

  bool isLit() const;
  // Enables the lit image at once (words already found when the level resumes).
  void ShowLit();
  // The word-start marks follow the tile face: drawn once the tile has appeared, and gone
  // from a found tile (they would sit on its letter).
  void ShowArrows(bool drawn);
  void HideArrows();
  void PlayWordSound();
  void ShowScoreOnline();
  void EndShow();
  void KillMySelf();
};

}  // namespace puzzle
