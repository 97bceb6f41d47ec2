// A puzzle of any game type: the wheel letters, the board words with their cells, the hidden
// bonus words and every word the wheel accepts. A Level owns its lists; the BoardWord and
// WordTile objects inside them, and the grid, may be shared with other levels (see Copy).
//
// An absent list and an empty one are the same here: a level without board words is one the
// board lays out, whether it never had the list or has an empty one.
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "puzzle/BoardWord.h"
#include "puzzle/Crossword.h"
#include "puzzle/Harf.h"

namespace puzzle {

class Level {
 public:
  int levelNumber = 0;  // campaign from 1; daily -1, online -2, challenge -3
  int boardSize = 15;
  std::vector<Harf> Horoof;               // the wheel letters, in wheel order
  std::vector<BoardWordPtr> boardWords;   // the words placed on the board
  std::vector<std::string> hidenWords;    // valid words that are not on the board
  bool modified = false;                  // the level file changed in a later release
  std::string bundleVersion;              // bundle number under which a saved copy started
  int minWordSize = 3;
  bool isDone = false;
  std::shared_ptr<Crossword> crossWord;   // the grid; null when the level has none yet
  std::vector<std::string> allValidWords; // hidden words and board words
  std::vector<std::string> findHidenWords;

  // A level with the defaults.
  Level() = default;
  // A placeholder that asks the generator for a new crossword: seven None letters, no board
  // words, no grid, no valid words.
  explicit Level(int levelNumber);
  // The generator's level: letters and valid words, no board words, so the board lays it out.
  Level(int levelNumber, int boardSize, int minWordSize, std::vector<Harf> horoof,
        std::vector<std::string> allValidWords);
  // Keeps the given objects.
  Level(int levelNumber, int boardSize, std::vector<Harf> horoof, std::vector<BoardWordPtr> boardWords,
        std::vector<std::string> hidenWords);

  // The copy every caller makes before handing a level on to play or to the network: number,
  // board size and minimum word size; the same grid, letters and board-word objects; new
  // lists of board words, hidden, valid and found words. `modified`, `isDone` and
  // `bundleVersion` keep their defaults. (The C++ copy constructor copies every field.)
  static Level Copy(const Level& newLevel);

  // The level JSON text (compact, members in the file order).
  std::string ToJson() const;
  // Reads a level JSON text (a level file or a peer's room property). The text is checked
  // before anything is built; a bad text is logged and gives nullopt, never a partial level.
  static std::optional<Level> Parse(std::string_view json, std::string_view source = "level");
  // Fills this level from a level JSON text. On failure (logged) the level is left unchanged.
  bool FromJson(std::string_view json, std::string_view source = "level");

  // The cell at (x, y) of the grid, or null.
  WordTilePtr TileAt(int x, int y) const { return crossWord ? crossWord->Get(x, y) : nullptr; }
};

}  // namespace puzzle
