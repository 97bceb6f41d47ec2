/*
 * Holds the per-level objective table and the four remote tuning values, both filled from JSON
 * that is checked before it is relied on. LoadTable passes a text resource through TableFromJson,
 * and the lookups then search the rows by level number. InitDAI reads the tuning from given text
 * or from the stored configuration; its integer reader reports trouble by throwing, while the
 * table reader returns false with an error text. Either way a failure ends in a known state:
 * default tuning or an empty table.
 */
#include "puzzle/ObjectiveController.h"

#include <charconv>
#include <limits>
#include <stdexcept>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace puzzle {

ObjectiveController::ObjectiveController() { instance = this; }

ObjectiveController::~ObjectiveController() {
  // Cleared only while it still points here, so destroying an older controller leaves a newer one
  // published.
  if (instance == this) instance = nullptr;
}

int ObjectiveController::CheckObjective(int levelNo) const {
  for (size_t i = 0; i < objectives.size(); ++i)
    if (objectives[i].levelNo == levelNo) return static_cast<int>(i);
  return -1;
}

LevelObjectives ObjectiveController::GetObjective(int levelNo) const {
  int i = CheckObjective(levelNo);
  return i < 0 ? LevelObjectives{} : objectives[static_cast<size_t>(i)];
}

namespace {

// Accepts a JSON integer or a string holding one, so 200 and "200" read alike. Anything else
// throws, so callers need a handler.
int IntegerMember(const engine::Json& obj, const char* key) {
  auto it = obj.find(key);
  if (it == obj.end()) throw std::runtime_error(std::string("missing member \"") + key + "\"");
  long long v = 0;
  if (it->is_number_integer()) {
    v = it->get<long long>();
  } else if (it->is_string()) {
    const std::string& s = it->get_ref<const std::string&>();
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // The number must fill the whole string: "12x" stops at the x and is refused.
    if (ec != std::errc() || p != s.data() + s.size() || s.empty())
      throw std::runtime_error(std::string("\"") + key + "\" is not an integer");
  } else {
    throw std::runtime_error(std::string("\"") + key + "\" is not an integer");
  }
  // Checked in the wide type before narrowing: 3000000000 fits a long long but not an int.
  if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
    throw std::runtime_error(std::string("\"") + key + "\" is out of range");
  return static_cast<int>(v);
}

}  // namespace

void ObjectiveController::InitDAI(std::string_view configData) {
  try {
    // With exceptions turned off, bad text comes back as a discarded value, tested on the next
    // line.
    engine::Json data = engine::Json::parse(configData.begin(), configData.end(), nullptr, false);
    if (data.is_discarded() || !data.is_object()) throw std::runtime_error("the configuration data is no JSON object");
    DAI_Online = IntegerMember(data, "dai_online");
    DAI_Coin = IntegerMember(data, "dai_coin");
    DAI_Level = IntegerMember(data, "dai_level");
    DAI_levelOffset = IntegerMember(data, "dai_level_offset");
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("InitDAI=> ") + e.what());
    // The members are assigned one by one, so a failure at the third has already replaced the
    // first two; all four are therefore reset. The first two are also written to the store.
    DAI_Online = 0;
    DAI_Coin = 200;
    DAI_Level = 50;
    DAI_levelOffset = 5;
  }
}

bool ObjectiveController::TableFromJson(const engine::Json& json, std::vector<LevelObjectives>& out,
                                        std::string& error) {
  auto it = json.is_object() ? json.find("objectives") : json.end();
  if (!json.is_object() || it == json.end() || !it->is_array()) {
    error = "no \"objectives\" array";
    return false;
  }
  // Rows gather in a local list and move to the caller only after the last one passes, so a
  // refused table leaves the caller's list untouched.
  std::vector<LevelObjectives> rows;
  for (size_t i = 0; i < it->size(); ++i) {
    const engine::Json& r = (*it)[i];
    const std::string where = "row " + std::to_string(i) + ": ";
    if (!r.is_object()) return error = where + "not an object", false;
    LevelObjectives row;
    // Returns true for a missing key, keeping the default, and false for a wrong kind or a value
    // outside lo..hi, both ends included.
    auto intMember = [&](const char* key, int lo, int hi, int& value) {
      auto m = r.find(key);
      if (m == r.end()) return true;
      if (!m->is_number_integer() || m->get<long long>() < lo || m->get<long long>() > hi) return false;
      value = m->get<int>();
      return true;
    };
    int levelType = 0;
    if (!intMember("levelNo", std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), row.levelNo))
      return error = where + "\"levelNo\" is not a whole number", false;
    // The range 0 to 3 matches the enumerators, which keeps the cast below on a named value.
    if (!intMember("levelType", 0, 3, levelType)) return error = where + "unknown \"levelType\"", false;
    row.levelType = static_cast<LevelType>(levelType);
    if (auto g = r.find("autoGenerate"); g != r.end()) {
      if (!g->is_boolean()) return error = where + "\"autoGenerate\" is not a boolean", false;
      row.autoGenerate = g->get<bool>();
    }
    // A missing or null member leaves the optional empty, while [] gives a list that is present
    // but has no entries.
    if (auto o = r.find("objectives"); o != r.end() && !o->is_null()) {
      if (!o->is_array()) return error = where + "\"objectives\" is not an array", false;
      row.objectives.emplace();
      for (const engine::Json& ob : *o) {
        // For an entry that is no object both iterators equal ob.end(), so it is refused at the
        // type check.
        auto type = ob.is_object() ? ob.find("objectiveType") : ob.end();
        auto amount = ob.is_object() ? ob.find("objectiveAmount") : ob.end();
        if (type == ob.end() || !type->is_number_integer() || type->get<long long>() < 0 || type->get<long long>() > 3)
          return error = where + "unknown \"objectiveType\"", false;
        if (amount == ob.end() || !amount->is_number_integer() || amount->get<long long>() < 1 ||
            amount->get<long long>() > std::numeric_limits<int>::max())
          return error = where + "\"objectiveAmount\" is not a whole number above 0", false;
        row.objectives->push_back({static_cast<ObjectiveType>(type->get<int>()), amount->get<int>()});
      }
    }
    rows.push_back(std::move(row));
  }
  out = std::move(rows);
  return true;
}

bool ObjectiveController::LoadTable(std::string_view resource) {
  // The old table goes first, so a failed load never leaves rows of an earlier one.
  objectives.clear();
  std::string text = engine::Resources::LoadText(resource);
  if (text.empty()) return false;
  std::optional<engine::Json> json = engine::ParseJson(text, resource);
  std::string error;
  if (!json || !TableFromJson(*json, objectives, error)) {
    engine::Log::Error(std::string(resource) + ": objective table refused: " + (json ? error : "not JSON"));
    objectives.clear();
    return false;
  }
  return true;
}

void ObjectiveController::InitDAI() {
  std::string stored = engine::Prefs::GetString("appConfig", "{}");
  engine::Json config = engine::Json::parse(stored, nullptr, false);
  std::string data;
  // If the stored text is no JSON object, data stays empty, fails to parse in the other overload
  // and so brings the defaults.
  if (config.is_object()) data = engine::JsonText(config, "data");
  InitDAI(data);
}

}  // namespace puzzle
