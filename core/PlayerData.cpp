#include "core/PlayerData.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/SecureStore.h"

using engine::Json;
using engine::Log;
using engine::Prefs;

namespace core {
namespace {

std::string FloatText(float v) {
  char buf[64];
  auto [p, ec] = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, p);
}

std::string DoubleText(double v) {
  char buf[64];
  auto [p, ec] = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, p);
}

// Keys the game reads back as text. A restored "name" of "1234" must stay a name, not
// become an integer key that a text read then misses.
constexpr const char* kTextKeys[] = {
    "client_id", "client_id_tmp", "token", "name", "nickname", "username", "invitecode",
    "invite_code", "invited_code", "version", "LastPlayDate", "cosmetics", "avatar",
    "phone", "email", "banned", "shop_test", "iOS_lastGameTime", "showNewFeaturePopup",
    "profile_saved_at",
};

// The whole text as a decimal whole number of the given width (a leading "+" allowed).
template <typename Int> bool ParseWhole(const std::string& s, Int& out) {
  if (s.empty()) return false;
  const char* b = s.data();
  const char* e = b + s.size();
  if (*b == '+') ++b;
  auto [p, ec] = std::from_chars(b, e, out);
  return ec == std::errc() && p == e;
}

bool ParseDecimal(const std::string& s, double& out) {
  if (s.empty() || std::isspace(static_cast<unsigned char>(s.front()))) return false;
  char* end = nullptr;
  errno = 0;
  out = std::strtod(s.c_str(), &end);
  return end == s.c_str() + s.size() && std::isfinite(out);
}

bool ParseBool(const std::string& s, bool& out) {
  if (s.size() != 4 && s.size() != 5) return false;
  std::string l = s;
  for (auto& c : l) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (l == "true") { out = true; return true; }
  if (l == "false") { out = false; return true; }
  return false;
}

std::string MemberText(const Json& v) {
  if (v.is_string()) return v.get<std::string>();
  if (v.is_boolean()) return v.get<bool>() ? "True" : "False";
  if (v.is_null()) return "";
  return v.dump();
}

}  // namespace

bool PlayerData::IsTextKey(std::string_view key) {
  for (const char* k : kTextKeys)
    if (key == k) return true;
  return false;
}

void PlayerData::Mirror(std::string_view key, const std::string& text) {
  std::string stored = Prefs::GetString(kSaveDataKey, "{}");
  Json object = Json::parse(stored, nullptr, false);
  if (object.is_discarded() || !object.is_object()) {
    // Never drop the whole profile copy over one bad text: start over, but say so.
    Log::Error("save data : the stored savedata is not a JSON object; it is started again");
    object = Json::object();
  }
  object[std::string(key)] = text;  // an existing member keeps its place
  // The plain store is no place for the login token: a copy written by an older version
  // loses it at the next write.
  object.erase(kTokenKey);
  Prefs::SetString(kSaveDataKey, engine::ToIndentedJson(object));
}

std::string PlayerData::UploadCopy() {
  const std::string stored = Prefs::GetString(kSaveDataKey, "");
  const std::string token = ReadToken();
  if (token.empty()) return stored;
  Json object = Json::parse(stored.empty() ? std::string("{}") : stored, nullptr, false);
  if (object.is_discarded() || !object.is_object()) return stored;
  object[kTokenKey] = token;
  // Each copy is stamped later than the one before it, even when the clock went back, so
  // the backend can refuse an old copy sent again.
  const std::int64_t wall = std::chrono::duration_cast<std::chrono::milliseconds>(
                                std::chrono::system_clock::now().time_since_epoch()).count();
  std::int64_t last = 0;
  ParseWhole(Prefs::GetString(kSavedAtKey, "0"), last);
  const std::int64_t stamp = std::max(wall, last + 1);
  Prefs::SetString(kSavedAtKey, std::to_string(stamp));
  object[kSavedAtKey] = std::to_string(stamp);
  return engine::ToIndentedJson(object);
}

void PlayerData::Save(std::string_view key, std::string_view value, bool updateKeys, bool) {
  if (key == kTokenKey) {
    // The protected storage alone holds the token; the uploaded copy gets it on the way out.
    engine::SecureStore::Write(kTokenKey, value);
    return;
  }
  Prefs::SetString(key, value);
  if (updateKeys) Mirror(key, std::string(value));
}

void PlayerData::Save(std::string_view key, int value, bool updateKeys, bool) {
  Prefs::SetInt(key, value);
  if (updateKeys) Mirror(key, std::to_string(value));
}

void PlayerData::Save(std::string_view key, float value, bool updateKeys, bool) {
  Prefs::SetFloat(key, value);
  if (updateKeys) Mirror(key, FloatText(value));
}

void PlayerData::Save(std::string_view key, double value, bool updateKeys, bool) {
  Prefs::SetFloat(key, static_cast<float>(value));
  if (updateKeys) Mirror(key, DoubleText(value));
}

void PlayerData::Save(std::string_view key, bool value, bool updateKeys, bool) {
  Prefs::SetInt(key, value ? 1 : 0);
  if (updateKeys) Mirror(key, value ? "True" : "False");
}

void PlayerData::SaveUnsupported(std::string_view key, const char* typeName, const std::string& text,
                                 bool updateKeys) {
  Log::Error(std::string("save data : value must be <string>,<int>,<float>,<double>,<Boolean> : ") + typeName);
  if (updateKeys) Mirror(key, text);
}

void PlayerData::InitialPrefsFromJson(std::string_view json) {
  if (json.empty()) return;
  auto parsed = engine::ParseJson(json, "InitialPrefsFromJson");
  if (!parsed || !parsed->is_object()) {
    if (parsed) Log::Error("InitialPrefsFromJson: not a JSON object");
    return;
  }
  for (auto it = parsed->begin(); it != parsed->end(); ++it) {
    const std::string& key = it.key();
    std::string text = MemberText(it.value());
    if (IsTextKey(key)) {
      Save(key, text, true);
      continue;
    }
    int i32;
    double d;
    bool b;
    long long i64;
    if (ParseWhole(text, i32)) {
      Save(key, i32, true);
    } else if (ParseDecimal(text, d) && std::isfinite(static_cast<float>(d))) {
      Save(key, static_cast<float>(d), true);
    } else if (ParseDecimal(text, d)) {
      Save(key, d, true);
    } else if (ParseBool(text, b)) {
      Save(key, b, true);
    } else if (ParseWhole(text, i64)) {
      Save(key, i64, true);
    } else {
      Save(key, text, true);
    }
  }
}

void PlayerData::InitialPrefsFromJson(const Json& object) {
  if (!object.is_object()) return;
  for (auto it = object.begin(); it != object.end(); ++it) {
    const Json& v = it.value();
    const std::string& key = it.key();
    if (v.is_string()) {
      Save(key, v.get<std::string>(), true);
    } else if (v.is_boolean()) {
      Save(key, v.get<bool>(), true);
    } else if (v.is_number_integer()) {
      long long n = v.get<long long>();
      if (n >= INT32_MIN && n <= INT32_MAX) Save(key, static_cast<int>(n), true);
      else Save(key, n, true);
    } else if (v.is_number_float()) {
      Save(key, v.get<double>(), true);
    } else {
      Save(key, v.dump(), true);
    }
  }
}

std::string PlayerData::ReadToken() { return engine::SecureStore::Read(kTokenKey, ""); }

}  // namespace core
