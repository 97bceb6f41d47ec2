/*
 * Turns the remote configuration into JSON text and back, and reads single settings out of its
 * `data` text. FromJsonText takes members one at a time through the Read helpers, so one bad
 * member does not spoil the rest. The Data getters all go through DataObject and answer nullopt
 * for a missing or unsuitable value, leaving the fallback to the caller.
 */
#include "core/AppConfig.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Prefs.h"

namespace core {

engine::Json AppConfig::ToJson() const {
  engine::Json j = engine::Json::object();
  j["product_id"] = product_id;
  j["version"] = version;
  j["active"] = active;
  j["force"] = force;
  // Written as a text member, not as a nested object; ReadText accepts both forms.
  j["data"] = data;
  j["changes"] = changes;
  j["server_time"] = server_time;
  j["midnight_diff"] = midnight_diff;
  j["week_diff"] = week_diff;
  j["month_diff"] = month_diff;
  return j;
}

std::string AppConfig::ToJsonText() const { return engine::ToCompactJson(ToJson()); }

namespace {

// Leaves `out` alone when the member is absent or null. Other types are turned into text: a
// version sent as the number 12 becomes "12".
void ReadText(const engine::Json& o, const char* key, std::string& out) {
  auto it = o.find(key);
  if (it == o.end() || it->is_null()) return;
  if (it->is_string()) out = it->get<std::string>();
  else if (it->is_object() || it->is_array()) out = engine::ToCompactJson(*it);  // data sent as an object
  else out = it->dump();
}

// Accepts real booleans and the four spellings below; anything else, such as the number 1, keeps
// the current value.
void ReadBool(const engine::Json& o, const char* key, bool& out) {
  auto it = o.find(key);
  if (it == o.end()) return;
  if (it->is_boolean()) out = it->get<bool>();
  else if (it->is_string()) {
    std::string s = it->get<std::string>();
    if (s == "true" || s == "True") out = true;
    else if (s == "false" || s == "False") out = false;
  }
}

void ReadFloat(const engine::Json& o, const char* key, float& out) {
  auto it = o.find(key);
  if (it == o.end() || !it->is_number()) return;
  double d = it->get<double>();
  if (std::isfinite(d)) out = static_cast<float>(d);
}

}  // namespace

std::optional<AppConfig> AppConfig::FromJsonText(std::string_view text, std::string_view what) {
  if (text.empty() || text == "null") return std::nullopt;
  auto parsed = engine::ParseJson(text, what);
  if (!parsed) return std::nullopt;
  if (!parsed->is_object()) {
    engine::Log::Warning(std::string(what) + ": the configuration is not a JSON object");
    return std::nullopt;
  }
  const engine::Json& o = *parsed;
  AppConfig c;
  ReadText(o, "product_id", c.product_id);
  ReadText(o, "version", c.version);
  ReadBool(o, "active", c.active);
  ReadBool(o, "force", c.force);
  ReadText(o, "data", c.data);
  ReadText(o, "changes", c.changes);
  ReadText(o, "server_time", c.server_time);
  ReadFloat(o, "midnight_diff", c.midnight_diff);
  ReadFloat(o, "week_diff", c.week_diff);
  ReadFloat(o, "month_diff", c.month_diff);
  return c;
}

AppConfig AppConfig::Stored() {
  std::string text = engine::Prefs::GetString(kStoreKey, "{}");
  return FromJsonText(text.empty() ? "{}" : text).value_or(AppConfig{});
}

// Parses `data` afresh on each call, so a change to it is seen at once; a caller needing many keys
// can keep the returned object.
std::optional<engine::Json> AppConfig::DataObject() const {
  if (data.empty()) return std::nullopt;
  auto parsed = engine::ParseJson(data, "appConfig.data");
  if (!parsed || !parsed->is_object()) return std::nullopt;
  return parsed;
}

std::optional<long long> AppConfig::DataInt(std::string_view key) const {
  auto o = DataObject();
  if (!o) return std::nullopt;
  auto it = o->find(std::string(key));
  if (it == o->end()) return std::nullopt;
  if (it->is_number_integer()) return it->get<long long>();
  if (it->is_number_float()) {
    // Accepts floats only when they are whole: 5.0 gives 5, while 5.5 gives nullopt.
    double d = it->get<double>();
    // 2^63 itself does not fit; every whole double below it in size does.
    if (std::isfinite(d) && d == std::trunc(d) && std::fabs(d) < 9223372036854775808.0) return static_cast<long long>(d);
    return std::nullopt;
  }
  if (it->is_string()) {
    const std::string s = it->get<std::string>();
    // stoll throws when there are no digits or the value is out of range; both end in the nullopt
    // below.
    try {
      size_t used = 0;
      long long v = std::stoll(s, &used);
      // The whole text must be used, so "12" is accepted and "12abc" is not.
      if (used == s.size()) return v;
    } catch (...) {
    }
  }
  return std::nullopt;
}

std::optional<bool> AppConfig::DataBool(std::string_view key) const {
  auto o = DataObject();
  if (!o) return std::nullopt;
  auto it = o->find(std::string(key));
  if (it == o->end()) return std::nullopt;
  if (it->is_boolean()) return it->get<bool>();
  if (it->is_string()) {
    std::string s = it->get<std::string>();
    if (s == "true" || s == "True") return true;
    if (s == "false" || s == "False") return false;
  }
  return std::nullopt;
}

// Strings only: unlike ReadText, it does not convert numbers or objects to text.
std::optional<std::string> AppConfig::DataText(std::string_view key) const {
  auto o = DataObject();
  if (!o) return std::nullopt;
  auto it = o->find(std::string(key));
  if (it == o->end() || !it->is_string()) return std::nullopt;
  return it->get<std::string>();
}

}  // namespace core
