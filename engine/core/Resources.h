// Text resources by name ("LevelData/12", "Dictionary/Dictionary") from the resources/
// folder installed beside the executable. A missing resource is an empty text and a logged error.
#pragma once
#include <string>
#include <string_view>

namespace engine {

class Resources {
 public:
  // The folder resources are read from; by default resources/ beside the executable.
  static void SetRoot(const std::string& folder);
  static const std::string& Root();
  // Reads "<root>/<name>", else "<name>.json", else "<name>.txt".
  static std::string LoadText(std::string_view name);
  // The same without logging when it is missing (for optional resources).
  static bool TryLoadText(std::string_view name, std::string& out);
  static bool Exists(std::string_view name);
  // The resolved file path of a resource, or empty.
  static std::string PathOf(std::string_view name, std::string_view extension = "");
};

}  // namespace engine
