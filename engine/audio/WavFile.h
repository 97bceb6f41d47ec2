// Reading the header of RIFF/WAVE files and writing plain 16-bit mono ones.
// The catalogue needs a clip's length without decoding it; the sound tool writes the clips.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

namespace engine::audio {

struct WavInfo {
  int sampleRate = 0;
  int channels = 0;
  int bitsPerSample = 0;
  bool floatSamples = false;
  std::uint64_t frames = 0;  // samples per channel

  double LengthSeconds() const { return sampleRate > 0 ? double(frames) / sampleRate : 0.0; }
};

// Reads the format and the size of the sample data. Accepts integer PCM of 8, 16, 24 or
// 32 bits and 32-bit float, plain or in the extensible layout. Returns nullopt, with the
// reason in *error when given, for anything else: not RIFF/WAVE, missing or odd "fmt ",
// missing "data", a data chunk that runs past the end of the file.
std::optional<WavInfo> ReadWavInfo(const std::filesystem::path& path, std::string* error = nullptr);

// Writes `samples` as a 16-bit mono PCM file. False, with the reason in *error, when the
// file cannot be written.
bool WriteWavMono16(const std::filesystem::path& path, std::span<const std::int16_t> samples,
                    int sampleRate, std::string* error = nullptr);

}  // namespace engine::audio
