// Plays the tweens of one group together (a tween player): every tween whose tweenGroup is
// `group` on the target object (and below it with includeChildren). onFinished runs once all
// Once tweens it started have ended. Play/PlayForward/PlayReverse/ResetToBeginning act on the
// tweens as each Tween's own operations do; resetOnPlay rewinds them first. With playOnEnable
// the group plays forward from the beginning each time its object shows (a panel's entrance).
#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/EventList.h"

namespace engine::ui {

class Tween;

class TweenGroup : public Component {
 public:
  GameObject* target = nullptr;  // the own object when not set
  int group = 0;
  bool includeChildren = false;
  bool resetOnPlay = false;
  bool playOnEnable = false;
  Actions onFinished;

  void OnEnable() override;

  void Play(bool forward);
  void PlayForward() { Play(true); }
  void PlayReverse() { Play(false); }
  void ResetToBeginning();
  bool running() const;

  // The tweens this group plays now.
  std::vector<Tween*> Tweens() const;
  // The same without a component.
  static std::vector<Tween*> Collect(GameObject* root, int group, bool includeChildren);
  static void Play(GameObject* root, int group, bool forward, bool includeChildren = true);

 private:
  int pending_ = 0;
  uint64_t generation_ = 0;
};

}  // namespace engine::ui
