/*
 * Opens and closes the in-game settings as a popup and drives the on_off tween group with it. The
 * first use runs SetUp as a routine, which readies the rows before playing the group; later calls
 * play it at once. On closing, the popup is closed from the group's onFinished, so the panel stays
 * up until its animation ends.
 */
#include "shell/UISetting.h"

#include "engine/ui/TweenGroup.h"
#include "engine/ui/TweenPosition.h"
#include "shell/PopupManager.h"
#include "shell/UIManager.h"

namespace shell {

namespace {
PopupManager* Stack() { return UIManager::instance ? UIManager::instance->popupManager : nullptr; }
}  // namespace

UISetting::UISetting() {
  Answers("settingOn_Off", [this](const engine::MessageArg& a) {
    auto* v = std::get_if<bool>(&a);
    settingOn_Off(v && *v);
  });
  Answers("BackToMainMenu", [this] { BackToMainMenu(); });
}

void UISetting::Play(bool on) {
  if (!on_off) return;
  if (on) on_off->PlayForward();
  else on_off->PlayReverse();
}

void UISetting::settingOn_Off(bool on) {
  if (UIManager::instance) UIManager::instance->ingameSetting = on;
  if (on) {
    // Handlers left by an earlier close would otherwise run when the opening animation finishes
    // and close the popup just opened.
    if (on_off) on_off->onFinished.Clear();
    if (auto* p = Stack()) p->OpenPopup(PopupType::ingameSetting);
  } else if (on_off) {
    on_off->onFinished.Add([] {
      if (auto* p = Stack()) p->ClosePopup(true);
    });
  } else if (auto* p = Stack()) {
    p->ClosePopup(true);
  }
  if (firstInit) StartRoutine(SetUp(on));
  else Play(on);
}

engine::Routine UISetting::SetUp(bool on) {
  // The group's target if set, else its own object. With no group there is nothing to wait for
  // except the single frame below.
  engine::GameObject* panel = on_off ? (on_off->target ? on_off->target : &on_off->gameObject()) : nullptr;
  while (panel && !panel->activeInHierarchy()) co_await engine::NextFrame();
  co_await engine::NextFrame();
  if (on) {
    float restX = initPos ? initPos->localPosition().x : 0;
    struct Row {
      engine::ui::TweenPosition* tween;
      float time, delay;
    };
    for (Row r : {Row{wordSuggestion, wordSuggestionTime, wordSuggestionDelay}, Row{mainMenu, mainMenuTime, mainMenuDelay},
                  Row{sound, soundTime, soundDelay}, Row{music, musicTime, musicDelay}}) {
      if (!r.tween) continue;
      engine::GameObject& row = r.tween->gameObject();
      // Only x changes; each row keeps its y. With restX 0 and initDistance 400 a row slides from
      // 400 to 0.
      row.setLocalPosition({restX + initDistance, row.localPosition().y});
      r.tween->from = row.localPosition();
      r.tween->to = {restX, row.localPosition().y};
      r.tween->duration = r.time;
      r.tween->delay = r.delay;
      r.tween->ResetToBeginning();
      r.tween->PlayForward();
    }
  }
  firstInit = false;
  Play(on);
}

void UISetting::BackToMainMenu() {
  settingOn_Off(false);
  if (on_off) {
    // Added after the closing handler from settingOn_Off, and waits for the same animation.
    on_off->onFinished.Add([] {
      if (UIManager::instance) UIManager::instance->Back();
    });
  } else if (UIManager::instance) {
    UIManager::instance->Back();
  }
}

}  // namespace shell
