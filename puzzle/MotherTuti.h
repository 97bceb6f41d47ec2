// The mother hint bird: a tap of its button reveals several letters of the crossword, one after
// another. Free uses are kept in the profile; with none a use costs m_HintPrice coins (less the
// mother-bird discount). It unlocks at its level with two free uses.
#pragma once
#include <array>

#include "core/StoredProperty.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "puzzle/HintBirdLook.h"

namespace engine::ui {
class Label;
class Sprite;
class TweenGroup;
}  // namespace engine::ui

namespace puzzle {

class GameplayHost;
class WordPuzzleManager;

class MotherTuti : public engine::Component {
 public:
  static constexpr core::StoredInt motherHintLevel{"motherHintLevel", 0};
  static constexpr core::StoredInt motherHintCount{"motherHintCount", 0};
  // Letters one use reveals, by motherHintLevel - 1.
  static constexpr std::array<int, 3> hintCount{3, 4, 5};

  void EnableMotherHint();
  void AddMotherHint(int amount);
  void InitHintUI();
  void MotherHint();
  engine::Routine IMotherHint();

  void Start() override;

  // Scene values.
  WordPuzzleManager* wordPuzzleManager = nullptr;
  GameplayHost* host = nullptr;
  int unlockLevel = 25;
  HintBirdLook look;  // enabledObj, disabledObj, btnColor, imgColor and the locked colours
  engine::ui::Label* hintPrice = nullptr;
  engine::ui::TweenGroup* tweenPlay = nullptr;
  engine::ui::TweenGroup* clickTweenPlay = nullptr;
  engine::ui::Label* m_hintCount = nullptr;
  float motherHintDelay = 0.3f;
  engine::GameObject* motherHint = nullptr;
  engine::GameObject* motherHintSpawnPoint = nullptr;

  // Uses made, for the debug console and tests.
  int uses = 0;
};

}  // namespace puzzle
