// The debug console in the real scenes: once shown it lists the log in colour over the game,
// the toggle key and its side button open and close it, and its buttons clear the list,
// close the window and collapse repeats, each saying what it does under the pointer.
#include "FrameDriver.h"
#include "GameFixture.h"
#include "engine/ui/Gui.h"
#include "shell/Console.h"

using engine::ui::Gui;

namespace {

class ConsoleTest : public GameTest {
 public:
  shell::Console* console = nullptr;
  void Boot() {
    Start();
    ASSERT_TRUE(PumpUntil(AtMainMenu));
    console = engine::SceneManager::FindObjectOfType<shell::Console>();
    ASSERT_NE(console, nullptr);
    console->gameObject().SetActive(true);  // what a login asking for it does
    engine::App::Step();
  }
  // The drawn label with this text, or null.
  static const Gui::Command* Drawn(const std::string& text) {
    for (const Gui::Command& c : Gui::commands())
      if (c.kind == Gui::Command::Kind::Label && c.text == text) return &c;
    return nullptr;
  }
  static void Click(const Gui::Command* at) {
    engine::Vec2 p = at->rect.center();
    engine::ui::UI::InjectPointerDown(p.x, p.y);
    engine::ui::UI::InjectPointerUp(p.x, p.y);
    engine::App::Step();
    engine::App::Step();
  }
  static void Hover(const Gui::Command* at) {
    engine::Vec2 p = at->rect.center();
    engine::ui::UI::InjectPointerMove(p.x, p.y);
    engine::App::Step();
  }
};

}  // namespace

TEST_F(ConsoleTest, ListsTheLogInColourAndItsButtonsClearCloseAndCollapse) {
  Boot();
  engine::Log::Warning("console check: a warning");
  engine::Log::Error("console check: an error");
  engine::Log::Error("console check: an error");
  engine::App::Step();
  ASSERT_NE(Drawn("console check: a warning"), nullptr);
  EXPECT_EQ(Drawn("console check: a warning")->style.textColor, shell::Console::KindColor(engine::LogLevel::Warning));
  EXPECT_EQ(Drawn("console check: an error")->style.textColor, (engine::Color{1, 0.35f, 0.3f, 1}));

  // Collapse: the repeated error is listed once.
  ASSERT_NE(Drawn("Collapse"), nullptr);
  Hover(Drawn("Collapse"));
  EXPECT_EQ(Gui::tooltip(), "Hide repeated messages.");
  Click(Drawn("Collapse"));
  EXPECT_TRUE(console->collapse);
  int errors = 0;
  for (const Gui::Command& c : Gui::commands()) errors += c.text == "console check: an error";
  EXPECT_EQ(errors, 1);

  Hover(Drawn("Clear"));
  EXPECT_EQ(Gui::tooltip(), "Clear the contents of the console.");
  Click(Drawn("Clear"));
  EXPECT_EQ(Drawn("console check: a warning"), nullptr);

  Hover(Drawn("Close"));
  EXPECT_EQ(Gui::tooltip(), "Close the console.");
  Click(Drawn("Close"));
  EXPECT_FALSE(console->showConsole);
  EXPECT_EQ(Drawn("Console"), nullptr) << "the window is gone";

  // The toggle key and the side button bring it back and close it again.
  engine::ui::UI::InjectKey('a');
  engine::App::Step();
  engine::App::Step();
  EXPECT_TRUE(console->showConsole);
  ASSERT_NE(Drawn("Log"), nullptr);
  Click(Drawn("Log"));
  EXPECT_FALSE(console->showConsole);
}
