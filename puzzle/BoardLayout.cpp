/*
 * Turns a word list into a crossword held in a grid of shared WordTile cells. LayOut resets the
 * state, then CreateBoard checks the size, builds the grid, places the longest word and draws
 * others at random, each tested by Fits before it is written. Every placed letter joins
 * activeTiles, where later words look for a crossing, and SetTilesAsBlock closes cells that would
 * bring words too near each other. listCount has to equal the number of finished boardWords,
 * because the word being written is found through it. Words left in the pool end up in hidenWords.
 */
#include "puzzle/BoardLayout.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/text/Utf8.h"
#include "puzzle/Dictionary.h"
#include "puzzle/LevelJson.h"
#include "puzzle/WordDictionary.h"

namespace puzzle {

std::vector<std::string> BoardLayout::GetAllCombinations(const std::vector<Harf>& horoof, int minWordSize,
                                                         bool isEditor) {
  const WordMap& map = isEditor ? WordDictionary::levelsDictionary() : Dictionary::dictionary();
  return map.Spell(horoof, minWordSize);
}

std::vector<std::string> BoardLayout::SplitLetters(const std::string& word) {
  std::vector<std::string> letters;
  for (char32_t c : engine::text::ToU32(word)) letters.push_back(engine::text::ToUtf8(std::u32string(1, c)));
  return letters;
}

void BoardLayout::Init() {
  listCount = 0;
  boardWords.clear();
  activeTiles.clear();
}

void BoardLayout::CreateBoard(Level& level) {
  if (level.boardSize < 1 || level.boardSize > LevelJson::kMaxBoardSize) {
    engine::Log::Error("BoardLayout: level " + std::to_string(level.levelNumber) + " has board size " +
                       std::to_string(level.boardSize) + "; nothing laid out");
    return;
  }
  boardWidth = boardHeight = level.boardSize;
  if (level.allValidWords.empty() || level.boardWords.empty()) {
    if (CreateRandomCrossWord(level)) GetSetLevelCrosWordInfo(level);
  }
}

void BoardLayout::NewTiles(int width, int height) {
  boardWidth = width;
  boardHeight = height;
  tiles.assign(static_cast<size_t>(width), {});
  for (int x = 0; x < width; ++x) {
    tiles[x].reserve(static_cast<size_t>(height));
    for (int y = 0; y < height; ++y) tiles[x].push_back(std::make_shared<WordTile>(x, y));
  }
  // Kept in step with tiles: both are rebuilt here, and column x starts at x * height, so on a
  // board 10 high cell (2, 3) is entry 23.
  letters_.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
}

bool BoardLayout::CreateRandomCrossWord(const Level& level) {
  if (level.boardSize < 1 || level.boardSize > LevelJson::kMaxBoardSize) return false;
  NewTiles(level.boardSize, level.boardSize);
  if (!level.allValidWords.empty())
    allValidWords = level.allValidWords;
  else
    allValidWords = (words ? *words : Dictionary::dictionary()).Spell(level.Horoof, level.minWordSize);
  findHidenWords.clear();

  // The pool of candidates, each with its letters decoded once.
  struct Candidate {
    // Points into allValidWords, which must not change while the pool is in use.
    const std::string* word;
    std::u32string letters;
  };
  std::vector<Candidate> pool;
  pool.reserve(allValidWords.size());
  for (const std::string& w : allValidWords) pool.push_back({&w, engine::text::ToU32(w)});

  // The number of rounds is fixed before words are removed. A word that doesn't fit stays and can
  // be drawn again, so with ten words there are one opening placement and nine draws, and an
  // unlucky order can leave a word hidden that would have fitted.
  const size_t tries = pool.size();
  for (size_t t = 0; t < tries && !pool.empty(); ++t) {
    if (t == 0) {
      // The longest word; among equals the one that comes last.
      size_t best = 0, bestLen = 0;
      for (size_t i = 0; i < pool.size(); ++i)
        if (pool[i].letters.size() >= bestLen) {
          best = i;
          bestLen = pool[i].letters.size();
        }
      selectedWord = *pool[best].word;
      PlaceFirstLetters(pool[best].letters, random_.Coin());
      pool.erase(pool.begin() + static_cast<long>(best));
    } else {
      size_t pick = random_.Below(static_cast<uint32_t>(pool.size()));
      selectedWord = *pool[pick].word;
      if (FitLetters(pool[pick].letters)) pool.erase(pool.begin() + static_cast<long>(pick));
    }
  }
  hidenWords.clear();
  for (const Candidate& c : pool) hidenWords.push_back(*c.word);
  return true;
}

bool BoardLayout::SetRandomLocation(const std::string& word) {
  return PlaceFirstLetters(engine::text::ToU32(word), random_.Coin());
}

bool BoardLayout::PlaceFirstWord(const std::string& word, bool horizontal) {
  return PlaceFirstLetters(engine::text::ToU32(word), horizontal);
}

bool BoardLayout::PlaceFirstLetters(const std::u32string& letters, bool horizontal) {
  const int len = static_cast<int>(letters.size());
  if (len > (horizontal ? boardWidth : boardHeight) || len == 0) return false;
  int x, y;
  // On a board of 10 a four-letter word lies in row 5 from x = 10 - 3 - 1 = 6 leftwards to 3, or
  // in column 5 from row 3 down to 6.
  if (horizontal) {
    y = boardHeight / 2;
    x = boardWidth - (boardWidth - len) / 2 - 1;
  } else {
    x = boardWidth / 2;
    y = (boardHeight - len) / 2;
  }
  // The entry has to exist before WriteWord, which appends to boardWords[listCount]; the count
  // goes up only after the last letter.
  boardWords.push_back(std::make_shared<BoardWord>());
  WriteWord(x, y, horizontal, letters);
  ++listCount;
  SetTilesAsBlock(x, y, horizontal, len);
  return true;
}

bool BoardLayout::FitWordInBoard(const std::string& word) { return FitLetters(engine::text::ToU32(word)); }

bool BoardLayout::FitLetters(const std::u32string& letters) {
  const int len = static_cast<int>(letters.size());
  if (len == 0) return false;
  const size_t present = activeTiles.size();
  for (size_t i = 0; i < present; ++i) {
    // Refers to the tile itself, not to its slot, so it stays valid when WriteWord makes
    // activeTiles grow.
    const WordTile& t = *activeTiles[i];
    const size_t at = letters.find(LetterAt(t.x, t.y));
    if (at == std::u32string::npos) continue;
    const int k = static_cast<int>(at);
    bool placed = false;
    if (!t.horizontalActive) {
      // Puts the word's letter k on this tile. With the tile at x = 4, k = 1 and four letters, the
      // word starts at 5 and ends at 2.
      int first = t.x + k, last = t.x + k - len + 1;
      if (Inside(first, t.y) && Inside(last, t.y) && Fits(first, t.y, true, letters)) {
        SetTilesAsBlock(first, t.y, true, len);
        boardWords.push_back(std::make_shared<BoardWord>());
        WriteWord(first, t.y, true, letters);
        placed = true;
      }
    }
    if (!placed && !t.verticalActive) {
      int first = t.y - k, last = t.y - k + len - 1;
      if (Inside(t.x, first) && Inside(t.x, last) && Fits(t.x, first, false, letters)) {
        SetTilesAsBlock(t.x, first, false, len);
        boardWords.push_back(std::make_shared<BoardWord>());
        WriteWord(t.x, first, false, letters);
        placed = true;
      }
    }
    if (placed) {
      ++listCount;
      // The crossed letter leaves its old place; it stays, at the end, as a letter of the new word.
      activeTiles.erase(activeTiles.begin() + static_cast<long>(i));
      return true;
    }
  }
  return false;
}

bool BoardLayout::WordHitsNoBlock(int x, int y, bool horizontal, const std::vector<std::string>& letters) const {
  std::u32string cps;
  for (const std::string& l : letters) {
    std::u32string c = engine::text::ToU32(l);
    if (c.size() != 1) return false;
    cps += c;
  }
  return Fits(x, y, horizontal, cps);
}

bool BoardLayout::Fits(int x, int y, bool horizontal, const std::u32string& letters) const {
  const int len = static_cast<int>(letters.size());
  const int dx = horizontal ? -1 : 0, dy = horizontal ? 0 : 1;
  const int bx = x - dx, by = y - dy;              // before the first letter
  const int ax = x + dx * len, ay = y + dy * len;  // after the last
  if (Inside(bx, by) && !EmptyAt(bx, by)) return false;
  if (Inside(ax, ay) && !EmptyAt(ax, ay)) return false;
  const int sx = horizontal ? 0 : 1, sy = horizontal ? 1 : 0;  // across the word
  for (int i = 0; i < len; ++i) {
    const int cx = x + dx * i, cy = y + dy * i;
    if (!Inside(cx, cy)) return false;
    if (tiles[cx][cy]->block) return false;
    const char32_t here = LetterAt(cx, cy);
    // A matching letter is a crossing and skips the side test, since the other word's letters are
    // its neighbours there. Beside an empty cell, a letter would join the new one in a run that
    // belongs to no placed word.
    if (here != 0) {
      if (here != letters[i]) return false;
      continue;
    }
    // An empty cell needs empty neighbours across the word.
    if (Inside(cx - sx, cy - sy) && !EmptyAt(cx - sx, cy - sy)) return false;
    if (Inside(cx + sx, cy + sy) && !EmptyAt(cx + sx, cy + sy)) return false;
  }
  return true;
}

bool BoardLayout::TileNeighboursHasBlock(int x, int y, bool horizontal) const {
  const int dx = horizontal ? 1 : 0, dy = horizontal ? 0 : 1;
  return (Inside(x - dx, y - dy) && tiles[x - dx][y - dy]->block) ||
         (Inside(x + dx, y + dy) && tiles[x + dx][y + dy]->block);
}

// Indexes tiles unchecked, so callers test the whole run first.
void BoardLayout::WriteWord(int x, int y, bool horizontal, const std::u32string& letters) {
  for (char32_t letter : letters) {
    SetWordTileData(tiles[x][y], letter, horizontal);
    if (horizontal)
      --x;
    else
      ++y;
  }
}

void BoardLayout::SetWordTileData(const WordTilePtr& cell, char32_t letter, bool horizontal) {
  const std::string text = engine::text::ToUtf8(std::u32string(1, letter));
  // At a crossing this writes the same letter again and sets the second direction flag, after
  // which FitLetters passes the tile over. The same cell object goes into both words, so its state
  // is shared.
  cell->text = text;
  letters_[static_cast<size_t>(cell->x) * boardHeight + cell->y] = letter;
  if (horizontal)
    cell->horizontalActive = true;
  else
    cell->verticalActive = true;
  BoardWord& word = *boardWords[static_cast<size_t>(listCount)];
  word.tiles.push_back(cell);
  activeTiles.push_back(cell);
  word.word += text;
}

void BoardLayout::SetTilesAsBlock(int x, int y, bool horizontal, int len) {
  const int dx = horizontal ? -1 : 0, dy = horizontal ? 0 : 1;
  auto blockIfEmpty = [&](int cx, int cy) {
    if (Inside(cx, cy) && EmptyAt(cx, cy)) tiles[cx][cy]->block = true;
  };
  blockIfEmpty(x - dx, y - dy);
  blockIfEmpty(x + dx * len, y + dy * len);
  const int sx = horizontal ? 0 : 1, sy = horizontal ? 1 : 0;  // across the word
  for (int i = 0; i < len; ++i) {
    const int cx = x + dx * i, cy = y + dy * i;
    // Beside the word a cell is closed only when a letter lies next to it along the word's
    // direction, as happens around crossings. A horizontal word over a vertical one at (5, 5),
    // with letters at (5, 4) and (5, 6), closes (4, 4), (6, 4), (4, 6) and (6, 6) if it covers
    // columns 4 and 6 and they are empty.
    for (int side : {-1, 1}) {
      const int qx = cx + sx * side, qy = cy + sy * side;
      if (!Inside(qx, qy) || !EmptyAt(qx, qy)) continue;
      const bool letterBefore = Inside(qx - dx, qy - dy) && !EmptyAt(qx - dx, qy - dy);
      const bool letterAfter = Inside(qx + dx, qy + dy) && !EmptyAt(qx + dx, qy + dy);
      if (letterBefore || letterAfter) tiles[qx][qy]->block = true;
    }
  }
}

// The level's grid and its board words point to the same cells, which this object also holds until
// the next Init and NewTiles, so a change through one shows in the others.
void BoardLayout::GetSetLevelCrosWordInfo(Level& level) const {
  auto grid = std::make_shared<Crossword>(boardWidth, boardHeight);
  for (int x = 0; x < boardWidth; ++x)
    for (int y = 0; y < boardHeight; ++y) (*grid)(x, y) = tiles[x][y];
  level.crossWord = std::move(grid);
  level.allValidWords = allValidWords;
  level.hidenWords = hidenWords;
  level.findHidenWords.clear();
  level.boardWords = boardWords;
  level.isDone = false;
}

}  // namespace puzzle
