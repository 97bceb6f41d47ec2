// The window front-end on a virtual display: starts its own Xvfb, draws a small screen,
// clicks it through SDL's event queue and checks the screenshot.
#include <SDL.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/core/Resources.h"
#include "engine/render/PngFile.h"
#include "engine/render/SvgSprites.h"
#include "engine/render/Theme.h"
#include "engine/render/WindowFrontEnd.h"
#include "engine/text/Shaper.h"
#include "engine/ui/Button.h"
#include "engine/ui/Collider.h"
#include "engine/ui/Gui.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Tween.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/UI.h"
#include "VirtualDisplay.h"

using namespace engine;
using namespace engine::render;

namespace {

using testing_display::VirtualDisplay;

class WindowTest : public ::testing::Test {
 protected:
  std::filesystem::path dir;
  void SetUp() override {
    if (!VirtualDisplay::Get().ok()) {
      if (VirtualDisplay::required()) FAIL() << "no Xvfb to run the window tests on";
      GTEST_SKIP() << "Xvfb is not installed; window test skipped";
    }
    App::Reset();
    ui::UI::Reset();
    dir = std::filesystem::temp_directory_path() / ("wg_window_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
  }
  void TearDown() override {
    App::Reset();
    ui::UI::Reset();
    std::filesystem::remove_all(dir);
  }
};

void PushClick(int x, int y) {
  SDL_Event e{};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = x;
  e.button.y = y;
  SDL_PushEvent(&e);
  e.type = SDL_MOUSEBUTTONUP;
  SDL_PushEvent(&e);
}

}  // namespace

TEST_F(WindowTest, DrawsTheTreeTakesClicksAndSavesANonBlankScreenshot) {
  std::string why;
  ASSERT_TRUE(WindowFrontEnd::CanOpenWindow(&why)) << why;
  auto owned = std::make_unique<WindowFrontEnd>();
  WindowFrontEnd* fe = owned.get();
  ASSERT_TRUE(fe->Open(&why)) << why;
  App::SetFrontEnd(std::move(owned));

  SpriteStyle green;
  green.color = {0.1f, 0.8f, 0.2f, 1};
  green.radius = 20;
  Theme::Set("test_button", green);
  GameObject* button = GameObject::Create("button");
  button->setLocalPosition({0, -200});
  button->AddComponent<ui::Sprite>("test_button", Vec2{400, 140});
  button->AddComponent<ui::Collider>();
  int clicks = 0;
  button->AddComponent<ui::Button>()->onClick.Add([&] { ++clicks; });
  GameObject* title = GameObject::Create("title");
  title->setLocalPosition({0, 300});
  auto* label = title->AddComponent<ui::Label>(text::Shape("\xd8\xb3\xd9\x84\xd8\xa7\xd9\x85 71"), 80);
  label->setOverflow(ui::Label::Overflow::ResizeFreely);
  EXPECT_GT(label->width(), 100) << "measured with the real font";
  struct Overlay : Component, ui::GuiBehaviour {
    void OnGUI() override {
      ui::Gui::Box({0, 0, 200, 100}, "", {0, 0, 1, 1});
      ui::Gui::Label({0, 0, 200, 100}, "debug", {.fontSize = 30});
    }
  };
  GameObject::Create("overlay")->AddComponent<Overlay>();
  App::AdvanceFrames(3);

  // 450 x 800 window: design (0,-200) is at pixel (225, 400 + 200 * 450/720).
  Vec2 back = fe->WindowToDesign(225, 525);
  EXPECT_NEAR(back.x, 0, 1);
  EXPECT_NEAR(back.y, -200, 1);
  PushClick(225, 525);
  App::AdvanceFrames(2);
  EXPECT_EQ(clicks, 1);
  PushClick(20, 20);
  App::AdvanceFrames(2);
  EXPECT_EQ(clicks, 1);

  std::string path = (dir / "shot.png").string();
  ASSERT_TRUE(App::Screenshot(path));
  // WG_WINDOW_SHOT=<file> keeps a copy to look at.
  if (const char* keep = std::getenv("WG_WINDOW_SHOT"))
    std::filesystem::copy_file(path, keep, std::filesystem::copy_options::overwrite_existing);
  Image img;
  ASSERT_TRUE(ReadPng(path, img));
  EXPECT_EQ(img.width, 450);
  EXPECT_EQ(img.height, 800);
  auto px = [&](int x, int y) {
    const uint8_t* p = &img.rgba[(static_cast<size_t>(y) * img.width + x) * 4];
    return std::array<int, 3>{p[0], p[1], p[2]};
  };
  std::set<std::array<int, 3>> colours;
  for (int y = 0; y < img.height; y += 3)
    for (int x = 0; x < img.width; x += 3) colours.insert(px(x, y));
  EXPECT_GT(colours.size(), 10u) << "not blank";
  auto centre = px(225, 525);
  EXPECT_GT(centre[1], 150);  // the green button
  EXPECT_LT(centre[0], 80);
  // The title drew light text over the dark background around design y = 300.
  int bright = 0;
  for (int y = 190; y < 260; ++y)
    for (int x = 100; x < 350; ++x)
      if (px(x, y)[0] > 150) ++bright;
  EXPECT_GT(bright, 200);
  auto overlay = px(10, 10);  // the immediate-mode box over the top-left corner
  EXPECT_GT(overlay[2], 200);
  EXPECT_LT(overlay[0], 60);

  // The blur softens the button's edge.
  auto edge = px(225 - 125, 525);
  ui::UI::setBlurEnabled(true);
  ui::UI::setBlur(1);
  ASSERT_TRUE(App::Screenshot(path));
  if (const char* keep = std::getenv("WG_WINDOW_SHOT_BLUR"))
    std::filesystem::copy_file(path, keep, std::filesystem::copy_options::overwrite_existing);
  ASSERT_TRUE(ReadPng(path, img));
  EXPECT_NE(px(225 - 125, 525), edge);
}

TEST_F(WindowTest, AFrameInWhichNothingChangesIsNeitherDrawnNorPresented) {
  std::string why;
  auto owned = std::make_unique<WindowFrontEnd>();
  WindowFrontEnd* fe = owned.get();
  ASSERT_TRUE(fe->Open(&why)) << why;
  App::SetFrontEnd(std::move(owned));
  SpriteStyle white;  // the sprite's colour tints it
  white.color = {1, 1, 1, 1};
  Theme::Set("test_idle", white);
  GameObject* box = GameObject::Create("box");
  auto* sprite = box->AddComponent<ui::Sprite>("test_idle", Vec2{200, 200});
  sprite->setColor({0.9f, 0.1f, 0.1f, 1});
  GameObject* caption = GameObject::Create("caption");
  caption->setLocalPosition({0, 400});
  auto* label = caption->AddComponent<ui::Label>("a", 40);
  App::AdvanceFrames(2);
  int64_t drawn = fe->framesDrawn();
  EXPECT_GE(drawn, 1);
  App::AdvanceFrames(30);
  EXPECT_EQ(fe->framesDrawn(), drawn) << "an unchanged screen is not drawn again";

  // Each change of what is on the screen draws exactly one more frame.
  const std::vector<std::pair<const char*, std::function<void()>>> changes = {
      {"colour", [&] { sprite->setColor({0.1f, 0.1f, 0.9f, 1}); }},
      {"position", [&] { box->setLocalPosition({50, 0}); }},
      {"fill", [&] { sprite->setFillAmount(0.5f); }},
      {"text", [&] { label->setText("b"); }},
      {"hidden", [&] { caption->SetActive(false); }},
      {"blur", [&] { ui::UI::setBlurEnabled(true); ui::UI::setBlur(0.5f); }},
  };
  for (const auto& [what, change] : changes) {
    change();
    App::AdvanceFrames(5);
    EXPECT_EQ(fe->framesDrawn(), drawn + 1) << what;
    drawn = fe->framesDrawn();
  }
  ui::UI::setBlur(0);

  // A screenshot after skipped frames still holds the picture: the box moved right, blue.
  App::AdvanceFrames(5);
  std::string path = (dir / "idle.png").string();
  ASSERT_TRUE(App::Screenshot(path));
  if (const char* keep = std::getenv("WG_WINDOW_SHOT_IDLE"))
    std::filesystem::copy_file(path, keep, std::filesystem::copy_options::overwrite_existing);
  Image img;
  ASSERT_TRUE(ReadPng(path, img));
  const uint8_t* p = &img.rgba[(static_cast<size_t>(400) * img.width + 225 + 10) * 4];
  EXPECT_GT(p[2], 150);
  EXPECT_LT(p[0], 80);
}

namespace {

using SteadyClock = std::chrono::steady_clock;

double MsSince(SteadyClock::time_point t) {
  return std::chrono::duration<double, std::milli>(SteadyClock::now() - t).count();
}

// Runs a routine on an object of its own.
struct RoutineHost : Component {};
RoutineHost* Host() { return GameObject::Create("host")->AddComponent<RoutineHost>(); }

// A hidden window showing one box; the box, or null when the window did not open.
GameObject* OpenWindowWithABox() {
  std::string why;
  auto owned = std::make_unique<WindowFrontEnd>(WindowOptions{.hidden = true});
  if (!owned->Open(&why)) {
    ADD_FAILURE() << why;
    return nullptr;
  }
  App::SetFrontEnd(std::move(owned));
  GameObject* box = GameObject::Create("box");
  box->AddComponent<ui::Sprite>("test_rest", Vec2{200, 200});
  return box;
}

}  // namespace

// A window at rest sleeps until something is due instead of stepping sixty frames a second:
// a routine's time, work posted from another thread, a running tween. Each comes on time.
TEST_F(WindowTest, AWindowAtRestSleepsUntilATimerWorkFromAnotherThreadOrATweenIsDue) {
  ASSERT_TRUE(OpenWindowWithABox());
  RoutineHost* host = Host();
  // Nothing to do for a second: the first frames draw the box, then the loop sleeps until a
  // timer 300 ms on and one a second on (the end).
  const auto start = SteadyClock::now();
  double firedAt = -1;
  host->StartRoutine([](double& at, SteadyClock::time_point from) -> Routine {
    co_await Seconds(0.3f);
    at = MsSince(from);
  }(firedAt, start));
  host->StartRoutine([]() -> Routine {
    co_await RealSeconds(1.0f);
    App::RequestQuit();
  }());
  App::Run();
  const double lasted = MsSince(start);
  EXPECT_LT(App::framesRun(), 10) << "a window with nothing due still stepped its frames";
  EXPECT_GE(firedAt, 300);
  EXPECT_LT(firedAt, 300 + 80) << "the timer came late to the sleeping loop";
  EXPECT_GE(lasted, 1000);
  EXPECT_LT(lasted, 1000 + 100);
}

TEST_F(WindowTest, WorkPostedFromAnotherThreadWakesASleepingWindowAtOnce) {
  std::string why;
  auto owned = std::make_unique<WindowFrontEnd>(WindowOptions{.hidden = true});
  ASSERT_TRUE(owned->Open(&why)) << why;
  App::SetFrontEnd(std::move(owned));
  RoutineHost* host = Host();
  // Nothing at all is due: only the posted work ends the run (the five-second routine is the
  // test's own way out should it never come).
  host->StartRoutine([]() -> Routine {
    co_await RealSeconds(5.0f);
    App::RequestQuit();
  }());
  SteadyClock::time_point posted{};
  double ranAfter = -1;
  std::thread worker([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    posted = SteadyClock::now();
    MainThreadQueue::Post([&] {
      ranAfter = MsSince(posted);
      App::RequestQuit();
    });
  });
  App::Run();
  worker.join();
  EXPECT_GE(ranAfter, 0) << "the posted work never ran";
  EXPECT_LT(ranAfter, 50) << "the sleeping loop woke late for the posted work";
  EXPECT_LT(App::framesRun(), 10);
}

TEST_F(WindowTest, ARunningTweenKeepsTheFramesComingAndEndsOnTimeThenTheWindowSleepsAgain) {
  GameObject* box = OpenWindowWithABox();
  ASSERT_TRUE(box);
  auto* move = box->AddComponent<ui::TweenPosition>();
  move->from = {0, 0};
  move->to = {100, 0};
  move->duration = 0.5f;
  const auto start = SteadyClock::now();
  double endedAt = -1;
  int64_t framesAtEnd = 0;
  move->onFinished.Add([&] {
    endedAt = MsSince(start);
    framesAtEnd = App::framesRun();
  });
  move->PlayForward();
  RoutineHost* host = Host();
  host->StartRoutine([]() -> Routine {
    co_await RealSeconds(1.5f);
    App::RequestQuit();
  }());
  App::Run();
  EXPECT_EQ(box->localPosition().x, 100);
  EXPECT_GE(endedAt, 500);
  EXPECT_LT(endedAt, 500 + 80);
  EXPECT_GE(framesAtEnd, 20) << "the tween did not get its frames";
  EXPECT_LT(App::framesRun() - framesAtEnd, 10) << "frames went on after the tween ended";
}

TEST_F(WindowTest, FillsClippingRotationAndAlphaShowInThePicture) {
  std::string why;
  auto owned = std::make_unique<WindowFrontEnd>(WindowOptions{.width = 720, .height = 1280});
  ASSERT_TRUE(owned->Open(&why)) << why;
  App::SetFrontEnd(std::move(owned));
  SpriteStyle red;
  red.shape = SpriteStyle::Shape::Rect;
  red.color = {1, 0, 0, 1};
  Theme::Set("red", red);
  SpriteStyle disc = red;
  disc.shape = SpriteStyle::Shape::Circle;
  Theme::Set("disc", disc);
  auto make = [](const char* name, const char* sprite, Vec2 at, Vec2 size, GameObject* parent = nullptr) {
    GameObject* g = GameObject::Create(name, parent);
    g->setLocalPosition(at);
    return g->AddComponent<ui::Sprite>(sprite, size);
  };
  // Pixel (x, y) of design point (dx, dy) at scale 1: (dx + 360, 640 - dy).
  auto* half = make("half", "red", {-200, 400}, {200, 100});
  half->setType(ui::Sprite::Type::Filled);
  half->setFillAmount(0.5f);
  auto* pie = make("pie", "disc", {200, 400}, {200, 200});
  pie->setType(ui::Sprite::Type::Filled);
  pie->setFillDirection(ui::Sprite::FillDirection::Radial360);
  pie->setFillAmount(0.25f);  // the quarter from twelve to three o'clock
  GameObject* window = GameObject::Create("window");
  window->setLocalPosition({0, 0});
  auto* panel = window->AddComponent<ui::Panel>(1);
  panel->setViewSize({100, 100});
  make("clipped", "red", {0, 0}, {300, 60}, window);
  auto* rotated = make("rotated", "red", {0, -400}, {300, 20});
  rotated->setLocalRotation(90);
  auto* faded = make("faded", "red", {-250, -200}, {100, 100});
  faded->gameObject().AddComponent<ui::Panel>()->setAlpha(0.5f);
  // A text scaled away before it pops in leaves nothing on screen.
  GameObject* popIn = GameObject::Create("popIn");
  popIn->setLocalPosition({250, -200});
  popIn->setLocalScale({0, 0});
  auto* hidden = popIn->AddComponent<ui::Label>("WWW", 60);
  hidden->setColor({1, 0, 0, 1});
  App::AdvanceFrames(2);
  std::string path = (dir / "shapes.png").string();
  ASSERT_TRUE(App::Screenshot(path));
  if (const char* keep = std::getenv("WG_WINDOW_SHOT2"))
    std::filesystem::copy_file(path, keep, std::filesystem::copy_options::overwrite_existing);
  Image img;
  ASSERT_TRUE(ReadPng(path, img));
  ASSERT_EQ(img.width, 720);
  auto red_at = [&](float dx, float dy) {
    int x = static_cast<int>(dx + 360), y = static_cast<int>(640 - dy);
    const uint8_t* p = &img.rgba[(static_cast<size_t>(y) * img.width + x) * 4];
    return p[0] > 200 && p[1] < 60 ? 2 : (p[0] > 90 && p[1] < 60 ? 1 : 0);  // 2 full, 1 faded, 0 none
  };
  EXPECT_EQ(red_at(-250, 400), 2) << "left half filled";
  EXPECT_EQ(red_at(-150, 400), 0) << "right half empty";
  EXPECT_EQ(red_at(240, 440), 2) << "pie: upper right quarter";
  EXPECT_EQ(red_at(160, 440), 0);
  EXPECT_EQ(red_at(240, 360), 0);
  EXPECT_EQ(red_at(40, 0), 2) << "inside the clip window";
  EXPECT_EQ(red_at(100, 0), 0) << "clipped away";
  EXPECT_EQ(red_at(0, -520), 2) << "turned upright";
  EXPECT_EQ(red_at(100, -400), 0);
  EXPECT_EQ(red_at(-250, -200), 1) << "half alpha";
  int specks = 0;
  for (int dy = -40; dy <= 40; ++dy)
    for (int dx = -60; dx <= 60; ++dx) specks += red_at(250.0f + dx, -200.0f + dy) != 0;
  EXPECT_EQ(specks, 0) << "a label scaled to nothing";
}

TEST_F(WindowTest, EveryPointerEventOfAFrameCountsInOrder) {
  std::string why;
  auto owned = std::make_unique<WindowFrontEnd>(WindowOptions{.hidden = true});
  WindowFrontEnd* fe = owned.get();
  ASSERT_TRUE(owned->Open(&why)) << why;
  App::SetFrontEnd(std::move(owned));
  std::vector<std::string> log;
  auto button = [&](const char* name, float x) {
    GameObject* g = GameObject::Create(name);
    g->setLocalPosition({x, 0});
    g->AddComponent<ui::Sprite>("box", Vec2{200, 200});
    g->AddComponent<ui::Collider>();
    g->AddComponent<ui::Button>()->onClick.Add([&log, name] { log.push_back(name); });
  };
  button("A", -200);
  button("B", 200);
  App::AdvanceFrames(2);
  // Design x -200 / 200 at y 0 are pixels 100 / 350 at y 400 in the 450 x 800 window.
  ASSERT_NEAR(fe->WindowToDesign(100, 400).x, -200, 1);
  auto push = [](Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
      e.motion.x = x;
      e.motion.y = y;
    } else {
      e.button.button = SDL_BUTTON_LEFT;
      e.button.x = x;
      e.button.y = y;
    }
    SDL_PushEvent(&e);
  };
  struct Case {
    const char* name;
    std::vector<std::array<int, 3>> events;  // type, x, y: all delivered before one frame
    std::vector<std::string> clicks;
  };
  const std::vector<Case> cases = {
      {"a tap within one frame", {{SDL_MOUSEBUTTONDOWN, 100, 400}, {SDL_MOUSEBUTTONUP, 100, 400}}, {"A"}},
      {"two taps on two buttons in one frame",
       {{SDL_MOUSEMOTION, 100, 400}, {SDL_MOUSEBUTTONDOWN, 100, 400}, {SDL_MOUSEBUTTONUP, 100, 400},
        {SDL_MOUSEMOTION, 350, 400}, {SDL_MOUSEBUTTONDOWN, 350, 400}, {SDL_MOUSEBUTTONUP, 350, 400}},
       {"A", "B"}},
      {"a drag from A to B in one frame is no click",
       {{SDL_MOUSEBUTTONDOWN, 100, 400}, {SDL_MOUSEMOTION, 225, 400}, {SDL_MOUSEMOTION, 350, 400},
        {SDL_MOUSEBUTTONUP, 350, 400}},
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log.clear();
    for (auto [type, x, y] : c.events) push(static_cast<Uint32>(type), x, y);
    App::Step();
    EXPECT_EQ(log, c.clicks);
    EXPECT_FALSE(ui::UI::pointerDown());
  }
}

TEST_F(WindowTest, AnOutlinedPillHasAnUnbrokenFillAndRim) {
  std::string why;
  // The game's window size: design units are 0.625 pixels, where the seams showed.
  auto owned = std::make_unique<WindowFrontEnd>(WindowOptions{.hidden = true});
  ASSERT_TRUE(owned->Open(&why)) << why;
  App::SetFrontEnd(std::move(owned));
  SpriteStyle pill;
  pill.color = {0, 1, 0, 1};
  pill.radius = 65;
  pill.outline = {1, 0, 0, 1};
  pill.outlineWidth = 8;
  Theme::Set("pill", pill);
  GameObject::Create("pill")->AddComponent<ui::Sprite>("pill", Vec2{320, 130});
  App::AdvanceFrames(2);
  std::string path = (dir / "pill.png").string();
  ASSERT_TRUE(App::Screenshot(path));
  Image img;
  ASSERT_TRUE(ReadPng(path, img));
  auto at = [&](int x, int y) { return &img.rgba[(static_cast<size_t>(y) * img.width + x) * 4]; };
  // Design (0, 0) is pixel (225, 400). The pill is straight from x -95 to 95 with round ends of
  // radius 65 (design units). By the distance from its edge, every pixel well inside the rim is
  // red and every one well inside the fill green: no hairlines where the pieces meet.
  int rimGaps = 0, fillGaps = 0, rim = 0;
  for (int y = 340; y <= 460; ++y)
    for (int x = 110; x <= 340; ++x) {
      float ux = (x + 0.5f - 225) / 0.625f, uy = (y + 0.5f - 400) / 0.625f;
      float dx = std::max(0.0f, std::abs(ux) - 95);
      float inside = 65 - std::sqrt(dx * dx + uy * uy);
      const uint8_t* p = at(x, y);
      if (inside > 2.0f && inside < 6.0f) {
        ++rim;
        if (p[0] < 200 || p[1] > 60) ++rimGaps;
      } else if (inside > 10.0f && (p[0] > 40 || p[1] < 200)) {
        ++fillGaps;
      }
    }
  EXPECT_GT(rim, 500);
  EXPECT_EQ(rimGaps, 0);
  EXPECT_EQ(fillGaps, 0);
}

TEST_F(WindowTest, VectorArtDrawsInItsOwnColoursWithTheTintTakenRelativeAndFallsBackToItsShape) {
  std::string why;
  auto owned = std::make_unique<WindowFrontEnd>(WindowOptions{.hidden = true});
  ASSERT_TRUE(owned->Open(&why)) << why;
  App::SetFrontEnd(std::move(owned));
  // Art files under a resources folder of the test's own.
  std::string oldRoot = engine::Resources::Root();
  std::filesystem::create_directories(dir / "res" / "UI");
  auto write = [&](const std::string& name, const std::string& text) {
    FILE* f = std::fopen((dir / "res" / "UI" / name).string().c_str(), "wb");
    std::fputs(text.c_str(), f);
    std::fclose(f);
  };
  // Blue with a red band 10 units wide at its left edge (the viewBox is in design units).
  write("band.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">)"
                    R"(<rect width="100" height="100" fill="#0000FF"/><rect width="10" height="100" fill="#FF0000"/></svg>)");
  write("broken.svg", "<svg this is not");
  engine::Resources::SetRoot((dir / "res").string());
  auto style = [](const std::string& file, Color shape, Color tint, float slice) {
    SpriteStyle s;
    s.shape = SpriteStyle::Shape::Rect;
    s.color = shape;
    s.file = file;
    s.tintBase = tint;
    s.slice = slice;
    return s;
  };
  const Color green{0, 1, 0, 1};
  Theme::Set("art", style("UI/band.svg", green, Color::White(), 0));
  Theme::Set("tinted", style("UI/band.svg", green, Color{1, 1, 1, 1}, 0));
  Theme::Set("sliced", style("UI/band.svg", green, Color::White(), 10));
  Theme::Set("missing", style("UI/none.svg", green, Color::White(), 0));
  Theme::Set("broken", style("UI/broken.svg", green, Color::White(), 0));
  engine::LogCapture log;
  auto place = [](const char* name, Vec2 at, Vec2 size, Color tint = Color::White()) {
    GameObject* o = GameObject::Create(name);
    o->setLocalPosition(at);
    o->AddComponent<ui::Sprite>(name, size)->setColor(tint);
  };
  // The window is 450 x 800 pixels for 720 x 1280 units: 0.625 pixels a unit, centre (225, 400).
  place("art", {-200, 300}, {200, 200});
  place("tinted", {100, 300}, {200, 200}, Color{0.5f, 0.5f, 0.5f, 1});  // a pressed button's grey
  place("sliced", {0, 0}, {600, 100});
  place("missing", {-200, -300}, {200, 200});
  place("broken", {100, -300}, {200, 200});
  App::AdvanceFrames(3);
  std::string path = (dir / "art.png").string();
  ASSERT_TRUE(App::Screenshot(path));
  Image img;
  ASSERT_TRUE(ReadPng(path, img));
  auto px = [&](float ux, float uy) {
    int x = static_cast<int>(225 + ux * 0.625f), y = static_cast<int>(400 - uy * 0.625f);
    const uint8_t* p = &img.rgba[(static_cast<size_t>(y) * img.width + x) * 4];
    return std::array<int, 3>{p[0], p[1], p[2]};
  };
  // The art in its own colours, stretched to the widget: the band is a tenth of its width.
  EXPECT_EQ(px(-200, 300), (std::array<int, 3>{0, 0, 255}));
  EXPECT_EQ(px(-295, 300), (std::array<int, 3>{255, 0, 0}));
  EXPECT_EQ(px(-270, 300), (std::array<int, 3>{0, 0, 255}));
  // Tinted grey: darker by as much as the tint is below the colour the art is drawn for.
  auto t = px(100, 300);
  EXPECT_NEAR(t[2], 128, 3);
  EXPECT_EQ(t[0], 0);
  // Sliced: the band keeps its 10 units at the left edge of a 600-unit-wide sprite.
  EXPECT_EQ(px(-295, 0), (std::array<int, 3>{255, 0, 0}));
  EXPECT_EQ(px(-260, 0), (std::array<int, 3>{0, 0, 255}));
  // Missing and broken files: the shape, and one error each however many frames draw them.
  EXPECT_EQ(px(-200, -300), (std::array<int, 3>{0, 255, 0}));
  EXPECT_EQ(px(100, -300), (std::array<int, 3>{0, 255, 0}));
  App::AdvanceFrames(3);
  ASSERT_TRUE(App::Screenshot(path));
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 2) << log.All();
  EXPECT_TRUE(log.Contains("UI/none.svg", engine::LogLevel::Error));
  EXPECT_TRUE(log.Contains("UI/broken.svg", engine::LogLevel::Error));
  engine::Resources::SetRoot(oldRoot);
  Theme::Clear();
}

