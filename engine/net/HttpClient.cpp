/*
 * Runs HTTP jobs through curl on worker threads and hands each result that was not cancelled to
 * the poster. Send queues a job, WorkerLoop takes it off, and Perform does the transfer and posts
 * a task that ends in the callback. The mutex guards the queue, the in-flight list and the
 * stopping flag, while cancellation travels through atomics checked before, during and after the
 * transfer and again in the posted task. Queue, worker, task and handles share ownership of the
 * job.
 */
#include "engine/net/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <cstring>
#include <string_view>

namespace engine {
namespace detail {

// State shared by the caller's handles and the worker. clientAlive is a flag with its own
// ownership, not a pointer to the client, because a posted task can run after the client is gone
// and must still be able to ask.
struct HttpJob {
  HttpRequest request;
  HttpClient::Callback onDone;
  std::atomic<bool> cancelled{false};
  std::atomic<bool> finished{false};
  std::shared_ptr<std::atomic<bool>> clientAlive;

  bool ShouldStop() const { return cancelled.load(std::memory_order_acquire) || !clientAlive->load(std::memory_order_acquire); }
};

}  // namespace detail

using detail::HttpJob;

namespace {

void GlobalInitOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct Transfer {
  HttpJob* job = nullptr;
  HttpResponse* response = nullptr;
  bool tooLarge = false;
};

// The limit is tested before the insert, so the buffer never grows past it: with kMaxBodyBytes at
// 16777216, a body of exactly that size passes and one more byte fails.
size_t OnBody(char* data, size_t size, size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  const size_t n = size * count;
  if (t->response->body.size() + n > HttpClient::kMaxBodyBytes) {
    t->tooLarge = true;
    return 0;  // makes curl abort with CURLE_WRITE_ERROR
  }
  t->response->body.insert(t->response->body.end(), reinterpret_cast<std::uint8_t*>(data),
                           reinterpret_cast<std::uint8_t*>(data) + n);
  return n;
}

// A non-zero return makes curl abort, which is how a cancel reaches a worker that is inside
// curl_easy_perform.
int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  auto* t = static_cast<Transfer*>(user);
  return t->job->ShouldStop() ? 1 : 0;
}

// Rounds to the nearest millisecond, so 2.5 gives 2500. Zero and negative values become 0, which
// curl takes as no limit for the whole transfer but as its built-in default for the connection
// phase.
long Millis(double seconds) { return seconds <= 0 ? 0L : static_cast<long>(seconds * 1000.0 + 0.5); }

}  // namespace

void HttpHandle::Cancel() const {
  if (state_) state_->cancelled.store(true, std::memory_order_release);
}

bool HttpHandle::Finished() const {
  return state_ && (state_->finished.load(std::memory_order_acquire) || state_->cancelled.load(std::memory_order_acquire));
}

HttpClient::HttpClient(Poster poster, int workerCount)
    : poster_(std::move(poster)), alive_(std::make_shared<std::atomic<bool>>(true)) {
  GlobalInitOnce();
  if (!poster_) poster_ = Immediate();
  workerCount = std::max(1, workerCount);
  for (int i = 0; i < workerCount; ++i) workers_.emplace_back([this] { WorkerLoop(); });
}

// The alive flag drops first, so tasks already posted do nothing when they run. The workers use
// this object's members until they return, hence the join; it must not happen on a worker thread,
// which is where Immediate() runs callbacks.
HttpClient::~HttpClient() {
  alive_->store(false, std::memory_order_release);
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    for (auto& job : queue_) job->cancelled.store(true, std::memory_order_release);
    queue_.clear();
    for (auto& weak : inFlight_) {
      if (auto job = weak.lock()) job->cancelled.store(true, std::memory_order_release);
    }
  }
  wake_.notify_all();
  for (auto& t : workers_) t.join();
}

HttpClient::Poster HttpClient::Immediate() {
  return [](Task task) { task(); };
}

