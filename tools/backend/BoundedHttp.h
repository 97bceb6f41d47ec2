#pragma once
// The local backend's HTTP transport: one thread reads every request, each against its own
// deadline, and hands complete ones to a few workers. A connection that sends nothing, or
// a byte at a time, is closed when its deadline passes and never holds up anyone else; an
// address may keep only so many connections open at once.

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace backend {

class BoundedHttpServer {
 public:
  struct Limits {
    int connectionsPerAddress = 64;
    std::chrono::milliseconds requestDeadline{2000};  // from the connection's accept to its whole request
    std::size_t maxHeaderBytes = 16 * 1024;
    std::size_t maxBodyBytes = 1024 * 1024;
    int workers = 8;
  };
  using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;

  explicit BoundedHttpServer(Handler handler);
  BoundedHttpServer(Handler handler, Limits limits);
  ~BoundedHttpServer();
  BoundedHttpServer(const BoundedHttpServer&) = delete;
  BoundedHttpServer& operator=(const BoundedHttpServer&) = delete;

  // Binds host:port (0 picks a free port); returns the bound port, or -1.
  int Bind(const std::string& host, int port);
  // Serves until Stop(); call once after Bind, on a thread of its own.
  void Serve();
  void Stop();

 private:
  struct Pending;
  struct Job {
    int fd = -1;
    std::string address;
    httplib::Request request;
  };
  void Work();
  void Release(int fd, const std::string& address);
  static void Reply(int fd, int status, const std::string& contentType, const std::string& body);

  Handler handler_;
  Limits limits_;
  int listenFd_ = -1;
  int wake_[2] = {-1, -1};
  std::atomic<bool> stopping_{false};
  std::mutex mutex_;
  std::condition_variable ready_;
  std::deque<Job> jobs_;
  std::map<std::string, int> open_;  // connections per address, reading or being answered
};

}  // namespace backend
