// One mode card of the lobby: its stake and reward, and the button that starts matchmaking.
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "online/GameModeInfo.h"

namespace engine::ui {
class Label;
class Sprite;
}

namespace online {

class OnlineWordPuzzleManager;

class GameMode : public engine::Component {
 public:
  engine::ui::Label* cost = nullptr;
  engine::ui::Label* rewardLbl = nullptr;
  engine::ui::Label* nameLbl = nullptr;
  // What the stake is paid in (coins or magic) beside its number; the reward is magic.
  engine::ui::Sprite* costIcon = nullptr;
  GameModeInfo gameModeInfo;
  OnlineWordPuzzleManager* controller = nullptr;

  void Init(const GameModeInfo& mode);
  void StartGame();
  // The tier's name shown on the card ("" for a mode outside the five tiers).
  static const char* TierName(const std::string& modeName);
};

}  // namespace online
