// Plays level 1 in a real window (SDL, software drawing) on a virtual display of the test's
// own and saves screenshots along the way; WG_PLAY_SCREENSHOTS names a folder to keep them in
// for a person to look at (otherwise they go to the test's temporary folder). Skipped only
// where Xvfb is not installed (and then failed when WG_REQUIRE_WINDOW is set, as in CI).
#include <cstdlib>

#include "PlayFixture.h"
#include "VirtualDisplay.h"
#include "engine/render/WindowFrontEnd.h"

namespace play {
namespace {

class WindowPlayTest : public PlayFixture {};

TEST_F(WindowPlayTest, PlaysTheFirstLevelOnScreen) {
  using testing_display::VirtualDisplay;
  if (!VirtualDisplay::Get().ok()) {
    if (VirtualDisplay::required()) FAIL() << "no Xvfb to run the window on";
    GTEST_SKIP() << "Xvfb is not installed; window test skipped";
  }
  const char* asked = std::getenv("WG_PLAY_SCREENSHOTS");
  const std::string folder = asked && *asked ? asked : dir.path.string();
  std::string why;
  auto window = std::make_unique<engine::render::WindowFrontEnd>();
  ASSERT_TRUE(window->Open(&why)) << why;
  engine::App::SetFrontEnd(std::move(window));
  Build();
  auto shot = [&](const char* name) {
    engine::App::Step();
    EXPECT_TRUE(engine::App::Screenshot(folder + "/" + name + ".png"));
  };
  screen.storyManager->StartLastLevel();
  engine::App::Advance(0.5);
  shot("1-board-appearing");
  engine::App::Advance(2.0);
  shot("2-level-1");
  // Half a word: the line follows the finger.
  Drag(ButtonsFor({Harf::Beh, Harf::Alef}), /*release=*/false);
  engine::ui::UI::InjectPointerMove(-60, -330);
  shot("3-dragging");
  engine::Vec2 r = ButtonsFor({Harf::Reh})[0]->gameObject().position();
  engine::ui::UI::InjectPointerMove(r.x, r.y);
  engine::App::Step();
  engine::ui::UI::InjectPointerUp(r.x, r.y);
  engine::App::Step();
  engine::App::Advance(0.5);
  shot("4-lighting");
  engine::App::Advance(1.5);
  shot("5-first-word-lit");
  Enter({Harf::Dal, Harf::Reh});
  shot("6-wrong-word");
  engine::App::Advance(1.0);
  Enter(kBad);
  ASSERT_TRUE(RunUntil([&] { return wpm().winPanel->activeSelf(); }, 8.0));
  engine::App::Advance(0.3);
  shot("7-win-panel");
  ASSERT_TRUE(RunUntil([&] { return host->currentScreen() == puzzle::GameScreen::MainMenu; }, 4.0));
  EXPECT_EQ(core::GameManager::lastLevel, 1);
  engine::App::SetFrontEnd(std::make_unique<engine::HeadlessFrontEnd>());
}

}  // namespace
}  // namespace play
