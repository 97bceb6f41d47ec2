// A player at the keyboard for unattended runs (two headless games meeting through a server,
// demos): from the main menu it presses the online button and the card of its mode, then in
// the match drags an unlit board word on the wheel whenever it may (its turn in a duel), and
// prints one line per finished match:
//   online-bot: result <mode> <win|lose|even> p1=<score> p2=<score> words=<found>
// It uses the same pointer events a player's mouse makes. After `matches` results it quits.
#pragma once
#include <string>

#include "engine/core/Component.h"

namespace online {

class OnlineWordPuzzleManager;

struct OnlineBotSettings {
  std::string mode;          // empty: no bot
  float wordDelay = 1.0f;    // game seconds between two words
  int matches = 1;
  bool quitAtEnd = false;    // quit while the end panel shows (pictures of it)
  std::string shotsDir;      // a picture of each stage (lobby, versus, match, emoji, end) here
};
void SetOnlineBot(const OnlineBotSettings& settings);
const OnlineBotSettings& OnlineBot();
// The game is connected to the realtime service: another game answers there at the pace of
// real time, so a headless run must not step its clock faster.
bool KeepsRealTime();

class OnlineBotPlayer : public engine::Component {
 public:
  OnlineWordPuzzleManager* controller = nullptr;
  OnlineBotSettings settings;
  void Start() override;

 private:
  engine::Routine Play();
  engine::Routine Tap(engine::GameObject* o);
  engine::Routine EnterWord(bool& entered);
  void Shot(const std::string& stage);
  int shots_ = 0;
};

}  // namespace online
