// The message box: a panel with a title, a message, three buttons and a text field, shown and
// hidden through its panel's alpha and kept apart from the popup stack. One call (`Show`) fills
// it, picks a layout and replaces the handlers of all three buttons.
#pragma once
#include <functional>
#include <optional>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine::audio {
class AudioSource;
}
namespace engine::ui {
class Button;
class InputField;
class Label;
class Panel;
}  // namespace engine::ui

namespace shell {

class UIPopup : public engine::Component {
 public:
  enum class type : int { Ballon = 0, Question = 1, Inputbox = 2 };

  // ---- set in the scene ----
  engine::ui::Panel* panel = nullptr;  // the box's own panel (found on the object when not set)
  engine::ui::Label* titleLbl = nullptr;
  engine::ui::Label* msgLbl = nullptr;
  engine::ui::Button* acceptButton = nullptr;
  engine::ui::Button* cancelButton = nullptr;
  engine::ui::Button* okButton = nullptr;
  engine::ui::InputField* inputBox = nullptr;
  engine::audio::ClipPtr showSound;
  engine::audio::ClipPtr closeSound;
  engine::audio::AudioSource* audioSource = nullptr;

  // `msg` and `title` are display texts (already shaped). An absent or empty okButtonTitle
  // keeps the caption; an absent title keeps the title.
  void Show(const std::string& msg, type layout, std::function<void(bool)> callBack, bool closeable,
            const std::string& okButtonTitle = "", std::optional<std::string> title = std::nullopt);
  void Show();
  void CloseWindows();
  bool isShowing() const;

  // The caption label of a button (its first child's label).
  static engine::ui::Label* CaptionOf(engine::ui::Button* button);

  void Awake() override;

 private:
  engine::ui::Panel* Panel();
};

}  // namespace shell
