// A loading bar that sweeps back and forth in real time: it fills over `time` seconds, then
// empties from the other side over `time` seconds, and so on.
#pragma once
#include "engine/core/Component.h"
#include "engine/ui/Sprite.h"

namespace shell {

class UILoadingBar : public engine::Component {
 public:
  float time = 1;  // seconds of one sweep
  engine::ui::Sprite* uiText = nullptr;
  double timer = 0;
  int turn = 1;
  float timeFactor = 0;

  void Awake() override;
  void OnEnable() override;
  void Update() override;
};

}  // namespace shell
