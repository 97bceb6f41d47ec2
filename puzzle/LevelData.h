// The saved form of an unfinished level, kept inside the saved level state "gameData".
// JSON members in field order; letters as numbers, booleans as true/false.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "puzzle/BoardWord.h"
#include "puzzle/Harf.h"

namespace puzzle {

class Level;

struct LevelData {
  int levelNO = 0;
  bool isDone = false;
  std::vector<Harf> horoof;
  std::vector<BoardWordPtr> boardWord;  // the level's own BoardWord objects
  std::vector<std::string> hidenWord;
  std::vector<std::string> foundHidenWord;
  bool modified = false;
  std::string version;  // bundle number at the time of saving, decimal text

  LevelData() = default;
  LevelData(int levelNO, bool isDone, std::vector<Harf> horoof, std::vector<BoardWordPtr> boardWord,
            std::vector<std::string> hidenWord, std::vector<std::string> foundHidenWord, bool modified,
            std::string version);

  // A saved copy of `level` under bundle `bundleVersion` (its board-word objects are shared).
  static LevelData Of(const Level& level, const std::string& bundleVersion);

  engine::Json ToJson() const;
  // Reads a saved copy. A member of the wrong kind, a letter number out of range, a tile with
  // a negative coordinate or a board word that differs from its tiles' letters fails (with
  // `error` set) and leaves `out` unchanged; missing members keep their defaults.
  static bool FromJson(const engine::Json& value, LevelData& out, std::string& error);
};

}  // namespace puzzle
