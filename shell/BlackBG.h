// The dark full-screen background behind popups: a colour fade, an optional picture and an
// optional caption.
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TweenColor.h"

namespace shell {

class BlackBG : public engine::Component {
 public:
  engine::ui::Label* blackBgString = nullptr;
  engine::GameObject* blackBgPic = nullptr;
  engine::ui::TweenColor* tweenColor = nullptr;
  engine::ui::Sprite* blurBG = nullptr;
  // The background's start colour, taken from blurBG at start.
  engine::Color color{};
  // The scene draws the layer in its visible colour, so that fades start from it; with this set
  // the layer shows clear until the first popup fades it in.
  bool startHidden = false;

  void Start() override;
  // Fades from the start colour to `c`.
  void FadeIn(engine::Color c);
  // Fades from the start colour to fully clear.
  void FadeOut();
  void TurnOn_OffBlackBgSprite(bool on);
  // An empty text hides the caption; any other text shows it.
  void SetBlackBgString(const std::string& text);

 private:
  void FadeTo(engine::Color c);
};

}  // namespace shell
