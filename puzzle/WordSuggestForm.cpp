/*
 * Holds the current text and the state of the send button, and hands the text to the injected
 * sender. Player input decides the button anew each time, while a successful reply disables it
 * until the next input.
 */
#include "puzzle/WordSuggestForm.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/text/Utf8.h"

namespace puzzle {

const char* const WordSuggestForm::kConfirmation = "\u0628\u0627 \u0645\u0648\u0641\u0642\u06CC\u062A \u062B\u0628\u062A \u0634\u062F \u06A9\u0644\u0645\u0647 \u0628\u0639\u062F\u06CC \u0631\u0627 \u0648\u0627\u0631\u062F \u06A9\u0646\u06CC\u062F";
const char* const WordSuggestForm::kFailure = "\u062E\u0637\u0627\u06CC\u06CC \u0631\u062E \u062F\u0627\u062F\u0647 \u0645\u062C\u062F\u062F\u0627 \u062A\u0644\u0627\u0634 \u06A9\u0646\u06CC\u062F!";

void WordSuggestForm::OnInput(const std::string& text) {
  text_ = text;
  // Counts code points, not bytes: one Persian letter takes two bytes in UTF-8 and would pass a
  // byte count.
  SetSendEnabled(engine::text::CodePointCount(text) >= 2);
}

void WordSuggestForm::Send() {
  if (!sender_) {
    engine::Log::Error("WordSuggestForm: no statistics sender");
    ShowText(kFailure);
    return;
  }
  // The callbacks hold only this weak pointer instead of `this`; it expires with the form, which
  // owns the lasting strong reference.
  std::weak_ptr<WordSuggestForm*> self = self_;
  sender_(
      "wordsuggest", text_,
      [self] {
        if (auto s = self.lock()) {
          (*s)->ShowText(kConfirmation);
          (*s)->SetSendEnabled(false);
        }
      },
      [self] {
        if (auto s = self.lock()) (*s)->ShowText(kFailure);
      });
}

void WordSuggestForm::SetSendEnabled(bool enabled) {
  sendEnabled_ = enabled;
  if (onSendEnabled) onSendEnabled(enabled);
}

void WordSuggestForm::ShowText(const std::string& text) {
  text_ = text;  // shown by the program, not typed: the button keeps its state
  if (onTextShown) onTextShown(text);
}

}  // namespace puzzle
