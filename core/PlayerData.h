// The one write path for the player's profile keys. Each write lands in the store and,
// when mirrored, as a text member of the "savedata" JSON copy that is uploaded to the
// backend and restored from it. Holds no state of its own.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/core/Json.h"

namespace core {

class PlayerData {
 public:
  static constexpr const char* kSaveDataKey = "savedata";
  static constexpr const char* kTokenKey = "token";
  // When the copy last uploaded left the device (milliseconds, as text).
  static constexpr const char* kSavedAtKey = "profile_saved_at";

  static void Save(std::string_view key, std::string_view value, bool updateKeys, bool force = false);
  static void Save(std::string_view key, const char* value, bool updateKeys, bool force = false) {
    Save(key, std::string_view(value ? value : ""), updateKeys, force);
  }
  static void Save(std::string_view key, const std::string& value, bool updateKeys, bool force = false) {
    Save(key, std::string_view(value), updateKeys, force);
  }
  static void Save(std::string_view key, int value, bool updateKeys, bool force = false);
  static void Save(std::string_view key, float value, bool updateKeys, bool force = false);
  static void Save(std::string_view key, double value, bool updateKeys, bool force = false);
  static void Save(std::string_view key, bool value, bool updateKeys, bool force = false);
  // Any other kind is refused with a logged error; the mirror still takes its text.
  template <typename T>
  static void Save(std::string_view key, const T& value, bool updateKeys, bool force = false) {
    SaveUnsupported(key, TypeName<T>(), TextOf(value), updateKeys);
  }

  // Writes every member of a JSON object back through Save with mirroring, each value
  // converted to its most specific kind first (whole number, decimal, boolean, text).
  static void InitialPrefsFromJson(std::string_view json);
  static void InitialPrefsFromJson(const char* json) { InitialPrefsFromJson(std::string_view(json ? json : "")); }
  static void InitialPrefsFromJson(const std::string& json) { InitialPrefsFromJson(std::string_view(json)); }
  // The same over an already parsed object, each value taken as the reader gives it.
  static void InitialPrefsFromJson(const engine::Json& object);

  // The login token lives in protected storage, never in the plain store nor in the stored
  // "savedata" copy.
  static std::string ReadToken();
  // The profile copy as it leaves the device: "savedata" with the token's member and a
  // stamp later than every copy before it added.
  static std::string UploadCopy();

  // Profile keys that always hold text, whatever a restored value looks like.
  static bool IsTextKey(std::string_view key);

 private:
  static void Mirror(std::string_view key, const std::string& text);
  static void SaveUnsupported(std::string_view key, const char* typeName, const std::string& text, bool updateKeys);
  template <typename T> static const char* TypeName() {
    if constexpr (std::is_same_v<T, long long> || std::is_same_v<T, long>) return "int64";
    else if constexpr (std::is_same_v<T, unsigned long long> || std::is_same_v<T, unsigned long>) return "uint64";
    else if constexpr (std::is_same_v<T, unsigned int>) return "uint32";
    else if constexpr (std::is_same_v<T, short>) return "int16";
    else if constexpr (std::is_same_v<T, char>) return "char";
    else return typeid(T).name();
  }
  template <typename T> static std::string TextOf(const T& v) {
    if constexpr (std::is_arithmetic_v<T>) return std::to_string(v);
    else return std::string();
  }
};

}  // namespace core
