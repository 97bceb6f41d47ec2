/*
 * Reads a WAVE header by walking its chunks, and writes mono 16-bit files from a buffer built in
 * memory. ReadWavInfo goes from chunk to chunk until it reaches "data", whose size and the block
 * size from "fmt " give the frame count; the samples are not read. Both directions handle numbers
 * byte by byte in little-endian order, so the host's byte order does not matter.
 */
#include "engine/audio/WavFile.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>
#include <system_error>

namespace engine::audio {
namespace {

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatFloat = 3;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;

std::uint32_t Le32(const unsigned char* p) {
  return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
         std::uint32_t(p[3]) << 24;
}
std::uint16_t Le16(const unsigned char* p) { return std::uint16_t(p[0] | p[1] << 8); }

void PutLe32(std::string& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}
void PutLe16(std::string& out, std::uint16_t v) {
  out.push_back(static_cast<char>(v & 0xFF));
  out.push_back(static_cast<char>(v >> 8));
}

std::optional<WavInfo> Fail(std::string* error, std::string reason) {
  if (error) *error = std::move(reason);
  return std::nullopt;
}

}  // namespace

std::optional<WavInfo> ReadWavInfo(const std::filesystem::path& path, std::string* error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return Fail(error, "cannot open " + path.string());
  std::error_code ec;
  // Chunk bounds are checked against the real file size; the length stored in the RIFF header is
  // not used.
  const std::uint64_t fileSize = std::filesystem::file_size(path, ec);
  if (ec) return Fail(error, "cannot read the size of " + path.string());

  unsigned char riff[12];
  if (!in.read(reinterpret_cast<char*>(riff), sizeof riff) || std::memcmp(riff, "RIFF", 4) != 0 ||
      std::memcmp(riff + 8, "WAVE", 4) != 0) {
    return Fail(error, path.string() + " is not a RIFF/WAVE file");
  }

  std::optional<WavInfo> info;
  std::uint16_t blockAlign = 0;
  std::uint64_t offset = 12;
  while (offset + 8 <= fileSize) {
    unsigned char head[8];
    in.seekg(static_cast<std::streamoff>(offset));
    if (!in.read(reinterpret_cast<char*>(head), sizeof head)) break;
    const std::uint32_t size = Le32(head + 4);
    const std::uint64_t body = offset + 8;
    if (std::memcmp(head, "fmt ", 4) == 0) {
      if (size < 16 || body + size > fileSize) return Fail(error, path.string() + ": broken fmt chunk");
      std::array<unsigned char, 40> fmt{};
      if (!in.read(reinterpret_cast<char*>(fmt.data()), std::min<std::uint32_t>(size, fmt.size()))) {
        return Fail(error, path.string() + ": broken fmt chunk");
      }
      std::uint16_t format = Le16(&fmt[0]);
      if (format == kFormatExtensible) {
        if (size < 40) return Fail(error, path.string() + ": broken extensible fmt chunk");
        format = Le16(&fmt[24]);  // the sub-format GUID starts with the plain format tag
      }
      WavInfo w;
      w.channels = Le16(&fmt[2]);
      // A rate too big for int turns negative and fails the range check below.
      w.sampleRate = static_cast<int>(Le32(&fmt[4]));
      blockAlign = Le16(&fmt[12]);
      w.bitsPerSample = Le16(&fmt[14]);
      w.floatSamples = format == kFormatFloat;
      const bool pcmOk = format == kFormatPcm && (w.bitsPerSample == 8 || w.bitsPerSample == 16 ||
                                                  w.bitsPerSample == 24 || w.bitsPerSample == 32);
      const bool floatOk = format == kFormatFloat && w.bitsPerSample == 32;
      if (!pcmOk && !floatOk) {
        return Fail(error, path.string() + ": unsupported sample format " + std::to_string(format) +
                               " with " + std::to_string(w.bitsPerSample) + " bits");
      }
      // Passing this also makes blockAlign nonzero, which the frame division relies on: 2 channels
      // of 16 bits need exactly 4.
      if (w.channels < 1 || w.channels > 8 || w.sampleRate < 1 || w.sampleRate > 384000 ||
          blockAlign != w.channels * (w.bitsPerSample / 8)) {
        return Fail(error, path.string() + ": inconsistent fmt chunk");
      }
      info = w;
    } else if (std::memcmp(head, "data", 4) == 0) {
      if (!info) return Fail(error, path.string() + ": data chunk before fmt chunk");
      if (body + size > fileSize) return Fail(error, path.string() + ": sample data is cut short");
      // Whole frames only: 176403 bytes at 4 per frame give 44100, and the odd 3 bytes are
      // ignored.
      info->frames = size / blockAlign;
      return info;
    }
    // Counted from the chunk's start, not from what was read, and in 64 bits so that a huge size
    // does not wrap. A 5-byte chunk at 36 has its body at 44 and the next chunk at 50.
    offset = body + size + (size & 1);  // chunks are padded to an even size
  }
  return Fail(error, path.string() + (info ? ": no data chunk" : ": no fmt chunk"));
}

bool WriteWavMono16(const std::filesystem::path& path, std::span<const std::int16_t> samples,
                    int sampleRate, std::string* error) {
  const std::uint64_t dataBytes = std::uint64_t(samples.size()) * 2;
  // The RIFF size field is 32 bits and holds the data plus 36 header bytes: 4 for "WAVE", 24 for
  // the fmt chunk, 8 for the data header. Three samples give 6 data bytes, a field of 42 and a
  // file of 50.
  if (dataBytes > 0xFFFFFFFFull - 36 || sampleRate < 1) {
    if (error) *error = "cannot write " + path.string() + ": too long or bad sample rate";
    return false;
  }
  std::string out;
  out.reserve(44 + dataBytes);
  out += "RIFF";
  PutLe32(out, static_cast<std::uint32_t>(36 + dataBytes));
  out += "WAVEfmt ";
  PutLe32(out, 16);
  PutLe16(out, kFormatPcm);
  PutLe16(out, 1);  // mono
  PutLe32(out, static_cast<std::uint32_t>(sampleRate));
  // Bytes per second, then bytes per frame and bits per sample: one channel of two bytes.
  PutLe32(out, static_cast<std::uint32_t>(sampleRate) * 2);
  PutLe16(out, 2);
  PutLe16(out, 16);
  out += "data";
  PutLe32(out, static_cast<std::uint32_t>(dataBytes));
  for (std::int16_t s : samples) PutLe16(out, static_cast<std::uint16_t>(s));

  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  // The flush brings out write errors that buffering would hide until the file closes, when it is
  // too late to return false.
  if (!file || !file.write(out.data(), static_cast<std::streamsize>(out.size())) || !file.flush()) {
    if (error) *error = "cannot write " + path.string();
    return false;
  }
  return true;
}

}  // namespace engine::audio
