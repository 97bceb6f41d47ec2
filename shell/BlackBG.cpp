/*
 * Drives the backdrop's colour fade, picture and caption; references left unset in the scene are
 * skipped, and a missing tween is logged.
 */
#include "shell/BlackBG.h"

#include "engine/core/Log.h"

namespace shell {

void BlackBG::Start() {
  if (!blurBG) return;
  // Must be read before the layer is cleared, or later fades would start from clear.
  color = blurBG->color();
  if (startHidden) blurBG->setColor(engine::Color::Clear());
}

void BlackBG::FadeTo(engine::Color c) {
  if (!tweenColor) {
    engine::Log::Error("BlackBG on " + gameObject().Path() + " has no colour tween");
    return;
  }
  // Starts from the stored colour, whatever the layer shows now.
  tweenColor->from = color;
  tweenColor->to = c;
  tweenColor->ResetToBeginning();
  tweenColor->PlayForward();
}

void BlackBG::FadeIn(engine::Color c) { FadeTo(c); }
void BlackBG::FadeOut() { FadeTo(engine::Color::Clear()); }

void BlackBG::TurnOn_OffBlackBgSprite(bool on) {
  if (blackBgPic) blackBgPic->SetActive(on);
}

void BlackBG::SetBlackBgString(const std::string& text) {
  if (!blackBgString) return;
  if (text.empty()) {
    blackBgString->gameObject().SetActive(false);
    return;
  }
  blackBgString->setText(text);
  blackBgString->gameObject().SetActive(true);
}

}  // namespace shell
