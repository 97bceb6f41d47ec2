// Connection and rooms of the online mode: connects to the realtime service, joins a random
// room of the chosen mode and game version or creates one and waits, decides who makes the
// shared crossword (the joiner), leaves rooms, and recovers or gives up when the room is left
// or the connection drops. All callbacks arrive on the main thread.
#pragma once
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/realtime/RealtimeClient.h"

namespace online {

class OnlineWordPuzzleManager;

class OnlineVorlenLuncher : public engine::Component, public engine::realtime::Listener {
 public:
  OnlineVorlenLuncher();
  ~OnlineVorlenLuncher() override;

  int disconectTimeOut = 7;
  int timeOutTime = 5;
  bool Connecting = false;
  bool leaveRoom = false;
  bool endGame = false;
  bool ready_p1 = false;
  bool ready_p2 = false;
  int maxPlayersPerRoom = 2;
  std::string modeName = "default";
  std::string gameType = "default";
  engine::RoutineId timeOut = 0;
  engine::RoutineId waitForPlayer = 0;

  OnlineWordPuzzleManager* controller = nullptr;
  // The service client (the in-process one unless the game was given a server).
  std::unique_ptr<engine::realtime::RealtimeClient> client;

  void Connect();
  engine::Routine JoinRoom(std::string modeName, std::string gameType, int roomSize);
  void LeaveRoom();
  void LeftRoomHandler();
  void DisconnectHandler();
  bool roomFull() const;

  // realtime::Listener
  void OnConnectedToMaster() override;
  void OnJoinRandomFailed(const std::string& reason) override;
  void OnCreateRoomFailed(const std::string& reason) override;
  void OnJoinedRoom() override;
  void OnLeftRoom() override;
  void OnDisconnected(const std::string& reason) override;
  void OnPlayerLeftRoom(const engine::realtime::Player& player) override;
  void OnRemoteCall(const std::string& sender, const std::string& name, const std::string& argument) override;

  void OnDestroy() override;

  // The three lobby-visible room properties, in this order.
  static const std::vector<std::string>& LobbyNames();

 private:
  // Connects with the server token the backend signs for this game's key when the client
  // takes one; without an answer within a short wait (no backend, not logged in) it
  // connects without, which only an open server on this machine accepts.
  void ConnectWithCredentials();
  engine::Routine CredentialWait(std::shared_ptr<bool> done);
  engine::Routine LeftRoomRoutine();
  engine::Routine ReconnectRoutine();
  engine::Routine GiveUp();
};

}  // namespace online