// The start-up's backdrop: rasterised on a worker while the window opens, so the first frame
// copies it as it is instead of rasterising a full-window picture on its way to the screen; the
// widget's tint is still applied.
TEST_F(WindowTest, ABackdropPreparedBeforeTheWindowOpensIsTheFirstFramesPictureTintedAsDrawnLater) {
  std::string oldRoot = engine::Resources::Root();
  std::filesystem::create_directories(dir / "res" / "UI");
  FILE* f = std::fopen((dir / "res" / "UI" / "backdrop.svg").string().c_str(), "wb");
  std::fputs(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 72 128">)"
             R"(<rect width="72" height="128" fill="#0000FF"/><rect width="36" height="128" fill="#FF0000"/></svg>)", f);
  std::fclose(f);
  engine::Resources::SetRoot((dir / "res").string());
  SpriteStyle style;
  style.shape = SpriteStyle::Shape::Rect;
  style.color = Color{0, 1, 0, 1};
  style.file = "UI/backdrop.svg";
  Theme::Set("backdrop", style);
  const WindowOptions options{.hidden = true};
  const int takenBefore = SvgSprites::prefetchedTaken();
  WindowFrontEnd::PrepareBackdrop("backdrop", options);
  std::string why;
  auto owned = std::make_unique<WindowFrontEnd>(options);
  ASSERT_TRUE(owned->Open(&why)) << why;
  App::SetFrontEnd(std::move(owned));
  GameObject* o = GameObject::Create("Backdrop");
  o->AddComponent<ui::Sprite>("backdrop", Vec2{ui::UI::kDesignWidth, ui::UI::kDesignHeight})->setColor(Color{0.5f, 0.5f, 0.5f, 1});
  App::AdvanceFrames(1);
  EXPECT_EQ(SvgSprites::prefetchedTaken(), takenBefore + 1) << "the first frame rasterised the backdrop itself";
  auto shot = [&] {
    std::string path = (dir / "backdrop.png").string();
    Image img;
    EXPECT_TRUE(App::Screenshot(path) && ReadPng(path, img));
    return img;
  };
  const Image first = shot();
  ASSERT_EQ(first.width, 450);
  auto px = [](const Image& img, int x, int y) {
    const uint8_t* p = &img.rgba[(static_cast<size_t>(y) * img.width + x) * 4];
    return std::array<int, 3>{p[0], p[1], p[2]};
  };
  // The left half red, the right half blue, both at half strength (the widget's grey).
  EXPECT_EQ(px(first, 100, 400), (std::array<int, 3>{128, 0, 0}));
  EXPECT_EQ(px(first, 350, 400), (std::array<int, 3>{0, 0, 128}));
  // Drawn again once it has held still: the very same pixels.
  App::AdvanceFrames(4);
  const Image later = shot();
  EXPECT_EQ(first.rgba, later.rgba);
  engine::Resources::SetRoot(oldRoot);
  Theme::Clear();
}

TEST_F(WindowTest, KeysBecomeTheBackKeyOrTextForTheFocusedField) {
  std::string why;
  auto owned = std::make_unique<WindowFrontEnd>(WindowOptions{.hidden = true});
  ASSERT_TRUE(owned->Open(&why)) << why;
  App::SetFrontEnd(std::move(owned));
  auto key = [](SDL_Keycode k) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = k;
    SDL_PushEvent(&e);
  };
  key(SDLK_ESCAPE);
  App::Step();
  EXPECT_TRUE(ui::UI::BackPressedThisFrame());
  App::Step();
  EXPECT_FALSE(ui::UI::BackPressedThisFrame());
  key(SDLK_BACKSPACE);
  App::Step();
  EXPECT_TRUE(ui::UI::BackPressedThisFrame()) << "no field has the focus";
  key(SDLK_a);
  App::Step();
  EXPECT_TRUE(ui::UI::KeyPressedThisFrame('a'));

  GameObject* g = GameObject::Create("field");
  auto* field = g->AddComponent<ui::InputField>();
  field->setSelected(true);
  App::Step();
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  std::snprintf(text.text.text, sizeof text.text.text, "%s", "\xd8\xa8\xd8\xa7x");
  SDL_PushEvent(&text);
  key(SDLK_BACKSPACE);
  App::Step();
  EXPECT_EQ(field->value(), "\xd8\xa8\xd8\xa7");
  EXPECT_FALSE(ui::UI::BackPressedThisFrame());
}

