// The hand-built JSON object writer of request bodies and a few texts of the game. A value
// that is already JSON (an object or array text the program built) is embedded as it is,
// every other value becomes an escaped JSON string.
//
// A value that only looks like JSON - it begins with "{" or "[" but does not parse - is
// written as a string, so a body is always valid JSON. Text that a player typed must never
// be embedded: pass it as JsonUtills::Text so it is always a string.
#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace services {

class JsonUtills {
 public:
  // One member value with how to write it.
  struct Value {
    enum class Kind { Auto, Text };
    std::string text;
    Kind kind = Kind::Auto;
    Value() = default;
    Value(std::string t) : text(std::move(t)) {}
    Value(const char* t) : text(t ? t : "") {}
    Value(std::string t, Kind k) : text(std::move(t)), kind(k) {}
  };
  static Value Text(std::string text) { return Value(std::move(text), Value::Kind::Text); }

  using Member = std::pair<std::string, Value>;
  using Members = std::vector<Member>;

  struct Item {
    std::string key, value;
    Item(std::string k, std::string v) : key(std::move(k)), value(std::move(v)) {}
  };
  struct Data {
    std::vector<Item> items;
  };

  // An object text with the members in the given order; "{}" when there are none.
  static std::string ToJson(const Members& members);
  static std::string ToJson(const std::vector<std::pair<std::string, std::string>>& members);
  static std::string ToJson(const std::pair<std::string, std::string>& member);
  // An object whose member values are arrays of strings.
  static std::string ToJson(const std::vector<std::pair<std::string, std::vector<std::string>>>& lists);
  // An array text whose every element is a string, also one that looks like JSON.
  static std::string ToJson(const std::vector<std::string>& list);

  // A JSON string literal of the text, quotes included.
  static std::string Quote(std::string_view text);
  // Whether Auto would embed this value as JSON.
  static bool IsEmbeddable(std::string_view text);
};

}  // namespace services
