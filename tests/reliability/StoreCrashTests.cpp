#include <gtest/gtest.h>
#include <signal.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "TempDir.h"
#include "core/GameManager.h"
#include "core/PlayerData.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"

using engine::Prefs;

namespace {

// Starts the child, lets it write for `runMs`, kills it with SIGKILL and returns the last
// value it acknowledged (-1 when none).
long RunAndKill(const std::string& db, long start, int runMs) {
  int out[2];
  if (pipe(out) != 0) return -2;
  pid_t pid = fork();
  if (pid == 0) {
    dup2(out[1], STDOUT_FILENO);
    close(out[0]);
    close(out[1]);
    std::string s = std::to_string(start);
    execl(WG_CRASH_CHILD, WG_CRASH_CHILD, db.c_str(), s.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  close(out[1]);
  auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(runMs);
  std::string pending;
  long last = -1;
  char buf[4096];
  // Read acknowledgements until the deadline, then kill without warning.
  fcntl(out[0], F_SETFL, O_NONBLOCK);
  while (std::chrono::steady_clock::now() < deadline) {
    ssize_t n = read(out[0], buf, sizeof buf);
    if (n > 0) {
      pending.append(buf, static_cast<size_t>(n));
      size_t nl;
      while ((nl = pending.find('\n')) != std::string::npos) {
        last = std::stol(pending.substr(0, nl));
        pending.erase(0, nl + 1);
      }
    } else {
      usleep(200);
    }
  }
  kill(pid, SIGKILL);
  // Lines already in the pipe were acknowledged before the kill.
  int status = 0;
  waitpid(pid, &status, 0);
  fcntl(out[0], F_SETFL, 0);
  ssize_t n;
  while ((n = read(out[0], buf, sizeof buf)) > 0) pending.append(buf, static_cast<size_t>(n));
  size_t nl;
  while ((nl = pending.find('\n')) != std::string::npos) {
    last = std::stol(pending.substr(0, nl));
    pending.erase(0, nl + 1);
  }
  close(out[0]);
  return last;
}

TEST(StoreCrash, NoAcknowledgedWriteIsLostAcrossKills) {
  TempDir dir;
  std::string db = dir.file("prefs.db");
  std::mt19937 rng(12345);
  std::uniform_int_distribution<int> runMs(20, 120);
  long next = 1;
  int kills = 0;
  for (int round = 0; round < 30; ++round) {
    long acked = RunAndKill(db, next, runMs(rng));
    ASSERT_GE(acked, -1);
    ++kills;
    engine::LogCapture log;
    ASSERT_TRUE(Prefs::Open(db)) << log.All();
    EXPECT_TRUE(Prefs::SetAsidePath().empty()) << "the store was found damaged after a kill";
    int stored = Prefs::GetInt("counter", -1);
    if (acked >= 0) {
      EXPECT_GE(stored, acked) << "round " << round;
      next = std::max<long>(stored, acked) + 1;
    }
    // Each acknowledgement follows both writes, so the text twin is as far along too.
    std::string text = Prefs::GetString("counter_text", "");
    if (acked >= 0) EXPECT_GE(std::stol(text.empty() ? "-1" : text), acked);
    Prefs::Close();
  }
  EXPECT_EQ(kills, 30);
}

class DamagedStore : public ::testing::Test {
 protected:
  TempDir dir;
  std::string db;
  void SetUp() override {
    db = dir.file("prefs.db");
    Prefs::Open(db);
    for (int i = 0; i < 200; ++i) Prefs::SetString("k" + std::to_string(i), std::string(100, 'x'));
    core::PlayerData::Save("coin", 777, true);
    Prefs::Close();
  }
  void TearDown() override { Prefs::Close(); }
};

TEST_F(DamagedStore, TruncatedFileOpensWithLoggedErrorAndAUsableStore) {
  // Fold the write-ahead log in first so the truncation hits real pages.
  std::filesystem::resize_file(db, 4096 + 100);
  std::filesystem::remove(db + "-wal");
  engine::LogCapture log;
  Prefs::Open(db);
  EXPECT_TRUE(log.Contains("damaged", engine::LogLevel::Error));
  Prefs::SetInt("coin", 5);
  EXPECT_EQ(Prefs::GetInt("coin", 0), 5);
  Prefs::Close();
  Prefs::Open(db);
  EXPECT_EQ(Prefs::GetInt("coin", 0), 5);
}

TEST_F(DamagedStore, FileThatIsNotADatabaseIsSetAside) {
  std::filesystem::remove(db + "-wal");
  std::filesystem::remove(db + "-shm");
  std::ofstream(db, std::ios::trunc) << "this is not a database, just text that looks like nothing";
  engine::LogCapture log;
  Prefs::Open(db);
  EXPECT_TRUE(log.Contains("damaged", engine::LogLevel::Error));
  ASSERT_FALSE(Prefs::SetAsidePath().empty());
  std::ifstream kept(Prefs::SetAsidePath());
  std::string first;
  std::getline(kept, first);
  EXPECT_EQ(first.rfind("this is not a database", 0), 0u) << "the damaged file must be kept";
  EXPECT_EQ(core::GameManager::goldCoin, 300);  // a fresh profile, and a usable one
  core::PlayerData::Save("coin", 12, true);
  EXPECT_EQ(core::GameManager::goldCoin, 12);
}

TEST_F(DamagedStore, FullDiskKeepsTheGameRunningInMemory) {
  // A size limit on this process stands in for a full disk.
  struct rlimit old {};
  getrlimit(RLIMIT_FSIZE, &old);
  signal(SIGXFSZ, SIG_IGN);
  Prefs::Open(db);
  auto size = std::filesystem::file_size(db);
  struct rlimit lim = old;
  lim.rlim_cur = size;
  setrlimit(RLIMIT_FSIZE, &lim);
  engine::LogCapture log;
  for (int i = 0; i < 300; ++i) Prefs::SetString("big" + std::to_string(i), std::string(4000, 'y'));
  Prefs::SetInt("coin", 901);
  setrlimit(RLIMIT_FSIZE, &old);
  signal(SIGXFSZ, SIG_DFL);
  EXPECT_EQ(Prefs::GetInt("coin", 0), 901);  // this session goes on
  EXPECT_GT(log.Count(engine::LogLevel::Error), 0);
  Prefs::Close();
  Prefs::Open(db);
  // What reached the disk before it filled is still there.
  EXPECT_TRUE(Prefs::HasKey("coin"));
  EXPECT_TRUE(Prefs::HasKey("k199"));
}

}  // namespace
