/*
 * Compares the label's text with the last result it wrote, at start and in every late update, and
 * reshapes the text when the two differ. Both entry points and the by-name message share one
 * check.
 */
#include "shell/ScrLableFaConvertor_onChange.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace shell {

ScrLableFaConvertor_onChange::ScrLableFaConvertor_onChange() {
  Answers("ChekInputsOnChange", [this] { ChekInputsOnChange(); });
}

void ScrLableFaConvertor_onChange::Start() {
  if (!lable) lable = gameObject().GetComponent<engine::ui::Label>();
  ChekInputsOnChange();
}

void ScrLableFaConvertor_onChange::LateUpdate() { ChekInputsOnChange(); }

void ScrLableFaConvertor_onChange::ChekInputsOnChange() {
  if (!lable) {
    // LateUpdate comes here every frame, so the flag keeps a missing label from filling the log.
    if (!missingReported_)
      engine::Log::Error("ScrLableFaConvertor_onChange on " + gameObject().Path() + " has no label to shape");
    missingReported_ = true;
    return;
  }
  if (lable->text() == str) return;
  // Remember the result rather than the input, so the next check finds no change.
  str = WordSpliter::Trim(wordSpliter.SplitTheWord(lable->text(), wordsNumInRow));
  lable->setText(str);
}

}  // namespace shell
