// JSON helpers over nlohmann's ordered_json: member order is kept, which the
// dictionary, the level files and the uploaded profile copy rely on.
#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

using Json = nlohmann::ordered_json;

// Parses without throwing; a bad text is logged (with `what` naming the source) and gives nullopt.
std::optional<Json> ParseJson(std::string_view text, std::string_view what = "json");

// Two-space indented text, one member per line.
std::string ToIndentedJson(const Json& value);
// Compact text, no blanks.
std::string ToCompactJson(const Json& value);

// Reads a member as text the lenient way plain records were read: strings as they are,
// numbers and booleans in their text form; missing or null gives `fallback`.
std::string JsonText(const Json& object, std::string_view key, std::string_view fallback = "");
// Reads a member as a whole number: numbers, and strings holding a whole number.
long long JsonInt(const Json& object, std::string_view key, long long fallback = 0);
double JsonNumber(const Json& object, std::string_view key, double fallback = 0);
bool JsonBool(const Json& object, std::string_view key, bool fallback = false);

}  // namespace engine
