// Which of the three bird figures (father, mother, baby) stands for the player, and how it is
// dressed: the type and the four cosmetics are kept in the profile ("TutiType",
// "headCosmetic", "EyeCosmetic", "FaceCosmetic", "BodyCosmetic"). Type 0 shows none of them.
#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "puzzle/UITuti.h"

namespace puzzle {

struct TutiPosition {
  engine::GameObject* fatherPos = nullptr;
  engine::GameObject* motherPos = nullptr;
  engine::GameObject* babyPos = nullptr;
};

class TutiAppearance : public engine::Component {
 public:
  // ---- set in the scene ----
  UITuti* fatherTuti = nullptr;
  UITuti* motherTuti = nullptr;
  UITuti* babyTuti = nullptr;
  std::vector<TutiPosition> positionInSeasons;
  TutiPosition positionInGame;

  // ---- stored in the profile ----
  static TutiType tuti();
  static HeadCosmeticType currentheadCosmetic();
  static EyeCosmeticType currenteyeCosmetic();
  static FaceCosmeticType currentfaceCosmetic();
  static BodyCosmeticType currentbodyCosmetic();

  void Start() override { SetCosmetic(); }
  // Shows the stored type's look dressed in the stored cosmetics.
  void SetCosmetic();
  // Moves to another type and dress: the old look hides, the new one shows, all is stored.
  void ChangeCosmetics(TutiType type, HeadCosmeticType head, EyeCosmeticType eye, FaceCosmeticType face,
                       BodyCosmeticType body);

 private:
  UITuti* Look(TutiType type) const;
};

}  // namespace puzzle
