/*
 * Checks the WAVE reader and writer against files whose every header field is known. One test
 * writes a file and reads it back; two tables then feed the reader bytes built by hand, one with
 * variants it must accept and one with damage it must refuse with a fitting reason. Each case
 * writes its bytes into its own temporary folder, so cases share no state and can run in any
 * order.
 */
#include "engine/audio/WavFile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <vector>

#include "TempFolder.h"
#include "WavBytes.h"

namespace engine::audio {
namespace {

using namespace wavbytes;

TEST(WavFile, WrittenFileReadsBack) {
  TempFolder dir;
  std::vector<std::int16_t> samples(11025);
  // The ramp passes the 16-bit limit at i = 4682 (32774) and wraps to negative values, so both
  // signs are written.
  for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<std::int16_t>(i * 7);
  std::string error;
  ASSERT_TRUE(WriteWavMono16(dir / "tone.wav", samples, 22050, &error)) << error;

  const auto info = ReadWavInfo(dir / "tone.wav", &error);
  ASSERT_TRUE(info) << error;
  EXPECT_EQ(info->sampleRate, 22050);
  EXPECT_EQ(info->channels, 1);
  EXPECT_EQ(info->bitsPerSample, 16);
  EXPECT_FALSE(info->floatSamples);
  EXPECT_EQ(info->frames, 11025u);
  EXPECT_DOUBLE_EQ(info->LengthSeconds(), 0.5);
  // The header takes 44 bytes: 12 for RIFF and WAVE, 24 for the fmt chunk and 8 for the data
  // chunk's id and size. Each sample adds 2.
  EXPECT_EQ(std::filesystem::file_size(dir / "tone.wav"), 44u + 2 * 11025u);
}

// The writer does not create folders; it must fail with a reason.
TEST(WavFile, WriteIntoMissingFolderFails) {
  TempFolder dir;
  std::string error;
  const std::vector<std::int16_t> samples(10);
  EXPECT_FALSE(WriteWavMono16(dir / "no" / "such" / "x.wav", samples, 22050, &error));
  EXPECT_NE(error.find("cannot write"), std::string::npos);
}

// One acceptable file and what the reader must report for it.
struct GoodCase {
  const char* name;
  std::string bytes;
  int rate, channels, bits;
  bool isFloat;
  std::uint64_t frames;
};
// GoogleTest finds this by argument lookup and prints the name; otherwise it would dump the whole
// struct.
void PrintTo(const GoodCase& c, std::ostream* os) { *os << c.name; }

class WavAccepts : public ::testing::TestWithParam<GoodCase> {};

TEST_P(WavAccepts, ReadsFormatAndLength) {
  const GoodCase& c = GetParam();
  TempFolder dir;
  Write(dir / "x.wav", c.bytes);
  std::string error;
  const auto info = ReadWavInfo(dir / "x.wav", &error);
  ASSERT_TRUE(info) << error;
  EXPECT_EQ(info->sampleRate, c.rate);
  EXPECT_EQ(info->channels, c.channels);
  EXPECT_EQ(info->bitsPerSample, c.bits);
  EXPECT_EQ(info->floatSamples, c.isFloat);
  EXPECT_EQ(info->frames, c.frames);
}

// Builds the extensible form of the fmt chunk: the 16 basic bytes, then a size field of 22 and the
// 22 bytes it announces. The real format is in the first two bytes of the sub-format id. The other
// 14 are filler, so the reader must decide by those two alone. The data holds 5 stereo frames.
std::string Extensible(std::uint16_t subFormat, std::uint16_t bits) {
  std::string fmt = Fmt(0xFFFE, 2, 48000, bits) + Le16(22) + Le16(bits) + Le32(3) + Le16(subFormat) +
                    std::string(14, '\x01');
  return Riff(Chunk("fmt ", fmt) + Chunk("data", std::string(2 * (bits / 8) * 5, '\0')));
}

// Frames are data bytes divided by bytes per frame: 40 bytes of mono 32-bit float give 10. A file
// with no samples is valid and has 0 frames. The last argument names the cases, and GoogleTest
// accepts only letters, digits and underscores there.
INSTANTIATE_TEST_SUITE_P(
    Table, WavAccepts,
    ::testing::Values(
        GoodCase{"MonoPcm16", Pcm16(1, 22050, 100), 22050, 1, 16, false, 100},
        GoodCase{"StereoPcm16", Pcm16(2, 44100, 30), 44100, 2, 16, false, 30},
        GoodCase{"Pcm8", Riff(Chunk("fmt ", Fmt(1, 1, 8000, 8)) + Chunk("data", std::string(9, '\x80'))),
                 8000, 1, 8, false, 9},
        GoodCase{"Float32", Riff(Chunk("fmt ", Fmt(3, 1, 22050, 32)) + Chunk("data", std::string(40, '\0'))),
                 22050, 1, 32, true, 10},
        GoodCase{"Extensible", Extensible(1, 16), 48000, 2, 16, false, 5},
        // An odd-sized chunk is padded; the reader must step over the pad byte.
        GoodCase{"OddChunkBeforeData",
                 Riff(Chunk("fmt ", Fmt(1, 1, 22050, 16)) + Chunk("LIST", "abc") + Chunk("data", std::string(8, '\0'))),
                 22050, 1, 16, false, 4},
        GoodCase{"NoSamples", Pcm16(1, 22050, 0), 22050, 1, 16, false, 0}),
    [](const auto& info) { return std::string(info.param.name); });

struct BadCase {
  const char* name;
  std::string bytes;
  const char* reason;  // part of the error text
};
void PrintTo(const BadCase& c, std::ostream* os) { *os << c.name; }

class WavRejects : public ::testing::TestWithParam<BadCase> {};

// Matching only part of the message lets its wording change around the key phrase.
TEST_P(WavRejects, SaysWhy) {
  const BadCase& c = GetParam();
  TempFolder dir;
  Write(dir / "x.wav", c.bytes);
  std::string error;
  EXPECT_FALSE(ReadWavInfo(dir / "x.wav", &error));
  EXPECT_NE(error.find(c.reason), std::string::npos) << error;
}

// Each case has one main defect, so the reason can be told apart. DataCutShort keeps 100 bytes of
// a 244-byte file: its data chunk announces 200 bytes but only 56 follow the header. In NoFmt the
// samples come before any format that could explain them, which is refused at the data chunk.
INSTANTIATE_TEST_SUITE_P(
    Table, WavRejects,
    ::testing::Values(
        BadCase{"Empty", "", "not a RIFF/WAVE"},
        BadCase{"Text", "hello, this is not a sound at all", "not a RIFF/WAVE"},
        BadCase{"NoFmt", Riff(Chunk("data", std::string(8, '\0'))), "data chunk before fmt"},
        BadCase{"NoData", Riff(Chunk("fmt ", Fmt(1, 1, 22050, 16))), "no data chunk"},
        BadCase{"NothingInside", Riff(""), "no fmt chunk"},
        BadCase{"DataCutShort", Pcm16(1, 22050, 100).substr(0, 100), "cut short"},
        BadCase{"ShortFmt", Riff(Chunk("fmt ", "abcd") + Chunk("data", "")), "broken fmt"},
        BadCase{"Adpcm", Riff(Chunk("fmt ", Fmt(2, 1, 22050, 16)) + Chunk("data", "")), "unsupported"},
        BadCase{"TwelveBits", Riff(Chunk("fmt ", Fmt(1, 1, 22050, 12)) + Chunk("data", "")), "unsupported"},
        BadCase{"NoChannels", Riff(Chunk("fmt ", Fmt(1, 0, 22050, 16)) + Chunk("data", "")), "inconsistent"},
        BadCase{"ZeroRate", Riff(Chunk("fmt ", Fmt(1, 1, 0, 16)) + Chunk("data", "")), "inconsistent"}),
    [](const auto& info) { return std::string(info.param.name); });

// A file that cannot be opened must read differently from an empty one, which is reported as not
// being a WAVE file.
TEST(WavFile, MissingFileIsAnError) {
  TempFolder dir;
  std::string error;
  EXPECT_FALSE(ReadWavInfo(dir / "absent.wav", &error));
  EXPECT_NE(error.find("cannot open"), std::string::npos);
}

}  // namespace
}  // namespace engine::audio
