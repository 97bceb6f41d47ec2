/*
 * Builds JSON text by appending to a string, so members keep the caller's order and a repeated key
 * is written each time it occurs. The object overloads for texts and values share AppendMember,
 * which decides between embedding and quoting; lists of strings are always quoted.
 */
#include "services/JsonUtills.h"

#include <nlohmann/json.hpp>

namespace services {

std::string JsonUtills::Quote(std::string_view text) {
  // nlohmann escapes quotes, backslashes and control characters; invalid UTF-8 is
  // replaced rather than raised, since a body must always be written.
  return nlohmann::json(std::string(text)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

bool JsonUtills::IsEmbeddable(std::string_view text) {
  // Cheap look at both ends before the full parse. Numbers, true and null fail here and so become
  // strings, as does an object followed by a space; a mismatched pair such as "{]" is left for the
  // parser to refuse.
  if (text.empty() || (text.front() != '{' && text.front() != '[')) return false;
  if (text.back() != '}' && text.back() != ']') return false;
  return nlohmann::json::accept(text);
}

namespace {

void AppendMember(std::string& out, const std::string& key, const JsonUtills::Value& v) {
  // The text starts as "{", so a length above 1 means a member is already there and needs a comma.
  if (out.size() > 1) out += ',';
  out += JsonUtills::Quote(key);
  out += ':';
  if (v.kind == JsonUtills::Value::Kind::Auto && JsonUtills::IsEmbeddable(v.text)) out += v.text;
  else out += JsonUtills::Quote(v.text);
}

}  // namespace

std::string JsonUtills::ToJson(const Members& members) {
  std::string out = "{";
  for (const auto& [key, value] : members) AppendMember(out, key, value);
  return out + "}";
}

std::string JsonUtills::ToJson(const std::vector<std::pair<std::string, std::string>>& members) {
  std::string out = "{";
  for (const auto& [key, value] : members) AppendMember(out, key, Value(value));
  return out + "}";
}

std::string JsonUtills::ToJson(const std::pair<std::string, std::string>& member) {
  std::string out = "{";
  AppendMember(out, member.first, Value(member.second));
  return out + "}";
}

std::string JsonUtills::ToJson(const std::vector<std::pair<std::string, std::vector<std::string>>>& lists) {
  std::string out = "{";
  for (const auto& [key, list] : lists) {
    if (out.size() > 1) out += ',';
    out += Quote(key) + ":" + ToJson(list);
  }
  return out + "}";
}

std::string JsonUtills::ToJson(const std::vector<std::string>& list) {
  std::string out = "[";
  for (size_t i = 0; i < list.size(); ++i) {
    if (i) out += ',';
    out += Quote(list[i]);
  }
  return out + "]";
}

}  // namespace services
