/*
 * Runs a small HTTP server inside the test process: one thread accepts connections and gives each
 * a thread of its own, which reads one request, deciphers it and acts out the fault named in it.
 * Replies are built in layers, JSON text, then cipher bytes, then the HTTP head, so a fault can
 * spoil one layer and leave the others whole. Held replies wait on a condition variable until
 * their id is released, shutdown begins or ten seconds pass. The mutex guards the release flags
 * and the growing list of workers.
 */
#include "FaultServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <stdexcept>

#include "engine/core/Json.h"
#include "services/Crypt.h"

namespace reliability {

namespace {

using namespace std::chrono_literals;

// Must differ from the key the server is built with, or the wrongKey answer would be the same as
// the ok one.
constexpr const char* kOtherKey = "0000111122223333";

bool SendAll(int fd, const std::string& bytes) {
  size_t sent = 0;
  while (sent < bytes.size()) {
    // send may take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a closed peer into
    // an error return; without it SIGPIPE could end the whole test process.
    const ssize_t n = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) return false;
    sent += static_cast<size_t>(n);
  }
  return true;
}

// The head and body of one request; false when the peer went away first.
bool ReadRequest(int fd, std::string& body) {
  std::string in;
  char buf[4096];
  size_t headEnd = std::string::npos;
  size_t length = 0;
  for (;;) {
    if (headEnd == std::string::npos) {
      // Searched from the start after each read, because the blank line may arrive split over two
      // reads.
      headEnd = in.find("\r\n\r\n");
      if (headEnd != std::string::npos) {
        // Header names are case-insensitive; curl writes "Content-Length".
        std::string head = in.substr(0, headEnd);
        for (auto& c : head) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        const size_t at = head.find("content-length:");
        if (at != std::string::npos) length = std::stoul(head.substr(at + 15));
        // From here on headEnd is where the body starts. Without a Content-Length header length
        // stays 0 and the body comes back empty.
        headEnd += 4;
      }
    }
    if (headEnd != std::string::npos && in.size() >= headEnd + length) {
      body = in.substr(headEnd, length);
      return true;
    }
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, 5000) <= 0) return false;
    const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
    if (n <= 0) return false;
    in.append(buf, static_cast<size_t>(n));
  }
}

std::string Cipher(const std::string& text, const std::string& key) {
  auto bytes = services::Crypt::Encrypt(text, key);
  return std::string(bytes.begin(), bytes.end());
}

// The declared length is separate from the body so that the truncated fault can promise more than
// it sends.
std::string Answer(int status, const std::string& body, size_t declaredLength) {
  return "HTTP/1.1 " + std::to_string(status) + (status == 200 ? " OK" : " Internal Server Error") +
         "\r\nContent-Type: application/octet-stream\r\nConnection: close\r\nContent-Length: " +
         std::to_string(declaredLength) + "\r\n\r\n" + body;
}

std::string Reply(const std::string& id, const char* code, const std::string& scope = "") {
  engine::Json reply = {{"data", id}, {"redirect_uri", ""}, {"response_type", code}, {"scope", scope}, {"token", ""}};
  return reply.dump();
}

}  // namespace

const char* FaultName(Fault fault) {
  switch (fault) {
    case Fault::ok: return "ok";
    case Fault::error500Reply: return "500 with a reply";
    case Fault::error500Empty: return "500 without a body";
    case Fault::garbage: return "garbage body";
    case Fault::truncated: return "truncated body";
    case Fault::reset: return "connection reset";
    case Fault::wrongKey: return "wrong key";
    case Fault::slow: return "reply after the time-out";
    case Fault::silent: return "no reply";
    case Fault::count: break;
  }
  return "?";
}

FaultServer::FaultServer(std::string key) : key_(std::move(key)) {
  listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
  int yes = 1;
  ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  // The port stays 0, so the system picks a free one; getsockname below reads it back for url().
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (::bind(listener_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(listener_, 64) != 0)
    throw std::runtime_error("fault server: cannot listen on 127.0.0.1");
  socklen_t len = sizeof addr;
  ::getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &len);
  port_ = ntohs(addr.sin_port);
  acceptor_ = std::thread([this] { AcceptLoop(); });
}

