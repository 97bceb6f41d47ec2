/*
 * Turns the field picked by an AccessStruct into the message argument to send, taking the stored
 * value or resolving the scene reference at the time of the call.
 */
#include "shell/ValueStruct.h"

namespace shell {

engine::MessageArg ValueStruct::ArgumentFor(AccessStruct::Field field) const {
  using F = AccessStruct::Field;
  switch (field) {
    case F::boolean: return boolean;
    case F::intiger: return intiger;
    case F::GO: return GO.get();
    case F::Tr: return Tr.get();
    case F::String: return String;
    case F::Float: return Float;
    case F::vector2: return vector2;
    case F::color: return color;
    case F::texture: {
      engine::ui::Texture* t = texture.get();
      // The cast gives both branches one type, so a missing texture still travels as a GameObject
      // pointer.
      return t ? &t->gameObject() : static_cast<engine::GameObject*>(nullptr);
    }
    case F::popup: return static_cast<int>(popupChange);
    case F::None:
    case F::Normal:
    case F::SectionChange:
      break;
  }
  return {};
}

}  // namespace shell
