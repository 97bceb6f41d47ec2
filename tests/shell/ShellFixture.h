// A fresh frame loop, UI and store per test, plus a screen controller with a popup stack that
// has one popup object for every kind.
#pragma once
#include <gtest/gtest.h>

#include <map>

#include "TempDir.h"
#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"
#include "engine/core/Time.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TweenColor.h"
#include "engine/ui/UI.h"
#include "shell/BlackBG.h"
#include "shell/PopupManager.h"
#include "shell/UIManager.h"

// The pointers stay null until a test calls BuildStack, so tests that need the stack call it
// first.
class ShellTest : public ::testing::Test {
 public:
  shell::UIManager* ui = nullptr;
  shell::PopupManager* popups = nullptr;
  shell::BlackBG* dark = nullptr;
  std::map<shell::PopupType, engine::GameObject*> popupObjects;

  // Clears what an earlier test in the same process may have left before installing anything; the
  // preferences live in memory, so no file is touched.
  void SetUp() override {
    engine::App::Reset();
    engine::ui::UI::Reset();
    engine::ui::UI::Install();
    engine::Prefs::OpenInMemory();
  }
  void TearDown() override {
    engine::App::Reset();
    engine::ui::UI::Reset();
    engine::Prefs::Close();
  }

  // Each popup object is named after its kind's number, so kind 3 becomes Popup3. A kind given
  // twice would keep only its second object in popupObjects.
  void BuildStack(std::initializer_list<shell::PopupType> kinds) {
    auto* go = engine::GameObject::Create("UI");
    ui = go->AddComponent<shell::UIManager>();
    ui->Init();
    auto* layer = engine::GameObject::Create("Dark");
    auto* sprite = layer->AddComponent<engine::ui::Sprite>("dark", engine::Vec2{720, 1280});
    sprite->setColor(engine::Color::Clear());
    dark = layer->AddComponent<shell::BlackBG>();
    // The background and the tween share one sprite, so the 0.3 s fade acts on the very layer the
    // popups darken.
    dark->blurBG = sprite;
    dark->tweenColor = layer->AddComponent<engine::ui::TweenColor>();
    dark->tweenColor->target = sprite;
    dark->tweenColor->duration = 0.3f;
    popups = go->AddComponent<shell::PopupManager>();
    popups->blackBg = dark;
    popups->popupShowTime = 0.3f;
    for (auto k : kinds) {
      auto* p = engine::GameObject::Create("Popup" + std::to_string(static_cast<int>(k)));
      p->AddComponent<engine::ui::Sprite>("card");
      popupObjects[k] = p;
      popups->Add(k, p);
    }
    // Linked before the step below, so the manager is in place when the components start.
    ui->popupManager = popups;
    engine::App::Step();  // starts the components
  }

  std::vector<int> Stack() const {
    std::vector<int> out;
    for (auto& s : popups->popupsProperties) out.push_back(static_cast<int>(s.popup->type));
    return out;
  }
  // Ask only for kinds given to BuildStack: operator[] adds a null entry for another.
  bool Shown(shell::PopupType k) { return popupObjects[k]->activeSelf(); }
};
