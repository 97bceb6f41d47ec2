// The main screens of the real game scene, drawn in a window with the software renderer on a
// virtual display of the test's own, each checked against its reference picture in
// tests/screens/reference/ within a tolerance, so a change that breaks a screen's look fails.
//
// Deterministic: a fixed data folder (the whole-game fixture's small campaign), a fixed clock
// and time zone, seeded draws, the fixed frame step, the packaged Noto fonts, no tutorials or
// offers. On a mismatch the actual picture and a diff (differing pixels in red) are written to
// build/<preset>/screens/. After an intended change of the look:
//
//     bash tools/update-screenshots.sh
//
// (WG_UPDATE_SCREENSHOTS=1 makes this test write the references instead of checking them.)
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>

#include "FrameDriver.h"
#include "GameFixture.h"
#include "SceneDriver.h"
#include "ScreenCompare.h"
#include "VirtualDisplay.h"
#include "core/GameManager.h"
#include "core/TimeManager.h"
#include "economy/Offer.h"
#include "engine/render/PngFile.h"
#include "engine/render/Theme.h"
#include "engine/render/WindowFrontEnd.h"
#include "puzzle/Board.h"
#include "puzzle/PuzzleRandom.h"
#include "puzzle/WordPuzzleManager.h"
#include "shell/PopupManager.h"

