/*
 * Turns a Level into level text and back, and supplies the JSON pieces for tiles, board words,
 * letters and word lists that LevelData shares. Write quotes the plain members as strings and
 * wraps each list in an object with an "Items" array. Read replaces the boolean words in the raw
 * text by 1 and 0 before it parses, which is why Write shields those words inside strings. After
 * the checks, Read rebuilds what the text does not hold: the valid words and the crossword grid.
 */
#include "puzzle/LevelJson.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <map>
#include <utility>

#include "engine/core/Log.h"
#include "engine/text/Utf8.h"
#include "puzzle/Level.h"

namespace puzzle {
namespace {

using engine::Json;

// Builds the result in one pass and never searches the inserted text again. `from` must not be
// empty: find would then hit at the same position forever.
void ReplaceAll(std::string& s, std::string_view from, std::string_view to) {
  std::string out;
  out.reserve(s.size());
  size_t pos = 0;
  while (true) {
    size_t hit = s.find(from, pos);
    if (hit == std::string::npos) break;
    out.append(s, pos, hit - pos);
    out.append(to);
    pos = hit + from.size();
  }
  out.append(s, pos, std::string::npos);
  s = std::move(out);
}

// A whole number: a JSON integer, an integral float, or a string holding a decimal integer.
bool ReadWhole(const Json& v, long long& out) {
  if (v.is_number_integer()) {
    out = v.get<long long>();
    return true;
  }
  if (v.is_number_unsigned()) {
    auto u = v.get<unsigned long long>();
    if (u > static_cast<unsigned long long>(std::numeric_limits<long long>::max())) return false;
    out = static_cast<long long>(u);
    return true;
  }
  if (v.is_number_float()) {
    double d = v.get<double>();
    // Up to 9.0e15, just under 2^53, a double holds each whole number exactly, so the cast loses
    // nothing. 7.0 gives 7; 7.5, infinity and NaN are refused.
    if (!std::isfinite(d) || d != std::floor(d) || std::fabs(d) > 9.0e15) return false;
    out = static_cast<long long>(d);
    return true;
  }
  if (v.is_string()) {
    const std::string& s = v.get_ref<const std::string&>();
    const char* b = s.data();
    const char* e = b + s.size();
    // from_chars takes a minus sign but no plus sign, so a leading plus is skipped by hand.
    if (b != e && *b == '+') ++b;
    auto [p, ec] = std::from_chars(b, e, out);
    // The whole string must be used up: "12" passes, while "12x", "" and a number too large for
    // long long fail. `out` may already be written when this fails ("12x" leaves 12), so callers
    // read into a local.
    return ec == std::errc() && p == e && b != e;
  }
  return false;
}

// `out` is written only when the number fits an int.
bool ReadInt32(const Json& v, int& out) {
  long long n = 0;
  if (!ReadWhole(v, n) || n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max())
    return false;
  out = static_cast<int>(n);
  return true;
}

// Booleans of records: true/false, or the numbers the reader's rewrite leaves.
bool ReadFlag(const Json& v, bool& out) {
  if (v.is_boolean()) {
    out = v.get<bool>();
    return true;
  }
  if (v.is_number()) {
    out = v.get<double>() != 0;
    return true;
  }
  return false;
}

// Looks up one optional member and lets `read` check and store it. Only an absent key counts as
// missing; a null is passed to `read`, and the readers in use here refuse it as the wrong kind.
template <typename F>
bool Field(const Json& obj, const char* key, std::string& error, F&& read) {
  auto it = obj.find(key);
  if (it == obj.end()) return true;  // a missing member keeps its default
  if (!read(*it)) {
    error = std::string("member \"") + key + "\" has the wrong kind";
    return false;
  }
  return true;
}

// The "Items" array of a required list member.
const Json* Items(const Json& obj, const char* key, std::string& error) {
  // Unlike Field, an absent member is an error here. The returned pointer points into `obj` and
  // lasts only as long as it does.
  auto it = obj.find(key);
  if (it == obj.end()) {
    error = std::string("missing member \"") + key + "\"";
    return nullptr;
  }
  if (!it->is_object()) {
    error = std::string("member \"") + key + "\" is not an object";
    return nullptr;
  }
  auto items = it->find("Items");
  if (items == it->end() || !items->is_array()) {
    error = std::string("member \"") + key + "\" has no \"Items\" array";
    return nullptr;
  }
  return &*items;
}

}  // namespace

// Works on the raw text without regard to quotes, so `"modified":"True"` becomes `"modified":"1"`
// and a bare true becomes 1. A word holding "true" would change as well unless ShieldFromRewrite
// had treated it.
std::string LevelJson::RewriteBooleans(std::string_view text) {
  std::string s(text);
  ReplaceAll(s, "true", "1");
  ReplaceAll(s, "false", "0");
  ReplaceAll(s, "True", "1");
  ReplaceAll(s, "False", "0");
  return s;
}

// A value that starts with a brace or bracket goes in as JSON; any other is put in quotes, so 12
// is written as "12" and an empty value as "". Nothing is escaped here, so keys and plain values
// must not hold quotes or backslashes.
std::string LevelJson::JoinMembers(const std::vector<std::pair<std::string, std::string>>& members) {
  std::string out = "{";
  bool first = true;
  for (const auto& [key, value] : members) {
    if (!first) out += ',';
    first = false;
    out += '"';
    out += key;
    out += "\":";
    if (value.empty() || (value.front() != '{' && value.front() != '[')) out += '"';
    out += value;
    if (value.empty() || (value.back() != '}' && value.back() != ']')) out += '"';
  }
  out += '}';
  return out;
}

std::string LevelJson::WrapItems(const Json& array) {
  Json o = Json::object();
  o["Items"] = array;
  // Shielding comes after serializing because it works on the finished JSON text and its quotes.
  // Tile flags stand outside strings, so they stay true or false and Read's rewrite turns them
  // into numbers.
  return ShieldFromRewrite(engine::ToCompactJson(o));
}

// Walks the text with one piece of state, whether the position is inside a string. Outside strings
// everything is copied as it is; inside, the four boolean words are broken up so that the rewrite
// does not match them, while a JSON parser still yields the same letters.
std::string LevelJson::ShieldFromRewrite(std::string_view json) {
  std::string out;
  out.reserve(json.size());
  bool inString = false;
  for (size_t i = 0; i < json.size(); ++i) {
    const char c = json[i];
    if (!inString) {
      inString = c == '"';
      out += c;
      continue;
    }
    // Taking the pair together keeps an escaped quote from being read as the end of the string.
    if (c == '\\') {  // an escape: copy it and the character it escapes
      out += c;
      if (i + 1 < json.size()) out += json[++i];
      continue;
    }
    if (c == '"') {
      inString = false;
      out += c;
      continue;
    }
    bool shielded = false;
    for (std::string_view word : {"true", "false", "True", "False"})
      if (json.substr(i, word.size()) == word) {
        // The same text, with its first letter as a \u escape the rewrite does not see.
        static const char* hex = "0123456789abcdef";
        out += "\\u00";
        out += hex[(static_cast<unsigned char>(c) >> 4) & 0xF];
        out += hex[static_cast<unsigned char>(c) & 0xF];
        shielded = true;
        break;
      }
    if (!shielded) out += c;
  }
  return out;
}

Json LevelJson::TileToJson(const WordTile& t) {
  Json o = Json::object();
  o["x"] = t.x;
  o["y"] = t.y;
  o["block"] = t.block;
  o["horizontalActive"] = t.horizontalActive;
  o["verticalActive"] = t.verticalActive;
  o["hasCoin"] = t.hasCoin;
  o["harf"] = static_cast<int>(t.harf);
  o["text"] = t.text;
  o["isOn"] = t.isOn;
  return o;
}

Json LevelJson::BoardWordToJson(const BoardWord& w) {
  Json tiles = Json::array();
  // A null tile is written as a default one, so the number and order of the tiles stay the same.
  for (const auto& t : w.tiles) tiles.push_back(t ? TileToJson(*t) : TileToJson(WordTile()));
  Json o = Json::object();
  o["tiles"] = std::move(tiles);
  o["word"] = w.word;
  o["isOn"] = w.isOn;
  return o;
}

Json LevelJson::BoardWordsToJson(const std::vector<BoardWordPtr>& words) {
  Json a = Json::array();
  for (const auto& w : words) a.push_back(w ? BoardWordToJson(*w) : BoardWordToJson(BoardWord()));
  return a;
}

Json LevelJson::LettersToJson(const std::vector<Harf>& letters) {
  Json a = Json::array();
  for (Harf h : letters) a.push_back(static_cast<int>(h));
  return a;
}

// Reads the members in turn and stops at the first bad one, so on failure `t` may be partly
// filled; BoardWordsFromJson then drops the whole word.
bool LevelJson::TileFromJson(const Json& v, WordTile& t, std::string& error) {
  if (!v.is_object()) {
    error = "a tile is not an object";
    return false;
  }
  // The is_number test comes first because ReadInt32 alone would also take a string such as "3",
  // which tiles do not allow.
  bool ok = Field(v, "x", error, [&](const Json& m) { return m.is_number() && ReadInt32(m, t.x); }) &&
            Field(v, "y", error, [&](const Json& m) { return m.is_number() && ReadInt32(m, t.y); }) &&
            Field(v, "block", error, [&](const Json& m) { return ReadFlag(m, t.block); }) &&
            Field(v, "horizontalActive", error, [&](const Json& m) { return ReadFlag(m, t.horizontalActive); }) &&
            Field(v, "verticalActive", error, [&](const Json& m) { return ReadFlag(m, t.verticalActive); }) &&
            Field(v, "hasCoin", error, [&](const Json& m) { return ReadFlag(m, t.hasCoin); }) &&
            Field(v, "harf", error, [&](const Json& m) {
              long long n = 0;
              // The range is checked on the wide number, before the cast, so a large value cannot
              // be cut down to a valid letter.
              if (!m.is_number() || !ReadWhole(m, n) || !IsHarfNumber(n)) return false;
              t.harf = static_cast<Harf>(n);
              return true;
            }) &&
            Field(v, "text", error, [&](const Json& m) {
              if (!m.is_string()) return false;
              t.text = m.get<std::string>();
              return true;
            }) &&
            Field(v, "isOn", error, [&](const Json& m) { return ReadFlag(m, t.isOn); });
  if (!ok) return false;
  if (t.x < 0 || t.y < 0) {
    error = "a tile has a negative coordinate";
    return false;
  }
  return true;
}

// Tiles are appended, so `w` must come in empty. Whether the tiles spell the word is not checked
// here; ValidateBoardWords and LevelData::FromJson do that.
bool LevelJson::BoardWordFromJson(const Json& v, BoardWord& w, std::string& error) {
  if (!v.is_object()) {
    error = "a board word is not an object";
    return false;
  }
  if (auto it = v.find("tiles"); it != v.end()) {
    if (!it->is_array()) {
      error = "member \"tiles\" is not an array";
      return false;
    }
    for (const Json& t : *it) {
      auto tile = std::make_shared<WordTile>();
      if (!TileFromJson(t, *tile, error)) return false;
      w.tiles.push_back(std::move(tile));
    }
  }
  return Field(v, "word", error, [&](const Json& m) {
           if (!m.is_string()) return false;
           w.word = m.get<std::string>();
           return true;
         }) &&
         Field(v, "isOn", error, [&](const Json& m) { return ReadFlag(m, w.isOn); });
}

// Builds the list aside and replaces `words` only at the end. Each entry is a new object, so
// callers may use the pointers without a null test.
bool LevelJson::BoardWordsFromJson(const Json& array, std::vector<BoardWordPtr>& words, std::string& error) {
  if (!array.is_array()) {
    error = "board words are not an array";
    return false;
  }
  std::vector<BoardWordPtr> out;
  out.reserve(array.size());
  for (const Json& v : array) {
    auto w = std::make_shared<BoardWord>();
    if (!BoardWordFromJson(v, *w, error)) return false;
    out.push_back(std::move(w));
  }
  words = std::move(out);
  return true;
}

bool LevelJson::LettersFromJson(const Json& array, std::vector<Harf>& letters, std::string& error) {
  if (!array.is_array()) {
    error = "letters are not an array";
    return false;
  }
  // The limit is tested before any letter is read, so an oversized list is refused at once.
  if (array.size() > static_cast<size_t>(kMaxLetters)) {
    error = "too many letters (" + std::to_string(array.size()) + ")";
    return false;
  }
  std::vector<Harf> out;
  for (const Json& v : array) {
    long long n = 0;
    if (!v.is_number() || !ReadWhole(v, n) || !IsHarfNumber(n)) {
      error = "letter number out of range: " + v.dump();
      return false;
    }
    out.push_back(static_cast<Harf>(n));
  }
  letters = std::move(out);
  return true;
}

bool LevelJson::StringsFromJson(const Json& array, std::vector<std::string>& out, std::string& error) {
  if (!array.is_array()) {
    error = "words are not an array";
    return false;
  }
  std::vector<std::string> words;
  words.reserve(array.size());
  for (const Json& v : array) {
    if (!v.is_string()) {
      error = "a word is not a string";
      return false;
    }
    words.push_back(v.get<std::string>());
  }
  out = std::move(words);
  return true;
}

// Checks that the words can lie together on one board: each has tiles, each tile is on the board
// with one letter, crossings agree and the tiles spell the word. An empty list passes. Read relies
// on this before it indexes the grid.
bool LevelJson::ValidateBoardWords(const std::vector<BoardWordPtr>& words, int boardSize, std::string& error) {
  if (boardSize < 1 || boardSize > kMaxBoardSize) {
    error = "board size " + std::to_string(boardSize) + " is outside 1.." + std::to_string(kMaxBoardSize);
    return false;
  }
  // The first letter seen at each cell. The pointers refer to the tiles' own text, which the words
  // keep alive during the check.
  std::map<std::pair<int, int>, const std::string*> cells;
  for (size_t i = 0; i < words.size(); ++i) {
    const BoardWord* w = words[i].get();
    std::string which = "board word " + std::to_string(i);
    if (!w || w->tiles.empty()) {
      error = which + " has no tiles";
      return false;
    }
    for (const auto& t : w->tiles) {
      if (!t || t->x < 0 || t->y < 0 || t->x >= boardSize || t->y >= boardSize) {
        error = which + " \"" + w->word + "\" has a tile outside the " + std::to_string(boardSize) + " board";
        return false;
      }
      // Counted in code points, not bytes, since one non-ASCII letter takes several bytes in
      // UTF-8.
      if (engine::text::CodePointCount(t->text) != 1) {
        error = which + " \"" + w->word + "\" has a tile without exactly one letter";
        return false;
      }
      // emplace keeps the earlier entry when the cell is taken. Two words that meet at (3, 4) pass
      // if both have the same letter there and fail otherwise.
      auto [it, fresh] = cells.emplace(std::make_pair(t->x, t->y), &t->text);
      if (!fresh && *it->second != t->text) {
        error = which + " \"" + w->word + "\" crosses another word with a different letter at (" +
                std::to_string(t->x) + ", " + std::to_string(t->y) + ")";
        return false;
      }
    }
    if (w->TilesText() != w->word) {
      error = which + " \"" + w->word + "\" differs from its tiles' letters \"" + w->TilesText() + "\"";
      return false;
    }
  }
  return true;
}

// The numbers and the flag end up as quoted strings, which Read accepts through ReadWhole.
// allValidWords and the grid are left out because Read derives them.
std::string LevelJson::Write(const Level& level) {
  std::vector<std::string> hidden = level.hidenWords;
  return JoinMembers({
      {"levelNumber", std::to_string(level.levelNumber)},
      {"boardSize", std::to_string(level.boardSize)},
      {"Horoof", WrapItems(LettersToJson(level.Horoof))},
      {"boardWords", WrapItems(BoardWordsToJson(level.boardWords))},
      {"hidenWords", WrapItems(Json(hidden))},
      {"modified", level.modified ? "True" : "False"},
  });
}

// Each failure is logged with `source` and gives an empty result, so a caller never gets a
// half-read level.
std::optional<Level> LevelJson::Read(std::string_view text, std::string_view source) {
  auto fail = [&](const std::string& why) -> std::optional<Level> {
    engine::Log::Error(std::string(source) + ": bad level: " + why);
    return std::nullopt;
  };
  std::string rewritten = RewriteBooleans(text);
  std::optional<Json> parsed = engine::ParseJson(rewritten, source);
  if (!parsed) return fail("not valid JSON");
  const Json& obj = *parsed;
  if (!obj.is_object()) return fail("not a JSON object");

  Level level;
  std::string error;
  // Presence is checked first because the lookups below, on a const object, need the key to exist.
  for (const char* key : {"levelNumber", "boardSize", "modified"})
    if (!obj.contains(key)) return fail(std::string("missing member \"") + key + "\"");
  if (!ReadInt32(obj["levelNumber"], level.levelNumber)) return fail("\"levelNumber\" is not a whole number");
  if (!ReadInt32(obj["boardSize"], level.boardSize)) return fail("\"boardSize\" is not a whole number");
  if (level.boardSize < 1 || level.boardSize > kMaxBoardSize)
    return fail("board size " + std::to_string(level.boardSize) + " is outside 1.." + std::to_string(kMaxBoardSize));
  long long modified = 0;
  // By now the rewrite has turned "True" into "1", which ReadWhole takes as a numeric string; a
  // bare true has become the number 1.
  if (!ReadWhole(obj["modified"], modified)) return fail("\"modified\" is not a whole number");
  level.modified = modified != 0;

  const Json* letters = Items(obj, "Horoof", error);
  if (!letters || !LettersFromJson(*letters, level.Horoof, error)) return fail(error);
  const Json* words = Items(obj, "boardWords", error);
  if (!words || !BoardWordsFromJson(*words, level.boardWords, error)) return fail(error);
  const Json* hidden = Items(obj, "hidenWords", error);
  if (!hidden || !StringsFromJson(*hidden, level.hidenWords, error)) return fail(error);
  // Must come before the grid is filled: the loop below uses the coordinates as indexes without
  // testing them.
  if (!ValidateBoardWords(level.boardWords, level.boardSize, error)) return fail(error);

  // Hidden words come first, then the board words; a word in both lists appears twice.
  level.allValidWords = level.hidenWords;
  for (const auto& w : level.boardWords) level.allValidWords.push_back(w->word);

  level.crossWord = std::make_shared<Crossword>(level.boardSize, level.boardSize);
  for (const auto& w : level.boardWords)
    for (const auto& t : w->tiles) {
      // The grid gets its own tile objects, so changing a cell does not change the board word's
      // tile. block and isOn are not copied and keep what the constructor gives them.
      auto cell = std::make_shared<WordTile>(t->x, t->y);
      cell->text = t->text;
      cell->hasCoin = t->hasCoin;
      cell->horizontalActive = t->horizontalActive;
      cell->verticalActive = t->verticalActive;
      cell->harf = t->harf;
      (*level.crossWord)(t->x, t->y) = std::move(cell);  // a later crossing word's copy replaces
    }
  return level;
}

}  // namespace puzzle
