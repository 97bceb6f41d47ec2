/*
 * Runs one configured message in a fixed order: trigger, by-name call, screen switch, scene load,
 * object switching, time scale, move. Of the argument flags only the first set one counts, while
 * the step flags are independent, so one send can do several steps. A missing receiver is logged
 * and the others are still called.
 */
#include "shell/Message.h"

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "shell/SceneExtensions.h"
#include "shell/ScreenSwitcher.h"

namespace shell {

engine::MessageArg Message::Argument() const {
  const auto& a = accsess;
  const auto& v = value;
  // The order of these tests is the priority: with integer and String both set, the integer is
  // sent.
  if (a.boolean) return v.boolean;
  if (a.integer) return v.integer;
  if (a.go) return v.GO.get();
  if (a.tr) return v.Tr.get();
  if (a.root) return v.root.get();
  if (a.String) return v.String;
  if (a.Float) return v.Float;
  // Normal ends the search with an empty argument, even if vector2, color or texture is set too.
  if (a.Normal) return {};
  if (a.vector2) return v.vector2;
  if (a.color) return v.color;
  if (a.texture) {
    engine::ui::Texture* t = v.texture.get();
    // Sends the object carrying the texture; a missing texture gives a null object, not an empty
    // argument.
    return t ? &t->gameObject() : static_cast<engine::GameObject*>(nullptr);
  }
  return {};
}

void Message::SendMessageData() {
  trigger.Invoke();
  if (!methodCall.empty()) {
    const engine::MessageArg arg = Argument();
    const auto targets = receivers;  // a receiver may change the list
    for (const auto& ref : targets) {
      if (engine::GameObject* o = ref.get())
        o->SendMessage(methodCall, arg, engine::SendMode::RequireReceiver);
      else
        engine::Log::Error("message " + methodCall + ": a receiver is missing");
    }
  }
  if (accsess.uiSectionChange) ScreenSwitcher::SwitchTo(value.uiSectionChange);
  if (accsess.changeScene) {
    // Done before the index is checked, so these objects are switched on even when no scene loads.
    for (const auto& ref : value.sceneLoader.activeOnLoad)
      if (engine::GameObject* o = ref.get()) o->SetActive(true);
    const auto& scenes = SceneExtensions::BuildScenes();
    const int index = value.sceneLoader.sceneIndex;
    // With three build scenes, 0 to 2 load; -1 or 3 is logged and the later steps still run.
    if (index < 0 || index >= static_cast<int>(scenes.size()))
      engine::Log::Error("message: no scene of build number " + std::to_string(index));
    else
      engine::SceneManager::LoadScene(scenes[static_cast<size_t>(index)], value.sceneLoader.addScene);
  }
  if (accsess.activeObjects)
    for (const auto& ref : value.objects.Objects)
      if (engine::GameObject* o = ref.get()) o->SetActive(value.objects.active);
  if (accsess.timeScale) engine::Time::setTimeScale(value.timeScale);
  if (accsess.transform) {
    engine::GameObject* target = value.transformer.target.get();
    engine::GameObject* to = value.transformer.toTransform.get();
    if (target && to) target->setPosition(to->position());
  }
}

}  // namespace shell
