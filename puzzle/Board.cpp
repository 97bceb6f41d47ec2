/*
 * Builds the visible board from a level and keeps a way to reach each cell's object afterwards.
 * CreateBoard drives it: a level short of words goes through the layout hook, its cells are copied
 * into tiles, one object per cell is instantiated, and words already found are lit.
 * FitCellsToWords and CentreWords share the used rectangle, so the first must run before the grid
 * is repositioned. Letter tiles start transparent, and the TileInBoard routine reveals them over
 * later frames, setting creatBoardDone at the end. Lookups go through TileObject, which answers
 * null for a cell whose object is gone.
 */
#include "puzzle/Board.h"

#include <algorithm>
#include <cmath>

#include "core/GameManager.h"
#include "engine/core/Log.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TweenScale.h"
#include "engine/ui/Widget.h"
#include "puzzle/BoardTile.h"
#include "puzzle/LevelJson.h"

namespace puzzle {

namespace {
// Persian yeh (U+06CC) also answers a sprite named with the Arabic yeh (U+064A).
constexpr const char* kArabicYeh = "\u064a";
constexpr const char* kPersianYeh = "\u06cc";
}  // namespace

void Board::Init(WordPuzzleManager* manager) {
  wordPuzzleManager = manager;
  boardWords.clear();
}

engine::GameObject* Board::TileObject(int x, int y) const {
  if (x < 0 || y < 0 || x >= static_cast<int>(boardTiles.size())) return nullptr;
  const auto& column = boardTiles[static_cast<size_t>(x)];
  if (y >= static_cast<int>(column.size())) return nullptr;
  size_t xi = static_cast<size_t>(x), yi = static_cast<size_t>(y);
  // boardTiles holds raw pointers, so the lifetime token stored beside each one is tested before
  // the pointer is dereferenced; asking a freed object for destroyPending would read dead memory.
  // An object already marked for destruction counts as gone too.
  if (xi >= tileAlive_.size() || yi >= tileAlive_[xi].size() || !engine::Alive(tileAlive_[xi][yi])) return nullptr;
  engine::GameObject* o = column[yi];
  return o && !o->destroyPending() ? o : nullptr;
}

BoardTile* Board::TileAt(int x, int y) const {
  engine::GameObject* o = TileObject(x, y);
  return o ? o->GetComponent<BoardTile>() : nullptr;
}

int Board::tileObjectCount() const {
  int n = 0;
  for (int i = 0; i < gameObject().childCount(); ++i)
    if (!gameObject().child(i)->destroyPending()) ++n;
  return n;
}

// Goes through the sprite names in list order and gives an empty string when none matches. The yeh
// exception works one way only: a Persian letter accepts the sprite with the Arabic name, while an
// Arabic letter needs an exact match.
std::string Board::GetOnTexture(const std::string& letter) const {
  for (const std::string& name : onCrosswordTile) {
    if (name == letter) return name;
    if (name == kArabicYeh && letter == kPersianYeh) return name;
  }
  return std::string();
}

void Board::CreateBoard(Level& level, bool isInGame) {
  boardWidth = boardHeight = level.boardSize;
  levelNumber = level.levelNumber;
  if (isInGame) {
    creatBoardDone = false;
    if (boardWidget && boardWidth > 0) {
      cellHeight_ = std::trunc(boardWidget->width() / static_cast<float>(boardHeight));
      cellWidth_ = std::trunc(boardWidget->height() / static_cast<float>(boardWidth));
    }
    if (uIGrid) {
      uIGrid->cellHeight = cellHeight_;
      uIGrid->cellWidth = cellWidth_;
      uIGrid->maxPerLine = boardHeight;
      uIGrid->arrangement = engine::ui::Grid::Arrangement::Vertical;
    }
  }
  // The hook changes the level itself, so it has to run before CopyLevelToBoard reads the words
  // and grid. With isInGame false the work ends after this step and no tile is touched.
  if (level.allValidWords.empty() || level.boardWords.empty()) {
    if (layout) {
      layout(level);
    } else {
      engine::Log::Error("Board: level " + std::to_string(level.levelNumber) +
                         " has no board words and no crossword layout is installed");
    }
  }
  if (!isInGame) return;
  CopyLevelToBoard(level);
  CreateBoardTiles(level);
  ShowWordBoardAlreadyOn(level);
}

void Board::CopyLevelToBoard(const Level& level) {
  const int n = std::max(0, level.boardSize);
  tiles.assign(static_cast<size_t>(n), std::vector<WordTilePtr>(static_cast<size_t>(n)));
  if (level.crossWord) {
    for (int x = 0; x < n; ++x)
      for (int y = 0; y < n; ++y) tiles[static_cast<size_t>(x)][static_cast<size_t>(y)] = level.crossWord->Get(x, y);
  } else {
    // A level carrying only its board words: their cells make the grid.
    for (const BoardWordPtr& w : level.boardWords)
      for (const WordTilePtr& t : w ? w->tiles : std::vector<WordTilePtr>{})
        if (t && t->x >= 0 && t->y >= 0 && t->x < n && t->y < n)
          tiles[static_cast<size_t>(t->x)][static_cast<size_t>(t->y)] = t;
  }
  allValidWords = level.allValidWords;
  hidenWords = level.hidenWords;
  boardWords = level.boardWords;
}

void Board::CreateBoardTiles(const Level& level) {
  // Collected first: a destroy outside a frame takes the child out of the list at once.
  std::vector<engine::GameObject*> old;
  for (int i = 0; i < gameObject().childCount(); ++i) old.push_back(gameObject().child(i));
  for (engine::GameObject* o : old) engine::GameObject::Destroy(o);
  const int n = boardWidth;
  boardTiles.assign(static_cast<size_t>(n), std::vector<engine::GameObject*>(static_cast<size_t>(n), nullptr));
  tileAlive_.assign(static_cast<size_t>(n), std::vector<std::weak_ptr<const void>>(static_cast<size_t>(n)));
  // Coins show only on the level right after the last one: with lastLevel 7, level 8 shows them
  // and a replay of level 5 doesn't.
  const bool coinsForThisLevel = level.levelNumber == core::GameManager::lastLevel + 1;
  FitCellsToWords();
  const engine::Vec2 cell{cellWidth_, cellHeight_};
  for (int x = 0; x < n; ++x) {
    for (int y = 0; y < n; ++y) {
      const WordTilePtr& t = tiles[static_cast<size_t>(x)][static_cast<size_t>(y)];
      engine::GameObject* o = nullptr;
      if (!t || t->text.empty()) {
        o = emptyTileTemplate.Instantiate(&gameObject());
        if (o)
          if (auto* w = o->GetComponent<engine::ui::Widget>()) w->setSize(cell);
      } else {
        o = letterTileTemplate.Instantiate(&gameObject());
        BoardTile* tile = o ? o->GetComponent<BoardTile>() : nullptr;
        if (o && !tile) {
          engine::Log::Error("Board: the letter-cell template has no BoardTile");
        } else if (tile) {
          tile->x = x;
          tile->y = y;
          if (tile->uIWidget) tile->uIWidget->setSize(cell);
          // The faces leave a margin between neighbouring cells.
          const engine::Vec2 face = cell * 0.92f;
          if (tile->image) tile->image->setSize(face);
          if (tile->coin) {
            tile->coin->SetActive(t->hasCoin && coinsForThisLevel);
            tile->coin->setLocalPosition({0, 0});
            if (auto* cw = tile->coin->GetComponent<engine::ui::Widget>()) cw->setAlpha(0);
          }
          if (tile->image) {
            tile->image->setSpriteName(offCrosswordTile);
            tile->image->setAlpha(0);
          }
          if (tile->activeImage) {
            if (tile->activeImageSprite) {
              tile->activeImageSprite->setSpriteName(GetOnTexture(t->text));
              tile->activeImageSprite->setDepth(activeTileDepth);
            }
            if (tile->activeImageLabel) tile->activeImageLabel->setText(t->text);
            tile->activeImage->SetActive(false);
          }
          if (tile->activeTileUIWidget) tile->activeTileUIWidget->setSize(face);
          PlaceArrows(*tile, face);
          if (tile->activeImageLabel) {
            // One step above the lit sprite, so the letter isn't hidden behind its own face. A
            // 96-unit cell has a face of 88.32, and 60 percent of that is cut to font size 52.
            tile->activeImageLabel->setDepth(activeTileDepth + 1);
            tile->activeImageLabel->setFontSize(static_cast<int>(face.y * 0.6f));
          }
          if (tile->onlineUIWidget)
            tile->onlineUIWidget->setSize(cell + engine::Vec2{static_cast<float>(onlineImageOffset),
                                                              static_cast<float>(onlineImageOffset)});
          if (tile->onlineImage) tile->onlineImage->SetActive(false);
          if (tile->messageButton) {
            tile->messageButton->setEnabled(true);
            if (aimTileSender) aimTileSender(*tile);
          }
        }
      }
      if (o) {
        boardTiles[static_cast<size_t>(x)][static_cast<size_t>(y)] = o;
        tileAlive_[static_cast<size_t>(x)][static_cast<size_t>(y)] = o->lifetime();
      }
    }
  }
  if (uIGrid) {
    // The handler is added once for the component's life, and before Reposition so that the first
    // layout is centred as well.
    if (!centring_) {
      centring_ = true;
      uIGrid->onReposition.Add([this] { CentreWords(); });
    }
    uIGrid->Reposition();
  }
  SetArrow();
  // The routine waits a frame before its first tile, so ShowWordBoardAlreadyOn, called right after
  // this method, gets to light found words and hide their coins first.
  StartRoutine(TileInBoard());
}

namespace {
// A crossword using a small part of its square gets tiles this large at most (board units).
constexpr float kLargestCell = 96;
}  // namespace

void Board::FitCellsToWords() {
  const int n = static_cast<int>(tiles.size());
  usedX0_ = usedY0_ = n;
  usedX1_ = usedY1_ = -1;
  for (int x = 0; x < n; ++x)
    for (int y = 0; y < static_cast<int>(tiles[static_cast<size_t>(x)].size()); ++y) {
      const WordTilePtr& t = tiles[static_cast<size_t>(x)][static_cast<size_t>(y)];
      if (!t || t->text.empty()) continue;
      usedX0_ = std::min(usedX0_, x);
      usedX1_ = std::max(usedX1_, x);
      usedY0_ = std::min(usedY0_, y);
      usedY1_ = std::max(usedY1_, y);
    }
  if (usedX1_ < 0 || !boardWidget || !uIGrid) return;
  // Square cells as large as the used columns fit the board's width and its rows its height.
  const float across = boardWidget->width() / static_cast<float>(usedX1_ - usedX0_ + 1);
  const float down = boardWidget->height() / static_cast<float>(usedY1_ - usedY0_ + 1);
  // On a 600 by 600 board, words in columns 1 to 8 and rows 2 to 5 give 600 / 8 = 75 across and
  // 600 / 4 = 150 down, so cells are 75; a 4 by 4 area would allow 150 and is held at 96.
  const float cell = std::trunc(std::min({kLargestCell, across, down}));
  cellWidth_ = cellHeight_ = cell;
  uIGrid->cellWidth = uIGrid->cellHeight = cell;
}

// Takes the midpoint of two opposite corners of the used rectangle and shifts every child by it.
// The corners needn't hold letters, as empty cells have objects too. Repeating it does no harm:
// once centred, the midpoint is zero. On a board without letters the first corner lies outside and
// nothing moves.
void Board::CentreWords() {
  engine::GameObject* first = TileObject(usedX0_, usedY0_);
  engine::GameObject* last = TileObject(usedX1_, usedY1_);
  if (!first || !last) return;
  const engine::Vec2 middle = (first->localPosition() + last->localPosition()) * 0.5f;
  for (int i = 0; i < gameObject().childCount(); ++i) {
    engine::GameObject* c = gameObject().child(i);
    c->setLocalPosition(c->localPosition() - middle);
  }
}

// A start is a letter with a neighbour in the running direction and none behind it; outside the
// board counts as no letter. Letters at x 6, 5 and 4 of row 2 give a left arrow to 6 alone. A cell
// that starts two words gets both arrows.
void Board::SetArrow() {
  const int n = boardWidth;
  auto letter = [this, n](int x, int y) {
    if (x < 0 || y < 0 || x >= n || y >= n) return false;
    const WordTilePtr& t = tiles[static_cast<size_t>(x)][static_cast<size_t>(y)];
    return t && !t->text.empty();
  };
  for (int x = 0; x < n; ++x)
    for (int y = 0; y < n; ++y) {
      BoardTile* tile = TileAt(x, y);
      if (!tile || !letter(x, y)) continue;
      if (tile->downImage) tile->downImage->SetActive(letter(x, y + 1) && !letter(x, y - 1));
      if (tile->leftImage) tile->leftImage->SetActive(letter(x - 1, y) && !letter(x + 1, y));
      // Drawn with the tile face, when the appearance reaches it.
      tile->ShowArrows(false);
    }
}

void Board::PlaceArrows(BoardTile& tile, engine::Vec2 face) {
  // A small arrow inside the tile at the edge the word enters by, pointing the way it runs
  // (down from the top, left from the right): it marks the tile without leaving its face.
  const float width = face.x * 0.34f, depth = face.y * 0.19f, inset = face.y * 0.06f;
  if (tile.downImage) {
    // For a face of 100 by 100 the arrow is 34 wide and 19 deep with its centre 34.5 above the
    // middle, which leaves 6 units to the top edge. The left arrow swaps the two sizes because it
    // lies on its side.
    tile.downImage->setLocalPosition({0, face.y * 0.5f - inset - depth * 0.5f});
    if (auto* w = tile.downImage->GetComponent<engine::ui::Widget>()) w->setSize({width, depth});
  }
  if (tile.leftImage) {
    tile.leftImage->setLocalPosition({face.x * 0.5f - inset - depth * 0.5f, 0});
    if (auto* w = tile.leftImage->GetComponent<engine::ui::Widget>()) w->setSize({depth, width});
  }
}

engine::Routine Board::TileInBoard() {
  co_await engine::NextFrame();
  const int n = boardWidth;
  for (int x = 0; x < n; ++x)
    for (int y = 0; y < n; ++y) {
      // Looked up again at each step, because tiles can be destroyed while the routine waits.
      // Cells skipped here cost no delay, so with creatTimeDelay 0.3 twenty letters take about six
      // seconds.
      BoardTile* tile = TileAt(x, y);
      if (!tile || !tile->image || !tile->image->enabled()) continue;
      tile->image->setAlpha(1);
      tile->ShowArrows(true);
      if (tile->createTween) {
        tile->createTween->ResetToBeginning();
        tile->createTween->PlayForward();
      }
      if (tile->coin && tile->coin->activeSelf())
        if (auto* cw = tile->coin->GetComponent<engine::ui::Widget>()) cw->setAlpha(1);
      co_await engine::Seconds(creatTimeDelay);
    }
  creatBoardDone = true;
}

void Board::ShowWordBoardAlreadyOn(const Level& level) {
  for (const BoardWordPtr& w : level.boardWords) {
    if (!w) {
      engine::Log::Warning("ShowWordBoardAlreadyOn: boardWords is null" + std::to_string(level.boardWords.size()) +
                           "level number is: " + std::to_string(level.levelNumber));
      return;
    }
    for (const WordTilePtr& t : w->tiles) {
      // A tile is lit for its word's sake or its own, so a single letter can show in a word not
      // yet found.
      if (!t || !(w->isOn || t->isOn)) continue;
      BoardTile* tile = TileAt(t->x, t->y);
      if (!tile) continue;
      tile->ShowLit();
      if (tile->coin) tile->coin->SetActive(false);
    }
  }
}

}  // namespace puzzle
