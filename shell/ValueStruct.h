// The argument values a scene message sender can pass; AccessStruct picks one.
#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Message.h"
#include "engine/ui/Texture.h"
#include "shell/AccessStruct.h"
#include "shell/PopupType.h"
#include "shell/SceneRef.h"
#include "shell/UIState.h"

namespace shell {

struct ValueStruct {
  bool boolean = false;
  int intiger = 0;
  SceneRef<engine::GameObject> GO;
  SceneRef<engine::GameObject> Tr;  // an object's transform is the object itself here
  std::string String;
  float Float = 0;
  UIState SectionChange = UIState::None;
  PopupType popupChange = PopupType::exit;
  engine::Vec2 vector2{};
  engine::Color color{};
  SceneRef<engine::ui::Texture> texture;

  // The message argument for a field. Objects travel as GameObject* (a texture as the object
  // that carries it), a popup kind as its int value; None, Normal and SectionChange carry
  // nothing. A field whose object is gone gives a null object.
  engine::MessageArg ArgumentFor(AccessStruct::Field field) const;
};

}  // namespace shell
