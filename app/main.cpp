// wordgame: picks a front-end, opens the player's store, builds the first scene and runs frames.
#include <sys/stat.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/Options.h"
#include "engine/core/App.h"
#include "engine/core/DataDir.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SecureStore.h"
#include "engine/core/Time.h"
#include "engine/render/DumpFrontEnd.h"
#include "engine/render/WindowFrontEnd.h"
#include "engine/ui/UI.h"
#include "services/NuvekServices.h"
#include "services/Post.h"
#include "game/Game.h"
#include "online/OnlineBot.h"
#include "online/OnlineScene.h"
#include "shell/Scenes.h"

namespace {
// The theme's picture behind the loader, the whole of the window's first frame.
constexpr const char* kLoaderBackdrop = "loader_background";
}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  auto options = app::ParseOptions(args, error);
  if (!options) {
    std::fprintf(stderr, "wordgame: %s\n%s", error.c_str(), app::Usage());
    return 2;
  }
  if (options->help) {
    std::fputs(app::Usage(), stdout);
    return 0;
  }
  ::umask(077);  // everything the game writes is the player's alone
  std::string dataDir = options->dataDir.empty() ? engine::DataDir::Default() : options->dataDir;
  if (!engine::DataDir::Use(dataDir, error)) {
    std::fprintf(stderr, "wordgame: %s\n", error.c_str());
    return 2;
  }
  engine::Log::SetFile(engine::DataDir::PathOf("logs/wordgame.log"));
  engine::Log::SetEchoLevel(engine::LogLevel::Warning);
  // The first frame waits for the window system and the loader's backdrop; neither needs the
  // player's store, whose opening waits for the disk: they start side by side.
  std::string whyNoWindow;
  bool canOpenWindow = false;
  {
    std::jthread openStore([] { engine::Prefs::Open(engine::DataDir::PathOf("prefs.db")); });
    if (!options->headless) {
      engine::render::WindowFrontEnd::PrepareBackdrop(kLoaderBackdrop);
      canOpenWindow = engine::render::WindowFrontEnd::CanOpenWindow(&whyNoWindow);
    }
  }
  engine::SecureStore::SetFolder(engine::DataDir::PathOf("secure"));

  if (!options->backend.empty()) services::NuvekServices::UseBackend(options->backend);
  if (!options->realtime.empty()) {
    online::SetRealtimeServer(options->realtime);
    online::ForceConnection(options->realtime != "local");
  }
  if (!options->onlineBot.empty()) online::SetOnlineBot({options->onlineBot, static_cast<float>(options->onlineWordDelay), options->onlineMatches,
                          options->onlineQuitAtEnd, options->onlineShots});
  game::RegisterGame();
  engine::SceneManager::LoadScene(shell::kLoaderScene);

  if (!options->headless) {
    std::string why;
    if (!canOpenWindow) {
      std::fprintf(stderr, "wordgame: %s\n", whyNoWindow.c_str());
      return 2;
    }
    auto window = std::make_unique<engine::render::WindowFrontEnd>();
    if (!window->Open(&why)) {
      std::fprintf(stderr, "wordgame: %s\n", why.c_str());
      return 2;
    }
    // The display going away is the end of the run: save what a quit saves, then leave.
    engine::render::WindowFrontEnd::onDisplayLost = [] {
      engine::App::Quit();
      engine::Prefs::Close();
    };
    engine::App::SetFrontEnd(std::move(window));
    engine::ui::UI::Install();
    if (options->seconds) {
      // A timed window run (checks, demos): fixed frames, then out.
      for (int64_t i = 0, n = static_cast<int64_t>(*options->seconds * 60); i < n && !engine::App::frontEnd().QuitRequested(); ++i)
        engine::App::Step();
      engine::App::Quit();
    } else {
      engine::App::Run();
    }
    if (!options->screenshot.empty() && !engine::App::Screenshot(options->screenshot))
      std::fprintf(stderr, "wordgame: could not save the screenshot to %s\n", options->screenshot.c_str());
    engine::SceneManager::UnloadAll();  // before the engine's own statics go
    engine::Prefs::Close();
    return 0;
  }
  engine::App::SetFrontEnd(std::make_unique<engine::render::DumpFrontEnd>());
  engine::ui::UI::Install();
  double seconds = options->seconds.value_or(0);
  if (!options->onlineBot.empty()) {
    // Another game answers through the server in real time: once connected to it, one game
    // frame per real 1/60 s, so the versus card, the hint offer and the turn clocks last as
    // long here as on the other side; before that (start-up, menus) four frames per 1/60 s.
    // A machine too slow for the pace lets the game fall behind, never run ahead.
    using Clock = std::chrono::steady_clock;
    auto due = Clock::now();
    for (int64_t i = 0, n = static_cast<int64_t>(seconds * 60); i < n && !engine::App::quitRequested(); ++i) {
      engine::App::Step();
      due += std::chrono::microseconds(online::KeepsRealTime() ? 1000000 / 60 : 1000000 / 240);
      const auto now = Clock::now();
      if (due < now - std::chrono::milliseconds(100)) due = now - std::chrono::milliseconds(100);
      std::this_thread::sleep_until(due);
    }
  } else {
    engine::App::Advance(seconds);
  }
  // Frames fly headless, replies do not: let the requests in flight end (a few seconds of
  // real time at most) so a short run still registers, logs in or uploads.
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (services::Post::InFlight() > 0 && std::chrono::steady_clock::now() < giveUp) {
    engine::App::Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  engine::App::Quit();
  // Headless there is no picture: the screenshot is the widget tree as text (F.txt).
  if (!options->screenshot.empty() && !engine::App::Screenshot(options->screenshot))
    std::fprintf(stderr, "wordgame: could not save the tree dump for %s\n", options->screenshot.c_str());
  std::printf("wordgame: ran %lld frames, %.2f s of game time, data in %s\n",
              static_cast<long long>(engine::Time::frameCount()), engine::Time::time(),
              engine::DataDir::Current().c_str());
  engine::SceneManager::UnloadAll();
  engine::Prefs::Close();
  return 0;
}
