#pragma once
// Asynchronous HTTP over libcurl. Transfers run on a small pool of worker
// threads; each result is handed to the poster given at construction (the
// game plugs in its main-thread queue there), so callbacks run wherever the
// poster runs them. Certificates and host names are always verified.
//
// Cancellation: a handle's Cancel(), or destroying the client, guarantees the
// callback is never called afterwards, even when the result was already
// posted; the transfer itself is aborted at its next progress tick.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine {

struct HttpRequest {
  enum class Method { Get, Put, Post };
  Method method = Method::Get;
  std::string url;
  std::vector<std::uint8_t> body;  // sent for Put and Post
  // Empty means the client's default for a raw byte body, "application/octet-stream".
  std::string contentType;
  double timeoutSeconds = 30;         // whole transfer; 0 = no limit
  double connectTimeoutSeconds = 10;  // connection phase
};

struct HttpResponse {
  long status = 0;  // 0 when no HTTP reply was received
  std::vector<std::uint8_t> body;
  bool hasBody = false;  // true when the server sent at least one body byte
  std::string contentType;
  // Empty on success. Set for a transport failure (curl's message) and for an
  // error status ("HTTP 500"), so a non-empty text means "the transfer failed".
  std::string error;
};

namespace detail {
struct HttpJob;
}

// Refers to one transfer. Copies share it; dropping every copy does not cancel.
class HttpHandle {
 public:
  HttpHandle() = default;
  void Cancel() const;
  bool Valid() const { return state_ != nullptr; }
  // True once the callback has run or the transfer was cancelled.
  bool Finished() const;

 private:
  friend class HttpClient;
  explicit HttpHandle(std::shared_ptr<detail::HttpJob> s) : state_(std::move(s)) {}
  std::shared_ptr<detail::HttpJob> state_;
};

class HttpClient {
 public:
  using Task = std::function<void()>;
  using Poster = std::function<void(Task)>;
  using Callback = std::function<void(HttpResponse)>;

  // Largest reply body accepted; a longer one fails the transfer.
  static constexpr std::size_t kMaxBodyBytes = 16u << 20;

  explicit HttpClient(Poster poster, int workerCount = 4);
  ~HttpClient();  // cancels everything in flight and joins the workers
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  HttpHandle Send(HttpRequest request, Callback onDone);

  // Runs a posted task on the calling thread; for tools and tests without a queue.
  static Poster Immediate();

 private:
  void WorkerLoop();
  void Perform(const std::shared_ptr<detail::HttpJob>& job);

  Poster poster_;
  std::shared_ptr<std::atomic<bool>> alive_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::shared_ptr<detail::HttpJob>> queue_;
  std::vector<std::weak_ptr<detail::HttpJob>> inFlight_;
  bool stopping_ = false;
  std::vector<std::thread> workers_;
};

}  // namespace engine
