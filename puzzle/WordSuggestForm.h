// The logic of the word-suggestion form: the player types a word of their own and sends it to
// the makers' backend as the statistic "wordsuggest". The panel (a text field and a send
// button) comes with the widget layer and mirrors text() and sendEnabled().
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace puzzle {

class WordSuggestForm {
 public:
  // Sends one statistic (key, value) and calls exactly one of the two callbacks later, on
  // the main thread: the hub's SetStatisticsData.
  using Sender = std::function<void(const std::string& key, const std::string& value, std::function<void()> onDone,
                                    std::function<void()> onError)>;

  static const char* const kConfirmation;  // shown after a successful send
  static const char* const kFailure;       // shown after a failed send

  explicit WordSuggestForm(Sender sender) : sender_(std::move(sender)) {}
  WordSuggestForm(const WordSuggestForm&) = delete;
  WordSuggestForm& operator=(const WordSuggestForm&) = delete;

  // The form starts with its send button disabled.
  void Start() { SetSendEnabled(false); }
  // Every change of the text by the player: sending needs two or more letters.
  void OnInput(const std::string& text);
  // The send button.
  void Send();

  const std::string& text() const { return text_; }
  bool sendEnabled() const { return sendEnabled_; }

  // The panel's hooks.
  std::function<void(const std::string&)> onTextShown;
  std::function<void(bool)> onSendEnabled;

 private:
  void SetSendEnabled(bool enabled);
  void ShowText(const std::string& text);
  Sender sender_;
  std::string text_;
  bool sendEnabled_ = false;
  // Replies that arrive after the form is gone are dropped.
  std::shared_ptr<WordSuggestForm*> self_ = std::make_shared<WordSuggestForm*>(this);
};

}  // namespace puzzle
