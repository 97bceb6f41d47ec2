/*
 * Checks how a folder of wave files becomes a catalogue of clips that are looked up by exact name
 * or as a numbered group. The fixture writes real files into a temporary folder, good ones beside
 * ones that must be refused or passed over, and most tests load that folder afresh. Failures are
 * expected as log errors with a null or empty result, so a test opens a LogCapture around the
 * calls whose messages it checks.
 */
#include "engine/audio/ClipCatalogue.h"

#include <gtest/gtest.h>

#include "TempFolder.h"
#include "WavBytes.h"
#include "engine/core/Log.h"

namespace engine::audio {
namespace {

std::vector<std::string> NamesOf(const std::vector<ClipPtr>& clips) {
  std::vector<std::string> names;
  for (const auto& c : clips) names.push_back(c->name);
  return names;
}

class ClipCatalogueTest : public ::testing::Test {
 protected:
  void SetUp() override {
    wavbytes::Write(dir / "buttonClicked.wav", wavbytes::Pcm16(1, 22050, 11025));
    // The upper-case extension must be accepted too.
    wavbytes::Write(dir / "Loud.WAV", wavbytes::Pcm16(2, 44100, 44100));
    // 9 and 10 are here because text order and number order disagree on them.
    for (int n : {1, 2, 9, 10}) {
      wavbytes::Write(dir / ("note_" + std::to_string(n) + ".wav"), wavbytes::Pcm16(1, 22050, 100));
    }
    wavbytes::Write(dir / "note.wav", wavbytes::Pcm16(1, 22050, 100));
    wavbytes::Write(dir / "note_x.wav", wavbytes::Pcm16(1, 22050, 100));  // not a member
    wavbytes::Write(dir / "broken.wav", "RIFF garbage");
    wavbytes::Write(dir / "readme.txt", "not a sound");
    // A folder with a wave file's name must not be taken for a clip.
    std::filesystem::create_directory(dir / "sub.wav");
  }
  TempFolder dir;
};

TEST_F(ClipCatalogueTest, LoadsEveryReadableWaveFile) {
  LogCapture log;
  const ClipCatalogue catalogue = ClipCatalogue::LoadFolder(dir.path());
  // Names come in plain character order: capitals first, and note_10 before note_2.
  EXPECT_EQ(catalogue.Names(), (std::vector<std::string>{"Loud", "buttonClicked", "note", "note_1", "note_10",
                                                         "note_2", "note_9", "note_x"}));
  EXPECT_TRUE(log.Contains("broken.wav", LogLevel::Error));
  // Only the broken wave file is an error; the text file and the subfolder are skipped silently.
  EXPECT_EQ(log.Count(LogLevel::Error), 1);

  const ClipPtr click = catalogue.Find("buttonClicked");
  ASSERT_TRUE(click);
  // 11025 frames at 22050 per second.
  EXPECT_DOUBLE_EQ(click->lengthSeconds, 0.5);
  EXPECT_EQ(click->sampleRate, 22050);
  EXPECT_EQ(click->channels, 1);
  EXPECT_EQ(click->path, dir / "buttonClicked.wav");
  EXPECT_EQ(catalogue.Find("Loud")->channels, 2);
}

TEST_F(ClipCatalogueTest, MissingNameIsNullAndLogged) {
  const ClipCatalogue catalogue = ClipCatalogue::LoadFolder(dir.path());
  // Opened after loading, so the error about broken.wav is not captured here.
  LogCapture log;
  EXPECT_FALSE(catalogue.Contains("buttonclicked"));  // names are exact
  EXPECT_EQ(catalogue.Find("buttonclicked"), nullptr);
  EXPECT_TRUE(log.Contains("buttonclicked", LogLevel::Error));
}

TEST_F(ClipCatalogueTest, GroupInNumberOrder) {
  const ClipCatalogue catalogue = ClipCatalogue::LoadFolder(dir.path());
  // The bare name leads, then the numbers by value; note_x is left out because its ending is not a
  // number.
  EXPECT_EQ(NamesOf(catalogue.FindGroup("note")),
            (std::vector<std::string>{"note", "note_1", "note_2", "note_9", "note_10"}));
  EXPECT_EQ(NamesOf(catalogue.FindGroup("buttonClicked")), (std::vector<std::string>{"buttonClicked"}));
  LogCapture log;
  // "not" begins "note", but a group needs the whole name to match.
  EXPECT_TRUE(catalogue.FindGroup("not").empty());
  EXPECT_TRUE(log.Contains("\"not\"", LogLevel::Error));
}

TEST(ClipCatalogue, MissingFolderIsEmptyAndLogged) {
  TempFolder dir;
  LogCapture log;
  const ClipCatalogue catalogue = ClipCatalogue::LoadFolder(dir / "absent");
  EXPECT_EQ(catalogue.Size(), 0u);
  EXPECT_TRUE(log.Contains("cannot read the sound folder", LogLevel::Error));
}

TEST(ClipCatalogue, AddReplacesByName) {
  ClipCatalogue catalogue;
  catalogue.Add(std::make_shared<AudioClip>(AudioClip{"a", "one.wav", 1.0, 22050, 1}));
  catalogue.Add(std::make_shared<AudioClip>(AudioClip{"a", "two.wav", 2.0, 22050, 1}));
  // A null clip is ignored: the size stays 1.
  catalogue.Add(nullptr);
  EXPECT_EQ(catalogue.Size(), 1u);
  EXPECT_EQ(catalogue.Find("a")->path, "two.wav");
}

}  // namespace
}  // namespace engine::audio
