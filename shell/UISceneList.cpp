#include "shell/UISceneList.h"

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Grid.h"
#include "shell/SceneExtensions.h"

namespace shell {

UISceneList::UISceneList() {
  Answers("FillList", [this] { FillList(); });
}

std::string UISceneList::OptionName(const std::string& scenePath) {
  return std::filesystem::path(scenePath).stem().string();
}

void UISceneList::FillList() {
  dropdown = gameObject().GetComponent<engine::ui::Grid>();
  if (!dropdown || !makeOption) {
    engine::Log::Error("UISceneList on " + gameObject().Path() + " has no list to fill");
    return;
  }
  // The old options go at the end of this frame; the new ones are placed after them.
  std::vector<engine::GameObject*> old;
  for (int i = 0; i < gameObject().childCount(); ++i) old.push_back(gameObject().child(i));
  for (engine::GameObject* o : old) {
    o->SetActive(false);  // out of the layout at once
    engine::GameObject::Destroy(o);
  }
  for (const std::string& scene : SceneExtensions::BuildScenes()) {
    const std::string name = OptionName(scene);
    engine::GameObject* option = makeOption(&gameObject(), name);
    if (!option) continue;
    if (auto* b = option->GetComponent<engine::ui::Button>())
      b->onClick.Add([this, name] { SceneExtensions::Load(name, this, false, {}, {}); });
  }
  dropdown->Reposition();
}

}  // namespace shell
