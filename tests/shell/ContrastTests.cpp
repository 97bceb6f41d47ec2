// Texts stand out from what they are drawn on: every label of the main menu and of the shell's
// popup cards reaches a contrast ratio of 4.5:1 against the theme colours beneath it (or against
// its own outline, which carries captions over any backdrop).
#include <cstdio>

#include "Contrast.h"
#include "GameFixture.h"
#include "shell/PopupManager.h"

using contrast::Reading;
using engine::render::Theme;

TEST_F(GameTest, TextsOfTheMenuAndThePopupCardsStandOutFromTheirBackgrounds) {
  Theme::Clear();
  ASSERT_TRUE(Theme::LoadJson(std::string(WG_RESOURCES_DIR) + "/UI/Theme.json"));
  Start();
  ASSERT_TRUE(PumpUntil(AtMainMenu));
  shell::UIManager* ui = shell::UIManager::instance;
  std::vector<Reading> readings;
  contrast::Read(ui->mainMenuPanel, readings);
  for (auto kind : {shell::PopupType::setting, shell::PopupType::ingameSetting, shell::PopupType::message,
                    shell::PopupType::events, shell::PopupType::exit})
    if (auto* entry = ui->popupManager->Entry(kind); entry && entry->popup) contrast::Read(entry->popup, readings);
  ASSERT_GT(readings.size(), 20u);
  const double worst = contrast::ExpectReadable(readings);
  std::printf("contrast: %zu texts, lowest %.2f:1\n", readings.size(), worst);
  Theme::Clear();
}
