// The hint bird appears: its appearance sound, then its call.
#pragma once
#include "core/AnimationStateSound.h"

namespace core {

class PlayHintSound : public AnimationStateSound {
 public:
  void OnStateEnter() override;
};

}  // namespace core
