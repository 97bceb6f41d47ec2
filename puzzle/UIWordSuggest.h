// The word-suggestion popup: a text field for a word of the player's own and a send button,
// over the form's logic (WordSuggestForm). The field's text is what gets sent; after a send
// the field shows the answer, and the send button waits for the next change of the text.
#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "puzzle/WordSuggestForm.h"

namespace engine::ui {
class Button;
class InputField;
}  // namespace engine::ui

namespace puzzle {

class UIWordSuggest : public engine::Component {
 public:
  // ---- set in the scene ----
  engine::ui::InputField* input = nullptr;
  engine::ui::Button* applyBtn = nullptr;
  // Sends one statistic; unset: the game's backend (GameManager::SetStatisticsData).
  WordSuggestForm::Sender sender;

  void Awake() override;
  void Start() override;
  void OnInput();
  void Send();

  const WordSuggestForm* form() const { return form_.get(); }

 private:
  void ShowSendEnabled(bool enabled);
  std::unique_ptr<WordSuggestForm> form_;
  bool showing_ = false;  // the form writes the field: no change of the player's text
};

// Fills the popup card of the word-suggestion form.
UIWordSuggest* BuildWordSuggest(engine::GameObject* card);

}  // namespace puzzle
