// The win screen's cheer, then the bird's call.
#pragma once
#include "core/AnimationStateSound.h"

namespace core {

class PlayWinSound : public AnimationStateSound {
 public:
  void OnStateEnter() override;
};

}  // namespace core
