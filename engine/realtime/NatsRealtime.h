// The realtime service over a NATS server with JetStream (Debian's nats-server started with
// -js). Rooms are records in the JetStream key/value bucket "wg_rooms" (key "r.<room>"): the
// room registry, its properties, open flag, size and players, every change a compare-and-set
// on the record's revision, so two clients racing for one free place cannot both get it.
// Remote calls go through the stream "WG_CALLS" (subject "wgcall.<room>.<sender>"), published
// with acknowledgement and a de-duplication id and read by an ordered consumer, so they reach
// the other players in order and a short reconnect loses none. Presence: each member
// publishes a heartbeat on "wghb.<room>.<id>" every second; a member not heard for
// `presenceTimeout` is taken out of the room by the others (reported as "player left"). A
// record nobody refreshes expires with the bucket's TTL.
//
// All NATS work happens on one worker thread; results reach the main thread through the
// poster. A connection down for longer than `connectionGrace` is reported as lost.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/realtime/RealtimeClient.h"

namespace engine::realtime {

struct NatsSettings {
  std::string url = "nats://127.0.0.1:4222";
  double heartbeatSeconds = 1.0;
  double presenceTimeout = 6.0;
  double connectionGrace = 3.0;
  int roomTtlSeconds = 60;
  double connectTimeout = 3.0;
  // How often a player waiting alone looks for another waiting room (SeekWaitingPartner).
  double seekSeconds = 1.0;
  // Tests: runs on the worker between a room record's read and its compare-and-set write.
  std::function<void(const std::string& room)> beforeRecordWrite;
};

class NatsRealtime : public RealtimeClient {
 public:
  explicit NatsRealtime(NatsSettings settings, Poster poster = nullptr);
  ~NatsRealtime() override;

  void Connect() override;
  void SetCredentials(const std::string& userJwt) override;
  bool WantsCredentials() const override { return true; }
  void Disconnect() override;
  bool IsConnected() const override;
  bool IsConnectedAndReady() const override;

  void SetNickname(const std::string& nickname) override;
  const std::string& nickname() const override;
  void SetLocalProperties(const Properties& properties) override;
  const Properties& localProperties() const override;
  std::string localId() const override;

  void JoinRandomRoom(const Properties& expected, int maxPlayers) override;
  void CreateRoom(int maxPlayers, const Properties& properties, const std::vector<std::string>& lobbyNames) override;
  void LeaveRoom() override;
  bool InRoom() const override;
  std::string roomName() const override;
  int PlayerCount() const override;
  int MaxPlayers() const override;
  bool IsOpen() const override;
  void SetOpen(bool open) override;
  const Properties& RoomProperties() const override;
  void SetRoomProperties(const Properties& update) override;
  bool IsMasterClient() const override;
  std::vector<Player> OtherPlayers() const override;
  void SeekWaitingPartner(const Properties& expected) override;
  void CloseIfAlone(std::function<void(bool closed)> done) override;
  void SendToOthers(const std::string& name, const std::string& argument) override;
  int PlayersInRooms() const override;

  // Tests: goes silent as a killed process would: no heartbeat, no leave, the connection
  // closed without a word. Nothing is reported to this client's listener afterwards.
  void Vanish();

  struct Impl;

 private:
  std::shared_ptr<Impl> impl_;
};

}  // namespace engine::realtime
