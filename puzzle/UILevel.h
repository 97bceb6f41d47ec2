// One level button of a level list: the level's number, locked or open, and for the next level
// to play a shine with its coin and book markers. A press starts its level.
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine::ui {
class Button;
class Label;
class Sprite;
}  // namespace engine::ui

namespace puzzle {

class StoryManager;

class UILevel : public engine::Component {
 public:
  engine::ui::Sprite* button_img = nullptr;
  std::string onLevel = "level_on", offLevel = "level_off";
  engine::GameObject* shine_go = nullptr;
  engine::GameObject* lock_go = nullptr;
  engine::ui::Sprite* coin_img = nullptr;
  engine::ui::Sprite* book_img = nullptr;
  engine::ui::Label* levelNumber_lbl = nullptr;
  engine::ui::Button* button = nullptr;
  engine::Color enableColor{1, 1, 1, 1};
  engine::Color disableColor{0.5f, 0.5f, 0.5f, 1};
  StoryManager* storyManager = nullptr;  // whose StartLevel a press calls

  // The level it shows (levelNo + 1 on its label; 0 until InitLevel).
  int level = 0;

  // levelNo counts from 0: the button of level levelNo + 1. `levelStars` changes nothing.
  void InitLevel(int levelNo, bool hasCoin, bool hasStory, int levelStars);
  void EnableLevel(bool isLastLevel, bool hasCoin, bool hasStory);
  void DisableLevel(bool hasCoin, bool hasStory);

 private:
  void SetButton(bool enabled);
};

}  // namespace puzzle