FaultServer::~FaultServer() {
  // The order matters: the flag and the wake-up let held workers finish, and joining the acceptor
  // first means workers_ no longer grows while it is walked without the lock.
  stopping_ = true;
  released_.notify_all();
  acceptor_.join();
  ::close(listener_);
  for (auto& w : workers_) w.join();
}

void FaultServer::Release(const std::string& id) {
  {
    std::lock_guard lock(mutex_);
    // The flag stays set, so a release that comes before the wait still counts.
    releases_[id] = true;
  }
  released_.notify_all();
}

bool FaultServer::WaitForRelease(const std::string& id) {
  std::unique_lock lock(mutex_);
  // Bounded, so that a test that forgot to release cannot hang.
  return released_.wait_for(lock, 10s, [&] { return stopping_.load() || releases_[id]; });
}

void FaultServer::AcceptLoop() {
  while (!stopping_) {
    pollfd p{listener_, POLLIN, 0};
    // The 50 ms limit lets the loop notice stopping_ when no client connects.
    if (::poll(&p, 1, 50) <= 0) continue;
    const int client = ::accept(listener_, nullptr, nullptr);
    if (client < 0) continue;
    std::lock_guard lock(mutex_);
    workers_.emplace_back([this, client] {
      Serve(client);
      ::close(client);
    });
  }
}

void FaultServer::Serve(int client) {
  std::string body;
  if (!ReadRequest(client, body)) return;
  // Counts each request read in full, even one that is then refused with 400.
  ++served_;
  std::string id;
  Fault fault = Fault::ok;
  try {
    const auto fields = engine::Json::parse(services::Crypt::Decrypt(services::Crypt::Bytes(body.begin(), body.end()), key_));
    id = fields.at("soak_id").get<std::string>();
    fault = static_cast<Fault>(std::stoi(fields.at("fault").get<std::string>()));
  } catch (const std::exception&) {
    SendAll(client, Answer(400, "", 0));
    return;
  }
  thread_local std::mt19937 random(std::random_device{}());
  switch (fault) {
    case Fault::ok:
      SendAll(client, [&] { const auto b = Cipher(Reply(id, "200"), key_); return Answer(200, b, b.size()); }());
      break;
    case Fault::error500Reply:
      SendAll(client, [&] { const auto b = Cipher(Reply(id, "500"), key_); return Answer(500, b, b.size()); }());
      break;
    case Fault::error500Empty:
      SendAll(client, Answer(500, "", 0));
      break;
    case Fault::garbage: {
      std::string bytes(1 + random() % 200, '\0');
      for (auto& c : bytes) c = static_cast<char>(random());
      SendAll(client, Answer(200, bytes, bytes.size()));
      break;
    }
    case Fault::truncated: {
      // Whole blocks of a long real reply, cut before its closing brace: the cut shows only
      // in the text.
      const std::string whole = Cipher(Reply(id, "200", std::string(48, 's')), key_);
      const size_t blocks = whole.size() / 16;
      // Sends at least one block and never the last: with 10 blocks the remainder is 0 to 8, so 16
      // to 144 of 160 bytes go out. The padded scope keeps blocks above 1, which the remainder
      // needs.
      SendAll(client, Answer(200, whole.substr(0, 16 * (1 + random() % (blocks - 1))), whole.size()));
      break;
    }
    case Fault::reset: {
      linger hard{1, 0};  // close() then sends RST instead of FIN
      ::setsockopt(client, SOL_SOCKET, SO_LINGER, &hard, sizeof hard);
      break;
    }
    case Fault::wrongKey:
      SendAll(client, [&] { const auto b = Cipher(Reply(id, "200"), kOtherKey); return Answer(200, b, b.size()); }());
      break;
    case Fault::slow:
      WaitForRelease(id);
      SendAll(client, [&] { const auto b = Cipher(Reply(id, "200"), key_); return Answer(200, b, b.size()); }());
      break;
    case Fault::silent:
      // Holding the connection open makes the client run into its time-out instead of seeing an
      // early close.
      WaitForRelease(id);
      break;
    case Fault::count:
      break;
  }
}

}  // namespace reliability
