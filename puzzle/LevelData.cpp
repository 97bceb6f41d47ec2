/*
 * Builds the saved copy of a level and turns it into JSON and back. Of takes the copy from a live
 * Level and ToJson writes it; FromJson reads it into a scratch object and hands that over once the
 * checks have passed. Letters, board words and word lists go through LevelJson, so a tile has the
 * same JSON members here as in level text.
 */
#include "puzzle/LevelData.h"

#include <utility>

#include "puzzle/Level.h"
#include "puzzle/LevelJson.h"

namespace puzzle {

using engine::Json;

LevelData::LevelData(int levelNO, bool isDone, std::vector<Harf> horoof, std::vector<BoardWordPtr> boardWord,
                     std::vector<std::string> hidenWord, std::vector<std::string> foundHidenWord, bool modified,
                     std::string version)
    : levelNO(levelNO),
      isDone(isDone),
      horoof(std::move(horoof)),
      boardWord(std::move(boardWord)),
      hidenWord(std::move(hidenWord)),
      foundHidenWord(std::move(foundHidenWord)),
      modified(modified),
      version(std::move(version)) {}

// The lists are copied, so a word found later does not reach the saved copy, but a change inside a
// shared board word does.
LevelData LevelData::Of(const Level& level, const std::string& bundleVersion) {
  return LevelData(level.levelNumber, level.isDone, level.Horoof, level.boardWords, level.hidenWords,
                   level.findHidenWords, level.modified, bundleVersion);
}

Json LevelData::ToJson() const {
  Json o = Json::object();
  o["levelNO"] = levelNO;
  o["isDone"] = isDone;
  o["horoof"] = LevelJson::LettersToJson(horoof);
  o["boardWord"] = LevelJson::BoardWordsToJson(boardWord);
  o["hidenWord"] = hidenWord;
  o["foundHidenWord"] = foundHidenWord;
  o["modified"] = modified;
  o["version"] = version;
  return o;
}

bool LevelData::FromJson(const Json& v, LevelData& out, std::string& error) {
  if (!v.is_object()) {
    error = "saved level is not an object";
    return false;
  }
  // Filled on the side, so a return halfway leaves the caller's object untouched.
  LevelData d;
  // An explicit null counts as a missing member, so both keep the default.
  auto member = [&](const char* key) -> const Json* {
    auto it = v.find(key);
    return it == v.end() || it->is_null() ? nullptr : &*it;
  };
  if (const Json* m = member("levelNO")) {
    // Unsigned values are compared as unsigned, since a huge one could turn negative when read as
    // signed. 3000000000 is refused, and so are 5.0 and "5".
    bool inRange = m->is_number_unsigned() ? m->get<unsigned long long>() <= INT32_MAX
                                           : m->is_number_integer() && m->get<long long>() >= INT32_MIN &&
                                                 m->get<long long>() <= INT32_MAX;
    if (!inRange) return error = "\"levelNO\" is not a whole number in range", false;
    d.levelNO = static_cast<int>(m->get<long long>());
  }
  for (auto [key, flag] : {std::pair{"isDone", &d.isDone}, std::pair{"modified", &d.modified}})
    if (const Json* m = member(key)) {
      if (!m->is_boolean()) return error = std::string("\"") + key + "\" is not a boolean", false;
      *flag = m->get<bool>();
    }
  if (const Json* m = member("horoof"); m && !LevelJson::LettersFromJson(*m, d.horoof, error)) return false;
  if (const Json* m = member("boardWord"); m && !LevelJson::BoardWordsFromJson(*m, d.boardWord, error)) return false;
  if (const Json* m = member("hidenWord"); m && !LevelJson::StringsFromJson(*m, d.hidenWord, error)) return false;
  if (const Json* m = member("foundHidenWord"); m && !LevelJson::StringsFromJson(*m, d.foundHidenWord, error))
    return false;
  if (const Json* m = member("version")) {
    if (!m->is_string()) return error = "\"version\" is not a string", false;
    d.version = m->get<std::string>();
  }
  // The saved form holds no board size, so only the spelling is compared here: tiles "a", "b"
  // under the word "abc" fail.
  for (const auto& w : d.boardWord)
    if (w->TilesText() != w->word) return error = "saved board word \"" + w->word + "\" differs from its tiles", false;
  out = std::move(d);
  return true;
}

}  // namespace puzzle
