/*
 * Keeps one process-wide, non-owning pointer to the registered screen controller and forwards
 * switch requests to it.
 */
#include "shell/ScreenSwitcher.h"

#include <string>

#include "engine/core/Log.h"

namespace shell {
namespace {
ScreenSwitcher* g_current = nullptr;
}

ScreenSwitcher::~ScreenSwitcher() {
  // A controller destroyed after its successor has registered must not clear the successor's
  // registration.
  if (g_current == this) g_current = nullptr;
}

ScreenSwitcher* ScreenSwitcher::current() { return g_current; }
void ScreenSwitcher::SetCurrent(ScreenSwitcher* switcher) { g_current = switcher; }

void ScreenSwitcher::SwitchTo(UIState state) {
  if (!g_current) {
    engine::Log::Error("screen switch to " + std::to_string(static_cast<int>(state)) +
                       " with no screen controller");
    return;
  }
  g_current->Switch(state);
}

}  // namespace shell
