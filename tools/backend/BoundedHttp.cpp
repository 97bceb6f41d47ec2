/*
 * Runs an HTTP/1.1 server that answers one request per connection. Serve polls the listener and
 * the connections still being read; a finished request moves to jobs_, where a thread in Work
 * takes it, calls the handler and closes the connection. The pending list belongs to the Serve
 * thread alone, while jobs_ and open_ are shared under mutex_. Bind has to succeed before Serve,
 * and Stop only asks for the end: Serve itself closes the listener and joins the workers.
 */
#include "tools/backend/BoundedHttp.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <list>

namespace backend {

using Clock = std::chrono::steady_clock;

// A connection whose request is still being read. The deadline is set once at accept and arriving
// bytes do not extend it. bodyLength and request mean something only once headerEnd is non-zero.
struct BoundedHttpServer::Pending {
  int fd = -1;
  std::string address;
  Clock::time_point deadline;
  std::string buffer;
  std::size_t headerEnd = 0;  // past the blank line; 0 while the header is not complete
  std::size_t bodyLength = 0;
  bool continued = false;
  httplib::Request request;
};

namespace {

// Codes outside the list take the phrase of their class, so 411 gives "Bad Request" and 503
// "Internal Server Error".
const char* ReasonOf(int status) {
  switch (status) {
    case 100: return "Continue";
    case 200: return "OK";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 409: return "Conflict";
    case 410: return "Gone";
    case 413: return "Payload Too Large";
    case 431: return "Request Header Fields Too Large";
    default: return status < 400 ? "OK" : status < 500 ? "Bad Request" : "Internal Server Error";
  }
}

std::string Trim(std::string s) {
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.pop_back();
  std::size_t i = 0;
  while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
  return s.substr(i);
}

// Reads the request line and the headers; false for a request this server does not take.
bool ParseHead(const std::string& head, httplib::Request& req, std::size_t* bodyLength, int* refusal) {
  std::size_t lineEnd = head.find("\r\n");
  const std::string line = head.substr(0, lineEnd);
  const auto sp1 = line.find(' ');
  const auto sp2 = sp1 == std::string::npos ? std::string::npos : line.find(' ', sp1 + 1);
  if (sp2 == std::string::npos || line.compare(sp2 + 1, 5, "HTTP/") != 0) {
    *refusal = 400;
    return false;
  }
  // For "GET /a?b=1 HTTP/1.1" the spaces are at 3 and 10, which gives method "GET", target
  // "/a?b=1" and path "/a". Without a '?' find returns npos and path is the whole target.
  req.method = line.substr(0, sp1);
  req.target = line.substr(sp1 + 1, sp2 - sp1 - 1);
  req.path = req.target.substr(0, req.target.find('?'));
  req.version = line.substr(sp2 + 1);
  *bodyLength = 0;
  std::size_t at = lineEnd == std::string::npos ? head.size() : lineEnd + 2;
  while (at < head.size()) {
    std::size_t end = head.find("\r\n", at);
    if (end == std::string::npos) end = head.size();
    const std::string field = head.substr(at, end - at);
    at = end + 2;
    if (field.empty()) break;
    const auto colon = field.find(':');
    if (colon == std::string::npos) {
      *refusal = 400;
      return false;
    }
    std::string name = Trim(field.substr(0, colon)), value = Trim(field.substr(colon + 1));
    std::string lower = name;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (lower == "content-length") {
      char* stop = nullptr;
      // strtoull does not clear errno on success, so a value left from before would refuse a good
      // length. Overflow sets it, and "12x" is refused because parsing stops at the x.
      errno = 0;
      const unsigned long long n = std::strtoull(value.c_str(), &stop, 10);
      if (value.empty() || *stop != '\0' || errno != 0) {
        *refusal = 400;
        return false;
      }
      *bodyLength = static_cast<std::size_t>(n);
    } else if (lower == "transfer-encoding") {
      *refusal = 411;  // the game always sends a length
      return false;
    }
    req.headers.emplace(std::move(name), std::move(value));
  }
  if (req.method != "GET" && req.method != "PUT" && req.method != "POST") {
    *refusal = 405;
    return false;
  }
  return true;
}

// A send may take only part of the bytes, so the loop goes on from what was accepted. On a
// non-blocking socket a full send buffer also returns false. MSG_NOSIGNAL turns a closed peer into
// an error instead of SIGPIPE.
bool SendAll(int fd, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::send(fd, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

BoundedHttpServer::BoundedHttpServer(Handler handler) : BoundedHttpServer(std::move(handler), Limits{}) {}

BoundedHttpServer::BoundedHttpServer(Handler handler, Limits limits)
    : handler_(std::move(handler)), limits_(limits) {
  // Without the pipe both ends stay -1: poll skips negative descriptors, and Serve notices Stop
  // when its wait of about a second at most runs out.
  if (::pipe2(wake_, O_NONBLOCK | O_CLOEXEC) != 0) wake_[0] = wake_[1] = -1;
}

BoundedHttpServer::~BoundedHttpServer() {
  // Stop does not wait, so the thread running Serve must have finished before the object is
  // destroyed.
  Stop();
  if (listenFd_ >= 0) ::close(listenFd_);
  for (int fd : wake_)
    if (fd >= 0) ::close(fd);
}

int BoundedHttpServer::Bind(const std::string& host, int port) {
  listenFd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (listenFd_ < 0) return -1;
  int yes = 1;
  ::setsockopt(listenFd_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_port = htons(static_cast<uint16_t>(port));
  // inet_pton takes only dotted IPv4 text, so a host such as "localhost" ends in -1.
  if (::inet_pton(AF_INET, host.c_str(), &addr.sin_addr) != 1 ||
      ::bind(listenFd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(listenFd_, 128) != 0) {
    ::close(listenFd_);
    listenFd_ = -1;
    return -1;
  }
  socklen_t len = sizeof addr;
  ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&addr), &len);
  return ntohs(addr.sin_port);
}

void BoundedHttpServer::Stop() {
  // The flag is set before the byte is written, so a Serve woken by the pipe sees it. The byte is
  // not read back, which keeps the pipe readable until Serve leaves its loop.
  stopping_ = true;
  if (wake_[1] >= 0) {
    const char c = 1;
    [[maybe_unused]] auto n = ::write(wake_[1], &c, 1);
  }
  ready_.notify_all();
}

void BoundedHttpServer::Release(int fd, const std::string& address) {
  ::close(fd);
  std::lock_guard lock(mutex_);
  // Gives back the slot taken at accept, so an admitted connection must come through here exactly
  // once. Erasing at zero keeps open_ from growing with the addresses seen.
  if (--open_[address] <= 0) open_.erase(address);
}

void BoundedHttpServer::Reply(int fd, int status, const std::string& contentType, const std::string& body) {
  std::string head = "HTTP/1.1 " + std::to_string(status) + " " + ReasonOf(status) + "\r\n";
  if (!contentType.empty()) head += "Content-Type: " + contentType + "\r\n";
  head += "Content-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n";
  SendAll(fd, head + body);
}

void BoundedHttpServer::Work() {
  while (true) {
    Job job;
    {
      std::unique_lock lock(mutex_);
      ready_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
      // Testing the queue rather than stopping_ lets jobs queued before a stop still be answered.
      if (jobs_.empty()) return;
      job = std::move(jobs_.front());
      jobs_.pop_front();
    }
    // The answer goes out blocking, but a reader that stops reading cannot hold a worker long.
    const int flags = ::fcntl(job.fd, F_GETFL);
    ::fcntl(job.fd, F_SETFL, flags & ~O_NONBLOCK);
    // The two seconds apply to each send call. When one runs out with nothing sent, send fails,
    // SendAll gives up and the worker moves on.
    timeval limit{2, 0};
    ::setsockopt(job.fd, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
    httplib::Response res;
    try {
      handler_(job.request, res);
    } catch (...) {
      res.status = 500;
      res.body = "internal error";
    }
    // A Response starts with status -1, so a handler that sets none answers 200.
    if (res.status <= 0) res.status = 200;
    Reply(job.fd, res.status, res.get_header_value("Content-Type"), res.body);
    ::shutdown(job.fd, SHUT_WR);
    Release(job.fd, job.address);
  }
}

void BoundedHttpServer::Serve() {
  std::vector<std::thread> workers;
  for (int i = 0; i < std::max(1, limits_.workers); ++i) workers.emplace_back([this] { Work(); });
  std::list<Pending> pending;
  // Ends a connection that was not handed to a worker; status 0 closes it without an answer. The
  // list node is destroyed, so callers must go on with the returned iterator and not touch p
  // again.
  auto drop = [&](std::list<Pending>::iterator it, int status) {
    if (status) Reply(it->fd, status, "text/plain", ReasonOf(status));
    Release(it->fd, it->address);
    return pending.erase(it);
  };
  while (!stopping_) {
    // Slots 0 and 1 are the listener and the wake pipe, and pending connections follow from 2 in
    // list order. The reading pass depends on that order, so new connections are appended only
    // after it.
    std::vector<pollfd> fds;
    fds.push_back({listenFd_, POLLIN, 0});
    fds.push_back({wake_[0], POLLIN, 0});
    const auto now = Clock::now();
    auto wait = std::chrono::milliseconds(1000);
    for (auto& p : pending) {
      fds.push_back({p.fd, POLLIN, 0});
      wait = std::min(wait, std::max(std::chrono::milliseconds(0),
                                     std::chrono::duration_cast<std::chrono::milliseconds>(p.deadline - now)));
    }
    // duration_cast cuts fractions off, so with 0.4 ms left wait is 0. The extra millisecond lets
    // poll sleep past the deadline instead of spinning until it.
    const int ready = ::poll(fds.data(), fds.size(), static_cast<int>(wait.count()) + 1);
    if (ready < 0 && errno != EINTR) break;
    if (stopping_) break;
    // Requests in reading: more bytes, an end, or a deadline passed.
    std::size_t index = 2;
    for (auto it = pending.begin(); it != pending.end(); ++index) {
      Pending& p = *it;
      if (fds[index].revents & (POLLIN | POLLHUP | POLLERR)) {
        char chunk[16 * 1024];
        const ssize_t n = ::recv(p.fd, chunk, sizeof chunk, 0);
        if (n == 0 || (n < 0 && errno != EAGAIN && errno != EINTR)) {
          it = drop(it, 0);
          continue;
        }
        if (n > 0) p.buffer.append(chunk, static_cast<std::size_t>(n));
        if (p.headerEnd == 0) {
          const auto end = p.buffer.find("\r\n\r\n");
          if (end == std::string::npos) {
            if (p.buffer.size() > limits_.maxHeaderBytes) {
              it = drop(it, 431);
              continue;
            }
          } else {
            p.headerEnd = end + 4;
            int refusal = 0;
            if (!ParseHead(p.buffer.substr(0, p.headerEnd), p.request, &p.bodyLength, &refusal)) {
              it = drop(it, refusal);
              continue;
            }
            if (p.bodyLength > limits_.maxBodyBytes) {
              it = drop(it, 413);
              continue;
            }
          }
        }
        if (p.headerEnd != 0 && p.buffer.size() < p.headerEnd + p.bodyLength && !p.continued &&
            p.request.get_header_value("Expect") == "100-continue") {
          p.continued = true;
          SendAll(p.fd, "HTTP/1.1 100 Continue\r\n\r\n");
        }
        // With headerEnd 40 and bodyLength 10 the request is whole at 50 bytes, and bytes beyond
        // that are not used. A request without a body gets here in the same pass as the end of its
        // head.
        if (p.headerEnd != 0 && p.buffer.size() >= p.headerEnd + p.bodyLength) {
          p.request.body = p.buffer.substr(p.headerEnd, p.bodyLength);
          p.request.remote_addr = p.address;
          {
            std::lock_guard lock(mutex_);
            jobs_.push_back({p.fd, p.address, std::move(p.request)});
          }
          ready_.notify_one();
          // A plain erase instead of drop: the worker now owns the descriptor and gives back the
          // address's slot after answering.
          it = pending.erase(it);
          continue;
        }
      }
      if (Clock::now() >= p.deadline) {
        it = drop(it, 0);
        continue;
      }
      ++it;
    }
    // New connections, within each address's share.
    if (fds[0].revents & POLLIN) {
      while (true) {
        sockaddr_in peer{};
        socklen_t len = sizeof peer;
        const int fd = ::accept4(listenFd_, reinterpret_cast<sockaddr*>(&peer), &len, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) break;
        char text[INET_ADDRSTRLEN] = {};
        ::inet_ntop(AF_INET, &peer.sin_addr, text, sizeof text);
        const std::string address = text;
        bool admitted = false;
        {
          std::lock_guard lock(mutex_);
          if (open_[address] < limits_.connectionsPerAddress) {
            ++open_[address];
            admitted = true;
          }
        }
        if (!admitted) {
          ::close(fd);
          continue;
        }
        Pending p;
        p.fd = fd;
        p.address = address;
        p.deadline = Clock::now() + limits_.requestDeadline;
        pending.push_back(std::move(p));
      }
    }
  }
  for (auto it = pending.begin(); it != pending.end();) it = drop(it, 0);
  // A stopped server refuses connections at once rather than leaving them waiting.
  ::close(listenFd_);
  // Tells the destructor that the listener is already closed; a second close could hit a
  // descriptor number reused elsewhere.
  listenFd_ = -1;
  stopping_ = true;
  ready_.notify_all();
  for (auto& w : workers) w.join();
  // Requests taken but never answered.
  std::lock_guard lock(mutex_);
  for (auto& job : jobs_) ::close(job.fd);
  jobs_.clear();
}

}  // namespace backend
