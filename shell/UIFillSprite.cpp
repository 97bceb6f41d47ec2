/*
 * Looks up the sprite once at start, then copies the field to it each frame.
 */
#include "shell/UIFillSprite.h"

#include "engine/core/GameObject.h"

namespace shell {

void UIFillSprite::Start() { sprite_ = gameObject().GetComponent<engine::ui::Sprite>(); }

void UIFillSprite::Update() {
  if (sprite_) sprite_->setFillAmount(fillAmount);
}

}  // namespace shell
