// A single-line text field. A click on its object (which needs a Collider) gives it the focus;
// typed text arrives through UI::InjectText (the window front-end forwards the keyboard).
// The label shows the value in display form (shaped, so Persian reads right), or defaultText
// while empty. Backspace removes the last code point; Return submits (onSubmit).
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/EventList.h"
#include "engine/ui/PointerHandler.h"

namespace engine::ui {

class Label;

class InputField : public Component, public PointerHandler {
 public:
  ~InputField() override;
  Label* label = nullptr;
  std::string defaultText;
  int characterLimit = 0;  // code points; 0: no limit
  Actions onChange;
  Actions onSubmit;

  const std::string& value() const { return value_; }
  void setValue(std::string utf8);
  bool isSelected() const;
  void setSelected(bool selected);

  void Insert(const std::string& utf8);
  void Backspace();
  void Submit();

  // The focused field, else nullptr.
  static InputField* focused();

  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnClick() override;

 private:
  void UpdateLabel();
  std::string value_;
};

}  // namespace engine::ui
