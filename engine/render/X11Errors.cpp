/*
 * Routes Xlib's two process-wide error callbacks: a lost connection goes to the stored displayGone
 * function, while a refused request becomes a log warning and the program carries on.
 */
#include "engine/render/X11Errors.h"

#include <X11/Xlib.h>

#include <string>

#include "engine/core/Log.h"

namespace engine::render {

namespace {

void (*displayGone)() = nullptr;

int OnIOError(Display*) {
  if (displayGone) displayGone();
  return 0;  // not reached: the handler ends the process
}

int OnProtocolError(Display* display, XErrorEvent* e) {
  char text[256] = {};
  XGetErrorText(display, e->error_code, text, sizeof text);
  engine::Log::Warning(std::string("render: the window system refused a request: ") + text);
  return 0;
}

}  // namespace

void InstallX11ErrorHandlers(void (*onDisplayGone)()) {
  // Set first, so OnIOError finds it from its first call.
  displayGone = onDisplayGone;
  XSetIOErrorHandler(OnIOError);
  XSetErrorHandler(OnProtocolError);
}

}  // namespace engine::render
