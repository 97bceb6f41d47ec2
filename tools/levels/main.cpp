// wordgame-make-levels: writes resources/LevelData/1.json ... <count>.json.
//   wordgame-make-levels [--resources DIR] [--out DIR] [--count N] [--seed S]
// The dictionary and key words are read from the resources folder; the count defaults to the
// campaign's last level (resources/Campaign/Seasons.json). Every file is read back with the
// game's reader before it is written.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "puzzle/LevelCreator.h"
#include "puzzle/WordMap.h"
#include "tools/levels/LevelMaker.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
  std::string resources = "resources", out;
  int count = 0;
  uint32_t seed = 1;
  for (int i = 1; i < argc; ++i) {
    // Steps i onto the option's value, so the loop does not go on to read that value as an option
    // of its own.
    auto next = [&]() -> const char* { return i + 1 < argc ? argv[++i] : ""; };
    if (!std::strcmp(argv[i], "--resources")) resources = next();
    else if (!std::strcmp(argv[i], "--out")) out = next();
    else if (!std::strcmp(argv[i], "--count")) count = std::atoi(next());
    else if (!std::strcmp(argv[i], "--seed")) seed = static_cast<uint32_t>(std::strtoul(next(), nullptr, 10));
    else {
      std::fprintf(stderr, "usage: wordgame-make-levels [--resources DIR] [--out DIR] [--count N] [--seed S]\n");
      return 2;
    }
  }
  // Worked out after the loop, so --resources counts wherever it stands among the options.
  if (out.empty()) out = (fs::path(resources) / "LevelData").string();
  engine::Resources::SetRoot(resources);

  puzzle::WordMap words;
  if (!words.LoadJson(engine::Resources::LoadText("Dictionary/Dictionary"), "Dictionary/Dictionary") || words.empty()) {
    std::fprintf(stderr, "no dictionary under %s\n", resources.c_str());
    return 1;
  }
  std::vector<std::string> keyWords = puzzle::LevelCreator::LoadKeyWords();
  // A negative count or one that is not a number also ends up here, since atoi gives 0 for text
  // without leading digits.
  if (count <= 0) {
    std::string text;
    if (engine::Resources::TryLoadText("Campaign/Seasons", text))
      if (auto seasons = engine::ParseJson(text, "Campaign/Seasons"); seasons && seasons->is_object()) {
        // Only the last entry counts: [10, 25, 45] would give 45 levels. A missing, empty or
        // non-integer entry leaves count as it was, for the check below.
        auto it = seasons->find("lastLevelInSeason");
        if (it != seasons->end() && it->is_array() && !it->empty() && it->back().is_number_integer())
          count = it->back().get<int>();
      }
    if (count <= 0) {
      std::fprintf(stderr, "no --count and no campaign layout to take it from\n");
      return 1;
    }
  }

  // The maker holds the dictionary by reference, so words has to outlive it.
  levels::LevelMaker maker(words, keyWords, seed);
  std::string error;
  auto made = maker.MakeAll(count, &error);
  // MakeAll gives back nothing when one level fails, and count is above 0 here, so an empty list
  // means failure, and no file has been touched yet.
  if (made.empty()) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  std::error_code ec;
  fs::create_directories(out, ec);
  for (const auto& level : made) {
    std::string text = level->ToJson();
    // Checked level by level, so a failure here leaves the files of the earlier levels on disk.
    if (!puzzle::Level::Parse(text, "made level")) {
      std::fprintf(stderr, "level %d does not read back\n", level->levelNumber);
      return 1;
    }
    fs::path file = fs::path(out) / (std::to_string(level->levelNumber) + ".json");
    std::ofstream f(file, std::ios::binary | std::ios::trunc);
    f << text;
    // A file that did not open fails this test too, so a folder that could not be created shows up
    // here.
    if (!f) {
      std::fprintf(stderr, "cannot write %s\n", file.string().c_str());
      return 1;
    }
  }
  std::printf("%d levels written to %s (seed %u)\n", count, out.c_str(), seed);
  return 0;
}
