// Builds WAVE files byte by byte, so tests can make well-formed and broken ones alike.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace wavbytes {

// Least significant byte first, whatever the host's byte order: 0x12345678 gives 78 56 34 12.
inline std::string Le32(std::uint32_t v) {
  std::string s;
  for (int i = 0; i < 4; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
  return s;
}
inline std::string Le16(std::uint16_t v) { return {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)}; }

// The id must have four characters; this is not checked. The size leaves out the pad byte: "abc"
// gets size 3 but takes 8 + 3 + 1 = 12 bytes.
inline std::string Chunk(const std::string& id, const std::string& body) {
  std::string s = id + Le32(static_cast<std::uint32_t>(body.size())) + body;
  if (body.size() & 1) s.push_back('\0');
  return s;
}

// Alignment and byte rate are derived: mono 16-bit at 22050 Hz gives 2 and 44100. Bad input goes
// through unchecked, so zero channels give alignment 0.
inline std::string Fmt(std::uint16_t format, std::uint16_t channels, std::uint32_t rate, std::uint16_t bits) {
  const std::uint16_t align = static_cast<std::uint16_t>(channels * (bits / 8));
  return Le16(format) + Le16(channels) + Le32(rate) + Le32(rate * align) + Le16(align) + Le16(bits);
}

// The size counts "WAVE" and the chunks but not the 8 bytes before it.
inline std::string Riff(const std::string& chunks) {
  return "RIFF" + Le32(static_cast<std::uint32_t>(4 + chunks.size())) + "WAVE" + chunks;
}

// A 16-bit PCM file with `frames` silent frames.
inline std::string Pcm16(std::uint16_t channels, std::uint32_t rate, std::uint32_t frames) {
  // Widened to size_t first, so that large frame counts do not overflow 32 bits.
  return Riff(Chunk("fmt ", Fmt(1, channels, rate, 16)) +
              Chunk("data", std::string(std::size_t(frames) * channels * 2, '\0')));
}

// The temporary stream is flushed and closed when the statement ends, so the file can be read at
// once.
inline void Write(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace wavbytes
