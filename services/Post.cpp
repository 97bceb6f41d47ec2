/*
 * Sends enciphered backend requests and turns each outcome into a reply for the caller. Request
 * builds the transfer and finds or makes the dispatcher, then Begin starts a time-out routine and
 * the transfer side by side. The two share one done flag: whichever ends first sets it, and the
 * other then gives no answer. Finish deciphers a reply and chooses the callback. WWW2 runs the
 * same race inside a single coroutine, over Network.
 */
#include "services/Post.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <optional>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/App.h"
#include "engine/core/MainThreadQueue.h"
#include "services/Crypt.h"
#include "services/Network.h"
#include "services/NuvekServices.h"

namespace services {

using engine::Log;

// State of one request. The job list owns it and both closures made in Begin hold it weakly, so
// once the job is dropped neither can answer.
struct PendingRequest {
  Post::RequestType type;
  Post::Callback onSuccess;  // the logging wrappers
  Post::Callback onError;
  engine::HttpHandle transfer;
  engine::RoutineId timeout = 0;
  // Set before a callback runs and never reset, so a callback that starts another request finds
  // this one already ended.
  bool done = false;
};

namespace {

// Not an owning pointer. A dispatcher clears it only while it still points to itself, since a
// newer one may have replaced it.
Post* gInstance = nullptr;

// One transport for the whole game; results come back through the main-thread queue.
// Never destroyed: worker threads must not outlive the queue they post to at exit.
engine::HttpClient& Transport() {
  static auto* client = new engine::HttpClient([](engine::HttpClient::Task task) { engine::MainThreadQueue::Post(std::move(task)); });
  return *client;
}

// Stops whatever the callback throws, so an error in caller code does not travel on into the
// routine or queued task that delivers the reply.
void Guarded(const char* what, const Post::Callback& callback, const Post::Respond& reply) {
  if (!callback) return;
  try {
    callback(reply);
  } catch (const std::exception& e) {
    // The caller has been answered already; a second answer would break the one-reply rule.
    Log::Error(std::string(Post::logTag) + what + " callback raised an error (400): " + e.what());
  } catch (...) {
    Log::Error(std::string(Post::logTag) + what + " callback raised an error (400)");
  }
}

}  // namespace

std::string Post::Respond::ToString() const {
  return data + "," + redirect_uri + "," + response_type + "," + scope + ",";
}

Post::Respond Post::Respond::FromJson(const std::string& text) {
  engine::Json doc = engine::Json::parse(text);  // throws on a broken text
  if (!doc.is_object()) throw std::runtime_error("the reply is not a JSON object");
  // A missing or null member gives an empty text. A string is taken without its quotes and any
  // other value as its JSON text, so a data member holding the number 5 becomes the text 5.
  auto member = [&](const char* key) -> std::string {
    auto it = doc.find(key);
    if (it == doc.end() || it->is_null()) return "";
    return it->is_string() ? it->get<std::string>() : it->dump();
  };
  return Respond(member("data"), member("redirect_uri"), member("response_type"), member("scope"), member("token"));
}

Post* Post::instance() { return gInstance; }

Post::~Post() {
  if (gInstance == this) gInstance = nullptr;
}

// Each request is marked ended before its transfer is cancelled, so a completion or time-out that
// still comes finds nothing to answer. A second run, as after Flush, meets an empty list.
void Post::OnDestroy() {
  for (auto& job : jobs) {
    job.request->done = true;
    job.request->transfer.Cancel();
  }
  jobs.clear();
  if (gInstance == this) gInstance = nullptr;
}

// Ended requests stay in the list until the next Begin sweeps them out, so the flags are counted,
// not the entries: three jobs with two answered give 1.
int Post::pendingCount() const {
  return static_cast<int>(std::count_if(jobs.begin(), jobs.end(), [](const Job& j) { return !j.request->done; }));
}

engine::Routine Post::Timeout(float seconds, std::function<void()> callback) {
  // Network time-outs count real time: a headless run steps its game clock far faster than
  // the wall clock, and a reply takes the same real time however fast the frames go.
  const auto deadline = std::chrono::steady_clock::now() +
                        std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                            std::chrono::duration<double>(std::max(0.0f, seconds)));
  co_await engine::UntilClock(deadline);
  if (callback) callback();
}

