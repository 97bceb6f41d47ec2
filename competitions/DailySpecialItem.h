// The daily crossword's special item: one item at a time sits on an unlit board tile; lighting
// that tile collects it, its shine flies to the in-game score and the special score rises by
// 10, and the next item is placed. Without a network the score is replaced by a notice and no
// item is placed. Placement: the board word with the most unlit tiles (the earliest on a tie),
// its last unlit tile, moved back along the word off a crossing while the tile before is unlit.
#pragma once
#include <functional>
#include <optional>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "puzzle/Level.h"

namespace engine::ui {
class ParticleEffect;
class TweenScale;
}
namespace puzzle {
class WordPuzzleManager;
}

namespace competitions {

class DailyCrossword;

class DailySpecialItem : public engine::Component {
 public:
  puzzle::WordPuzzleManager* wordPuzzleManager = nullptr;
  DailyCrossword* dailyCrossword = nullptr;
  engine::GameObject* specialItem = nullptr;  // the item (a child of the game screen)
  engine::ui::TweenScale* startTweenScale = nullptr;
  engine::GameObject* scoreShine = nullptr;
  engine::ui::ParticleEffect* shineParticle = nullptr;  // bursts on the score as the shine lands
  engine::GameObject* score = nullptr;           // the score panel
  engine::GameObject* noInternetScore = nullptr;
  float specialScoreShineTime = 0.3f;
  int collected = 0;  // items collected in this run (tests)

  void Update() override;

 private:
  void Begin();
  engine::Routine FindObjectiveNewPlace(int serial);
  engine::Routine CollectObjective(int serial);
  int serial_ = -1;  // the puzzle being watched
  bool placed_ = false;
  bool collecting_ = false;
  std::pair<int, int> at_{-1, -1};
};

}  // namespace competitions
