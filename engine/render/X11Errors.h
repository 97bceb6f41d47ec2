// The X window library's error reports, kept apart (its header defines common words as macros).
#pragma once

namespace engine::render {

// A lost connection to the display runs `onDisplayGone` (which must not return); a refused
// request (one on a window already gone, for one) is logged instead of ending the process.
void InstallX11ErrorHandlers(void (*onDisplayGone)());

}  // namespace engine::render
