// The realtime service inside this process: rooms live in an InProcessService that any number
// of clients share, so tests can seat two clients in one room, and a game without a server
// gets a service where nobody else ever joins (its rooms wait for the AI opponent). Calls are
// synchronous on the main thread; callbacks are posted, in order, like a real server's.
#pragma once
#include <memory>

#include "engine/realtime/RealtimeClient.h"

namespace engine::realtime {

class InProcessService;

class InProcessRealtime : public RealtimeClient {
 public:
  // A client of `service` (a fresh private service when null).
  explicit InProcessRealtime(std::shared_ptr<InProcessService> service = nullptr, Poster poster = nullptr);
  ~InProcessRealtime() override;

  static std::shared_ptr<InProcessService> NewService();

  void Connect() override;
  void Disconnect() override;
  bool IsConnected() const override { return connected_; }
  bool IsConnectedAndReady() const override { return connected_; }

  void SetNickname(const std::string& nickname) override;
  const std::string& nickname() const override { return nickname_; }
  void SetLocalProperties(const Properties& properties) override;
  const Properties& localProperties() const override { return properties_; }
  std::string localId() const override { return id_; }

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
  void SendToOthers(const std::string& name, const std::string& argument) override;
  int PlayersInRooms() const override;

  // Tests: the connection drops as if the network went away (the room is left for the others).
  void SimulateConnectionLoss();

 private:
  friend class InProcessService;
  void Post(std::function<void(Listener&)> call);
  Player AsPlayer() const;

  std::shared_ptr<InProcessService> service_;
  Poster poster_;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
  std::string id_;
  std::string nickname_;
  Properties properties_;
  bool connected_ = false;
  std::string room_;  // empty when in none
};

}  // namespace engine::realtime
