// The online mode's answers to the shell's port: the match controller's connection, the
// realtime client of the match launcher and the online panel's collected-magic label.
#pragma once
#include "shell/OnlinePort.h"

namespace online {

class OnlineWordPuzzleManager;
class OnlineVorlenLuncher;
class UI_OnlineCrosswordPanel;

class OnlineShellPort : public shell::OnlinePort {
 public:
  OnlineShellPort(OnlineWordPuzzleManager* controller, OnlineVorlenLuncher* launcher, UI_OnlineCrosswordPanel* panel)
      : controller_(controller), launcher_(launcher), panel_(panel) {}

  bool onlineConnected() const override;
  void LeaveRoom() override;
  bool realtimeConnected() const override;
  int playersInRooms() const override;
  void Disconnect() override;
  void ClearCollectedMagicLabel() override;

 private:
  OnlineWordPuzzleManager* controller_;
  OnlineVorlenLuncher* launcher_;
  UI_OnlineCrosswordPanel* panel_;
};

}  // namespace online
