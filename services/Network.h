// A second HTTP transport beside the dispatcher's: exchanges are queued to one worker
// thread of their own, each an HTTP POST of a byte body with a 3-second time-out, and each
// reports exactly one Response through its callback - on the worker thread, so the caller
// hands it to the main thread itself. Only Post::WWW2 uses it, and nothing starts that.
#pragma once
#include <any>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Component.h"
#include "services/Response.h"

namespace services {

class Network : public engine::Component {
 public:
  using Callback = std::function<void(const Response&)>;

  static Network* Instance();
  // Without a reachable network the callback runs at once on the caller's thread.
  static void Post(Callback callback, const std::string& url, std::vector<std::uint8_t> body,
                   const std::string& contentType, std::any tag = {});

  Network();
  ~Network() override;
  void OnDestroy() override;

  void QueueNetworkCall(std::function<void()> action);

 private:
  void Worker();
  void Stop();
  static void Exchange(const Callback& callback, const std::string& url, const std::vector<std::uint8_t>& body,
                       const std::string& contentType, const std::any& tag);

  std::atomic<bool> running_{true};
  std::mutex queueLock_;  // guards queue_
  std::vector<std::function<void()>> queue_;
  std::mutex loopLock_;  // the worker waits on it; never held with queueLock_
  std::condition_variable wake_;
  std::thread worker_;
};

}  // namespace services
