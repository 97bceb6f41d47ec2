// One row of a leaderboard (a player, a prize, a credited prize or the player's own row), a
// pair of rows of the same place, and the avatar a row shows, dressed from the cosmetics the
// row's player uploaded.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Json.h"

namespace engine::ui {
class Label;
class TweenPosition;
class TweenGroup;
}  // namespace engine::ui

namespace competitions {

// A catalogue entry of the cosmetics as an avatar needs it: the slot it attaches to, the
// character it is made for, its name and how to make its display object. The catalogue belongs
// to the wardrobe (see Wardrobe.h); until one is installed every index is skipped.
struct AvatarCosmetic {
  std::string type;
  std::string classType;
  std::string cosmeticName;
  std::function<engine::GameObject*(engine::GameObject* parent)> uiObj;
};

class LB_Characeter : public engine::Component {
 public:
  struct CosmeticParts {
    std::string type;
    engine::GameObject* root = nullptr;
  };
  struct CharacterCosmeticParts {
    std::string type;
    std::string classType;
    std::string cosmeticName;
    engine::GameObject* cosmeticObj = nullptr;
  };
  std::vector<CosmeticParts> cosmeticParts;
  std::vector<CharacterCosmeticParts> ownedParts;

  // The cosmetic catalogue by index; null for an index outside it.
  static inline std::function<const AvatarCosmetic*(int index)> catalogue;

  void InitCharacter(const std::vector<int>& cosmetics);
  void SetCosmetic(int index);
};

class UILeaderBoardItem : public engine::Component {
 public:
  bool active = false;
  engine::ui::Label* playerNameLbl = nullptr;
  engine::ui::Label* playerScoreLbl = nullptr;
  engine::ui::Label* playerRankLbl = nullptr;
  std::vector<engine::GameObject*> rankIcons;
  engine::GameObject* normalRankIcon = nullptr;
  engine::ui::TweenPosition* tweenPosition = nullptr;
  engine::ui::TweenGroup* playTween = nullptr;
  std::vector<LB_Characeter*> LB_characeter;

  void Initial(const std::string& name, int score, int rank, const std::string& cosmetic);
  void SetCosmetic(const std::string& cosmetic);
  void PlayAnimate();
};

class UILeaderboardItemGroup : public engine::Component {
 public:
  UILeaderBoardItem* items[2] = {nullptr, nullptr};  // [0] the player row, [1] its place's prize
};

}  // namespace competitions
