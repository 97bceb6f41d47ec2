// The level JSON: the format of the shipped level files and of the text online players
// exchange. One compact object whose members are, in order, "levelNumber" and "boardSize"
// (decimal text in JSON strings), "Horoof", "boardWords", "hidenWords" (each {"Items":[...]})
// and "modified" ("True"/"False").
//
// A level read from outside is checked before it is used: the board size lies within
// 1..kMaxBoardSize before any grid is allocated, letter numbers name letters, every tile lies
// inside the board and carries one letter, every board word equals its tiles' letters, and
// crossing words agree on their shared cell. A bad text is a logged error and no level.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Json.h"
#include "puzzle/BoardWord.h"
#include "puzzle/Harf.h"

namespace puzzle {

class Level;

class LevelJson {
 public:
  static constexpr int kMaxBoardSize = 64;
  static constexpr int kMaxLetters = 64;

  static std::string Write(const Level& level);
  // `source` names the text in the log ("LevelData/12", "room property").
  static std::optional<Level> Read(std::string_view text, std::string_view source = "level");

  // The text rewrite the reader makes first: every "true" by "1", then "false" by "0", then
  // "True" by "1", then "False" by "0" (a Latin word holding them changes too).
  static std::string RewriteBooleans(std::string_view text);

  // The engine's record form of tiles and board words (fields in declaration order,
  // booleans as true/false, letters as numbers), shared with the saved level state.
  static engine::Json TileToJson(const WordTile& tile);
  static engine::Json BoardWordToJson(const BoardWord& word);
  static engine::Json BoardWordsToJson(const std::vector<BoardWordPtr>& words);
  static engine::Json LettersToJson(const std::vector<Harf>& letters);

  // Record readers: a missing member keeps its default; a member of the wrong kind, a letter
  // number out of range or a negative coordinate fails with `error` set.
  static bool TileFromJson(const engine::Json& value, WordTile& tile, std::string& error);
  static bool BoardWordFromJson(const engine::Json& value, BoardWord& word, std::string& error);
  static bool BoardWordsFromJson(const engine::Json& array, std::vector<BoardWordPtr>& words, std::string& error);
  static bool LettersFromJson(const engine::Json& array, std::vector<Harf>& letters, std::string& error);
  static bool StringsFromJson(const engine::Json& array, std::vector<std::string>& out, std::string& error);

  // Board words that can be played on a board of this size: each has tiles, each tile inside
  // the board with one letter, the word equal to its tiles' letters, crossings agreeing.
  static bool ValidateBoardWords(const std::vector<BoardWordPtr>& words, int boardSize, std::string& error);

  // The backend client's map join: "key":value pairs in order, the value quoted unless it
  // begins with '{' or '[' (opening quote) / ends with '}' or ']' (closing quote); no escaping.
  static std::string JoinMembers(const std::vector<std::pair<std::string, std::string>>& members);
  // {"Items":<array>} compact, its texts shielded from the reader's rewrite.
  static std::string WrapItems(const engine::Json& array);
  // Escapes the first letter of every "true", "false", "True" and "False" inside the JSON
  // strings of `json`, so that a word the game wrote reads back unchanged (the reader's text
  // rewrite would otherwise turn "untrue" into "un1"). Booleans outside strings stay as they are.
  static std::string ShieldFromRewrite(std::string_view json);
};

}  // namespace puzzle
