// A loopback HTTP server (127.0.0.1 only) that answers each backend request with the fault
// the request itself asks for. The request body is the game's enciphered field object; its
// "soak_id" and "fault" fields pick the answer. Plain sockets, so that it can do what a real
// server never should: reset the connection, cut a body short, or hold a reply back.
#pragma once
#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace reliability {

enum class Fault {
  ok,              // 200 and a reply carrying the request's id
  error500Reply,   // 500 with an enciphered reply
  error500Empty,   // 500 and no body
  garbage,         // 200 with random bytes
  truncated,       // Content-Length promises more than is sent, then the connection closes
  reset,           // the connection is reset before any answer
  wrongKey,        // a reply enciphered under another key
  slow,            // the reply is held back until the client has timed out, then sent
  silent,          // nothing is ever sent; the connection closes when the client has timed out
  count
};

const char* FaultName(Fault fault);

class FaultServer {
 public:
  explicit FaultServer(std::string key);
  ~FaultServer();  // stops accepting, lets go of held replies, joins every thread
  FaultServer(const FaultServer&) = delete;
  FaultServer& operator=(const FaultServer&) = delete;

  std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }
  // Lets a held reply (slow, silent) go: the client has given up on it.
  void Release(const std::string& id);
  int served() const { return served_.load(); }

 private:
  void AcceptLoop();
  void Serve(int client);
  bool WaitForRelease(const std::string& id);

  std::string key_;
  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stopping_{false};
  std::atomic<int> served_{0};
  std::thread acceptor_;
  std::mutex mutex_;
  std::condition_variable released_;
  std::map<std::string, bool> releases_;
  std::vector<std::thread> workers_;
};

}  // namespace reliability
