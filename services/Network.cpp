/*
 * Runs HTTP POSTs one after another on a background thread. Post packs its arguments into an
 * action, QueueNetworkCall appends it and wakes the worker, and Worker swaps the queue out and
 * runs the batch through Exchange, which blocks on libcurl before calling back. Lock order
 * matters: Worker takes queueLock_ while it holds loopLock_, so code holding queueLock_ must not
 * wait for loopLock_.
 */
#include "services/Network.h"

#include <curl/curl.h>

#include <chrono>

#include "engine/core/GameObject.h"
#include "services/NetworkListener.h"

namespace services {
namespace {

Network* gInstance = nullptr;

// libcurl may deliver a reply in several pieces, so bytes are appended; returning a count other
// than the one received would abort the transfer.
size_t Collect(char* data, size_t size, size_t count, void* user) {
  auto* body = static_cast<std::vector<std::uint8_t>*>(user);
  body->insert(body->end(), reinterpret_cast<std::uint8_t*>(data), reinterpret_cast<std::uint8_t*>(data) + size * count);
  return size * count;
}

std::int64_t Ticks() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

Network* Network::Instance() {
  if (!gInstance) gInstance = engine::GameObject::Create("Network")->AddComponent<Network>();
  return gInstance;
}

Network::Network() {
  curl_global_init(CURL_GLOBAL_DEFAULT);
  worker_ = std::thread([this] { Worker(); });
}

Network::~Network() {
  Stop();
  if (gInstance == this) gInstance = nullptr;
}

void Network::OnDestroy() {
  Stop();
  if (gInstance == this) gInstance = nullptr;
}

void Network::Stop() {
  // OnDestroy and the destructor both come here; after the first join the thread is no longer
  // joinable, so the second call ends at once.
  if (!worker_.joinable()) return;
  running_.store(false);
  {
    std::lock_guard lock(loopLock_);
  }
  wake_.notify_all();
  worker_.join();
}

void Network::Post(Callback callback, const std::string& url, std::vector<std::uint8_t> body,
                   const std::string& contentType, std::any tag) {
  if (!NetworkListener::IsConnected()) {
    Response r(url, contentType, body);
    // Offline gives status 0 with neither body nor error text, while a failed exchange carries a
    // message.
    r.Resolve(0, contentType, std::nullopt, std::nullopt, 0, std::move(tag));
    if (callback) callback(r);
    return;
  }
  Instance()->QueueNetworkCall([callback = std::move(callback), url, body = std::move(body), contentType, tag = std::move(tag)] {
    Exchange(callback, url, body, contentType, tag);
  });
}

void Network::QueueNetworkCall(std::function<void()> action) {
  {
    std::lock_guard lock(queueLock_);
    queue_.push_back(std::move(action));
  }
  // Worker looks at the queue and starts to wait under this same lock, so the notify for a new
  // action cannot fall between the two and be lost.
  std::lock_guard lock(loopLock_);
  wake_.notify_one();
}

void Network::Worker() {
  std::vector<std::function<void()>> batch;
  while (running_.load()) {
    {
      std::unique_lock lock(loopLock_);
      bool empty;
      {
        std::lock_guard q(queueLock_);
        empty = queue_.empty();
      }
      if (empty) wake_.wait(lock);
    }
    {
      std::lock_guard q(queueLock_);
      // Swapping keeps the lock short: callers can queue more while the batch runs, and those
      // actions wait for the next round.
      batch.swap(queue_);
    }
    for (auto& action : batch) action();
    batch.clear();
  }
}

void Network::Exchange(const Callback& callback, const std::string& url, const std::vector<std::uint8_t>& body,
                       const std::string& contentType, const std::any& tag) {
  const std::int64_t start = Ticks();
  Response response(url, contentType, body);
  auto duration = [start] { return static_cast<float>(Ticks() - start) * 0.001f; };
  auto fail = [&](const std::string& message) {
    response.Resolve(0, "", std::nullopt, message, duration(), tag);
    if (callback) callback(response);
  };

  CURL* curl = curl_easy_init();
  if (!curl) return fail("could not create an HTTP request");
  std::vector<std::uint8_t> reply;
  char error[CURL_ERROR_SIZE] = {0};
  const std::string type = "Content-Type: " + contentType;
  curl_slist* headers = curl_slist_append(nullptr, type.c_str());
  headers = curl_slist_append(headers, "Expect:");  // no 100-continue handshake
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  // Without this libcurl may use signals for time-outs, which does not suit a process with several
  // threads.
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_TCP_NODELAY, 1L);
  curl_easy_setopt(curl, CURLOPT_PROXY, "");
  curl_easy_setopt(curl, CURLOPT_NOPROXY, "*");
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, 3000L);
  curl_easy_setopt(curl, CURLOPT_POST, 1L);
  // libcurl keeps this pointer without copying, so `body` must live until the transfer ends. An
  // empty body passes "" because a null pointer would make libcurl ask a read callback for data.
  curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.empty() ? "" : reinterpret_cast<const char*>(body.data()));
  curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
  curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Collect);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &reply);
  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, error);
  const CURLcode code = curl_easy_perform(curl);
  long status = 0;
  curl_off_t declared = -1;
  char* replyType = nullptr;
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
  curl_easy_getinfo(curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &declared);
  curl_easy_getinfo(curl, CURLINFO_CONTENT_TYPE, &replyType);
  // The type text belongs to the handle and must be copied before the cleanup below.
  const std::string replyTypeText = replyType ? replyType : "";
  curl_slist_free_all(headers);
  curl_easy_cleanup(curl);

  // With 100 bytes declared and 60 received, the message reads "Input truncated at 60 while
  // expecting 100".
  if (code == CURLE_PARTIAL_FILE || (code == CURLE_OK && declared >= 0 && static_cast<curl_off_t>(reply.size()) < declared)) {
    return fail("Input truncated at " + std::to_string(reply.size()) + " while expecting " + std::to_string(declared));
  }
  if (code != CURLE_OK) return fail(error[0] ? error : curl_easy_strerror(code));
  if (declared < 0) return fail("the reply declares no content length");
  // An HTTP error status such as 404 also arrives here, with its body, because libcurl counts it
  // as a completed transfer.
  response.Resolve(static_cast<int>(status), replyTypeText, reply, std::nullopt, duration(), tag);
  if (callback) callback(response);
}

}  // namespace services