void Post::Flush() {
  if (gInstance) {
    // Copied first because OnDestroy clears gInstance, and the object is still needed on the line
    // after it.
    Post* p = gInstance;
    p->OnDestroy();  // cancel now, whatever the frame does with the object
    engine::GameObject::Destroy(&p->gameObject());
  }
}

engine::HttpRequest Post::BuildRequest(const std::string& url, const Fields& fields, const NuvekServicesSetting& setting) {
  engine::HttpRequest http;
  http.url = url;
  // The transfer's own limit is kept well above the dispatcher's time-out, so the 408 reply
  // normally comes first. A time-out of 6 gives max(30, 30) = 30 seconds, one of 10 gives 50.
  http.timeoutSeconds = std::max(30.0, 5.0 * setting.timeout);
  if (!fields.empty()) {
    http.method = engine::HttpRequest::Method::Put;
    // Throws on an unusable key: the caller answers with the start-failure reply.
    http.body = Crypt::Encrypt(JsonUtills::ToJson(fields), setting.Get<std::string>("cryptKey"));
  }
  return http;
}

void Post::Request(RequestType requestType, Callback onComplete, Callback onError, Fields data) {
  Log::Info(std::string("Request =>RequestType = ") + NuvekServicesSetting::RequestTypeName(requestType));
  try {
    NuvekServicesSetting* setting = NuvekServices::setting();
    if (!setting) throw std::runtime_error("the services settings are not available");
    // A dispatcher already marked for destruction would take a new request down with it, so a
    // fresh one is made and the old one's requests end with the old object.
    if (!gInstance || gInstance->gameObject().destroyPending()) {
      engine::GameObject* object = engine::GameObject::Create("Post");
      gInstance = object->AddComponent<Post>();
    }
    const std::string url = setting->GetApiLink(requestType);
    // Everything that can fail runs before the callbacks are handed over, so a failure here
    // still reaches the caller's error callback below.
    engine::HttpRequest http = BuildRequest(url, data, *setting);
    // onError is copied, not moved, because the catch block below still needs it if Begin throws.
    gInstance->Begin(requestType, std::move(http), std::move(onComplete), onError, *setting);
  } catch (const std::exception& e) {
    Log::Error(std::string(logTag) + e.what());
    if (onError) onError(Respond::Error(e.what(), "500"));
  }
}

void Post::Begin(RequestType type, engine::HttpRequest http, Callback onComplete, Callback onError,
                 const NuvekServicesSetting& setting) {
  auto request = std::make_shared<PendingRequest>();
  request->type = type;
  const std::string kindName = NuvekServicesSetting::RequestTypeName(type);
  // The settings are looked up when the reply arrives, not when the request starts, so the log
  // level in force at that moment decides. Without settings the log line is skipped and the caller
  // is still answered.
  request->onSuccess = [kindName, onComplete = std::move(onComplete)](const Respond& reply) {
    NuvekServicesSetting* s = NuvekServices::setting();
    if (s && s->IsLog(NuvekServicesSetting::LogLevel::results)) Log::Info(std::string(logTag) + kindName + " => " + reply.ToString());
    if (onComplete) onComplete(reply);
  };
  request->onError = [onError = std::move(onError)](const Respond& reply) {
    NuvekServicesSetting* s = NuvekServices::setting();
    if (s && s->IsLog(NuvekServicesSetting::LogLevel::errors)) Log::Error(std::string(logTag) + reply.ToString());
    if (onError) onError(reply);
  };

  // Drop the entries of requests that have ended.
  jobs.erase(std::remove_if(jobs.begin(), jobs.end(), [](const Job& j) { return j.request->done; }), jobs.end());
  jobs.push_back(Job{type, request});

  std::weak_ptr<PendingRequest> weak = request;
  request->timeout = StartRoutine(Timeout(setting.timeout, [weak] {
    auto r = weak.lock();
    if (!r || r->done) return;
    r->done = true;
    // Nobody will read the reply any more.
    r->transfer.Cancel();
    Guarded("error", r->onError, Respond::Error("Time out", "408"));
  }));

  auto lifetime = this->lifetime();
  // The completion is queued and may run after this component is gone, so the lifetime token is
  // tested before any member is touched.
  request->transfer = Transport().Send(std::move(http), [this, lifetime, weak](engine::HttpResponse response) {
    auto r = weak.lock();
    if (!engine::Alive(lifetime) || !r) return;
    Finish(r, std::move(response));
  });
}

