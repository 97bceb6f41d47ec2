// An Xvfb of the test program's own, on a display number nobody uses, so window tests run on
// any machine with the package installed (no desktop, no window manager, nothing shared with
// other test programs running at the same time). DISPLAY points at it once started; the server
// ends with the program, also when the program dies.
#pragma once
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>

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
  // The server as a child that the kernel ends when this process goes, however it goes. The
  // server picks a free display number itself and writes it to `fd` once it takes connections:
  // choosing a number here raced with other test programs starting at the same moment (two
  // could end up on one server, and the first to finish took the other's display away).
  static pid_t Spawn(const std::string& xvfb, int fd) {
    const pid_t parent = getpid();
    pid_t pid = fork();
    if (pid != 0) return pid;
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (getppid() != parent) _exit(1);
    // The server's chatter stays out of the test's output.
    if (FILE* null = std::freopen("/dev/null", "w", stderr)) (void)null;
    const std::string fdText = std::to_string(fd);
    execl(xvfb.c_str(), xvfb.c_str(), "-displayfd", fdText.c_str(), "-screen", "0", "800x1000x24", "-nolisten",
          "tcp", static_cast<char*>(nullptr));
    _exit(127);
  }

  VirtualDisplay() {
    const std::string xvfb = FindXvfb();
    if (xvfb.empty()) return;
    int fds[2];
    if (pipe(fds) != 0) return;
    const pid_t pid = Spawn(xvfb, fds[1]);
    close(fds[1]);
    if (pid <= 0) {
      close(fds[0]);
      return;
    }
    // The number arrives as a line once the server is ready; a loaded machine may take a while.
    std::string number;
    pollfd in{fds[0], POLLIN, 0};
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (std::chrono::steady_clock::now() < deadline) {
      if (poll(&in, 1, 200) <= 0) {
        if (waitpid(pid, nullptr, WNOHANG) == pid) break;
        continue;
      }
      char c = 0;
      if (read(fds[0], &c, 1) != 1) break;
      if (c == '\n') break;
      number += c;
    }
    close(fds[0]);
    if (number.empty() || number.find_first_not_of("0123456789") != std::string::npos) {
      if (waitpid(pid, nullptr, WNOHANG) == 0) {
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
      }
      return;
    }
    pid_ = pid;
    const std::string display = ":" + number;
    setenv("DISPLAY", display.c_str(), 1);
    unsetenv("WAYLAND_DISPLAY");  // the window goes to this display, not a desktop's
  }
  pid_t pid_ = 0;
};

}  // namespace testing_display
