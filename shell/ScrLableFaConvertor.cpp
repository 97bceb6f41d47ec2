/*
 * Shapes a Persian label's text once at start, and again whenever ChekInputsOnChange is called
 * directly or by name. Both paths first make sure there is a label, then read its text, convert it
 * and write the result back.
 */
#include "shell/ScrLableFaConvertor.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/text/Shaper.h"

namespace shell {

ScrLableFaConvertor::ScrLableFaConvertor() {
  Answers("ChekInputsOnChange", [this] { ChekInputsOnChange(); });
}

// A label set in the scene wins over the lookup; a failed lookup is tried and logged again on the
// next call.
bool ScrLableFaConvertor::FindLabel() {
  if (!lable) lable = gameObject().GetComponent<engine::ui::Label>();
  if (!lable) {
    engine::Log::Error("ScrLableFaConvertor on " + gameObject().Path() + " has no label to shape");
    return false;
  }
  return true;
}

void ScrLableFaConvertor::Start() {
  if (!FindLabel()) return;
  // One word per row only on request (ChekInputsOnChange): at start 1 means "just shape".
  if (wordsNumInRow > 1)
    lable->setText(wordSpliter.SplitTheWord(lable->text(), wordsNumInRow));
  else
    lable->setText(engine::text::Shape(lable->text()));
}

void ScrLableFaConvertor::ChekInputsOnChange() {
  if (!FindLabel()) return;
  lable->setText(wordSpliter.SplitTheWord(lable->text(), wordsNumInRow));
}

}  // namespace shell
