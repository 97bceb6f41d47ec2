/*
 * Saves the bytes through path + ".tmp"; failure holds the first errno met, and once it is set the
 * flush and rename are skipped but the close still runs.
 */
#include "engine/core/FileReplace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

bool ReplaceFile(const std::string& path, std::string_view bytes, std::string& error, mode_t mode) {
  const std::string tmp = path + ".tmp";
  const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
  if (fd < 0) {
    error = std::strerror(errno);
    return false;
  }
  ::fchmod(fd, mode);
  int failure = 0;
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      // A signal came before anything was written: try again.
      if (errno == EINTR) continue;
      failure = errno;
      break;
    }
    // A write may take only part: if 4096 of 10000 bytes go out, the next call starts at offset
    // 4096.
    done += static_cast<size_t>(n);
  }
  // A full disk may only show at the flush or the close: both are checked.
  if (failure == 0 && ::fsync(fd) != 0) failure = errno;
  if (::close(fd) != 0 && failure == 0) failure = errno;
  if (failure == 0 && ::rename(tmp.c_str(), path.c_str()) != 0) failure = errno;
  if (failure != 0) {
    error = std::strerror(failure);
    ::unlink(tmp.c_str());
    return false;
  }
  return true;
}

}  // namespace engine
