// Puts the display form of a Persian label's text on the label once, when it first shows,
// optionally broken into rows of `wordsNumInRow` words. Text put on the label later stays as
// it is unless ChekInputsOnChange is called (bound to a change notice, say); for labels whose
// text keeps changing use ScrLableFaConvertor_onChange.
#pragma once
#include "engine/core/Component.h"
#include "engine/ui/Label.h"
#include "shell/WordSpliter.h"

namespace shell {

class ScrLableFaConvertor : public engine::Component {
 public:
  ScrLableFaConvertor();

  // The label it shapes; when empty, the label on its own object (looked up at start).
  engine::ui::Label* lable = nullptr;
  // Words per row; 0 (or 1, at start) keeps the text on its lines.
  int wordsNumInRow = 0;
  WordSpliter wordSpliter;

  void Start() override;
  // Replaces the label's text by its rows of wordsNumInRow words (1 puts each word on a row).
  // Also answers the by-name message "ChekInputsOnChange".
  void ChekInputsOnChange();

 private:
  bool FindLabel();
};

}  // namespace shell
