// A native ad panel: asks the SDK to show the cached native ad in it and fills its labels
// (title, description, call to action) and images from the ad. Two live in the game scene:
// the large one in the native-ad popup and the small one over the end-of-level panels.
#pragma once
#include <string>

#include "engine/core/Component.h"

namespace engine::ui {
class Label;
class Sprite;
class TweenAlpha;
}  // namespace engine::ui

namespace economy {

class UI_Ads : public engine::Component {
 public:
  engine::ui::Label* appName_lbl = nullptr;
  engine::ui::Label* description_lbl = nullptr;
  engine::ui::Label* install_Lbl = nullptr;
  engine::ui::Sprite* appIcon_img = nullptr;
  engine::ui::Sprite* appBanner_img = nullptr;  // optional
  engine::GameObject* install_img = nullptr;
  engine::ui::TweenAlpha* adTweenAlpha = nullptr;

  void InitAdsPopup(const std::string& nativeBannerAdResponse);
};

}  // namespace economy
