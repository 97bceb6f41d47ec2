// The board of the level in play: one tile object per cell laid out on a grid, arrows where
// words start, letter tiles appearing one after another, and the words already found lit at
// once. A level without board words is laid out first (the crossword layout).
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Template.h"
#include "puzzle/BoardWord.h"
#include "puzzle/Level.h"

namespace engine::ui {
class Grid;
class Widget;
}

namespace puzzle {

class BoardTile;
class WordPuzzleManager;

class Board : public engine::Component {
 public:
  // Scene values.
  int onlineImageOffset = 10;
  float creatTimeDelay = 0.3f;
  float tileDown = -100;
  int activeTileDepth = 20;
  engine::ui::Template letterTileTemplate;  // a letter cell, carrying a BoardTile
  engine::ui::Template emptyTileTemplate;   // an empty cell
  engine::ui::Grid* uIGrid = nullptr;
  engine::ui::Widget* boardWidget = nullptr;  // its width and height size the cells
  // The lit sprite names, one per letter; the first equal to the letter is used.
  std::vector<std::string> onCrosswordTile;
  std::string offCrosswordTile = "tile_off";
  // Lays out a level that has letters but no board words (the crossword layout); unset: such
  // a level is refused with a logged error.
  std::function<void(Level&)> layout;
  // Aims a new letter tile's message sender at the level controller with the tile's cell
  // (the sender is the scene's; unset: tiles take no taps).
  std::function<void(BoardTile& tile)> aimTileSender;

  // State.
  int boardWidth = 0, boardHeight = 0;
  std::vector<std::vector<WordTilePtr>> tiles;                 // [x][y]
  std::vector<std::vector<engine::GameObject*>> boardTiles;    // [x][y]
  std::vector<BoardWordPtr> boardWords;
  std::vector<std::string> allValidWords, hidenWords;
  bool creatBoardDone = false;
  int levelNumber = 0;
  WordPuzzleManager* wordPuzzleManager = nullptr;

  void Init(WordPuzzleManager* manager);
  // Shows `level` (isInGame) after laying it out when it has no board words.
  void CreateBoard(Level& level, bool isInGame);
  // The tile object of a cell; null outside the board.
  engine::GameObject* TileObject(int x, int y) const;
  BoardTile* TileAt(int x, int y) const;
  std::string GetOnTexture(const std::string& letter) const;
  int tileObjectCount() const;

 private:
  void CopyLevelToBoard(const Level& level);
  void CreateBoardTiles(const Level& level);
  void SetArrow();
  void PlaceArrows(BoardTile& tile, engine::Vec2 face);
  void ShowWordBoardAlreadyOn(const Level& level);
  engine::Routine TileInBoard();
  // Sizes the cells by the part of the square the words use (its columns across the board's
  // width, its rows down its height) and remembers that part.
  void FitCellsToWords();
  // Moves the tiles so the words' part sits in the middle of the board.
  void CentreWords();
  float cellWidth_ = 0, cellHeight_ = 0;
  int usedX0_ = 0, usedY0_ = 0, usedX1_ = -1, usedY1_ = -1;  // the cells holding letters
  bool centring_ = false;  // CentreWords follows every layout of the grid
  std::vector<std::vector<std::weak_ptr<const void>>> tileAlive_;
};

}  // namespace puzzle
