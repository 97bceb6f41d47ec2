// A nats-server with JetStream of the test's own, on a free loopback port, its store in a
// temporary folder; stopped (and its folder removed) when the object goes. Restart() brings it
// back on the same port with the same store, as after a short outage.
#pragma once
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <thread>

#include "TempDir.h"

class NatsServer {
 public:
  NatsServer() : port_(FreePort()) { Start(); }
  // A server that asks who speaks: `auth` is the operator-mode part of its configuration.
  explicit NatsServer(std::string auth) : port_(FreePort()), auth_(std::move(auth)) { Start(); }
  ~NatsServer() { Stop(); }
  NatsServer(const NatsServer&) = delete;
  NatsServer& operator=(const NatsServer&) = delete;

  bool running() const { return pid_ > 0 && ready_; }
  int port() const { return port_; }
  std::string url() const { return "nats://127.0.0.1:" + std::to_string(port_); }

  void Stop() {
    if (staller_.joinable()) staller_.join();
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
    ready_ = false;
  }
  void Restart() {
    Stop();
    Start();
  }
  // The server stops answering for `seconds`, as on a loaded machine, then goes on.
  void Stall(double seconds) {
    if (pid_ <= 0 || staller_.joinable()) return;
    kill(pid_, SIGSTOP);
    staller_ = std::thread([pid = pid_, seconds] {
      std::this_thread::sleep_for(std::chrono::milliseconds(static_cast<int>(seconds * 1000)));
      kill(pid, SIGCONT);
    });
  }

  // A port the kernel never hands out on its own: below the range it takes the local ports of
  // outgoing connections from. A port from that range could be taken by any test's connection
  // while the server is down for a restart, and the server could then not come back on it.
  static int FreePort() {
    int low = 32768;
    if (FILE* f = fopen("/proc/sys/net/ipv4/ip_local_port_range", "r")) {
      if (fscanf(f, "%d", &low) != 1) low = 32768;
      fclose(f);
    }
    const int first = 12000;
    if (low - first < 1000) return KernelPort();
    static std::mt19937 rng{std::random_device{}()};
    std::uniform_int_distribution<int> pick(first, low - 1);
    for (int i = 0; i < 200; ++i) {
      int port = pick(rng);
      if (Bindable(port)) return port;
    }
    return KernelPort();
  }

 private:
  static bool Bindable(int port) {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(static_cast<uint16_t>(port));
    bool ok = bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
    close(fd);
    return ok;
  }
  static int KernelPort() {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = 0;
    bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t len = sizeof a;
    getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
    int port = ntohs(a.sin_port);
    close(fd);
    return port;
  }

  void Start() {
    std::string store = dir_.file("js");
    std::string port = std::to_string(port_);
    pid_ = fork();
    if (pid_ == 0) {
      // Its log only with WG_NATS_LOG set: the banner and notices drown the test output.
      if (!getenv("WG_NATS_LOG")) {
        int devnull = open("/dev/null", O_WRONLY);
        dup2(devnull, 1);
        dup2(devnull, 2);
      }
      if (!auth_.empty()) {
        std::string conf = dir_.file("nats.conf");
        if (FILE* f = fopen(conf.c_str(), "w")) {
          fprintf(f, "host: 127.0.0.1\nport: %s\njetstream: { store_dir: \"%s\" }\n%s\n", port.c_str(), store.c_str(),
                  auth_.c_str());
          fclose(f);
        }
        execlp("nats-server", "nats-server", "-c", conf.c_str(), static_cast<char*>(nullptr));
      }
      execlp("nats-server", "nats-server", "-a", "127.0.0.1", "-p", port.c_str(), "-js", "-sd", store.c_str(),
             static_cast<char*>(nullptr));
      _exit(127);
    }
    // Ready once the port takes connections (at most 10 s).
    for (int i = 0; i < 1000 && !ready_; ++i) {
      int status = 0;
      if (waitpid(pid_, &status, WNOHANG) == pid_) {
        pid_ = -1;
        return;
      }
      int fd = socket(AF_INET, SOCK_STREAM, 0);
      sockaddr_in a{};
      a.sin_family = AF_INET;
      a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
      a.sin_port = htons(static_cast<uint16_t>(port_));
      ready_ = connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
      close(fd);
      if (!ready_) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }

  TempDir dir_;
  int port_;
  std::string auth_;
  pid_t pid_ = -1;
  bool ready_ = false;
  std::thread staller_;  // the end of a stall (joined before the server stops)
};
