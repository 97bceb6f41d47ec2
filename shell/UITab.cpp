/*
 * Keeps one tab of the strip selected, by name. Awake gives each button a height tween between
 * `from` and `to` and then selects the first tab; a later selection reverses the old tab's tween
 * and plays the new one's forward. The "SelectTab" message must carry a string, otherwise it is
 * ignored.
 */
#include "shell/UITab.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TweenHeight.h"

namespace shell {

namespace {
void SetSprite(engine::ui::Button* b, const std::string& name) {
  if (!b) return;
  b->normalSprite = name;
  if (auto* s = b->gameObject().GetComponent<engine::ui::Sprite>()) s->setSpriteName(name);
}
}  // namespace

UITab::UITab() {
  Answers("SelectTab", [this](const engine::MessageArg& a) {
    if (auto* v = std::get_if<std::string>(&a)) SelectTab(*v);
  });
}

void UITab::Awake() {
  for (auto& t : tabs) {
    // An entry without a button gets no tween but can still be selected by name.
    if (!t.tab) continue;
    SetSprite(t.tab, deactiveSprite);
    t.height = t.tab->gameObject().AddComponent<engine::ui::TweenHeight>();
    t.height->curve = curve;
    t.height->duration = duration;
    t.height->from = static_cast<float>(from);
    t.height->to = static_cast<float>(to);
    t.height->setEnabled(false);
  }
  if (!tabs.empty()) SelectTab(tabs.front().name);
}

void UITab::SelectTab(const std::string& name) {
  // The lookup comes before any change, so an unknown name leaves the selection as it is. With
  // duplicate names the first wins.
  int found = -1;
  for (size_t i = 0; i < tabs.size(); ++i)
    if (tabs[i].name == name) {
      found = static_cast<int>(i);
      break;
    }
  if (found < 0) return;
  if (currentTab >= 0) {
    Tab& old = tabs[static_cast<size_t>(currentTab)];
    if (old.height) old.height->PlayReverse();
    SetSprite(old.tab, deactiveSprite);
  }
  currentTab = found;
  Tab& now = tabs[static_cast<size_t>(found)];
  SetSprite(now.tab, activeSprite);
  if (now.height) now.height->PlayForward();
}

}  // namespace shell
