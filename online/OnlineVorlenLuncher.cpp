/*
 * Brings the player into a two-sided match and out again: it connects the realtime client under a
 * time limit, joins a random room or makes one, and handles lost connections. The client's reports
 * arrive in the On... methods, while work that spans time runs as routines. Both steer by the
 * controller's conected, disconected and ai_Player flags, so the order in which those change
 * decides what a waiting routine does next.
 */
#include "online/OnlineVorlenLuncher.h"

#include "core/GameManager.h"
#include "core/Utils.h"
#include "engine/core/Log.h"
#include "online/AIPlyer.h"
#include "online/OnlineNotices.h"
#include "online/OnlineWordPuzzleManager.h"
#include "online/UI_OnlineCrosswordPanel.h"
#include "puzzle/WordPuzzleManager.h"
#include "services/Social.h"
#include "shell/PopupManager.h"
#include "shell/UIManager.h"

namespace online {

using engine::Log;

// These names must stay equal to the property keys used in JoinRoom and OnJoinRandomFailed.
const std::vector<std::string>& OnlineVorlenLuncher::LobbyNames() {
  static const std::vector<std::string> names = {"game_mode", "level_mode", "gameVersion"};
  return names;
}

OnlineVorlenLuncher::OnlineVorlenLuncher() = default;
// Detaching the listener keeps the client from reporting to an object that is gone.
OnlineVorlenLuncher::~OnlineVorlenLuncher() {
  if (client) client->SetListener(nullptr);
}

void OnlineVorlenLuncher::OnDestroy() {
  if (client) client->SetListener(nullptr);
}

bool OnlineVorlenLuncher::roomFull() const {
  return client && client->InRoom() && client->PlayerCount() == client->MaxPlayers();
}

// Needs client and controller to be set. An existing connection opens the panel at once and starts
// no timer.
void OnlineVorlenLuncher::Connect() {
  Connecting = true;
  if (client->IsConnected()) {
    controller->OpenOnlineGamePanel();
    return;
  }
  StopRoutine(timeOut);
  // After this fires, Connecting is false, so a connection report that comes late is ignored by
  // OnConnectedToMaster.
  timeOut = core::Utils::TimerStart(this, static_cast<float>(timeOutTime), [this] {
    Notice(*controller, texts::kNoServer);
    Connecting = false;
  });
  const std::string& version = controller->gm ? controller->gm->online_version : std::string("1.0.0.1");
  client->SetGameVersion(version);
  client->SetSendRate(10);
  client->SetSerializationRate(10);
  ConnectWithCredentials();
}

void OnlineVorlenLuncher::OnConnectedToMaster() {
  StopRoutine(timeOut);
  timeOut = 0;
  if (!Connecting) return;
  // Both flags are down while ReconnectRoutine retries, so that case is announced as a
  // reconnection and the lobby stays closed. With either flag up, the panel opens.
  if (controller->conected || controller->disconected) {
    controller->OpenOnlineGamePanel();
  } else {
    Notice(*controller, texts::kReconnected);
    controller->conected = true;
  }
}

void OnlineVorlenLuncher::ConnectWithCredentials() {
  if (!client->WantsCredentials()) {
    client->Connect();
    return;
  }
  // Shared by the reply callbacks and CredentialWait, which all outlive this call; the first to
  // set it makes the connection. A token after 4 seconds is used and the wait then ends idle; one
  // after 8 seconds is dropped, because the wait connected without it at 6.
  auto done = std::make_shared<bool>(false);
  // Whichever comes first: the backend's answer, or the end of the wait.
  auto go = [this, done](const std::string& token) {
    if (*done) return;
    *done = true;
    if (!token.empty()) client->SetCredentials(token);
    client->Connect();
  };
  StartRoutine(CredentialWait(done));
  services::Social().RealtimeCredentials(
      client->localId(), [go](const services::Post::Respond& reply) { go(reply.data); },
      [go](const services::Post::Respond& reply) {
        Log::Info("realtime: no server token from the backend (" + reply.response_type + "); connecting without");
        go("");
      });
}

engine::Routine OnlineVorlenLuncher::CredentialWait(std::shared_ptr<bool> done) {
  // As long as the backend request's own time-out: a busy backend answering after a shorter
  // wait left the game on a server that checks credentials without any, and so offline.
  co_await engine::RealSeconds(6);
  if (*done) co_return;
  *done = true;
  client->Connect();
}

// The strings are taken by value because the routine suspends and references could dangle. Mind
// the crossing: type is matched as "game_mode" and mode as "level_mode". Without
// controller->connection no room is sought, and only the controller's wait for an opponent starts.
engine::Routine OnlineVorlenLuncher::JoinRoom(std::string mode, std::string type, int roomSize) {
  controller->ai_Player = false;
  modeName = mode;
  gameType = type;
  maxPlayersPerRoom = roomSize;
  // Clearing leaveRoom matters: left over from an earlier exit, it would make OnJoinedRoom leave
  // the new room at once.
  ready_p1 = ready_p2 = leaveRoom = false;
  if (controller->connection) {
    co_await engine::Until([this] { return client->IsConnectedAndReady(); });
    const std::string& version = controller->gm ? controller->gm->online_version : std::string("1.0.0.1");
    client->JoinRandomRoom({{"game_mode", gameType}, {"level_mode", modeName}, {"gameVersion", version}},
                           maxPlayersPerRoom);
    co_return;
  }
  controller->ai_Player = false;
  controller->ai_win = false;
  StopRoutine(waitForPlayer);
  waitForPlayer = StartRoutine(controller->WaitForOtherPlayer());
  ready_p1 = true;
}

// The new room carries the same three properties that JoinRoom searches by, so another player with
// the same choice can find it.
void OnlineVorlenLuncher::OnJoinRandomFailed(const std::string& reason) {
  Log::Info("OnJoinRandomFailed: try to create");
  const std::string& version = controller->gm ? controller->gm->online_version : std::string("1.0.0.1");
  client->CreateRoom(maxPlayersPerRoom, {{"game_mode", gameType}, {"level_mode", modeName}, {"gameVersion", version}},
                     LobbyNames());
}

void OnlineVorlenLuncher::OnCreateRoomFailed(const std::string& reason) {
  Log::Warning("online: a room could not be made: " + reason);
  Notice(*controller, texts::kNoServer);
}

void OnlineVorlenLuncher::OnJoinedRoom() {
  controller->ai_Player = false;
  controller->ai_win = false;
  Log::Info("I am in room");
  // The player left while the join was still under way, so the room is given up on arrival.
  if (leaveRoom) {
    LeaveRoom();
    return;
  }
  // The creator of the room is its master client (a joiner may already be in when this runs).
  const std::string& version = controller->gm ? controller->gm->online_version : std::string("1.0.0.1");
  if (client->PlayerCount() == 1 || client->IsMasterClient()) {
    client->SetRoomProperties({{"Crossword", ""}});
    // This method can run more than once for one search, so an earlier wait is stopped before a
    // new one starts.
    StopRoutine(waitForPlayer);
    waitForPlayer = StartRoutine(controller->WaitForOtherPlayer());
    ready_p1 = true;
    // Another player may have made a room of this tier at the same moment: the two must
    // still meet (the service moves one of them into the other's room, this OnJoinedRoom
    // again, then as the joiner).
    client->SeekWaitingPartner({{"game_mode", gameType}, {"level_mode", modeName}, {"gameVersion", version}});
    return;
  }
  // A joiner, maybe one that waited in a room of its own until now: that wait is over.
  StopRoutine(waitForPlayer);
  waitForPlayer = 0;
  controller->StopRoutine(controller->aiFallBack);
  controller->aiFallBack = 0;
  auto others = client->OtherPlayers();
  bool sameVersion = false;
  // Only the first other player is compared. An empty list or a missing "gameVersion" counts as a
  // different version, and the room is left.
  if (!others.empty()) {
    auto it = others.front().properties.find("gameVersion");
    sameVersion = it != others.front().properties.end() && it->second == version;
  }
  if (sameVersion) {
    client->SetOpen(false);
    controller->CreateGame();
    client->SendToOthers("PlayerReady", "");
    StopRoutine(controller->readyGame);
    controller->readyGame = StartRoutine(controller->ReadyGame());
    ready_p1 = true;
  } else {
    LeaveRoom();
  }
}

// Also works outside a room: the flags change and match routines stop, but the client is not asked
// to leave.
void OnlineVorlenLuncher::LeaveRoom() {
  Log::Info("LeaveRoom");
  ready_p1 = false;
  Connecting = false;
  controller->disconected = true;
  controller->conected = false;
  controller->StopMatchRoutines();
  if (client->InRoom()) {
    Log::Info("LeaveRoom + inroom true");
    client->LeaveRoom();
  }
  // Remembered for a join still pending; JoinRoom clears it.
  leaveRoom = true;
}

void OnlineVorlenLuncher::OnLeftRoom() {
  Log::Info("OnLeftRoom");
  StartRoutine(LeftRoomRoutine());
}

engine::Routine OnlineVorlenLuncher::LeftRoomRoutine() {
  auto* wpm = controller->wpm;
  // Leaving is held back while a booster purchase is open; a null wpm ends the wait.
  co_await engine::While([wpm] { return wpm && wpm->buyBooster; });
  if (controller->ai_Player) {
    // Against the AI the match can outlive the room, so this waits until exactly one flag is up.
    // ReconnectRoutine lowers conected first, which keeps it waiting; a reconnection raises
    // conected and play goes on, while GiveUp raises disconected and the match closes.
    co_await engine::Until([this] {
      return (!controller->conected && controller->disconected) || (controller->conected && !controller->disconected);
    });
    if (controller->disconected) LeftRoomHandler();
  } else {
    co_await engine::Seconds(static_cast<float>(disconectTimeOut));
    LeftRoomHandler();
  }
}

void OnlineVorlenLuncher::LeftRoomHandler() {
  ready_p1 = false;
  Connecting = false;
  controller->StopMatchRoutines();
  if (controller->inMatch()) {
    if (controller->ui && controller->ui->popupManager) controller->ui->popupManager->CloseAll();
    if (controller->ui) controller->ui->Back();
  }
}

void OnlineVorlenLuncher::OnDisconnected(const std::string& reason) {
  Log::Info("OnDisconnected: " + reason);
  // Otherwise the connect timer could still show its own failure notice during the reconnection.
  StopRoutine(timeOut);
  timeOut = 0;
  StartRoutine(ReconnectRoutine());
}

engine::Routine OnlineVorlenLuncher::ReconnectRoutine() {
  bool lobbyOpen = controller->ui && controller->ui->popupManager &&
                   controller->ui->popupManager->IsOpen(shell::PopupType::OnlineGame);
  // With neither a match nor the lobby on screen there is nothing to save, so only the clean-up
  // runs.
  if (!controller->inMatch() && !lobbyOpen) {
    DisconnectHandler();
    co_return;
  }
  auto* wpm = controller->wpm;
  co_await engine::While([wpm] { return wpm && wpm->buyBooster; });
  controller->conected = false;
  int count = disconectTimeOut;
  ShowWaiting(*controller, texts::Reconnecting(count), shell::PopupType::onlineBack);
  // Against a real player the count runs to its end and the match is given up. With
  // disconectTimeOut at 3 the player sees 3, 2, 1, then the notice.
  if (!controller->ai_Player) {
    while (count > 0) {
      UpdateWaiting(*controller, texts::Reconnecting(count));
      co_await engine::RealSeconds(1);
      --count;
    }
    co_await GiveUp();
    co_return;
  }
  // The first pass skips the update because ShowWaiting has just shown the same number.
  bool first = true;
  while (true) {
    if (!first) UpdateWaiting(*controller, texts::Reconnecting(count));
    first = false;
    co_await engine::RealSeconds(1);
    --count;
    if (count <= 0 || core::Utils::IsConnected()) break;
  }
  // Tested again because the loop also ends when the count runs out: a network back in the last
  // second still gets its attempt. disconected may have been raised meanwhile by LeaveRoom, which
  // ends the attempt.
  if (!core::Utils::IsConnected() || controller->disconected) {
    Log::Info("conection timeOut");
    co_await GiveUp();
    co_return;
  }
  UpdateWaiting(*controller, texts::kReconnecting);
  Log::Info("internet connected");
  // Without this, OnConnectedToMaster would ignore the report that completes the reconnection.
  Connecting = true;
  if (client->IsConnected()) {
    // The client got through by itself: no connected report follows, so this is the reconnection.
    Notice(*controller, texts::kReconnected);
    controller->conected = true;
    co_return;
  }
  StopRoutine(timeOut);
  // Unlike the timer in Connect, this one also closes the match. Raising disconected releases a
  // LeftRoomRoutine that waits on the flags.
  timeOut = core::Utils::TimerStart(this, static_cast<float>(timeOutTime), [this] {
    Log::Info("vorlen timeOut");
    controller->conected = false;
    controller->disconected = true;
    Notice(*controller, texts::kNoServer);
    Connecting = false;
    DisconnectHandler();
  });
  ConnectWithCredentials();
}

// The flag goes up before the pause, so a waiting LeftRoomRoutine need not sit out the 3 seconds
// during which the notice is shown.
engine::Routine OnlineVorlenLuncher::GiveUp() {
  controller->disconected = true;
  Notice(*controller, texts::kNoServer);
  co_await engine::RealSeconds(3);
  DisconnectHandler();
}

// Popups are closed before going back from a match; outside one, only an open lobby popup is
// closed. The ui, popupManager, wpm and host pointers are each tested, so a missing one skips just
// its own step.
void OnlineVorlenLuncher::DisconnectHandler() {
  Log::Info("Disconnected");
  controller->StopMatchRoutines();
  if (controller->inMatch()) {
    if (controller->ui && controller->ui->popupManager) controller->ui->popupManager->CloseAll();
    if (controller->wpm) controller->wpm->ingameBackEnable = true;
    if (controller->ui) controller->ui->Back();
  }
  if (controller->ui && controller->ui->popupManager &&
      controller->ui->popupManager->IsOpen(shell::PopupType::OnlineGame))
    controller->ui->popupManager->ClosePopup(true);
  ready_p1 = ready_p2 = false;
  if (controller->host) controller->host->ToggleShowBanner(false);
  if (controller->ui) controller->ui->SetMagicHeaderParent(false);
}

void OnlineVorlenLuncher::OnPlayerLeftRoom(const engine::realtime::Player& player) {
  Log::Info("OnPlayerLeftRoom: " + player.id);
  controller->OnPlayerLeftRoom();
}

// The sender is dropped here, so the controller gets only the call's name and argument.
void OnlineVorlenLuncher::OnRemoteCall(const std::string& sender, const std::string& name, const std::string& argument) {
  controller->OnRemoteCall(name, argument);
}

}  // namespace online
