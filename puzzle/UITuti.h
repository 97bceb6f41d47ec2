// One bird figure's dress: the default head, eye, face and body parts and the cosmetic each
// part wears now. Every cosmetic kind has one value so far, the default look.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace puzzle {

enum class TutiType { None = 0, Father = 1, Mother = 2, baby = 3 };
enum class HeadCosmeticType { Defult = 0 };
enum class EyeCosmeticType { Defult = 0 };
enum class FaceCosmeticType { Defult = 0 };
enum class BodyCosmeticType { Defult = 0 };

class UITuti : public engine::Component {
 public:
  // ---- set in the scene ----
  engine::GameObject* headPart1 = nullptr;
  engine::GameObject* eyePart1 = nullptr;
  engine::GameObject* facePart1 = nullptr;
  engine::GameObject* BodyPart1 = nullptr;

  // ---- state ----
  HeadCosmeticType HeadCosmetic = HeadCosmeticType::Defult;
  EyeCosmeticType EyeCosmetic = EyeCosmeticType::Defult;
  FaceCosmeticType FaceCosmetic = FaceCosmeticType::Defult;
  BodyCosmeticType BodyCosmetic = BodyCosmeticType::Defult;

  // Each changed part hides its default object when it leaves the default look and shows it
  // when it comes back to it.
  void SetCosmetics(HeadCosmeticType head, EyeCosmeticType eye, FaceCosmeticType face, BodyCosmeticType body);
};

}  // namespace puzzle
