#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "TempDir.h"
#include "engine/core/Log.h"
#include "engine/render/FontSet.h"

namespace {

const std::string kNaskh = "/usr/share/fonts/truetype/noto/NotoNaskhArabic-Regular.ttf";
const std::string kSansArabic = "/usr/share/fonts/truetype/noto/NotoSansArabic-Regular.ttf";
const std::string kDejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// A copy of a face file cut to `fraction` of its length, as a broken download leaves it.
std::string CutCopy(const TempDir& dir, const std::string& face, double fraction) {
  std::ifstream in(face, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), {});
  const std::string path = dir.file("cut-" + std::to_string(static_cast<int>(fraction * 100)) + ".ttf");
  std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size() * fraction));
  return path;
}

// A Persian face cut short is passed over, with a message, and the next face draws Persian.
TEST(FontFaces, ACutPersianFaceIsPassedOverForTheNext) {
  for (const auto& f : {kNaskh, kSansArabic, kDejaVu})
    if (!std::filesystem::exists(f)) GTEST_SKIP() << f << " is not installed";
  TempDir dir;
  for (double fraction : {0.5, 0.3, 0.02}) {
    SCOPED_TRACE(fraction);
    const std::string cut = CutCopy(dir, kNaskh, fraction);
    engine::LogCapture log;
    engine::render::FontSet fonts({cut, kSansArabic}, {kDejaVu});
    EXPECT_EQ(fonts.Faces(), (std::vector<std::string>{kSansArabic, kDejaVu}));
    EXPECT_TRUE(log.Contains(cut, engine::LogLevel::Error));
    EXPECT_GT(fonts.MeasureLine(engine::render::FontSet::kPersianSample, 24).x, 10);
  }
  // A sound face is kept, and the icon font is not asked to draw Persian.
  engine::render::FontSet sound({kNaskh}, {kDejaVu});
  EXPECT_EQ(sound.Faces(), (std::vector<std::string>{kNaskh, kDejaVu}));
  engine::render::FontSet noCheck({kDejaVu}, {}, "");
  EXPECT_EQ(noCheck.Faces(), (std::vector<std::string>{kDejaVu}));
}

}  // namespace
