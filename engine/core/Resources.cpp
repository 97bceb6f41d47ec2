/*
 * Turns resource names into files under one root folder and reads them whole. PathOf does the
 * lookup for loading and for existence checks alike, so they agree on which file a name means.
 */
#include "engine/core/Resources.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "engine/core/Log.h"

namespace fs = std::filesystem;

namespace engine {
namespace {

// For /opt/g/bin/app it tries /opt/g/bin/resources, then /opt/g/share/wordgame/resources, and last
// "resources" in the working directory.
std::string DefaultRoot() {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    fs::path beside = exe.parent_path() / "resources";
    if (fs::is_directory(beside)) return beside.string();
    fs::path shared = exe.parent_path().parent_path() / "share" / "wordgame" / "resources";
    if (fs::is_directory(shared)) return shared.string();
  }
  return "resources";
}

std::string& RootRef() {
  static std::string root = DefaultRoot();
  return root;
}

// Refuses two dots anywhere, so "a..b" is turned down as well as "../a".
bool SafeName(std::string_view name) {
  // Names come from the game, but a level number read from a peer ends up here too.
  if (name.empty() || name.front() == '/') return false;
  return name.find("..") == std::string_view::npos;
}

}  // namespace

void Resources::SetRoot(const std::string& folder) { RootRef() = folder; }
const std::string& Resources::Root() { return RootRef(); }

std::string Resources::PathOf(std::string_view name, std::string_view extension) {
  if (!SafeName(name)) return {};
  fs::path base = fs::path(RootRef()) / std::string(name);
  std::error_code ec;
  if (!extension.empty()) {
    fs::path p = base;
    // Appended as it stands, so the extension must bring its own dot and a dot in the name is
    // kept: "v1.2" with ".txt" gives "v1.2.txt".
    p += std::string(extension);
    return fs::is_regular_file(p, ec) ? p.string() : std::string();
  }
  for (const char* ext : {"", ".json", ".txt"}) {
    fs::path p = base;
    p += ext;
    if (fs::is_regular_file(p, ec)) return p.string();
  }
  return {};
}

// Leaves out unchanged when it returns false.
bool Resources::TryLoadText(std::string_view name, std::string& out) {
  std::string path = PathOf(name);
  if (path.empty()) return false;
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream ss;
  ss << in.rdbuf();
  out = ss.str();
  // A byte-order mark would break exact text comparisons later on.
  if (out.size() >= 3 && out.compare(0, 3, "\xEF\xBB\xBF") == 0) out.erase(0, 3);
  return true;
}

std::string Resources::LoadText(std::string_view name) {
  std::string out;
  if (!TryLoadText(name, out)) {
    Log::Error("resource not found: " + std::string(name));
    return {};
  }
  return out;
}

bool Resources::Exists(std::string_view name) { return !PathOf(name).empty(); }

}  // namespace engine
