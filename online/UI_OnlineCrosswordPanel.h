// The panels around a match: the mode list (real-time and turn-based cards), the versus panel
// while the opponent is sought (room logo, stakes, both names and characters), the stake
// flying into the pot, and the rematch panel after a match. It also gives the computer
// opponent a name and a look, shown exactly like a human's.
#pragma once
#include <random>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Template.h"

namespace engine::ui {
class Label;
class ParticleEffect;
}

namespace online {

class OnlineAvatar;
class OnlineWordPuzzleManager;
class GameMode;

class UI_OnlineCrosswordPanel : public engine::Component {
 public:
  OnlineWordPuzzleManager* controller = nullptr;
  engine::GameObject* selectGameModePanel = nullptr;
  engine::GameObject* selectGamePanel = nullptr;
  engine::GameObject* startGamePanel = nullptr;
  engine::ui::Template cardTemplate;  // builds one mode card (with its GameMode) under a grid
  engine::GameObject* realTimeGamesParent = nullptr;
  engine::GameObject* turnBaseGamesParent = nullptr;
  engine::GameObject* rematchBtn = nullptr;
  engine::GameObject* leaveBtn = nullptr;
  engine::GameObject* p1_rematchObj = nullptr;
  engine::GameObject* p2_rematchObj = nullptr;
  engine::GameObject* p2_leaveObj = nullptr;
  engine::GameObject* WoddenRoom = nullptr;
  engine::GameObject* BrounzeRoom = nullptr;
  engine::GameObject* SilverRoom = nullptr;
  engine::GameObject* GoldRoom = nullptr;
  engine::GameObject* PlatinumRoom = nullptr;
  engine::GameObject* p1_magic = nullptr;
  engine::GameObject* p2_magic = nullptr;
  OnlineAvatar* p1Character = nullptr;  // the dressed characters of the versus panel
  OnlineAvatar* p2Character = nullptr;
  engine::ui::Label* p1Name = nullptr;
  engine::ui::Label* p2Name = nullptr;
  engine::GameObject* waitForPlayerObj = nullptr;
  engine::GameObject* waitForPlayerSpriteObj = nullptr;
  engine::ui::Label* p1costLbl = nullptr;
  engine::ui::Label* p2costLbl = nullptr;
  engine::ui::Label* colectMagicsLbl = nullptr;
  // The stake animation: tokens made from costObj fly from each player's stake to the pot.
  engine::ui::Template costObj;  // its root carries a position and a scale tween
  engine::GameObject* p1InstaiatePos = nullptr;
  engine::GameObject* p2InstaiatePos = nullptr;
  engine::GameObject* destintion = nullptr;
  engine::ui::ParticleEffect* magicParticle = nullptr;
  float waittime = 1, magicTime = 1;
  int magicCountToInstantiat = 5;

  int uiCost = 0;
  std::string gamesConfig;
  engine::RoutineId waitForPlayerUI = 0;
  engine::RoutineId rematch_AI = 0;
  std::string opponentName;  // as shown (unshaped)

  void InitSelectGame(const std::string& config);
  void OpenOnlineSelectPanel();
  void OpenStartGamePanel();
  void SetRoomLogo();
  void SetCosmetic(OnlineAvatar* views, const std::string& text);
  std::string CreateCosmeticForAI();
  // The computer's answer to a rematch: it leaves one time in two.
  bool AILeavesRematch();
  void StartFindPlayer();
  engine::Routine FindPlayer();
  engine::Routine PayUp();
  void OpenRematcPanel();
  void RematchGame();
  void LeaveGame();
  void ShowRematchChat(bool ready);
  void ShowOpponentStake(int stake);
  void HideRematchButton();
  void StopRematchAI();

 private:
  // One stake token from `from` to the pot; the first of a pair rings the coin sound on arrival.
  // Returns its flight time.
  float FlyStakeToken(engine::GameObject* from, bool first);
  std::mt19937 rng_{std::random_device{}()};
};

}  // namespace online
