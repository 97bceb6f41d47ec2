/*
 * Keeps one process-wide set of links, built on first use; resetting assigns over it, so
 * references already handed out stay valid.
 */
#include "shell/ShellLinks.h"

namespace shell {

namespace {
ShellLinks& Slot() {
  static ShellLinks links;
  return links;
}
}  // namespace

ShellLinks& ShellLinks::Get() { return Slot(); }
void ShellLinks::Reset() { Slot() = ShellLinks{}; }

}  // namespace shell
