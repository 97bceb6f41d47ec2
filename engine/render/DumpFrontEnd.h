// The headless front-end that can show what would be drawn: Dump() gives the tree as text,
// and a screenshot request writes that text instead of a picture (path + ".txt" unless it
// already ends so), so headless runs of the game's screenshot paths leave something to read.
#pragma once
#include <string>

#include "engine/core/App.h"

namespace engine::render {

class DumpFrontEnd : public HeadlessFrontEnd {
 public:
  std::string Dump() const;
  bool SaveScreenshot(const std::string& path) override;
};

}  // namespace engine::render
