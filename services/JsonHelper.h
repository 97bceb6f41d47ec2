// Arrays in and out of the wrapper object {"Items":[...]}, the only shape the record
// serialiser reads and writes. Element types need nlohmann to_json/from_json.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Json.h"
#include "engine/core/Log.h"

namespace services {

class JsonHelper {
 public:
  template <typename T> struct Wrapper {
    std::vector<T> Items;
  };

  template <typename T> static std::string ToJson(const std::vector<T>& items, bool prettyPrint = false) {
    engine::Json j = engine::Json::object();
    j["Items"] = items;
    return prettyPrint ? engine::ToIndentedJson(j) : engine::ToCompactJson(j);
  }

  // With a key, the text is first wrapped as {"key":text}; then its "Items" are read.
  // A text that cannot be read gives an empty array and a logged error.
  template <typename T> static std::vector<T> FromJson(std::string_view json, std::string_view key) {
    std::string text(json);
    if (!key.empty()) text = "{\"" + std::string(key) + "\":" + text + "}";
    auto parsed = engine::ParseJson(text, "JsonHelper.FromJson");
    if (!parsed || !parsed->is_object()) return {};
    auto it = parsed->find("Items");
    if (it == parsed->end() || !it->is_array()) {
      engine::Log::Error("JsonHelper.FromJson: no \"Items\" array");
      return {};
    }
    try {
      return it->template get<std::vector<T>>();
    } catch (const std::exception& e) {
      engine::Log::Error(std::string("JsonHelper.FromJson: ") + e.what());
      return {};
    }
  }
};

}  // namespace services
