// Puts the online mode into the game scene: its components, the lobby and versus panels in the
// shell's OnlineGame popup, the match display on the game screen, the emoji picker and shop,
// the online button's action, and the shell's online slots.
#pragma once
#include <string>

namespace shell {
struct GameSceneContext;
}

namespace online {

// The realtime service the next game scene connects to: "nats://host:port", or "local" for
// the in-process one. Default: a NATS server on this machine.
void SetRealtimeServer(const std::string& server);
const std::string& RealtimeServer();
// Plays through the service whatever the remote switch "connection" says (a --realtime
// address given by hand).
void ForceConnection(bool on);

void BuildOnlineScenePart(shell::GameSceneContext& ctx);

}  // namespace online
