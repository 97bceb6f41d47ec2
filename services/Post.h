// The request dispatcher: sends one backend request and brings back its reply. The fields
// become one JSON object, enciphered as the body of a PUT (a GET when there are none); the
// reply is deciphered into a Respond and handed to exactly one of the two callbacks, on the
// main thread. Every failure becomes an error reply with an HTTP-like code:
//   "408" no reply within the time-out, "500" no reply body or the request could not start,
//   "400" the reply could not be deciphered or read.
//
// The dispatcher lives on an engine object "Post" of the current scene: a request still in
// flight when that scene unloads ends without a callback. Each request has a time-out of
// its own; a reply that arrives after its request timed out is dropped, so no caller is
// ever answered twice.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/net/HttpClient.h"
#include "services/JsonUtills.h"
#include "services/NuvekServicesSetting.h"

namespace services {

struct PendingRequest;

class Post : public engine::Component {
 public:
  using RequestType = NuvekServicesSetting::RequestType;

  // A backend reply. ToString is for log lines and never shows the token.
  struct Respond {
    std::string data, redirect_uri, response_type, scope, token;
    Respond() = default;
    Respond(std::string data, std::string redirectUri, std::string responseType, std::string scope, std::string token)
        : data(std::move(data)), redirect_uri(std::move(redirectUri)), response_type(std::move(responseType)),
          scope(std::move(scope)), token(std::move(token)) {}
    std::string ToString() const;
    // A reply text: one JSON object of the five text members. Throws std::runtime_error.
    static Respond FromJson(const std::string& text);
    // A client-made error reply: only `data` and `response_type` are set.
    static Respond Error(std::string data, std::string code) { return Respond(std::move(data), "", std::move(code), "", ""); }
  };

  using Callback = std::function<void(const Respond&)>;
  using Field = JsonUtills::Member;
  using Fields = JsonUtills::Members;

  static constexpr const char* logTag = "NuvekServices : Post = ";

  // One entry per request started by this dispatcher; finished ones are dropped.
  struct Job {
    RequestType requestType;
    std::shared_ptr<PendingRequest> request;
  };

  // Returns at once; the callbacks run later on the main thread. Either may be empty.
  static void Request(RequestType requestType, Callback onComplete, Callback onError, Fields data);
  // Waits `seconds` of real (wall-clock) time, tested once a frame, then calls back once.
  static engine::Routine Timeout(float seconds, std::function<void()> callback);
  // Ends every request in flight without a callback.
  static void Flush();
  // The live dispatcher, or nullptr.
  static Post* instance();

  // The alternative request routine over the queued transport (Network): the same body,
  // sent as a POST; a reply counts as success only with status 200. Nothing starts it.
  engine::Routine WWW2(std::string url, Callback onComplete, Callback onError, Fields fields);

  // How many requests of this dispatcher are still waiting for their end.
  int pendingCount() const;
  // The same for the live dispatcher; 0 when there is none.
  static int InFlight();

  void OnDestroy() override;
  ~Post() override;

 private:
  // The transfer of one request: URL, method and enciphered body. Throws when it cannot be built.
  static engine::HttpRequest BuildRequest(const std::string& url, const Fields& fields, const NuvekServicesSetting& setting);
  void Begin(RequestType type, engine::HttpRequest http, Callback onComplete, Callback onError,
             const NuvekServicesSetting& setting);
  void Finish(const std::shared_ptr<PendingRequest>& request, engine::HttpResponse response);

  std::vector<Job> jobs;
};

}  // namespace services
