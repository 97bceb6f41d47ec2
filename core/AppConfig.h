// The remote app configuration as the backend's getConfig reply gives it and as "appConfig"
// stores it: ten members in a fixed order. `data` is a JSON object held as text; each feature
// reads its own keys from it when it needs them.
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Json.h"

namespace core {

struct AppConfig {
  std::string product_id;
  std::string version;
  bool active = false;
  bool force = false;
  std::string data;
  std::string changes;
  std::string server_time;
  float midnight_diff = 0;
  float week_diff = 0;
  float month_diff = 0;

  static constexpr const char* kStoreKey = "appConfig";

  // All ten members in the order above.
  engine::Json ToJson() const;
  std::string ToJsonText() const;
  // A configuration text read member by member; absent or mistyped members keep their
  // defaults. An empty text (or "null") is no configuration; a text that is not a JSON object
  // is no configuration either, with a logged warning naming `what`.
  static std::optional<AppConfig> FromJsonText(std::string_view text, std::string_view what = "appConfig");
  // The stored copy, or an empty record (the store's default "{}") when nothing readable is stored.
  static AppConfig Stored();

  // `data` parsed as a JSON object, or nullopt when it is empty or not an object.
  std::optional<engine::Json> DataObject() const;
  // A whole number under `key` in `data` (a number, or a text holding one), else nullopt.
  std::optional<long long> DataInt(std::string_view key) const;
  std::optional<bool> DataBool(std::string_view key) const;
  std::optional<std::string> DataText(std::string_view key) const;
};

}  // namespace core
