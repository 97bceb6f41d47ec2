// One emoji slot: a shop tile (price and buy button) or a picker button of the match.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "online/EmojiManager.h"

namespace engine::ui {
class Label;
}

namespace online {

class UIEmoji : public engine::Component {
 public:
  EmojiManager* manager = nullptr;
  engine::ui::Label* costLbl = nullptr;
  engine::GameObject* buyBtn = nullptr;
  int index = 0;
  Emoji emoji;

  void Initializ(int index, const Emoji& emoji);
  void Buy();
  void Select(int index);
};

}  // namespace online
