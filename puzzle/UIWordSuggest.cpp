/*
 * Connects the text field and send button to a WordSuggestForm, which holds the logic. Typing goes
 * through OnInput to the form, and the form answers through two callbacks that set the button's
 * state and the field's text. Awake creates the form, so it has to run before Start, OnInput or
 * Send, which use form_ unchecked. BuildWordSuggest creates the widgets and joins them to the
 * component.
 */
#include "puzzle/UIWordSuggest.h"

#include "core/GameManager.h"
#include "engine/text/Shaper.h"
#include "engine/ui/Button.h"
#include "engine/ui/Collider.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "puzzle/ScreenWidgets.h"

namespace puzzle {

using namespace screen;

namespace {
constexpr const char* kPrompt = "کلمه‌ای که در بازی نیست را بنویس";
constexpr const char* kPlaceholder = "کلمه پیشنهادی";
constexpr const char* kSend = "ارسال";
const Color kInk{0.25f, 0.15f, 0.05f, 1};
}  // namespace

void UIWordSuggest::Awake() {
  form_ = std::make_unique<WordSuggestForm>([this](const std::string& key, const std::string& value,
                                                   std::function<void()> onDone, std::function<void()> onError) {
    // An injected sender comes first, then the game's backend; with neither, the error callback
    // runs at once so the form still gets an outcome.
    if (sender) {
      sender(key, value, std::move(onDone), std::move(onError));
    } else if (core::GameManager::instance) {
      core::GameManager::instance->SetStatisticsData(key, value, std::move(onDone), std::move(onError));
    } else if (onError) {
      onError();
    }
  });
  form_->onSendEnabled = [this](bool enabled) { ShowSendEnabled(enabled); };
  form_->onTextShown = [this](const std::string& text) {
    if (!input) return;
    // While this flag is set OnInput ignores changes, so an answer the form writes is not taken
    // for the player's typing.
    showing_ = true;
    input->setValue(text);
    showing_ = false;
  };
  if (input) input->onChange.Add([this] { OnInput(); });
}

void UIWordSuggest::Start() { form_->Start(); }

void UIWordSuggest::OnInput() {
  if (!showing_ && input) form_->OnInput(input->value());
}

void UIWordSuggest::Send() {
  // The form's own flag decides, not the button's look, so a direct call while sending is disabled
  // does nothing.
  if (form_->sendEnabled()) form_->Send();
}

void UIWordSuggest::ShowSendEnabled(bool enabled) {
  if (!applyBtn) return;
  // The collider is switched along with the look, so a disabled button also stops taking presses.
  if (auto* collider = applyBtn->gameObject().GetComponent<ui::Collider>()) collider->setEnabled(enabled);
  applyBtn->SetState(enabled ? ui::Button::State::Normal : ui::Button::State::Disabled, true);
}

UIWordSuggest* BuildWordSuggest(GameObject* card) {
  if (!card) return nullptr;
  GameObject* root = Node(card, "WordSuggestForm");
  root->SetActive(false);  // the form wires itself once its parts are in place
  MakeLabel(root, "Prompt", engine::text::Shape(kPrompt), 32, {0, 150}, 4, kInk);
  GameObject* field = Node(root, "Input", {0, 30});
  MakeSprite(field, "Back", "input_field", {480, 90}, {}, 4);
  field->AddComponent<ui::Collider>()->size = {480, 90};
  auto* input = field->AddComponent<ui::InputField>();
  input->characterLimit = 48;  // room for the answers the field shows after a send
  input->defaultText = engine::text::Shape(kPlaceholder);
  input->label = MakeLabel(field, "Text", "", 32, {}, 5, Color{0.1f, 0.1f, 0.1f, 1});
  input->label->setOverflow(ui::Label::Overflow::ShrinkContent);
  input->label->setSize({460, 80});
  GameObject* send = MakeButton(root, "Send", "button_green", {240, 90}, {0, -130}, 4, {}, engine::text::Shape(kSend));
  auto* form = root->AddComponent<UIWordSuggest>();
  // Set before the root is activated, because Awake adds its change listener only when input is
  // already there.
  form->input = input;
  form->applyBtn = send->GetComponent<ui::Button>();
  form->applyBtn->onClick.Add([form] { form->Send(); });
  root->SetActive(true);
  return form;
}

}  // namespace puzzle
