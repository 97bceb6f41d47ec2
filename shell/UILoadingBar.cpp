#include "shell/UILoadingBar.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace shell {

void UILoadingBar::Awake() {
  uiText = gameObject().GetComponent<engine::ui::Sprite>();
  timer = engine::Time::realtimeSinceStartup();
}

void UILoadingBar::OnEnable() {
  turn = 1;
  // From 0, so the first frame after a long-running start turns at once and empties a full bar.
  timer = 0;
}

void UILoadingBar::Update() {
  const double now = engine::Time::realtimeSinceStartup();
  if (now > timer + time) {
    turn = -turn;
    timer = now;
  }
  timeFactor = time > 0 ? static_cast<float>((now - timer) / time) : 1.0f;
  if (!uiText) return;
  uiText->setFillInvert(turn == 1);
  uiText->setFillAmount(turn == 1 ? timeFactor : 1 - timeFactor);
}

}  // namespace shell
