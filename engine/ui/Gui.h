// Immediate-mode drawing for debug overlays (the log console, on-screen debug labels).
// Components that also derive from GuiBehaviour get OnGUI() once a frame (in the Render phase,
// before drawing); what they call there is drawn that frame over everything else, then
// forgotten. Coordinates are GUI space: design units with the origin at the screen's top-left
// and y growing downward (Gui::ToWorld converts).
//
//   void OnGUI() override {
//     if (Gui::Button({10, 10, 120, 40}, "Clear", "Clear the contents of the console.")) Clear();
//     Gui::Label({10, 60, 700, 30}, text, style);
//   }
#pragma once
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/Label.h"
#include "engine/ui/Rect.h"

namespace engine::ui {

// A rectangle in GUI space: x, y of the top-left corner, width, height.
struct GuiRect {
  float x = 0, y = 0, width = 0, height = 0;
  bool Contains(Vec2 guiPoint) const {
    return guiPoint.x >= x && guiPoint.x <= x + width && guiPoint.y >= y && guiPoint.y <= y + height;
  }
};

struct GuiStyle {
  int fontSize = 24;
  Color textColor = Color::White();
  Label::Alignment alignment = Label::Alignment::Left;
};

// Components with an immediate-mode GUI. Each registers itself, so the frame's GUI pass
// visits these few instead of testing every component of the scene.
class GuiBehaviour {
 public:
  GuiBehaviour();
  GuiBehaviour(const GuiBehaviour&) = delete;
  GuiBehaviour& operator=(const GuiBehaviour&) = delete;
  virtual ~GuiBehaviour();
  virtual void OnGUI() = 0;
};

class Gui {
 public:
  static void Label(GuiRect r, const std::string& text, const GuiStyle& style = {});
  static void Box(GuiRect r, const std::string& title = "", Color fill = {0, 0, 0, 0.7f});
  // True in the frame a click (press and release inside) ends on it.
  static bool Button(GuiRect r, const std::string& text, const std::string& tooltip = "", const GuiStyle& style = {});
  // The value, flipped in the frame it is clicked.
  static bool Toggle(GuiRect r, bool value, const std::string& text, const std::string& tooltip = "",
                     const GuiStyle& style = {});
  // A clipped view over `content` (GUI space, relative to the view); dragging inside scrolls.
  // Returns the new scroll position; calls between Begin and End are offset and clipped.
  static Vec2 BeginScrollView(GuiRect view, Vec2 scroll, GuiRect content);
  static void EndScrollView();
  // The tooltip of the control under the pointer (from this frame's controls so far).
  static const std::string& tooltip();

  static Rect ToWorld(GuiRect r);
  static Vec2 ToGui(Vec2 world);

  // Engine: what to draw this frame, in order.
  struct Command {
    enum class Kind { Box, Label } kind;
    Rect rect;  // world space
    std::string text;
    GuiStyle style;
    Color fill;
    bool clipped = false;
    Rect clip{};
  };
  static const std::vector<Command>& commands();
  // Engine (Render phase): forget last frame's commands and run every OnGUI.
  static void RunGuiPass();
  static void Clear();
};

}  // namespace engine::ui
