// The last-offer popup: a way to the special offer and a rewarded-video button whose greyed look
// and countdown follow the daily ad limit.
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Label;
class Sprite;
}

namespace economy {

class LastOffer : public engine::Component {
 public:
  engine::ui::Sprite* offerSprite = nullptr;
  engine::ui::Label* offerLbl = nullptr;
  // The special-offer caption's own colour while the offer is there (greyed otherwise).
  engine::Color offerLblColor = engine::Color::White();
  engine::ui::Sprite* adsSprite = nullptr;
  engine::ui::Label* adsLbl = nullptr;
  engine::ui::Label* adsTimerLbl = nullptr;
  engine::GameObject* adsTimerObj = nullptr;

  void InitLastOffer();
  void SpecialOffer();
  // The ad-limit look (filled into the shell's links).
  void SetAdTimer(bool limited);
  void SetAdTimerText(const std::string& text);
};

}  // namespace economy
