// Keeps a Persian label shaped: after every frame in which other code put a new text on the
// label, the text is replaced by its display form (rows of `wordsNumInRow` words when above
// 0), trimmed of blanks and line breaks at both ends. While the text is unchanged the check
// costs one comparison.
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Label.h"
#include "shell/WordSpliter.h"

namespace shell {

class ScrLableFaConvertor_onChange : public engine::Component {
 public:
  ScrLableFaConvertor_onChange();

  // The label it shapes; when empty, the label on its own object (looked up at start).
  engine::ui::Label* lable = nullptr;
  int wordsNumInRow = 0;
  WordSpliter wordSpliter;
  // The last text seen on the label or written to it.
  std::string str;

  void Start() override;
  // Runs after every component's per-frame work of the frame.
  void LateUpdate() override;
  // The change check; also answers the by-name message "ChekInputsOnChange".
  void ChekInputsOnChange();

 private:
  bool missingReported_ = false;
};

}  // namespace shell
