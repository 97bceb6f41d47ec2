// The settings panel over a running game: opened and closed as the popup kind ingameSetting,
// its four rows slide in the first time it opens, and its main-menu row leaves the game.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

namespace engine::ui {
class TweenGroup;
class TweenPosition;
}  // namespace engine::ui

namespace shell {

class UISetting : public engine::Component {
 public:
  engine::ui::TweenGroup* on_off = nullptr;
  engine::GameObject* initPos = nullptr;
  float initDistance = 400;
  engine::ui::TweenPosition* wordSuggestion = nullptr;
  float wordSuggestionTime = 0.3f, wordSuggestionDelay = 0.0f;
  engine::ui::TweenPosition* mainMenu = nullptr;
  float mainMenuTime = 0.3f, mainMenuDelay = 0.1f;
  engine::ui::TweenPosition* sound = nullptr;
  float soundTime = 0.3f, soundDelay = 0.2f;
  engine::ui::TweenPosition* music = nullptr;
  float musicTime = 0.3f, musicDelay = 0.3f;
  bool firstInit = true;

  UISetting();
  void settingOn_Off(bool on);
  void BackToMainMenu();

 private:
  engine::Routine SetUp(bool on);
  void Play(bool on);
};

}  // namespace shell
