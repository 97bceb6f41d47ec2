// Replaces a whole file by writing a temporary one beside it and renaming it over the old.
// The rename happens only once every byte is written, flushed to the disk and the file
// closed without an error; on any failure the old file stays as it was.
#pragma once
#include <string>
#include <string_view>

#include <sys/types.h>

namespace engine {

// False (and `error` set) when the file could not be replaced; the old one is then kept.
bool ReplaceFile(const std::string& path, std::string_view bytes, std::string& error, mode_t mode = 0600);

}  // namespace engine
