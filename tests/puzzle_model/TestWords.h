// Words for the tests spelled by their letters, so no Persian text is typed into the code.
#pragma once
#include <initializer_list>
#include <string>
#include <vector>

#include "puzzle/Harf.h"

namespace testwords {

inline std::string W(std::initializer_list<puzzle::Harf> letters) {
  std::string s;
  for (puzzle::Harf h : letters) s += puzzle::HarfName(h);
  return s;
}

using H = puzzle::Harf;

// The two words of the first campaign level's tutorial.
inline std::string Torsh() { return W({H::Teh, H::Reh, H::Sheen}); }
inline std::string Shar() { return W({H::Sheen, H::Reh}); }

}  // namespace testwords
