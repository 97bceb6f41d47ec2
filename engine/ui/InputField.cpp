/*
 * Every edit funnels through setValue, which cleans the text; only a result that differs from the
 * stored value reaches the label and onChange. Focus is a single pointer shared by all fields, so
 * selecting one field takes the focus from the previous one without a call on it.
 */
#include "engine/ui/InputField.h"

#include "engine/text/Shaper.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Label.h"

namespace engine::ui {

namespace {
InputField*& Focused() {
  static InputField* f = nullptr;
  return f;
}
}  // namespace

// Drops the focus, or the shared pointer would outlive the field.
InputField::~InputField() { setSelected(false); }

InputField* InputField::focused() { return Focused(); }

bool InputField::isSelected() const { return Focused() == this; }

// Deselecting a field that does not hold the focus leaves the current holder alone.
void InputField::setSelected(bool selected) {
  if (selected) Focused() = this;
  else if (Focused() == this) Focused() = nullptr;
}

void InputField::setValue(std::string utf8) {
  // One line, within the limit, valid UTF-8 whatever arrived.
  std::u32string cps = text::ToU32(utf8);
  std::u32string clean;
  for (char32_t c : cps)
    if (c != U'\n' && c != U'\r') clean.push_back(c);
  // Cut before encoding, so a multi-byte character is never split.
  if (characterLimit > 0 && static_cast<int>(clean.size()) > characterLimit) clean.resize(characterLimit);
  std::string v = text::ToUtf8(clean);
  // Compared after cleaning: typing into a full field raises no onChange.
  if (v == value_) return;
  value_ = std::move(v);
  UpdateLabel();
  onChange.Invoke();
}

void InputField::Insert(const std::string& utf8) { setValue(value_ + utf8); }

void InputField::Backspace() {
  std::u32string cps = text::ToU32(value_);
  if (cps.empty()) return;
  cps.pop_back();
  setValue(text::ToUtf8(cps));
}

void InputField::Submit() { onSubmit.Invoke(); }

void InputField::UpdateLabel() {
  if (!label) return;
  // value_ keeps the unshaped text for editing; shaping affects only the label.
  label->setText(value_.empty() ? defaultText : text::Shape(value_));
}

void InputField::Start() { UpdateLabel(); }
void InputField::OnDisable() { setSelected(false); }
void InputField::OnDestroy() { setSelected(false); }
void InputField::OnClick() { setSelected(true); }

}  // namespace engine::ui
