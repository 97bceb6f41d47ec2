#include "engine/core/SecureStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"

namespace fs = std::filesystem;

namespace engine {
namespace {
std::string& FolderRef() {
  static std::string folder;
  return folder;
}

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
  fs::create_directories(folder, ec);
  ::chmod(folder.c_str(), 0700);
}

const std::string& SecureStore::Folder() { return FolderRef(); }

bool SecureStore::Write(std::string_view key, std::string_view value) {
  if (FolderRef().empty() || !ValidKey(key)) {
    Log::Error("secure store: cannot write key " + std::string(key));
    return false;
  }
  std::string path = FileFor(key);
  std::string tmp = path + ".tmp";
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) {
    Log::Error("secure store: cannot write " + std::string(key) + ": " + std::strerror(errno));
    return false;
  }
  ::fchmod(fd, 0600);
  size_t done = 0;
  bool ok = true;
  while (done < value.size()) {
    ssize_t n = ::write(fd, value.data() + done, value.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      ok = false;
      break;
    }
    done += static_cast<size_t>(n);
  }
  if (ok && ::fsync(fd) != 0) ok = false;
  ::close(fd);
  if (!ok || ::rename(tmp.c_str(), path.c_str()) != 0) {
    Log::Error("secure store: cannot write " + std::string(key) + ": " + std::strerror(errno));
    ::unlink(tmp.c_str());
    return false;
  }
  return true;
}

std::string SecureStore::Read(std::string_view key, std::string_view defaultValue) {
  if (FolderRef().empty() || !ValidKey(key)) return std::string(defaultValue);
  std::ifstream in(FileFor(key), std::ios::binary);
  if (!in) return std::string(defaultValue);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

bool SecureStore::Has(std::string_view key) {
  if (FolderRef().empty() || !ValidKey(key)) return false;
  std::error_code ec;
  return fs::is_regular_file(FileFor(key), ec);
}

void SecureStore::Delete(std::string_view key) {
  if (FolderRef().empty() || !ValidKey(key)) return;
  ::unlink(FileFor(key).c_str());
}

}  // namespace engine
