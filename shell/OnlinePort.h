// What the shell asks of the online mode: whether a match or the realtime client is connected,
// leaving the room, the players online and the match's collected-magic label. The online mode
// implements it once (online/OnlineShellPort.cpp) and registers it from its scene part; these
// bodies are a game without the online mode: nothing connected, nobody online, nothing to leave.
#pragma once

namespace shell {

class OnlinePort {
 public:
  virtual ~OnlinePort() = default;

  // A match is connected (the back key asks before leaving it).
  virtual bool onlineConnected() const { return false; }
  virtual void LeaveRoom() {}
  // The realtime client is connected, and how many players are in its rooms.
  virtual bool realtimeConnected() const { return false; }
  virtual int playersInRooms() const { return 0; }
  virtual void Disconnect() {}
  // The match's collected-magic label back to zero (the magic counter was reset).
  virtual void ClearCollectedMagicLabel() {}
};

}  // namespace shell
