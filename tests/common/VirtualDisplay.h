// An Xvfb of the test program's own, on a display number nobody uses, so window tests run on
// any machine with the package installed (no desktop, no window manager, nothing shared with
// other test programs running at the same time). DISPLAY points at it once started; the server
// ends with the program, also when the program dies.
#pragma once
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

namespace testing_display {

class VirtualDisplay {
 public:
  static VirtualDisplay& Get() {
    static VirtualDisplay d;
    return d;
  }
  bool ok() const { return pid_ > 0; }
  // Why a window test may not run here; empty when it may. With WG_REQUIRE_WINDOW set (the CI
  // run sets it) a missing display is a failure for the caller to report, not a skip.
  static bool required() {
    const char* r = std::getenv("WG_REQUIRE_WINDOW");
    return r && *r && std::string(r) != "0";
  }
  ~VirtualDisplay() {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
  }

 private:
  static std::string FindXvfb() {
    for (const char* p : {"/usr/bin/Xvfb", "/usr/local/bin/Xvfb"})
      if (access(p, X_OK) == 0) return p;
    return {};
  }
  // The server as a child that the kernel ends when this process goes, however it goes.
  static pid_t Spawn(const std::string& xvfb, const std::string& display) {
    const pid_t parent = getpid();
    pid_t pid = fork();
    if (pid != 0) return pid;
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (getppid() != parent) _exit(1);
    // The server's chatter stays out of the test's output.
    if (FILE* null = std::freopen("/dev/null", "w", stderr)) (void)null;
    execl(xvfb.c_str(), xvfb.c_str(), display.c_str(), "-screen", "0", "800x1000x24", "-nolisten", "tcp",
          static_cast<char*>(nullptr));
    _exit(127);
  }

  VirtualDisplay() {
    const std::string xvfb = FindXvfb();
    if (xvfb.empty()) return;
    for (int n = 90 + getpid() % 100; n < 400; ++n) {
      const std::string lock = "/tmp/.X" + std::to_string(n) + "-lock";
      if (std::filesystem::exists(lock)) continue;
      const std::string display = ":" + std::to_string(n);
      pid_t pid = Spawn(xvfb, display);
      if (pid <= 0) return;
      const std::string socket = "/tmp/.X11-unix/X" + std::to_string(n);
      for (int i = 0; i < 200 && !std::filesystem::exists(socket); ++i) {
        if (waitpid(pid, nullptr, WNOHANG) == pid) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
      }
      // A server that lost the race for this number exits at once; give it the time to.
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
      if (waitpid(pid, nullptr, WNOHANG) == pid || !std::filesystem::exists(socket)) {
        if (waitpid(pid, nullptr, WNOHANG) == 0) {
          kill(pid, SIGTERM);
          waitpid(pid, nullptr, 0);
        }
        continue;  // that number was taken after all
      }
      pid_ = pid;
      setenv("DISPLAY", display.c_str(), 1);
      unsetenv("WAYLAND_DISPLAY");  // the window goes to this display, not a desktop's
      return;
    }
  }
  pid_t pid_ = 0;
};

}  // namespace testing_display
