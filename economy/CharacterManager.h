// The player's characters, the selected one, and the anchor of every screen: the selected
// model stands at the anchor of the screen showing (home page of the season, shop, receipt,
// leaderboard, game screen, win panel) and hides where there is none.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

namespace economy {

class Character;

struct CharPos {
  int index = 0;  // a season number
  engine::GameObject* root = nullptr;
};

class CharacterManager : public engine::Component {
 public:
  static CharacterManager* instance;

  std::vector<Character*> characters;  // the index is the one of the cosmetics text
  std::vector<CharPos> seasonsChrPos;
  engine::GameObject* shopChrPos = nullptr;
  engine::GameObject* billChrPos = nullptr;
  engine::GameObject* LB_RegisterPanelChrPos = nullptr;
  engine::GameObject* LB_ClientChrPos = nullptr;
  engine::GameObject* ingameChrPos = nullptr;
  engine::GameObject* winPanelChrPos = nullptr;
  Character* selectedCharacter = nullptr;
  std::string defaultCharName = "father";

  void Awake() override;
  void OnDestroy() override;

  void ReplaceCharacter();
  // False (and an error line) when no character bears the name: nothing is selected then.
  bool SelectCharacter(std::string chrName);
  engine::GameObject* FindRoot() const;
  // The index of the selected character, or the number of characters when none is selected.
  int SelectedIndex() const;
};

}  // namespace economy
