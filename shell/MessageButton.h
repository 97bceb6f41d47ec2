// The scene-configured sender on buttons and board tiles: on its pointer trigger it calls
// `functionName` by name on `target` (its own object when empty), with one argument picked by
// the first set flag of `Access` from `Value`; it can also switch the top screen, send its
// linked `messages` and raise `t`. Every message requires a receiver: when no component of the
// object answers, the engine logs an error and the send goes on.
//
// Pointer notifications arrive as by-name messages ("OnHover", "OnPress", "OnClick",
// "OnDoubleClick", "OnDrag"), which also reach a disabled component: a disabled sender still
// records presses and still sends on a drag, as the scene expects.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/EventList.h"
#include "shell/AccessStruct.h"
#include "shell/Massage.h"
#include "shell/SceneRef.h"
#include "shell/ValueStruct.h"

namespace shell {

class MessageButton : public engine::Component {
 public:
  enum class Trigger : int {
    OnClick = 0,
    OnMouseOver = 1,
    OnMouseOut = 2,
    OnPress = 3,
    OnRelease = 4,
    OnDoubleClick = 5,
    OnPressAndHold = 6,
    OnDrag = 7,
  };

  MessageButton();

  SceneRef<engine::GameObject> target;
  std::string functionName;
  Trigger trigger = Trigger::OnClick;
  bool includeChildren = false;
  AccessStruct Access;
  ValueStruct Value;
  std::vector<Massage> messages;
  engine::ui::Actions t;
  float pressAndHoldDelay = 0;
  bool isPressing = false;
  // Real time (seconds since start) after which the next held send may happen.
  double delay = 0;

  // Pointer notifications.
  void OnHover(bool isOver);
  void OnPress(bool pressed);
  void OnClick();
  void CallOnClick() { OnClick(); }
  void OnDoubleClick();
  void OnDrag(engine::Vec2 delta);
  void OnPressAndHold() { Send(); }

  // Sends at once, whatever the trigger.
  void Send();
  // One send to one object: the linked messages, the call picked by Access, then `t`.
  void SendMessageData(engine::GameObject* object);
  void GetButtonTarget(engine::GameObject* object) { target = object; }
  void SetTrigerForJoystick() {}

  // Repeats the send while held, by real time (time scale 0 included).
  void Update() override;
};

}  // namespace shell