HttpHandle HttpClient::Send(HttpRequest request, Callback onDone) {
  auto job = std::make_shared<HttpJob>();
  job->request = std::move(request);
  job->onDone = std::move(onDone);
  job->clientAlive = alive_;
  {
    std::lock_guard lock(mutex_);
    if (stopping_) {
      job->cancelled.store(true);
      return HttpHandle(job);
    }
    // Forget entries of finished transfers so the list stays short.
    inFlight_.erase(std::remove_if(inFlight_.begin(), inFlight_.end(), [](const auto& w) { return w.expired(); }),
                    inFlight_.end());
    // Held weakly, so an entry expires once the worker, the posted task and every handle have let
    // go of the job.
    inFlight_.push_back(job);
    queue_.push_back(job);
  }
  wake_.notify_one();
  return HttpHandle(job);
}

void HttpClient::WorkerLoop() {
  for (;;) {
    std::shared_ptr<HttpJob> job;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
      if (stopping_) return;
      job = std::move(queue_.front());
      queue_.pop_front();
    }
    if (!job->ShouldStop()) Perform(job);
  }
}

void HttpClient::Perform(const std::shared_ptr<HttpJob>& job) {
  HttpResponse response;
  Transfer transfer{job.get(), &response, false};
  const HttpRequest& req = job->request;

  CURL* curl = curl_easy_init();
  if (curl == nullptr) {
    response.error = "could not create an HTTP transfer";
  } else {
    char errorBuffer[CURL_ERROR_SIZE] = {0};
    curl_slist* headers = nullptr;
    curl_easy_setopt(curl, CURLOPT_URL, req.url.c_str());
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorBuffer);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);  // required with threads
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    // A redirect is not followed: a 302 comes back as the response itself, and being below 400 it
    // leaves the error empty.
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, Millis(req.timeoutSeconds));
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, Millis(req.connectTimeoutSeconds));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &OnBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &OnProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);

    if (req.method != HttpRequest::Method::Get) {
      curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, req.method == HttpRequest::Method::Put ? "PUT" : "POST");
      // curl keeps this pointer without copying the bytes, so the body must stay unchanged until
      // the transfer ends; the job owns it.
      curl_easy_setopt(curl, CURLOPT_POSTFIELDS, req.body.empty() ? "" : reinterpret_cast<const char*>(req.body.data()));
      curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(req.body.size()));
      const std::string type = "Content-Type: " + (req.contentType.empty() ? std::string("application/octet-stream") : req.contentType);
      headers = curl_slist_append(headers, type.c_str());
      // A header name with nothing after the colon removes that header, so curl does not wait for
      // a 100-continue reply before sending the body.
      headers = curl_slist_append(headers, "Expect:");
      curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    }

    const CURLcode code = curl_easy_perform(curl);
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response.status);
    char* type = nullptr;
    // The string belongs to the curl handle, so it has to be copied before the cleanup below.
    if (curl_easy_getinfo(curl, CURLINFO_CONTENT_TYPE, &type) == CURLE_OK && type != nullptr) response.contentType = type;

    if (code != CURLE_OK) {
      if (transfer.tooLarge) {
        response.error = "reply body larger than " + std::to_string(kMaxBodyBytes) + " bytes";
      } else {
        response.error = errorBuffer[0] != '\0' ? std::string(errorBuffer) : std::string(curl_easy_strerror(code));
      }
    } else if (response.status >= 400) {
      response.error = "HTTP " + std::to_string(response.status);
    }
    curl_slist_free_all(headers);
    curl_easy_cleanup(curl);
  }
  response.hasBody = !response.body.empty();

  if (job->ShouldStop()) return;
  // The job travels with the task: the check runs where the callback would,
  // so a Cancel() on that thread always wins over a result already posted.
  auto shared = job;
  poster_([shared, response = std::move(response)]() mutable {
    if (shared->ShouldStop()) return;
    // Set before the callback, so Finished() is already true inside it. Moving the callback out
    // frees its captures when the task ends, even if a handle keeps the job.
    shared->finished.store(true, std::memory_order_release);
    auto callback = std::move(shared->onDone);
    if (callback) callback(std::move(response));
  });
}

}  // namespace engine
