// The whole game with the economy, started offline on a profile past the first-run prompts.
#pragma once
#include "FrameDriver.h"
#include "GameFixture.h"
#include "core/GameManager.h"
#include "core/TimeManager.h"
#include "economy/GiftsScr.h"
#include "economy/GiveItemPopup.h"
#include "economy/PellmarPlusInit.h"
#include "engine/platform/ScriptedAdSdk.h"
#include "engine/core/Prefs.h"
#include "engine/platform/AnalyticsLog.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "services/AppIdentity.h"
#include "shell/PopupManager.h"
#include "shell/UIManager.h"

class EconomyTest : public GameTest {
 public:
  // The advertising SDK of every game scene these tests build: scripted.
  engine::platform::ScriptedAdSdk* sdk = nullptr;
  void SetUp() override {
    economy::PellmarPlusInit::SetSdkFactory([this](engine::GameObject& host, engine::GameObject*) {
      sdk = host.AddComponent<engine::platform::ScriptedAdSdk>();
      return sdk;
    });
    GameTest::SetUp();
  }
  void TearDown() override {
    GameTest::TearDown();
    economy::PellmarPlusInit::SetSdkFactory({});
  }
  // A player at `level` finished levels, past the invite prompt and the new-features popup.
  void SeedProfile(int level) {
    engine::Prefs::SetInt("lastLevel", level);
    engine::Prefs::SetString("showNewFeaturePopup", services::AppIdentity::version());
    engine::Prefs::SetInt("hasDailyGift", 0);
    // The birds were unlocked already (their first two hints are given then).
    engine::Prefs::SetInt("babyHintEnable", 1);
    engine::Prefs::SetInt("motherHintLevel", 1);
  }
  void StartToMenu() {
    Start();
    ASSERT_TRUE(PumpUntil(AtMainMenu));
    engine::App::Advance(1);
  }
  static shell::PopupManager* Stack() { return shell::UIManager::instance->popupManager; }
  static bool IsOpen(shell::PopupType t) { return Stack()->IsOpen(t); }
  static void Press(engine::GameObject* o) {
    ASSERT_NE(o, nullptr);
    auto* b = o->GetComponent<engine::ui::Button>();
    ASSERT_NE(b, nullptr) << o->name();
    b->OnClick();
    engine::App::Step();
  }
  static engine::GameObject* Card(shell::PopupType t) { return Stack()->Entry(t)->popup->child(0); }
  // The analytics lines that hold every fragment.
  static int AnalyticsCount(std::initializer_list<std::string> fragments) {
    int n = 0;
    for (const std::string& line : engine::platform::AnalyticsLog::ReadAll()) {
      bool all = true;
      for (const std::string& f : fragments) all = all && line.find(f) != std::string::npos;
      n += all;
    }
    return n;
  }
};
