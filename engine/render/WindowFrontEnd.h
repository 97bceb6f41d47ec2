// The window front-end over SDL2 and SDL2_ttf: draws the UI every frame, turns the mouse into
// the pointer (left button; every press, move and release of a frame reaches the UI in the order
// it happened, so a press and release within one frame is still a click), Escape into the back key (Backspace too while no text field has
// the focus), typed text into the focused field, and saves screenshots as PNG.
//
//   std::string why;
//   if (!WindowFrontEnd::CanOpenWindow(&why)) { fprintf(stderr, "%s\n", why.c_str()); return 2; }
//   auto fe = std::make_unique<WindowFrontEnd>();
//   if (!fe->Open(&why)) ...;
//   App::SetFrontEnd(std::move(fe)); App::Run();
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/App.h"
#include "engine/core/Math.h"

namespace engine::render {

struct WindowOptions {
  int width = 450;   // 9:16; the design area is scaled to fit and letterboxed
  int height = 800;
  std::string title = "wordgame";
  bool resizable = true;
  bool hidden = false;  // tests: draw without showing
  // Face files; empty: the Persian faces of fonts-noto-core, then Latin fallbacks.
  std::vector<std::string> arabicFonts;
  std::vector<std::string> latinFonts;
};

class WindowFrontEnd : public FrontEnd {
 public:
  // Whether a window can open here (a display to talk to); says why not.
  static bool CanOpenWindow(std::string* reason = nullptr);

  // The display went away under the window (the X server ended or dropped the connection):
  // the window library would end the process from inside a call, so this runs first, on the
  // thread that noticed (the main thread: all drawing is on it); the process then ends with
  // kDisplayLostExit without running exit handlers, whose window and font clean-up would touch
  // the lost display.
  static inline std::function<void()> onDisplayLost;
  static constexpr int kDisplayLostExit = 3;

  // Starts rasterising, on a worker thread, the art of `sprite` (a theme name) as a picture
  // covering the whole design area of a window of the options' size: the first frame's backdrop,
  // ready when that frame draws instead of drawn on its path. Call before the window opens (the
  // theme is read here then, not again by Open).
  static void PrepareBackdrop(const std::string& sprite, const WindowOptions& options = {});

  explicit WindowFrontEnd(WindowOptions options = {});
  ~WindowFrontEnd() override;

  bool Open(std::string* error = nullptr);
  bool isOpen() const;

  bool headless() const override { return false; }
  void PollInput() override;
  bool QuitRequested() const override;
  void Present() override;
  void WaitFor(double seconds) override;
  bool SaveScreenshot(const std::string& path) override;

  // Draws the whole frame now, changed or not, and waits for the drawing, without presenting
  // it (for timing the draw).
  void DrawNow();
  // Frames drawn and presented so far (frames in which nothing changed are skipped).
  int64_t framesDrawn() const;

  // Window pixels to design units and back (current window size).
  Vec2 WindowToDesign(int x, int y) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine::render
