/*
 * Keeps each value in a file named after its key, inside one process-wide folder. SetFolder has to
 * come first: while the folder is empty, Write logs an error and returns false, Read gives the
 * default, Has says false and Delete does nothing. Keys that fail ValidKey get the same treatment.
 */
#include "engine/core/SecureStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/FileReplace.h"
#include "engine/core/Log.h"

namespace fs = std::filesystem;

namespace engine {
namespace {
std::string& FolderRef() {
  static std::string folder;
  return folder;
}

// The key becomes a file name, so slashes and dots are refused: "login_token" passes, "../x" does
// not.
bool ValidKey(std::string_view key) {
  if (key.empty() || key.size() > 64) return false;
  for (char c : key)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-')) return false;
  return true;
}

std::string FileFor(std::string_view key) { return FolderRef() + "/" + std::string(key); }
}  // namespace

void SecureStore::SetFolder(const std::string& folder) {
  FolderRef() = folder;
  std::error_code ec;
  // The error_code overload reports failure through ec instead of throwing.
  fs::create_directories(folder, ec);
  ::chmod(folder.c_str(), 0700);
}

const std::string& SecureStore::Folder() { return FolderRef(); }

bool SecureStore::Write(std::string_view key, std::string_view value) {
  if (FolderRef().empty() || !ValidKey(key)) {
    Log::Error("secure store: cannot write key " + std::string(key));
    return false;
  }
  std::string error;
  if (!ReplaceFile(FileFor(key), value, error)) {
    Log::Error("secure store: cannot write " + std::string(key) + ": " + error);
    return false;
  }
  return true;
}

std::string SecureStore::Read(std::string_view key, std::string_view defaultValue) {
  if (FolderRef().empty() || !ValidKey(key)) return std::string(defaultValue);
  std::ifstream in(FileFor(key), std::ios::binary);
  // A file that cannot be opened gives the default, but an existing empty file gives an empty
  // string.
  if (!in) return std::string(defaultValue);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

bool SecureStore::Has(std::string_view key) {
  if (FolderRef().empty() || !ValidKey(key)) return false;
  std::error_code ec;
  // A directory of that name does not count, and a failed lookup gives false.
  return fs::is_regular_file(FileFor(key), ec);
}

void SecureStore::Delete(std::string_view key) {
  if (FolderRef().empty() || !ValidKey(key)) return;
  ::unlink(FileFor(key).c_str());
}

}  // namespace engine
