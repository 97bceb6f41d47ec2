/*
 * Exercises small debugging components: one that reloads the scene, one that empties the key store
 * and two that draw text on the screen. The engine is driven through static calls, so each test
 * begins and ends with App::Reset() to keep its objects from reaching the next one. The drawing
 * tests run a single frame and then read the list of GUI commands it left.
 */
#include <gtest/gtest.h>

#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Gui.h"
#include "engine/ui/UI.h"
#include "shell/debug/ClearKeyStore.h"
#include "shell/debug/GUINotification.h"
#include "shell/debug/RestartScene.h"
#include "shell/debug/UIIndicator.h"

namespace {

TEST(DebugComponents, RestartBuildsTheActiveSceneAgain) {
  engine::App::Reset();
  int builds = 0;
  engine::SceneManager::Register("Game", [&](engine::Scene&) {
    ++builds;
    engine::GameObject::Create("root")->AddComponent<shell::RestartScene>();
  });
  engine::SceneManager::LoadScene("Game");
  // LoadScene alone is not enough here; the builder is counted after a frame has run.
  engine::App::Step();
  ASSERT_EQ(builds, 1);
  auto* restart = engine::SceneManager::FindObjectOfType<shell::RestartScene>();
  ASSERT_NE(restart, nullptr);
  // A handle that can report expiry is kept because the rebuilt component might be given the same
  // address, which would make comparing pointers worthless.
  const auto old = restart->lifetime();
  // The button is pressed during a frame.
  struct Press : engine::Component {
    engine::GameObject* button = nullptr;
    void Update() override {
      if (button) button->SendMessage("Restart", {}, engine::SendMode::RequireReceiver);
      // Cleared after one press, so the second frame neither restarts again nor touches a button
      // destroyed with the old scene.
      button = nullptr;
    }
  };
  auto* press = engine::GameObject::Create("press")->AddComponent<Press>();
  // The presser must outlive the reload it triggers, as it is not part of what the builder
  // creates.
  engine::GameObject::DontDestroyOnLoad(&press->gameObject());
  press->button = &restart->gameObject();
  engine::App::AdvanceFrames(2);
  EXPECT_EQ(builds, 2);
  EXPECT_TRUE(old.expired());
  engine::App::Reset();
}

TEST(DebugComponents, ClearKeyStoreWipesEveryKey) {
  engine::App::Reset();
  // An in-memory store keeps the wipe away from any file.
  engine::Prefs::OpenInMemory();
  engine::Prefs::SetInt("coin", 5);
  engine::Prefs::SetString("savedata", "{}");
  engine::GameObject::Create("wipe")->AddComponent<shell::ClearKeyStore>()->clear();
  EXPECT_TRUE(engine::Prefs::Keys().empty());
  engine::Prefs::Close();
  engine::App::Reset();
}

}  // namespace

namespace {

TEST(DebugComponents, BackendModeLabel) {
  struct Case {
    int server;
    const char* text;
    engine::Color color;
  };
  for (const Case& c : {Case{1, "online", {0, 1, 0, 1}}, Case{0, "offline", {1, 0, 0, 1}}}) {
    // Reset within the loop, so that the second case finds one command of its own and not the
    // label of the first.
    engine::App::Reset();
    engine::ui::UI::Install();
    auto* n = engine::GameObject::Create("mode")->AddComponent<shell::GUINotification>();
    n->setting = services::NuvekServicesSetting::FromJsonText("{\"serverUse\": " + std::to_string(c.server) + "}");
    ASSERT_TRUE(n->setting.has_value());
    engine::App::Step();
    const auto& cmds = engine::ui::Gui::commands();
    ASSERT_EQ(cmds.size(), 1u);
    EXPECT_EQ(cmds[0].text, c.text);
    EXPECT_EQ(cmds[0].style.textColor, c.color);
    EXPECT_EQ(cmds[0].style.fontSize, 20);
  }
  engine::App::Reset();
}

TEST(DebugComponents, IndicatorFollowsItsObject) {
  engine::App::Reset();
  engine::ui::UI::Install();
  auto* go = engine::GameObject::Create("tracked");
  go->setPosition({0, 0});  // the screen's centre
  auto* ind = go->AddComponent<shell::UIIndicator>();
  ind->tagName = "gem";
  ind->style.fontSize = 20;
  engine::App::Step();
  const auto& cmds = engine::ui::Gui::commands();
  ASSERT_EQ(cmds.size(), 1u);
  EXPECT_EQ(cmds[0].text, "gem");
  // GUI rectangles are measured from the screen's centre here, so an object at the origin gives a
  // rectangle centred on 0, 0.
  EXPECT_NEAR(cmds[0].rect.center().x, 0, 1e-3);
  EXPECT_NEAR(cmds[0].rect.center().y, 0, 1e-3);
  engine::App::Reset();
}

}  // namespace
