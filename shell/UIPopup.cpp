/*
 * Runs a message box that is shown and hidden through its panel's alpha. Showing a message makes
 * the box visible, drops the button handlers of the last use and then sets up the buttons for the
 * chosen layout. The answer reaches the callback as true or false, and a closeable box also hides
 * itself on a press. The panel is looked up on first need and kept, and isShowing reads only that
 * kept pointer.
 */
#include "shell/UIPopup.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"

namespace shell {

using engine::ui::Button;
using engine::ui::Label;

void UIPopup::Awake() {
  // The box starts hidden.
  if (auto* p = Panel()) p->setAlpha(0);
}

engine::ui::Panel* UIPopup::Panel() {
  if (!panel) panel = gameObject().GetComponent<engine::ui::Panel>();
  return panel;
}

bool UIPopup::isShowing() const {
  return panel ? panel->alpha() > 0 : false;
}

Label* UIPopup::CaptionOf(Button* button) {
  if (!button || button->gameObject().childCount() == 0) return nullptr;
  return button->gameObject().child(0)->GetComponentInChildren<Label>(true);
}

void UIPopup::Show() {
  if (auto* p = Panel()) p->setAlpha(1);
  if (audioSource && showSound) audioSource->PlayOneShot(showSound);
}

void UIPopup::CloseWindows() {
  if (auto* p = Panel()) p->setAlpha(0);
  if (audioSource && closeSound) audioSource->PlayOneShot(closeSound);
}

void UIPopup::Show(const std::string& msg, type layout, std::function<void(bool)> callBack, bool closeable,
                   const std::string& okButtonTitle, std::optional<std::string> title) {
  Show();
  if (msgLbl) msgLbl->setText(msg);
  if (title && titleLbl) titleLbl->setText(*title);
  // Old handlers go first, or one press would also answer an earlier message.
  for (Button* b : {acceptButton, cancelButton, okButton})
    if (b) b->onClick.Clear();
  auto shows = [](Button* b, bool on) {
    if (b) b->gameObject().SetActive(on);
  };
  // callBack is held by reference only while the buttons are wired. Each handler takes its own
  // copy, as it runs after this call has returned.
  auto wire = [this, closeable, &callBack](Button* b, bool answer) {
    if (!b) return;
    if (closeable) b->onClick.Add([this] { CloseWindows(); });
    if (callBack) b->onClick.Add([callBack, answer] { callBack(answer); });
  };
  auto caption = [&okButtonTitle](Button* b) {
    // An empty title leaves the caption that is there, which may come from an earlier call.
    if (okButtonTitle.empty()) return;
    if (Label* l = CaptionOf(b)) l->setText(okButtonTitle);
  };
  switch (layout) {
    case type::Ballon:
      shows(acceptButton, false);
      shows(cancelButton, false);
      shows(okButton, true);
      if (inputBox) inputBox->gameObject().SetActive(false);
      caption(okButton);
      wire(okButton, true);
      break;
    case type::Question:
      shows(acceptButton, true);
      shows(cancelButton, true);
      shows(okButton, false);
      if (inputBox) inputBox->gameObject().SetActive(false);
      caption(acceptButton);
      wire(acceptButton, true);
      wire(cancelButton, false);
      break;
    case type::Inputbox:
      shows(acceptButton, true);
      shows(cancelButton, true);
      shows(okButton, false);
      if (inputBox) inputBox->gameObject().SetActive(true);
      // okButtonTitle is not used in this layout, so the accept button keeps its caption.
      wire(acceptButton, true);
      wire(cancelButton, false);
      break;
    default:
      engine::Log::Warning("UIPopup: unknown layout " + std::to_string(static_cast<int>(layout)));
      break;
  }
}

}  // namespace shell
