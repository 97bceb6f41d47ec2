/*
 * Parses and writes JSON without throwing on bad text, and reads single members leniently. Each
 * reader looks its key up through Member, tries the types it can convert and gives the caller's
 * fallback for the rest, so a wrong type looks the same as a missing member.
 */
#include "engine/core/Json.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "engine/core/Log.h"

namespace engine {

std::optional<Json> ParseJson(std::string_view text, std::string_view what) {
  Json value = Json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
  if (value.is_discarded()) {
    Log::Error(std::string(what) + ": not valid JSON");
    return std::nullopt;
  }
  return value;
}

std::string ToIndentedJson(const Json& value) {
  // With replace, bytes that are not valid UTF-8 are written as the replacement character; the
  // default handler would throw.
  return value.dump(2, ' ', false, Json::error_handler_t::replace);
}

std::string ToCompactJson(const Json& value) {
  return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

namespace {
// The pointer leads into object itself, so it is good only while object lives unchanged. Null in
// the JSON counts as missing.
const Json* Member(const Json& object, std::string_view key) {
  if (!object.is_object()) return nullptr;
  auto it = object.find(std::string(key));
  if (it == object.end() || it->is_null()) return nullptr;
  return &*it;
}
}  // namespace

std::string JsonText(const Json& object, std::string_view key, std::string_view fallback) {
  const Json* m = Member(object, key);
  if (!m) return std::string(fallback);
  if (m->is_string()) return m->get<std::string>();
  if (m->is_boolean()) return m->get<bool>() ? "True" : "False";
  // Numbers, arrays and objects come out as compact JSON.
  return m->dump();
}

long long JsonInt(const Json& object, std::string_view key, long long fallback) {
  const Json* m = Member(object, key);
  if (!m) return fallback;
  if (m->is_number_integer()) return m->get<long long>();
  if (m->is_number_float()) {
    // Out of range (or not a number) is no whole number: the fallback, not undefined behaviour.
    const double d = m->get<double>();
    // The bound is 2^63, the first double too large for long long. The cast drops the fraction:
    // 3.9 gives 3 and -2.7 gives -2.
    return std::isfinite(d) && std::fabs(d) < 9223372036854775808.0 ? static_cast<long long>(d) : fallback;
  }
  if (m->is_boolean()) return m->get<bool>() ? 1 : 0;
  if (m->is_string()) {
    const std::string& s = m->get_ref<const std::string&>();
    long long v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // The whole string must be used: "12" gives 12, but "12a", " 12" and "+12" give the fallback.
    if (ec == std::errc() && p == s.data() + s.size()) return v;
  }
  return fallback;
}

double JsonNumber(const Json& object, std::string_view key, double fallback) {
  const Json* m = Member(object, key);
  if (!m) return fallback;
  if (m->is_number()) return m->get<double>();
  if (m->is_string()) {
    const std::string& s = m->get_ref<const std::string&>();
    char* end = nullptr;
    double v = std::strtod(s.c_str(), &end);
    // strtod stops at the end of an empty string as well, so the empty one is ruled out
    // separately.
    if (!s.empty() && end == s.c_str() + s.size()) return v;
  }
  return fallback;
}

bool JsonBool(const Json& object, std::string_view key, bool fallback) {
  const Json* m = Member(object, key);
  if (!m) return fallback;
  if (m->is_boolean()) return m->get<bool>();
  if (m->is_number()) return m->get<double>() != 0;
  if (m->is_string()) {
    std::string s = m->get<std::string>();
    // tolower is undefined for negative values, hence the cast to unsigned char.
    for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (s == "true" || s == "1") return true;
    if (s == "false" || s == "0") return false;
  }
  return fallback;
}

}  // namespace engine
