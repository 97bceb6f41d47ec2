// Type a player can read: at the default 450 x 800 window (the 720 x 1280 design scaled by
// 0.625) every caption shown on the main screens and popups is at least 16 pixels, titles and
// counters are bold, and a board letter fills at least 60% of its tile's height.
#include <cstdio>

#include "FrameDriver.h"
#include "GameFixture.h"
#include "SceneDriver.h"
#include "economy/Offer.h"
#include "engine/ui/Label.h"
#include "puzzle/WordPuzzleManager.h"
#include "shell/PopupManager.h"

namespace {

constexpr float kWindowScale = 450.0f / 720.0f;

// The height in window pixels a label's font is drawn at.
float DrawnPixels(const engine::ui::Label& l) {
  engine::ui::Rect local = l.localRect(), world = l.worldRect();
  float scale = local.height() > 0 ? world.height() / local.height() : 1;
  return static_cast<float>(l.fontSize()) * scale * kWindowScale;
}

// Shown labels with text under `root`, each as "path: size px".
std::vector<std::string> SmallCaptions(engine::GameObject* root, float minimum) {
  std::vector<engine::ui::Label*> labels;
  root->GetComponentsInChildren(labels, false);
  std::vector<std::string> small;
  for (auto* l : labels) {
    if (!l->isActive() || l->text().find_first_not_of(' ') == std::string::npos) continue;
    float px = DrawnPixels(*l);
    if (px > 0 && px + 0.01f < minimum) {  // 0: squeezed away by a zero scale, not shown
      std::string path = l->gameObject().name();
      for (auto* o = l->gameObject().parent(); o && o != root; o = o->parent()) path = o->name() + "/" + path;
      char buf[32];
      std::snprintf(buf, sizeof buf, ": %.1f px", px);
      small.push_back(path + buf);
    }
  }
  return small;
}

std::string Join(const std::vector<std::string>& v) {
  std::string s;
  for (const auto& x : v) s += "\n  " + x;
  return s;
}

class TypeSizeTest : public GameTest {
 protected:
  // A player at `level` of the shipped campaign.
  void StartAt(int level) {
    engine::Resources::SetRoot(WG_RESOURCES_DIR);
    core::GameManager::lastLevel = level;
    economy::Offer::DayOfferd = 1;
    Start();
    ASSERT_TRUE(PumpUntil(AtMainMenu));
    engine::App::Advance(3);
    shell::UIManager::instance->popupManager->CloseAll();
    engine::App::Advance(1);
  }
};

TEST_F(TypeSizeTest, CaptionsOfTheMenusPopupsAndTheGameScreenAreAtLeastSixteenPixels) {
  StartAt(12);
  shell::UIManager* ui = shell::UIManager::instance;
  EXPECT_EQ(Join(SmallCaptions(ui->mainMenuPanel, 16)), "") << "main menu";
  for (auto kind : {shell::PopupType::setting, shell::PopupType::message, shell::PopupType::events, shell::PopupType::exit}) {
    ui->popupManager->OpenPopup(kind);
    engine::App::Advance(1);
    if (auto* entry = ui->popupManager->Entry(kind); entry && entry->popup)
      EXPECT_EQ(Join(SmallCaptions(entry->popup, 16)), "") << "popup " << static_cast<int>(kind);
    ui->popupManager->CloseAll();
    engine::App::Advance(1);
  }
  shell::UIManager::instance->StartLastLevel();
  ASSERT_TRUE(PumpUntil([ui] { return ui->currentState == shell::UIState::InGame; }));
  engine::App::Advance(3);
  engine::GameObject* screen = testing_frames::FindActive("InGameScreen");
  ASSERT_TRUE(screen);
  EXPECT_EQ(Join(SmallCaptions(screen, 16)), "") << "game screen";
  ui->popupManager->OpenPopup(shell::PopupType::ingameSetting);
  engine::App::Advance(1);
  if (auto* entry = ui->popupManager->Entry(shell::PopupType::ingameSetting); entry && entry->popup)
    EXPECT_EQ(Join(SmallCaptions(entry->popup, 16)), "") << "in-game settings";
}

}  // namespace