TEST(WindowAvailability, NoDisplayIsReportedNotCrashedOn) {
  const char* old = std::getenv("DISPLAY");
  std::string saved = old ? old : "";
  const char* oldWayland = std::getenv("WAYLAND_DISPLAY");
  std::string savedWayland = oldWayland ? oldWayland : "";
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  std::string why;
  EXPECT_FALSE(WindowFrontEnd::CanOpenWindow(&why));
  EXPECT_NE(why.find("--headless"), std::string::npos);
  if (!saved.empty()) setenv("DISPLAY", saved.c_str(), 1);
  if (!savedWayland.empty()) setenv("WAYLAND_DISPLAY", savedWayland.c_str(), 1);
}

namespace {
struct PauseRecorder : Component {
  std::vector<bool> seen;
  void OnApplicationPause(bool paused) override { seen.push_back(paused); }
};
void PushWindowEvent(Uint8 event) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = event;
  SDL_PushEvent(&e);
}
}  // namespace

TEST_F(WindowTest, MinimisingOrHidingTheWindowPausesTheAppAndComingBackResumesItButTheFocusDoesNot) {
  std::string why;
  auto owned = std::make_unique<WindowFrontEnd>();
  ASSERT_TRUE(owned->Open(&why)) << why;
  App::SetFrontEnd(std::move(owned));
  auto* recorder = GameObject::Create("recorder")->AddComponent<PauseRecorder>();
  App::AdvanceFrames(2);
  ASSERT_FALSE(App::paused());

  // Another window of the desktop takes the focus: the game is still in view and plays on.
  PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  App::AdvanceFrames(1);
  EXPECT_FALSE(App::paused());
  PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
  App::AdvanceFrames(1);
  EXPECT_TRUE(App::paused());
  PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
  App::AdvanceFrames(1);
  EXPECT_TRUE(App::paused()) << "minimised, even with the focus";
  PushWindowEvent(SDL_WINDOWEVENT_RESTORED);
  App::AdvanceFrames(1);
  EXPECT_FALSE(App::paused());
  PushWindowEvent(SDL_WINDOWEVENT_HIDDEN);
  App::AdvanceFrames(1);
  EXPECT_TRUE(App::paused());
  PushWindowEvent(SDL_WINDOWEVENT_SHOWN);
  App::AdvanceFrames(1);
  EXPECT_FALSE(App::paused());
  EXPECT_EQ(recorder->seen, (std::vector<bool>{true, false, true, false}));
}
