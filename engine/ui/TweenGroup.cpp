/*
 * Gathers the tweens of one group and plays, rewinds or queries them together. Playing hangs a
 * one-shot action on each Once tween, and the last of these to run invokes the group's own
 * onFinished.
 */
#include "engine/ui/TweenGroup.h"

#include <memory>

#include "engine/ui/Tween.h"

namespace engine::ui {

std::vector<Tween*> TweenGroup::Collect(GameObject* root, int group, bool includeChildren) {
  std::vector<Tween*> all;
  if (!root) return all;
  if (includeChildren) root->GetComponentsInChildren(all, true);
  else all = root->GetComponents<Tween>();
  std::vector<Tween*> out;
  for (Tween* t : all)
    if (t->tweenGroup == group) out.push_back(t);
  return out;
}

void TweenGroup::Play(GameObject* root, int group, bool forward, bool includeChildren) {
  for (Tween* t : Collect(root, group, includeChildren)) t->Play(forward);
}

std::vector<Tween*> TweenGroup::Tweens() const {
  return Collect(target ? target : &gameObject(), group, includeChildren);
}

void TweenGroup::Play(bool forward) {
  auto tweens = Tweens();
  // A newer play makes older countdowns stale: their actions still remove themselves but no longer
  // touch `pending_`.
  uint64_t generation = ++generation_;
  pending_ = 0;
  auto alive = lifetime();
  for (Tween* t : tweens) {
    t->Play(forward);
    // After Play, since the rewind reads the direction just set: factor 0 forward, 1 in reverse.
    if (resetOnPlay) t->ResetToBeginning();
    // Loop and PingPong tweens never end, so counting them would hold onFinished back for good.
    if (t->style != Tween::Style::Once) continue;
    ++pending_;
    // A one-shot finishing action: counts this play down, then takes itself off the tween.
    auto id = std::make_shared<Actions::Id>(0);
    *id = t->onFinished.Add([this, t, id, generation, alive] {
      t->onFinished.Remove(*id);
      if (alive.expired() || generation != generation_) return;
      if (--pending_ == 0) onFinished.Invoke();
    });
  }
}

void TweenGroup::OnEnable() {
  if (!playOnEnable) return;
  ResetToBeginning();
  PlayForward();
}

void TweenGroup::ResetToBeginning() {
  for (Tween* t : Tweens()) t->ResetToBeginning();
}

bool TweenGroup::running() const {
  for (Tween* t : Tweens())
    if (t->running()) return true;
  return false;
}

}  // namespace engine::ui
