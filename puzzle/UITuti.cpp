/*
 * Changes the cosmetic of each body part through one shared template, so all four follow the same
 * rule.
 */
#include "puzzle/UITuti.h"

namespace puzzle {

namespace {
template <typename T>
void Dress(T& current, T wanted, engine::GameObject* defaultPart) {
  // A part that already wears the wanted look returns here, leaving its default object's
  // visibility untouched.
  if (current == wanted) return;
  if (defaultPart) {
    if (current == T::Defult) defaultPart->SetActive(false);
    if (wanted == T::Defult) defaultPart->SetActive(true);
  }
  current = wanted;
}
}  // namespace

void UITuti::SetCosmetics(HeadCosmeticType head, EyeCosmeticType eye, FaceCosmeticType face, BodyCosmeticType body) {
  Dress(HeadCosmetic, head, headPart1);
  Dress(EyeCosmetic, eye, eyePart1);
  Dress(FaceCosmetic, face, facePart1);
  Dress(BodyCosmetic, body, BodyPart1);
}

}  // namespace puzzle
