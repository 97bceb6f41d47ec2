/*
 * Chooses the realtime client from the server setting; a setting it cannot use is logged and gets
 * the in-process service, so a client is returned either way.
 */
#include "engine/core/Log.h"
#include "engine/realtime/InProcessRealtime.h"
#include "engine/realtime/NatsRealtime.h"

namespace engine::realtime {

std::unique_ptr<RealtimeClient> MakeRealtimeClient(const std::string& server, Poster poster) {
  if (server.empty() || server == "local") return std::make_unique<InProcessRealtime>(nullptr, std::move(poster));
  // A match at position 0 only, so a case-sensitive prefix test.
  if (server.rfind("nats://", 0) != 0) {
    Log::Error("realtime: server setting '" + server + "' is not a nats:// address; playing without a server");
    return std::make_unique<InProcessRealtime>(nullptr, std::move(poster));
  }
  NatsSettings settings;
  settings.url = server;
  return std::make_unique<NatsRealtime>(settings, std::move(poster));
}

}  // namespace engine::realtime
