// Protected storage for secrets such as the login token: one file per key in a folder
// only the owner may enter, each file readable and writable by the owner only.
// Writes replace the file atomically. Values are never logged.
#pragma once
#include <string>
#include <string_view>

namespace engine {

class SecureStore {
 public:
  static void SetFolder(const std::string& folder);
  static const std::string& Folder();
  static bool Write(std::string_view key, std::string_view value);
  static std::string Read(std::string_view key, std::string_view defaultValue = "");
  static bool Has(std::string_view key);
  static void Delete(std::string_view key);
};

}  // namespace engine
