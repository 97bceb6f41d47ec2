// The objective panel of a campaign level: one line per objective shown (the emeralds to
// collect, the time limit) and a start button that begins the level's objectives.
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine::ui {
class Grid;
class Label;
class TweenPosition;
}  // namespace engine::ui

namespace puzzle {

class GameplayHost;
class WordPuzzleManager;

class UI_LevelObjective : public engine::Component {
 public:
  // Set in the scene.
  engine::GameObject* emeraldObjective = nullptr;
  engine::ui::Label* emeraldLbl = nullptr;
  engine::GameObject* timeObjective = nullptr;
  engine::ui::Label* timeLbl = nullptr;
  engine::ui::TweenPosition* tweenPosition = nullptr;
  engine::ui::Grid* gride = nullptr;
  GameplayHost* host = nullptr;
  WordPuzzleManager* wordPuzzleManager = nullptr;

  // Shows the lines whose texts are not empty (logical order; shaped here) and opens the
  // popup; the texts stay as given in emeraldText/timeText for tests and the console.
  void InitObjectivePanel(const std::string& gemText, const std::string& timeText);
  // The panel's start button.
  void StartLevel();

  std::string emeraldText, timeText;
};

}  // namespace puzzle
