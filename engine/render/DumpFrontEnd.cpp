/*
 * Saves the text tree to a file where a picture was asked for.
 */
#include "engine/render/DumpFrontEnd.h"

#include <fstream>

#include "engine/core/Log.h"
#include "engine/render/TreeDump.h"

namespace engine::render {

std::string DumpFrontEnd::Dump() const { return DumpTree(); }

bool DumpFrontEnd::SaveScreenshot(const std::string& path) {
  std::string target = path;
  // The length is tested first because size() - 4 would wrap round on a shorter path; "a.png"
  // becomes "a.png.txt".
  if (target.size() < 4 || target.compare(target.size() - 4, 4, ".txt") != 0) target += ".txt";
  std::ofstream out(target, std::ios::binary | std::ios::trunc);
  if (!out) {
    Log::Error("render: cannot write the tree dump to " + target);
    return false;
  }
  out << DumpTree();
  return static_cast<bool>(out);
}

}  // namespace engine::render
