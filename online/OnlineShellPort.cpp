/*
 * Forwards the shell's calls to the match controller, launcher and panel. Questions about the
 * realtime client test it for null first, so without a client the port reports no connection and
 * zero players.
 */
#include "online/OnlineShellPort.h"

#include <algorithm>

#include "engine/realtime/RealtimeClient.h"
#include "engine/ui/Label.h"
#include "online/OnlineVorlenLuncher.h"
#include "online/OnlineWordPuzzleManager.h"
#include "online/UI_OnlineCrosswordPanel.h"

namespace online {

bool OnlineShellPort::onlineConnected() const { return controller_->conected; }

void OnlineShellPort::LeaveRoom() { launcher_->LeaveRoom(); }

bool OnlineShellPort::realtimeConnected() const { return launcher_->client && launcher_->client->IsConnected(); }

// A negative count from the client is reported as 0.
int OnlineShellPort::playersInRooms() const {
  return launcher_->client ? std::max(0, launcher_->client->PlayersInRooms()) : 0;
}

void OnlineShellPort::Disconnect() {
  if (launcher_->client) launcher_->client->Disconnect();
}

void OnlineShellPort::ClearCollectedMagicLabel() {
  if (panel_->colectMagicsLbl) panel_->colectMagicsLbl->setText("0");
}

}  // namespace online
