/*
 * Picks, prepares and remembers one data folder for the process; Use stores the path that Current
 * and PathOf read, so it must succeed before them.
 */
#include "engine/core/DataDir.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

namespace engine {
namespace {
std::string& CurrentRef() {
  static std::string current;
  return current;
}
}  // namespace

std::string DataDir::Default() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  // A variable set to nothing counts as unset.
  if (xdg && *xdg) return std::string(xdg) + "/wordgame";
  const char* home = std::getenv("HOME");
  if (home && *home) return std::string(home) + "/.local/share/wordgame";
  return "./wordgame-data";
}

bool DataDir::Use(const std::string& folder, std::string& error) {
  std::error_code ec;
  fs::create_directories(folder, ec);
  // create_directories returns false for a folder that already exists, so success is judged by ec
  // and is_directory.
  if (ec || !fs::is_directory(folder)) {
    error = "cannot create the data folder " + folder + (ec ? ": " + ec.message() : "");
    return false;
  }
  fs::create_directories(fs::path(folder) / "logs", ec);
  // The player's store, token and logs are the player's alone.
  ::chmod(folder.c_str(), 0700);
  ::chmod((fs::path(folder) / "logs").c_str(), 0700);
  if (::access(folder.c_str(), W_OK) != 0) {
    error = "the data folder " + folder + " is not writable";
    return false;
  }
  // Made absolute so a later change of working directory does not move it.
  CurrentRef() = fs::absolute(folder).string();
  return true;
}

const std::string& DataDir::Current() { return CurrentRef(); }

std::string DataDir::PathOf(const std::string& name) { return CurrentRef() + "/" + name; }

}  // namespace engine
