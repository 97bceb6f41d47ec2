// The realtime multiplayer client: a connection to a matchmaking service, rooms with string
// properties (some of them visible to the random join), players with a nickname and string
// properties, and remote calls by name to the other players of the room, delivered reliably
// and in the order sent. One interface, two implementations chosen at start
// (MakeRealtimeClient): an in-process one (tests, and games played without a server) and one
// over a NATS server with JetStream.
//
// Threading: every method is called on the main thread, and every listener callback is
// delivered there too (through the poster given at construction, by default the engine's
// MainThreadQueue). The state read by the getters (InRoom, RoomProperties, OtherPlayers, ...)
// is the main thread's copy; it changes only just before the callback that reports the change.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine::realtime {

using Properties = std::map<std::string, std::string>;

struct Player {
  std::string id;        // unique per connection
  std::string nickname;
  Properties properties;
};

// What the client reports. Every default does nothing.
class Listener {
 public:
  virtual ~Listener() = default;
  virtual void OnConnectedToMaster() {}
  virtual void OnJoinRandomFailed(const std::string& reason) {}
  virtual void OnCreateRoomFailed(const std::string& reason) {}
  virtual void OnJoinedRoom() {}
  virtual void OnLeftRoom() {}
  virtual void OnDisconnected(const std::string& reason) {}
  virtual void OnPlayerEnteredRoom(const Player& player) {}
  virtual void OnPlayerLeftRoom(const Player& player) {}
  virtual void OnRoomPropertiesChanged(const Properties& changed) {}
  // A remote call of another player of the room; `argument` is the sender's text as sent.
  virtual void OnRemoteCall(const std::string& sender, const std::string& name, const std::string& argument) {}
};

// Runs work on the main thread (the engine's MainThreadQueue::Post unless a test gives another).
using Poster = std::function<void(std::function<void()>)>;

class RealtimeClient {
 public:
  virtual ~RealtimeClient() = default;

  void SetListener(Listener* listener) { listener_ = listener; }
  Listener* listener() const { return listener_; }

  // ---- connection ----
  void SetGameVersion(const std::string& version) { gameVersion_ = version; }
  const std::string& gameVersion() const { return gameVersion_; }
  void SetSendRate(int perSecond) { sendRate_ = perSecond; }
  void SetSerializationRate(int perSecond) { serializationRate_ = perSecond; }
  int sendRate() const { return sendRate_; }
  // Connects (asynchronously): OnConnectedToMaster, or OnDisconnected with the reason.
  virtual void Connect() = 0;
  // A server that knows who speaks takes a token issued for this client's key (its localId)
  // by the game's backend; given before Connect. Without one the client speaks anonymously.
  virtual void SetCredentials(const std::string& userJwt) {}
  virtual bool WantsCredentials() const { return false; }
  // Leaves the room (reported as left) and closes the connection (OnDisconnected).
  virtual void Disconnect() = 0;
  virtual bool IsConnected() const = 0;
  // Connected and not busy joining or leaving: matchmaking may start.
  virtual bool IsConnectedAndReady() const = 0;

  // ---- the local player ----
  virtual void SetNickname(const std::string& nickname) = 0;
  virtual const std::string& nickname() const = 0;
  // Merges into the local player's properties (published to the room when in one).
  virtual void SetLocalProperties(const Properties& properties) = 0;
  virtual const Properties& localProperties() const = 0;
  virtual std::string localId() const = 0;

  // ---- rooms ----
  // Joins a random open room that is not full, whose size is `maxPlayers` and whose
  // lobby-visible properties are exactly `expected` (every listed pair equal, and no other
  // lobby-visible property). OnJoinedRoom, or OnJoinRandomFailed when none qualifies. Two
  // clients racing for the last free place: exactly one gets it.
  virtual void JoinRandomRoom(const Properties& expected, int maxPlayers) = 0;
  // Creates and joins a new room (the service names it); the creator is its master client.
  virtual void CreateRoom(int maxPlayers, const Properties& properties, const std::vector<std::string>& lobbyNames) = 0;
  virtual void LeaveRoom() = 0;
  virtual bool InRoom() const = 0;
  virtual std::string roomName() const = 0;
  virtual int PlayerCount() const = 0;
  virtual int MaxPlayers() const = 0;
  virtual bool IsOpen() const = 0;
  virtual void SetOpen(bool open) = 0;
  virtual const Properties& RoomProperties() const = 0;
  // Merges into the room's properties; every player of the room gets OnRoomPropertiesChanged.
  virtual void SetRoomProperties(const Properties& update) = 0;
  virtual bool IsMasterClient() const = 0;
  virtual std::vector<Player> OtherPlayers() const = 0;

  // Two players who both found no room and made one each would wait for ever. While this
  // client waits alone in an open room, it keeps looking for another open room of the same
  // size and exactly these lobby properties with one player waiting in it. Of two such rooms
  // the one whose name sorts later gives way: its player closes it (only while still alone
  // in it) and joins the other, reported as OnJoinedRoom for the new room, where it is not the
  // master; when that join fails, its room opens again. The earlier room never moves, so of
  // two waiting players exactly one gives way. The looking ends when the room fills, closes
  // or is left. By default nothing (a service where a random join and a creation cannot race).
  virtual void SeekWaitingPartner(const Properties& expected) {}
  // Closes the room to further joins, but only while this client is alone in it, in one
  // step: `done(true)` when it closed so, `done(false)` when another player is in the room
  // (or this client is in none). `done` runs on the main thread.
  virtual void CloseIfAlone(std::function<void(bool closed)> done) {
    bool alone = InRoom() && PlayerCount() == 1;
    if (alone) SetOpen(false);
    done(alone);
  }

  // ---- remote calls ----
  // To every other player of the room, reliably and in order; nothing when not in a room.
  virtual void SendToOthers(const std::string& name, const std::string& argument) = 0;

  // Players in rooms as far as this client knows (the lobby's statistics); -1 when unknown.
  virtual int PlayersInRooms() const { return -1; }

 protected:
  Listener* listener_ = nullptr;
  std::string gameVersion_;
  int sendRate_ = 10;
  int serializationRate_ = 10;
};

// Picks the implementation from the server setting: "" or "local" gives the in-process
// service (a match with nobody else: only the AI opponent comes), "nats://host:port" a client
// of that NATS server. A null poster means the engine's MainThreadQueue.
std::unique_ptr<RealtimeClient> MakeRealtimeClient(const std::string& server, Poster poster = nullptr);

}  // namespace engine::realtime
