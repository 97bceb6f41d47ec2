// The game in its window on a virtual display of its own, and the display going away under
// it: the game saves what a quit saves, says so in its log and leaves with its own exit code,
// instead of dying in the window library.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "TempDir.h"
#include "engine/core/Prefs.h"

extern char** environ;

namespace {

pid_t Spawn(std::vector<std::string> args, const std::vector<std::string>& env, const std::string& out) {
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  std::vector<std::string> envText;
  for (char** e = environ; *e; ++e)
    if (std::string(*e).rfind("DISPLAY=", 0) != 0) envText.push_back(*e);
  envText.insert(envText.end(), env.begin(), env.end());
  std::vector<char*> envp;
  for (auto& e : envText) envp.push_back(e.data());
  envp.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_adddup2(&actions, 1, 2);
  pid_t pid = 0;
  int rc = posix_spawn(&pid, args[0].c_str(), &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  return rc == 0 ? pid : -1;
}

// An Xvfb on a display number nobody uses; -1 when none could start.
pid_t StartDisplay(std::string& display) {
  if (access("/usr/bin/Xvfb", X_OK) != 0) return -1;
  for (int n = 150 + getpid() % 40; n < 250; ++n) {
    if (std::filesystem::exists("/tmp/.X" + std::to_string(n) + "-lock")) continue;
    display = ":" + std::to_string(n);
    pid_t pid = Spawn({"/usr/bin/Xvfb", display, "-screen", "0", "600x900x24", "-nolisten", "tcp"}, {}, "/dev/null");
    const std::string socket = "/tmp/.X11-unix/X" + std::to_string(n);
    for (int i = 0; i < 100 && !std::filesystem::exists(socket); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    if (pid > 0 && waitpid(pid, nullptr, WNOHANG) == 0 && std::filesystem::exists(socket)) return pid;
    if (pid > 0 && waitpid(pid, nullptr, WNOHANG) == 0) {
      kill(pid, SIGTERM);
      waitpid(pid, nullptr, 0);
    }
  }
  return -1;
}

std::string TextOf(const std::string& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace

TEST(WindowLoss, TheDisplayGoingAwaySavesWhatAQuitSavesAndEndsCleanly) {
  std::string display;
  pid_t xvfb = StartDisplay(display);
  if (xvfb <= 0) GTEST_SKIP() << "no Xvfb to run the window on";
  TempDir dir;
  const std::string data = dir.file("data");
  pid_t game = Spawn({WG_GAME_EXE, "--data-dir", data}, {"DISPLAY=" + display}, dir.file("out.txt"));
  ASSERT_GT(game, 0);
  // Running: its start-up has written the log's first lines and the window is up.
  const std::string log = data + "/logs/wordgame.log";
  for (int i = 0; i < 300 && TextOf(log).find("AddTimer: (DailyTimer)") == std::string::npos; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  kill(xvfb, SIGKILL);
  waitpid(xvfb, nullptr, 0);

  int status = 0;
  pid_t done = 0;
  for (int i = 0; i < 200 && (done = waitpid(game, &status, WNOHANG)) == 0; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  if (done == 0) {
    kill(game, SIGKILL);
    waitpid(game, &status, 0);
    FAIL() << "the game kept running without its display";
  }
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status) << "\n" << TextOf(dir.file("out.txt"));
  EXPECT_EQ(WEXITSTATUS(status), 3) << TextOf(dir.file("out.txt"));
  EXPECT_NE(TextOf(log).find("the display went away"), std::string::npos);
  // The quit's save: the running timers are in the store.
  ASSERT_TRUE(engine::Prefs::Open(data + "/prefs.db"));
  EXPECT_NE(engine::Prefs::GetString("iosTimers", "").find("DailyTimer"), std::string::npos);
  engine::Prefs::Close();
}
