/*
 * Builds, copies and reads levels, leaving the JSON work to LevelJson. Lists are taken by value
 * and moved in, so a caller can give its own away without a copy.
 */
#include "puzzle/Level.h"

#include <utility>

#include "puzzle/LevelJson.h"

namespace puzzle {

// Having no board words, it is refused by LevelCreator's Reuse and so leads to a new search.
Level::Level(int levelNumber) : levelNumber(levelNumber), Horoof(7, Harf::None) {}

Level::Level(int levelNumber, int boardSize, int minWordSize, std::vector<Harf> horoof,
             std::vector<std::string> allValidWords)
    : levelNumber(levelNumber),
      boardSize(boardSize),
      Horoof(std::move(horoof)),
      minWordSize(minWordSize),
      allValidWords(std::move(allValidWords)) {}

// Leaves allValidWords empty and the grid null; neither is derived from the board words here.
Level::Level(int levelNumber, int boardSize, std::vector<Harf> horoof, std::vector<BoardWordPtr> boardWords,
             std::vector<std::string> hidenWords)
    : levelNumber(levelNumber),
      boardSize(boardSize),
      Horoof(std::move(horoof)),
      boardWords(std::move(boardWords)),
      hidenWords(std::move(hidenWords)) {}

// Adding a word to the copy's list leaves the source alone, but changing a BoardWord or a grid
// cell shows in both levels.
Level Level::Copy(const Level& newLevel) {
  Level l;
  l.levelNumber = newLevel.levelNumber;
  l.boardSize = newLevel.boardSize;
  l.minWordSize = newLevel.minWordSize;
  l.Horoof = newLevel.Horoof;
  l.crossWord = newLevel.crossWord;
  l.boardWords = newLevel.boardWords;  // same BoardWord objects in a new list
  l.hidenWords = newLevel.hidenWords;
  l.allValidWords = newLevel.allValidWords;
  l.findHidenWords = newLevel.findHidenWords;
  return l;
}

std::string Level::ToJson() const { return LevelJson::Write(*this); }

std::optional<Level> Level::Parse(std::string_view json, std::string_view source) {
  return LevelJson::Read(json, source);
}

bool Level::FromJson(std::string_view json, std::string_view source) {
  // Read into a separate level first, so a bad text can't leave this one half filled.
  std::optional<Level> read = LevelJson::Read(json, source);
  if (!read) return false;
  // The members the text carries; minWordSize, isDone and bundleVersion stay as they are.
  levelNumber = read->levelNumber;
  boardSize = read->boardSize;
  Horoof = std::move(read->Horoof);
  boardWords = std::move(read->boardWords);
  hidenWords = std::move(read->hidenWords);
  modified = read->modified;
  allValidWords = std::move(read->allValidWords);
  crossWord = std::move(read->crossWord);
  // Found words belong to the puzzle just replaced.
  findHidenWords.clear();
  return true;
}

}  // namespace puzzle
