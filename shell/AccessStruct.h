// Which part of a sender's ValueStruct is a message's argument: the first set flag, in the
// order of the fields, decides; later flags are ignored.
#pragma once

namespace shell {

struct AccessStruct {
  enum class Field { None, boolean, intiger, GO, Tr, String, Float, SectionChange, Normal, vector2, color, texture, popup };

  bool boolean = false;
  bool intiger = false;
  bool GO = false;
  bool Tr = false;
  bool String = false;
  bool Float = false;
  bool SectionChange = false;
  bool Normal = false;
  bool vector2 = false;
  bool color = false;
  bool texture = false;
  bool popup = false;

  // The first set flag, or None.
  Field FirstSet() const;
};

}  // namespace shell
