#include <gtest/gtest.h>

#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "shell/debug/ClearKeyStore.h"
#include "shell/debug/RestartScene.h"

namespace {

TEST(DebugComponents, RestartBuildsTheActiveSceneAgain) {
  engine::App::Reset();
  int builds = 0;
  engine::SceneManager::Register("Game", [&](engine::Scene&) {
    ++builds;
    engine::GameObject::Create("root")->AddComponent<shell::RestartScene>();
  });
  engine::SceneManager::LoadScene("Game");
  engine::App::Step();
  ASSERT_EQ(builds, 1);
  auto* restart = engine::SceneManager::FindObjectOfType<shell::RestartScene>();
  ASSERT_NE(restart, nullptr);
  const auto old = restart->lifetime();
  // The button is pressed during a frame.
  struct Press : engine::Component {
    engine::GameObject* button = nullptr;
    void Update() override {
      if (button) button->SendMessage("Restart", {}, engine::SendMode::RequireReceiver);
      button = nullptr;
    }
  };
  auto* press = engine::GameObject::Create("press")->AddComponent<Press>();
  engine::GameObject::DontDestroyOnLoad(&press->gameObject());
  press->button = &restart->gameObject();
  engine::App::AdvanceFrames(2);
  EXPECT_EQ(builds, 2);
  EXPECT_TRUE(old.expired());
  engine::App::Reset();
}

TEST(DebugComponents, ClearKeyStoreWipesEveryKey) {
  engine::App::Reset();
  engine::Prefs::OpenInMemory();
  engine::Prefs::SetInt("coin", 5);
  engine::Prefs::SetString("savedata", "{}");
  engine::GameObject::Create("wipe")->AddComponent<shell::ClearKeyStore>()->clear();
  EXPECT_TRUE(engine::Prefs::Keys().empty());
  engine::Prefs::Close();
  engine::App::Reset();
}

}  // namespace
