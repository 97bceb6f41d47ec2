// wordgame-bench: how fast the crossword generator's dictionary search is, next to the plain
// scan of every dictionary word, over the shipped dictionary and key words (or the test
// fixtures when the shipped data is missing, or with --fixtures).
//
// One line per case: the name, the median microseconds of one call, the median of the plain
// scan, and how many times faster the first is.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/text/Utf8.h"
#include "puzzle/BoardLayout.h"
#include "puzzle/LevelCreator.h"
#include "puzzle/SeededRandom.h"
#include "puzzle/WordMap.h"
#include "engine/core/App.h"
#include "engine/core/Time.h"
#include "engine/render/DumpFrontEnd.h"
#include "engine/render/WindowFrontEnd.h"
#include "engine/ui/UI.h"
#include "puzzle/Board.h"
#include "puzzle/Level.h"
#include "puzzle/WordPuzzleManager.h"
#include "shell/UIManager.h"
#include "tools/campaign/GameDriver.h"

using namespace puzzle;
using Clock = std::chrono::steady_clock;

namespace {

double Median(std::vector<double> times) {
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

// The call's own time in microseconds, or what it returns when it times a part of itself.
double MedianMicros(int runs, const std::function<double(int)>& timed) {
  std::vector<double> times;
  times.reserve(static_cast<size_t>(runs));
  for (int i = 0; i < runs; ++i) times.push_back(timed(i));
  return Median(std::move(times));
}

double MedianMicros(int runs, const std::function<void(int)>& call) {
  return MedianMicros(runs, std::function<double(int)>([&](int i) {
                        auto start = Clock::now();
                        call(i);
                        return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
                      }));
}

// Wheels of n letters: from key words of that length, else dictionary words, else random.
std::vector<std::vector<Harf>> Wheels(int n, int count, const std::vector<std::string>& keyWords, const WordMap& map,
                                      SeededRandom& rng) {
  std::vector<std::u32string> source = LevelCreator::KeyWordsOfLength(keyWords, n);
  if (source.empty())
    for (const auto& e : map.entries()) {
      std::u32string w = engine::text::ToU32(e.word);
      if (static_cast<int>(w.size()) == n) source.push_back(w);
    }
  std::vector<std::vector<Harf>> wheels;
  for (int i = 0; i < count; ++i) {
    std::vector<Harf> wheel;
    if (!source.empty()) wheel = LevelCreator::DrawLetters(source, rng);
    while (static_cast<int>(wheel.size()) < n) wheel.push_back(static_cast<Harf>(1 + rng.Below(kLastHarf)));
    wheels.push_back(std::move(wheel));
  }
  return wheels;
}

size_t sink = 0;  // printed at the end so no call is optimised away

constexpr double kFrameMs = 1000.0 / 60.0;

void PrintFrame(const char* name, double us) {
  std::printf("%-22s %10.3f ms  %5.1f%% of a 16.7 ms frame\n", name, us / 1000.0, 100.0 * us / 1000.0 / kFrameMs);
}

// The real game scene: a headless frame with a level in play, the window's draw of the main
// menu and of that level (an off-screen window, software drawing), and whole window frames
// while a found word lights its tiles (animations running).
int SceneFigures(int runs) {
  // The off-screen video driver: no display is needed, and the drawing is the same.
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  driver::HeadlessGame game(3);
  if (!game.ok()) {
    std::printf("# the game scene did not start: %s\n", game.error().c_str());
    return 1;
  }
  std::printf("%-22s %10.1f ms\n", "game start (headless)", game.startMilliseconds());
  engine::render::WindowOptions options;
  options.hidden = true;
  auto ownedWindow = std::make_unique<engine::render::WindowFrontEnd>(options);
  engine::render::WindowFrontEnd* window = ownedWindow.get();
  std::string why;
  const bool windowOk = window->Open(&why);
  if (!windowOk) std::printf("# no off-screen window: %s\n", why.c_str());
  auto useWindow = [&] {
    if (windowOk) engine::App::SetFrontEnd(std::move(ownedWindow));
  };
  engine::App::AdvanceFrames(30);
  if (windowOk) {
    useWindow();
    engine::App::AdvanceFrames(5);
    PrintFrame("window draw: menu", MedianMicros(runs, [&](int) { window->DrawNow(); }));
  }
  // Into the level.
  driver::Tap(driver::FindActive("PlayButton"));
  puzzle::WordPuzzleManager* wpm = driver::LevelController();
  for (int i = 0; i < 60 * 30 && !(wpm && wpm->board && wpm->board->creatBoardDone); ++i) {
    engine::App::Step();
    wpm = driver::LevelController();
  }
  if (!wpm || !wpm->currentLevel || !wpm->board->creatBoardDone) {
    std::printf("# no level came up\n");
    return 1;
  }
  engine::App::AdvanceFrames(60);
  if (windowOk) PrintFrame("window draw: level", MedianMicros(runs, [&](int) { window->DrawNow(); }));
  // Whole frames in the window while the first word lights its tiles.
  if (windowOk && !wpm->currentLevel->boardWords.empty()) {
    driver::Spell(*wpm, *wpm->currentLevel->boardWords.front());
    PrintFrame("window frame: lighting", MedianMicros(60, [&](int) { engine::App::Step(); }));
    // The draw alone of such a frame, while the next word lights its tiles.
    if (wpm->currentLevel->boardWords.size() > 1) {
      driver::Spell(*wpm, *wpm->currentLevel->boardWords[1]);
      PrintFrame("window draw: lighting", MedianMicros(60, std::function<double(int)>([&](int) {
        engine::App::AdvanceFrames(1);
        auto start = Clock::now();
        window->DrawNow();
        return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
      })));
    }
  }
  // The same level headless: the frame's logic alone.
  engine::App::SetFrontEnd(std::make_unique<engine::render::DumpFrontEnd>());
  engine::App::AdvanceFrames(120);
  PrintFrame("headless frame: level", MedianMicros(runs, [&](int) { engine::App::Step(); }));
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  bool fixtures = false;
  int runs = 301;
  for (int i = 1; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--fixtures")) fixtures = true;
    else if (!std::strcmp(argv[i], "--runs") && i + 1 < argc) runs = std::max(3, std::atoi(argv[++i]));
    else {
      std::fprintf(stderr, "usage: wordgame-bench [--fixtures] [--runs N]\n");
      return 2;
    }
  }
  engine::Log::SetEcho(false);
  WordMap map;
  std::vector<std::string> keyWords;
  std::string text;
  if (!fixtures && engine::Resources::TryLoadText("Dictionary/Dictionary", text) && map.LoadJson(text, "Dictionary") &&
      !map.empty()) {
    keyWords = LevelCreator::LoadKeyWords();
  }
  const char* data = "shipped data";
  if (map.empty() || keyWords.empty()) {
    engine::Resources::SetRoot(WG_BENCH_FIXTURES);
    map.LoadJson(engine::Resources::LoadText("Dictionary/Dictionary"), "Dictionary");
    keyWords = LevelCreator::LoadKeyWords();
    data = "test fixtures";
  }
  std::printf("# %s: %zu words, %zu key words; %d runs per case\n", data, map.size(), keyWords.size(), runs);
  std::printf("%-12s %12s %12s %10s\n", "case", "median_us", "scan_us", "ratio");

  SeededRandom rng(2024);
  for (int n : {4, 5, 6, 7}) {
    auto wheels = Wheels(n, runs, keyWords, map, rng);
    const int minWordSize = 2;
    std::vector<uint32_t> found, scanned;
    size_t total = 0;
    for (auto& w : wheels) {  // warm up, and both searches agree
      map.SpellIndices(w, minWordSize, found);
      map.SpellIndicesByScan(w, minWordSize, scanned);
      if (found != scanned) {
        std::fprintf(stderr, "wordgame-bench: the index and the scan disagree\n");
        return 1;
      }
      total += found.size();
    }
    double fast = MedianMicros(runs, [&](int i) {
      map.SpellIndices(wheels[i], minWordSize, found);
      sink += found.size();
    });
    double scan = MedianMicros(runs, [&](int i) {
      map.SpellIndicesByScan(wheels[i], minWordSize, found);
      sink += found.size();
    });
    std::printf("%-12s %12.2f %12.2f %9.0fx  (%.1f words a wheel)\n", ("search-" + std::to_string(n)).c_str(), fast, scan,
                scan / fast, static_cast<double>(total) / static_cast<double>(wheels.size()));
  }

  // One whole generation with the hard campaign presets (3, 12, 6, 20, 15): draws and
  // searches until the letters spell enough words, then the layout, again until it places
  // enough; no once-a-second look. The same seed gives the same crossword both ways.
  LevelCreator::Request r;
  r.minWordSize = 3;
  r.boardSize = 12;
  r.horoofNo = 6;
  r.minValidWordsNo = 20;
  r.minBoardWordsNo = 15;
  std::string error;
  int failed = 0;
  const int genRuns = std::max(3, runs / 3);
  double fast = MedianMicros(genRuns, [&](int i) {
    failed += !LevelCreator::Generate(r, keyWords, map, 1000 + static_cast<uint32_t>(i), &error);
  });
  r.plainScan = true;
  double scan = MedianMicros(genRuns, [&](int i) {
    failed += !LevelCreator::Generate(r, keyWords, map, 1000 + static_cast<uint32_t>(i), &error);
  });
  std::printf("%-12s %12.2f %12.2f %9.0fx\n", "generate", fast, scan, scan / fast);
  if (failed) std::printf("# %d generations gave up: %s\n", failed, error.c_str());
  int scene = SceneFigures(runs);
  std::printf("# checksum %zu\n", sink);
  return scene;
}
