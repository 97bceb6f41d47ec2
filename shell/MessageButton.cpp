/*
 * Turns by-name pointer notifications into sends. The constructor registers the handlers, the
 * pointer handlers compare their event with trigger, and Send works out the target and, with
 * includeChildren, the active objects below it. SendMessageData then runs once per object, so the
 * linked messages and t repeat for each object walked. Held sends come from Update, which relies
 * on the isPressing that OnPress records.
 */
#include "shell/MessageButton.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "shell/ScreenSwitcher.h"

namespace shell {

using engine::GameObject;
using engine::MessageArg;

MessageButton::MessageButton() {
  Answers("OnHover", [this](const MessageArg& a) {
    if (auto* v = std::get_if<bool>(&a)) OnHover(*v);
  });
  Answers("OnPress", [this](const MessageArg& a) {
    if (auto* v = std::get_if<bool>(&a)) OnPress(*v);
  });
  Answers("OnClick", [this] { OnClick(); });
  Answers("CallOnClick", [this] { CallOnClick(); });
  Answers("OnDoubleClick", [this] { OnDoubleClick(); });
  Answers("OnDrag", [this](const MessageArg& a) {
    // An argument of another type still counts as a drag, with a zero delta, whereas OnHover and
    // OnPress ignore one.
    auto* v = std::get_if<engine::Vec2>(&a);
    OnDrag(v ? *v : engine::Vec2{});
  });
  Answers("OnPressAndHold", [this] { OnPressAndHold(); });
  Answers("Send", [this] { Send(); });
  Answers("GetButtonTarget", [this](const MessageArg& a) {
    if (auto* v = std::get_if<GameObject*>(&a)) GetButtonTarget(*v);
  });
}

void MessageButton::OnHover(bool isOver) {
  if (!enabled()) return;
  if ((isOver && trigger == Trigger::OnMouseOver) || (!isOver && trigger == Trigger::OnMouseOut)) Send();
}

void MessageButton::OnPress(bool pressed) {
  // Recorded ahead of the enabled check, so a release that arrives while disabled still ends the
  // hold.
  isPressing = pressed;
  if (!enabled()) return;
  if ((pressed && trigger == Trigger::OnPress) || (!pressed && trigger == Trigger::OnRelease)) Send();
}

void MessageButton::OnClick() {
  if (enabled() && trigger == Trigger::OnClick) Send();
}

void MessageButton::OnDoubleClick() {
  if (enabled() && trigger == Trigger::OnDoubleClick) Send();
}

void MessageButton::OnDrag(engine::Vec2) {
  if (trigger == Trigger::OnDrag) Send();
}

void MessageButton::Update() {
  if (!isPressing || trigger != Trigger::OnPressAndHold) return;
  const double now = engine::Time::realtimeSinceStartup();
  // delay is a point in time and pressAndHoldDelay the gap: with a gap of 0.5, a send at 10.0 sets
  // 10.5, and the next goes out in the first update after that. Release does not reset delay, so a
  // quick second press waits out the rest of the gap.
  if (delay < now) {
    Send();
    delay = now + pressAndHoldDelay;
  }
}

void MessageButton::Send() {
  GameObject* object = nullptr;
  if (Access.SectionChange) {
    object = target.get();  // a screen switch needs no receiver, so an empty target stays empty
  } else {
    if (functionName.empty()) return;
    // The default is stored, so target stays set to this object after the first send.
    if (!target) target = &gameObject();
    object = target.get();
  }
  if (!includeChildren) {
    SendMessageData(object);
    return;
  }
  if (!object) return;
  // The object, then its active descendants depth first; taken before any send, since a
  // receiver may change the hierarchy.
  std::vector<SceneRef<GameObject>> walk;
  walk.emplace_back(object);
  auto collect = [&walk](auto&& self, GameObject* o) -> void {
    o->ForEachChild([&](GameObject* child) {
      // An inactive child cuts off its whole branch; the starting object is taken whatever its own
      // state.
      if (!child->activeSelf()) return;
      walk.emplace_back(child);
      self(self, child);
    });
  };
  collect(collect, object);
  for (auto& ref : walk)
    if (GameObject* o = ref.get()) SendMessageData(o);
}

void MessageButton::SendMessageData(GameObject* object) {
  // A receiver may destroy this component, so the token is kept in a local and tested before
  // members are read again.
  const auto alive = lifetime();
  // Index walk: a linked receiver may add messages.
  for (size_t i = 0; i < messages.size(); ++i) {
    // Copied, because a receiver that adds a message can make the vector reallocate during the
    // send.
    Massage m = messages[i];
    m.SendMessageData();
    if (!engine::Alive(alive)) return;
  }

  const AccessStruct::Field field = Access.FirstSet();
  if (field == AccessStruct::Field::SectionChange) {
    ScreenSwitcher::SwitchTo(Value.SectionChange);
  } else if (!object) {
    engine::Log::Error("message " + functionName + " from " + gameObject().Path() + " has no target");
  } else {
    object->SendMessage(functionName, Value.ArgumentFor(field), engine::SendMode::RequireReceiver);
  }
  if (!engine::Alive(alive)) return;
  t.Invoke();
}

}  // namespace shell
