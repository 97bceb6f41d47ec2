/*
 * Drives an immediate-mode GUI through real frames. A small console behaviour redraws its controls
 * in OnGUI and keeps their returned state in its own fields. The tests inject pointer events in
 * world coordinates, step the application so that the events are handled, and then read those
 * fields or the recorded draw commands.
 */
#include <string>
#include <vector>

#include "UiTest.h"
#include "engine/ui/Gui.h"

using namespace engine;
using namespace engine::ui;

namespace {

// Holds the state between frames, since the toggle and the scroll view take the old value and
// return the new one. The result must be stored back, or a click or drag would be lost in the next
// frame.
struct Console : Component, GuiBehaviour {
  int clears = 0;
  bool collapse = false;
  Vec2 scroll{};
  std::vector<std::string> lines;
  std::string tip;
  void OnGUI() override {
    Gui::Box({10, 10, 700, 600}, "Console");
    if (Gui::Button({20, 560, 120, 40}, "Clear", "Clear the contents of the console.")) ++clears;
    collapse = Gui::Toggle({160, 560, 200, 40}, collapse, "Collapse", "Hide repeated messages.");
    // The content is 30 high per line, so 20 lines make 600 in a view of 200.
    scroll = Gui::BeginScrollView({20, 50, 680, 200}, scroll, {0, 0, 660, 30.0f * lines.size()});
    for (size_t i = 0; i < lines.size(); ++i) Gui::Label({0, 30.0f * i, 660, 30}, lines[i]);
    Gui::EndScrollView();
    // Read after the controls, so that the one under the pointer has already had its turn to set
    // it.
    tip = Gui::tooltip();
  }
};

// GUI space to the world coordinates pointer events use.
Vec2 W(float x, float y) { return Gui::ToWorld({x, y, 0, 0}).center(); }

}  // namespace

class GuiTest : public UiTest {};

TEST_F(GuiTest, ButtonsAndTogglesAnswerClicksInTheFrameTheyEnd) {
  auto* c = GameObject::Create("console")->AddComponent<Console>();
  App::Step();
  EXPECT_EQ(c->clears, 0);
  // The centre of the Clear button: 20 + 120 / 2 and 560 + 40 / 2.
  Vec2 clear = W(80, 580);
  UI::InjectPointerMove(clear.x, clear.y);
  UI::InjectPointerDown(clear.x, clear.y);
  App::Step();
  EXPECT_EQ(c->clears, 0) << "a press alone is no click";
  EXPECT_EQ(c->tip, "Clear the contents of the console.");
  UI::InjectPointerUp(clear.x, clear.y);
  App::Step();
  EXPECT_EQ(c->clears, 1);
  App::Step();
  EXPECT_EQ(c->clears, 1) << "once";
  Vec2 toggle = W(200, 580);
  UI::InjectPointerDown(toggle.x, toggle.y);
  UI::InjectPointerUp(toggle.x, toggle.y);
  App::Step();
  EXPECT_TRUE(c->collapse);
  // Pressed on the button, released on the toggle: neither.
  UI::InjectPointerDown(clear.x, clear.y);
  // No Step comes between the two events, so press and release are handled in the same frame.
  UI::InjectPointerUp(toggle.x, toggle.y);
  App::Step();
  EXPECT_EQ(c->clears, 1);
  EXPECT_TRUE(c->collapse);
}

TEST_F(GuiTest, ScrollViewOffsetsClipsAndClampsItsContent) {
  auto* c = GameObject::Create("console")->AddComponent<Console>();
  for (int i = 0; i < 20; ++i) c->lines.push_back("line " + std::to_string(i));
  App::Step();
  const Gui::Command* first = nullptr;
  for (const auto& cmd : Gui::commands())
    if (cmd.text == "line 0") first = &cmd;
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->clipped);
  // Labels are placed relative to the content, so with no scroll the first one lands on the view's
  // corner at (20, 50).
  EXPECT_EQ(first->rect, Gui::ToWorld({20, 50, 660, 30}));
  EXPECT_EQ(first->clip, Gui::ToWorld({20, 50, 680, 200}));
  // Drag the list up by 100: it scrolls 100 down its content.
  Vec2 a = W(300, 200), b = W(300, 100);
  UI::InjectPointerDown(a.x, a.y);
  UI::InjectPointerMove(b.x, b.y);
  App::Step();
  EXPECT_FLOAT_EQ(c->scroll.y, 100);
  // Far beyond the end: held at content height minus view height.
  Vec2 far = W(300, -2000);
  UI::InjectPointerMove(far.x, far.y);
  App::Step();
  EXPECT_FLOAT_EQ(c->scroll.y, 600 - 200);
  UI::InjectPointerUp(far.x, far.y);
  App::Step();
  // Scrolled by the full 400, the first line lies at 50 - 400 = -350, above the view, yet its
  // command is still recorded.
  for (const auto& cmd : Gui::commands())
    if (cmd.text == "line 0") EXPECT_EQ(cmd.rect, Gui::ToWorld({20, 50 - 400, 660, 30}));
  // Without behaviours nothing is drawn.
  GameObject::Destroy(&c->gameObject());
  // Destruction waits for the end of a frame, so the second Step is the one that draws without the
  // console.
  App::Step();
  App::Step();
  EXPECT_TRUE(Gui::commands().empty());
}