int Post::InFlight() { return gInstance && !gInstance->gameObject().destroyPending() ? gInstance->pendingCount() : 0; }

void Post::Finish(const std::shared_ptr<PendingRequest>& request, engine::HttpResponse response) {
  if (request->done) {
    Log::Info(std::string(logTag) + NuvekServicesSetting::RequestTypeName(request->type) +
              " reply came after its time-out and is dropped");
    return;
  }
  // From here the request belongs to this reply: the flag shuts out the time-out, and stopping the
  // routine spares it the rest of its wait.
  request->done = true;
  StopRoutine(request->timeout);

  if (!response.hasBody) {
    Guarded("error", request->onError, Respond::Error("server not responding", "500"));
    return;
  }
  Respond reply;
  try {
    NuvekServicesSetting* setting = NuvekServices::setting();
    if (!setting) throw std::runtime_error("the services settings are not available");
    reply = Respond::FromJson(Crypt::Decrypt(response.body, setting->Get<std::string>("cryptKey")));
  } catch (const std::exception& e) {
    Guarded("error", request->onError,
            Respond::Error(std::string("the reply could not be read: ") + e.what() + " (HTTP " +
                               std::to_string(response.status) + ", " + std::to_string(response.body.size()) + " bytes)",
                           "400"));
    return;
  }
  // A body that could be read is handed on even when the transfer reports an error, so the error
  // callback then receives the backend's own reply instead of a client-made one.
  if (!response.error.empty()) Guarded("error", request->onError, reply);
  else Guarded("success", request->onSuccess, reply);
}

engine::Routine Post::WWW2(std::string url, Callback onComplete, Callback onError, Fields fields) {
  NuvekServicesSetting* setting = NuvekServices::setting();
  if (!setting) {
    Guarded("error", onError, Respond::Error("the services settings are not available", "500"));
    co_return;
  }
  struct Delivery {
    std::mutex mutex;
    std::optional<Response> response;
    std::atomic<bool> ready{false};
  };
  auto delivery = std::make_shared<Delivery>();
  // Shared by this routine and its time-out closure; the first to set it answers. A time-out does
  // not end the routine: with a limit of 6 seconds and an answer at 8, it resumes at 8 and leaves
  // without a callback.
  auto finished = std::make_shared<bool>(false);
  const engine::RoutineId timeout = StartRoutine(Timeout(setting->timeout, [finished, onError] {
    if (*finished) return;
    *finished = true;
    Guarded("error", onError, Respond::Error("Time out", "408"));
  }));
  const std::string key = setting->Get<std::string>("cryptKey");
  Network::Post(
      [delivery](const Response& r) {
        {
          std::lock_guard lock(delivery->mutex);
          delivery->response = r;
        }
        // Stored after the response is filled in; the release here pairs with the acquire in the
        // wait below, so the routine cannot see the flag without the response.
        delivery->ready.store(true, std::memory_order_release);
        engine::App::Wake();  // a window asleep between frames reads it now
      },
      url, Crypt::Encrypt(JsonUtills::ToJson(fields), key), "Application/Text");
  // The frame keeps `delivery` alive; the condition only borrows it (a shared_ptr captured in
  // a co_await temporary is released twice by this compiler).
  Delivery* borrowed = delivery.get();
  co_await engine::Until([borrowed] { return borrowed->ready.load(std::memory_order_acquire); });
  StopRoutine(timeout);
  if (*finished) co_return;  // answered by the time-out already
  *finished = true;
  // The wait ended on the ready flag, so the copied optional holds a value and can be dereferenced
  // below.
  std::optional<Response> response;
  {
    std::lock_guard lock(delivery->mutex);
    response = delivery->response;
  }
  if (!response->Body() || response->Body()->empty()) {
    Guarded("error", onError, Respond::Error("server not responding", "500"));
    co_return;
  }
  Respond reply;
  try {
    reply = Respond::FromJson(Crypt::Decrypt(*response->Body(), setting->Get<std::string>("cryptKey")));
  } catch (const std::exception& e) {
    Guarded("error", onError, Respond::Error(std::string("the reply could not be read: ") + e.what(), "400"));
    co_return;
  }
  if (response->StatusCode() == 200) Guarded("success", onComplete, reply);
  else Guarded("error", onError, reply);
}

}  // namespace services
