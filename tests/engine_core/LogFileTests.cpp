// The log file: a flood of lines keeps it at its cap, the older lines kept in one rotated file.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "TempDir.h"
#include "engine/core/Log.h"

namespace {

TEST(LogFileTest, AFloodOfLinesRotatesTheFileAtItsCap) {
  TempDir tmp;
  const std::string path = tmp.file("game.log");
  engine::Log::SetEcho(false);
  engine::Log::SetFileCap(4096);
  ASSERT_TRUE(engine::Log::SetFile(path));
  const std::string line(100, 'x');
  for (int i = 0; i < 2000; ++i) engine::Log::Error(line);
  engine::Log::Info("the last line");
  engine::Log::SetFile("");
  engine::Log::SetFileCap(engine::Log::kDefaultFileCap);
  engine::Log::SetEcho(true);
  namespace fs = std::filesystem;
  ASSERT_TRUE(fs::exists(path));
  ASSERT_TRUE(fs::exists(path + ".1"));
  // About the cap each (a line may pass it), and nothing more on disk than the two files.
  EXPECT_LE(fs::file_size(path), 4096u + 200u);
  EXPECT_LE(fs::file_size(path + ".1"), 4096u + 200u);
  EXPECT_GE(fs::file_size(path + ".1"), 4096u);
  int files = 0;
  for ([[maybe_unused]] const auto& e : fs::directory_iterator(tmp.path)) ++files;
  EXPECT_EQ(files, 2);
}

}  // namespace
