#pragma once
// The local backend's protocol: one handler per request kind, reached by the
// same path table and body cipher as the game's client uses. Requests that
// carry a token are checked against the player it names; a banned player
// gets the ban reply on every request. Listens on loopback only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/backend/BackendStore.h"
#include "tools/backend/RealtimeCredentials.h"
#include "tools/backend/WireCodec.h"

namespace backend {

class BoundedHttpServer;

// What the backend takes from the game's services settings.
struct BackendSettings {
  struct Route {
    int requestType = 0;
    std::string link;
  };
  std::string cryptKey;
  std::vector<Route> routes;

  // Reads the settings JSON text; throws std::runtime_error when unusable.
  static BackendSettings FromJsonText(const std::string& text);
  static BackendSettings FromFile(const std::string& path);
};

// One reply before it is enciphered: HTTP status and the reply record's fields.
struct BackendReply {
  int status = 200;
  std::string data;
  std::string responseType;
  std::string token;

  std::string ToJson() const;
};

// Moves the backend's clock ahead by `seconds` (kept in the store as "clock_offset"): the
// current day, week or month ends for every request after it, and its places are paid.
void AdvanceClock(BackendStore& store, std::int64_t seconds);

// Raises a player's score on the current daily, weekly and monthly boards (the clock as moved).
void AddScoreNow(BackendStore& store, const std::string& clientId, std::int64_t delta);
// Makes a player's score on those boards at least `score`.
void RaiseScoreNow(BackendStore& store, const std::string& clientId, std::int64_t score);

class BackendServer {
 public:
  using Clock = std::function<std::int64_t()>;  // Unix seconds

  BackendServer(BackendStore& store, BackendSettings settings, Clock clock = {});
  ~BackendServer();

  // Binds 127.0.0.1:port (0 picks a free port) and serves on a thread of its own. Each
  // connection has two seconds to send its whole request, and an address keeps at most 64
  // open at once, so idle or trickling connections never hold up the others.
  // Returns the bound port, or -1 when the port cannot be bound.
  int Start(int port);
  void Stop();
  // Blocks until Stop() is called from elsewhere (used by the executable).
  void Wait();

  // The protocol without the transport, for tests: request kind, the fields
  // object, the client id from the URL ("" when none), the peer's address.
  BackendReply Handle(int requestType, const nlohmann::ordered_json& fields, const std::string& urlUid,
                      const std::string& peer);

  // Signs the realtime server's user tokens for logged-in players (none: that request fails).
  void SetRealtimeCredentials(const RealtimeCredentials* credentials) { realtime_ = credentials; }

  // Splits a request path into its kind and URL client id; false for an unknown path.
  bool Route(const std::string& path, int* requestType, std::string* uid, bool* hasUid) const;

 private:
  std::int64_t Now() const;

  BackendStore& store_;
  BackendSettings settings_;
  WireCodec codec_;
  Clock clock_;
  const RealtimeCredentials* realtime_ = nullptr;
  std::unique_ptr<BoundedHttpServer> http_;
  std::thread thread_;
};

}  // namespace backend
