/*
 * Builds timer records and carries them to and from JSON. ToJson writes the seven fields under
 * fixed keys, and ToJsonText is its compact text form. FromJson reads them back through TextOf and
 * IntOf, which both look keys up with Member. Reading is forgiving: what cannot be used becomes a
 * default, so one odd member does not cost the rest of the record.
 */
#include "core/Timer.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

namespace core {

Timer::Timer(std::string timerName, int timerDuration, int timeRemain, std::optional<std::string> notifTitle,
             std::optional<std::string> notifMsg, bool loop, std::optional<std::string> notifType)
    : timerName(std::move(timerName)),
      timerDuration(timerDuration),
      timeRemain(timeRemain),
      notifTitle(std::move(notifTitle)),
      notifMsg(std::move(notifMsg)),
      loop(loop),
      notifType(std::move(notifType)) {}

namespace {

engine::Json TextOrNull(const std::optional<std::string>& s) { return s ? engine::Json(*s) : engine::Json(nullptr); }

// The casts matter: std::tolower is undefined for a negative char, which a non-ASCII byte can be.
bool SameKey(const std::string& a, const char* b) {
  size_t n = std::char_traits<char>::length(b);
  if (a.size() != n) return false;
  for (size_t i = 0; i < n; ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

// When two keys differ only in letter case, the first one in iteration order wins.
const engine::Json* Member(const engine::Json& object, const char* key) {
  for (auto it = object.begin(); it != object.end(); ++it)
    if (SameKey(it.key(), key)) return &it.value();
  return nullptr;
}

std::optional<std::string> TextOf(const engine::Json& object, const char* key) {
  const engine::Json* v = Member(object, key);
  if (!v || !v->is_string()) return std::nullopt;
  return v->get<std::string>();
}

// Fractions are cut toward zero and large values held to the int range: 3.9 gives 3, -3.9 gives
// -3, 3000000000 gives 2147483647. A number written as text counts as mistyped and gives 0.
int IntOf(const engine::Json& object, const char* key) {
  const engine::Json* v = Member(object, key);
  if (!v) return 0;
  if (v->is_number_integer()) {
    long long n = v->get<long long>();
    return static_cast<int>(std::clamp<long long>(n, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
  }
  if (v->is_number_float()) {
    double d = v->get<double>();
    if (!std::isfinite(d)) return 0;
    return static_cast<int>(std::clamp<double>(std::trunc(d), std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
  }
  return 0;
}

}  // namespace

engine::Json Timer::ToJson() const {
  engine::Json j = engine::Json::object();
  j["timerName"] = timerName;
  j["timerDuration"] = timerDuration;
  j["timeRemain"] = timeRemain;
  j["notifTitle"] = TextOrNull(notifTitle);
  j["notifMsg"] = TextOrNull(notifMsg);
  j["loop"] = loop;
  j["notifType"] = TextOrNull(notifType);
  return j;
}

std::string Timer::ToJsonText() const { return engine::ToCompactJson(ToJson()); }

Timer Timer::FromJson(const engine::Json& object) {
  Timer t;
  if (!object.is_object()) return t;
  t.timerName = TextOf(object, "timerName").value_or("");
  t.timerDuration = IntOf(object, "timerDuration");
  t.timeRemain = IntOf(object, "timeRemain");
  t.notifTitle = TextOf(object, "notifTitle");
  t.notifMsg = TextOf(object, "notifMsg");
  const engine::Json* loop = Member(object, "loop");
  // Only a JSON boolean counts, so 1 or "true" leaves the timer without a loop.
  t.loop = loop && loop->is_boolean() && loop->get<bool>();
  t.notifType = TextOf(object, "notifType");
  return t;
}

}  // namespace core