namespace {

namespace fs = std::filesystem;
using core::GameManager;
using puzzle::Harf;
using testing_display::VirtualDisplay;
using testing_frames::RunUntil;
using testing_frames::Tap;

struct Screen {
  const char* name;  // the reference file's name without ".png"
  int lastLevel;     // the player's progress (the shop opens at level 10)
  // From the idle main menu to the moment of the picture; false when the screen did not come.
  std::function<bool()> reach;
};

shell::UIManager* Ui() { return shell::UIManager::instance; }
puzzle::WordPuzzleManager& Wpm() { return *GameManager::instance->wordPuzzleManager; }

bool TapMenu(const char* path) {
  engine::GameObject* o = Ui()->mainMenuPanel->Find(path);
  if (!o || !o->activeInHierarchy()) return false;
  Tap(o);
  return true;
}

bool PlayFirstLevel() {
  engine::GameObject* play = testing_frames::FindActive("PlayButton");
  if (!play) return false;
  Tap(play);
  if (!RunUntil([] { return Ui()->currentState == shell::UIState::InGame; }, 5)) return false;
  return RunUntil([] { return Wpm().board && Wpm().board->creatBoardDone; }, 10);
}

const Screen kScreens[] = {
    {"main_menu", 0, [] { return true; }},
    {"level", 0,
     [] {
       if (!PlayFirstLevel()) return false;
       engine::App::Advance(1.5);
       return true;
     }},
    {"win_panel", 0,
     [] {
       if (!PlayFirstLevel()) return false;
       engine::App::Advance(1);
       testing_frames::EnterWord(Wpm(), {Harf::Beh, Harf::Alef, Harf::Reh});
       engine::App::Advance(1);
       testing_frames::EnterWord(Wpm(), {Harf::Beh, Harf::Alef, Harf::Dal});
       if (!RunUntil([] { return Wpm().winPanel->activeInHierarchy(); }, 10)) return false;
       engine::App::Advance(0.8);  // the panel is in, before it closes by itself
       return Wpm().winPanel->activeInHierarchy();
     }},
    {"shop", 12,
     [] {
       if (!TapMenu("Footer/ShopTab")) return false;
       engine::App::Advance(1.5);
       return Ui()->inShop;
     }},
    {"settings", 0,
     [] {
       if (!TapMenu("Pager/Strip/HomePage/Right/Settings")) return false;
       engine::App::Advance(1.5);
       return Ui()->popupManager->IsOpen(shell::PopupType::setting);
     }},
};

fs::path ReferenceDir() { return WG_SCREENS_REFERENCE_DIR; }
fs::path OutputDir() { return WG_SCREENS_OUT_DIR; }
bool Updating() {
  const char* u = std::getenv("WG_UPDATE_SCREENSHOTS");
  return u && *u && std::string(u) != "0";
}

class ScreenshotTest : public GameTest {
 protected:
  void Check(const Screen& screen);
  void SetUp() override {
    // The same pixels on every machine: software drawing, one time zone, one moment.
    setenv("WG_RENDERER", "software", 1);
    setenv("TZ", "UTC", 1);
    tzset();
    core::TimeManager::SetClock([] {
      return std::chrono::system_clock::time_point(std::chrono::seconds(1767261600));  // 2026-01-01 10:00 UTC
    });
    puzzle::SeedPuzzleRandom(18);
    GameTest::SetUp();
    // The shipped look: the theme and the art it names.
    fs::create_symlink(fs::path(WG_RESOURCES_DIR) / "UI", dir.path / "res" / "UI");
    engine::render::Theme::Clear();
    if (!VirtualDisplay::Get().ok()) {
      if (VirtualDisplay::required()) FAIL() << "no Xvfb to draw the screens on";
      GTEST_SKIP() << "Xvfb is not installed; screenshot test skipped";
    }
  }
  void TearDown() override {
    GameTest::TearDown();
    core::TimeManager::SetClock(nullptr);
    engine::render::Theme::Clear();
  }
};

// Draws `screen` and checks it against its reference (or writes it as the reference).
void ScreenshotTest::Check(const Screen& screen) {
  std::string why;
  auto window = std::make_unique<engine::render::WindowFrontEnd>(engine::render::WindowOptions{.resizable = false});
  ASSERT_TRUE(window->Open(&why)) << why;
  engine::App::SetFrontEnd(std::move(window));

  GameManager::lastLevel = screen.lastLevel;
  economy::Offer::DayOfferd = 1;  // no offer of the day in place of a pack
  Start();
  ASSERT_TRUE(PumpUntil(AtMainMenu));
  engine::App::Advance(4);  // the doors have opened; what opens by itself at the start has had its wait
  Ui()->popupManager->CloseAll();
  engine::App::Advance(1);
  ASSERT_TRUE(screen.reach()) << screen.name << " did not show";

  fs::create_directories(OutputDir());
  const fs::path actualPath = OutputDir() / (std::string(screen.name) + ".png");
  ASSERT_TRUE(engine::App::Screenshot(actualPath.string()));
  const fs::path referencePath = ReferenceDir() / (std::string(screen.name) + ".png");
  if (Updating()) {
    fs::create_directories(ReferenceDir());
    fs::copy_file(actualPath, referencePath, fs::copy_options::overwrite_existing);
    std::printf("wrote %s\n", referencePath.c_str());
    return;
  }
  engine::render::Image actual, reference, diff;
  ASSERT_TRUE(engine::render::ReadPng(actualPath.string(), actual));
  ASSERT_TRUE(engine::render::ReadPng(referencePath.string(), reference))
      << "no reference picture " << referencePath << "; make it with tools/update-screenshots.sh";
  const screens::Tolerance tolerance;
  const screens::Comparison c = screens::Compare(actual, reference, tolerance, &diff);
  std::printf("%s: %ld of %ld pixels differ, the largest channel difference is %d\n", screen.name, c.differing, c.total,
              c.largest);
  if (c.Matches(tolerance)) {
    fs::remove(actualPath);
    return;
  }
  const fs::path diffPath = OutputDir() / (std::string(screen.name) + "-diff.png");
  if (c.sameSize) engine::render::WritePng(diffPath.string(), diff);
  ADD_FAILURE() << screen.name << " differs from its reference: "
                << (c.sameSize ? std::to_string(c.differing) + " of " + std::to_string(c.total) + " pixels (" +
                                     std::to_string(c.share() * 100) + "%) off by more than " +
                                     std::to_string(tolerance.pixelThreshold)
                               : std::string("the sizes differ"))
                << "\n  actual:    " << actualPath << "\n  diff:      " << diffPath << "\n  reference: " << referencePath
                << "\nIf the change of look is intended: bash tools/update-screenshots.sh";
}

const Screen& Named(const char* name) {
  for (const Screen& s : kScreens)
    if (std::string(s.name) == name) return s;
  throw std::out_of_range(name);
}

TEST_F(ScreenshotTest, MainMenu) { Check(Named("main_menu")); }
TEST_F(ScreenshotTest, Level) { Check(Named("level")); }
TEST_F(ScreenshotTest, WinPanel) { Check(Named("win_panel")); }
TEST_F(ScreenshotTest, Shop) { Check(Named("shop")); }
TEST_F(ScreenshotTest, Settings) { Check(Named("settings")); }

// A won level celebrates: from the moment the end panels show, the picture keeps changing for
// the first second and a half (the card pops in, stars turn in one by one, confetti flies). The
// frames stay in build/<preset>/screens/win/ (or WG_SCREEN_FRAMES) for a person to look at.
class CelebrationTest : public ScreenshotTest {};

TEST_F(CelebrationTest, AWonLevelMovesForItsFirstSecondAndAHalf) {
  std::string why;
  auto window = std::make_unique<engine::render::WindowFrontEnd>(engine::render::WindowOptions{.resizable = false});
  ASSERT_TRUE(window->Open(&why)) << why;
  engine::App::SetFrontEnd(std::move(window));
  Start();
  ASSERT_TRUE(PumpUntil(AtMainMenu));
  engine::App::Advance(4);
  Ui()->popupManager->CloseAll();
  engine::App::Advance(1);
  ASSERT_TRUE(PlayFirstLevel());
  engine::App::Advance(1);
  testing_frames::EnterWord(Wpm(), {Harf::Beh, Harf::Alef, Harf::Reh});
  engine::App::Advance(1);
  testing_frames::EnterWord(Wpm(), {Harf::Beh, Harf::Alef, Harf::Dal});
  ASSERT_TRUE(RunUntil([] { return Wpm().EndGamePanels->activeInHierarchy(); }, 10));
  const char* asked = std::getenv("WG_SCREEN_FRAMES");
  const fs::path folder = asked && *asked ? fs::path(asked) : OutputDir() / "win";
  fs::create_directories(folder);
  engine::render::Image previous, now;
  int changed = 0, frames = 0;
  for (; frames < 15; ++frames) {
    char name[16];
    std::snprintf(name, sizeof name, "%02d.png", frames);
    ASSERT_TRUE(engine::App::Screenshot((folder / name).string()));
    ASSERT_TRUE(engine::render::ReadPng((folder / name).string(), now));
    if (frames > 0 && !screens::Compare(now, previous, {}).Matches({})) ++changed;
    previous = now;
    engine::App::Advance(0.1);
  }
  EXPECT_GE(changed, 10) << "of " << frames - 1 << " steps of 0.1 s; frames in " << folder;
}

// The comparison itself: a few rounded pixels pass, a changed screen fails, sizes must agree.
TEST(ScreenCompare, ToleratesRoundingButNotAChangedPicture) {
  engine::render::Image a;
  a.width = 100;
  a.height = 100;
  a.rgba.assign(100 * 100 * 4, 100);
  struct Case {
    const char* what;
    std::function<void(engine::render::Image&)> change;
    bool matches;
  };
  const Case cases[] = {
      {"identical", [](engine::render::Image&) {}, true},
      {"every pixel off by a little", [](engine::render::Image& b) { for (auto& v : b.rgba) v = 130; }, true},
      {"a few pixels off by much",
       [](engine::render::Image& b) { for (int i = 0; i < 50; ++i) b.rgba[i * 4] = 255; }, true},
      {"a block of 20x20 off by much",
       [](engine::render::Image& b) {
         for (int y = 0; y < 20; ++y)
           for (int x = 0; x < 20; ++x) b.rgba[(y * 100 + x) * 4 + 2] = 0;
       },
       false},
      {"another size", [](engine::render::Image& b) { b.height = 99; b.rgba.resize(100 * 99 * 4); }, false},
  };
  for (const Case& c : cases) {
    engine::render::Image b = a;
    c.change(b);
    engine::render::Image diff;
    EXPECT_EQ(screens::Compare(b, a, {}, &diff).Matches({}), c.matches) << c.what;
  }
}

}  // namespace
