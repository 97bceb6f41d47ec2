/*
 * Picks the message argument by testing the flags in the header's order: with Tr and Float both
 * set the result is Tr. A new flag needs its test here too.
 */
#include "shell/AccessStruct.h"

namespace shell {

AccessStruct::Field AccessStruct::FirstSet() const {
  if (boolean) return Field::boolean;
  if (intiger) return Field::intiger;
  if (GO) return Field::GO;
  if (Tr) return Field::Tr;
  if (String) return Field::String;
  if (Float) return Field::Float;
  if (SectionChange) return Field::SectionChange;
  if (Normal) return Field::Normal;
  if (vector2) return Field::vector2;
  if (color) return Field::color;
  if (texture) return Field::texture;
  if (popup) return Field::popup;
  return Field::None;
}

}  // namespace shell
