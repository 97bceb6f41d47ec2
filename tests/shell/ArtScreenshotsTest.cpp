// The main screens in a real window with the shipped art and campaign, saved as pictures for a
// person to look at. Runs only when WG_ART_SHOTS names a folder and a display is there.
#include <cstdlib>

#include "FrameDriver.h"
#include "GameFixture.h"
#include "SceneDriver.h"
#include "economy/Offer.h"
#include "engine/render/WindowFrontEnd.h"
#include "puzzle/TutorialManager.h"
#include "shell/PopupManager.h"

namespace {

class ArtScreenshots : public GameTest {
 protected:
  const char* folder = nullptr;
  bool Window() {
    folder = std::getenv("WG_ART_SHOTS");
    std::string why;
    if (!folder || !engine::render::WindowFrontEnd::CanOpenWindow(&why)) return false;
    engine::Resources::SetRoot(WG_RESOURCES_DIR);  // the window loads the shipped theme
    auto window = std::make_unique<engine::render::WindowFrontEnd>();
    if (!window->Open(&why)) return false;
    engine::App::SetFrontEnd(std::move(window));
    return true;
  }
  void Shot(const std::string& name) {
    engine::App::Step();
    EXPECT_TRUE(engine::App::Screenshot(std::string(folder) + "/" + name + ".png"));
  }
  // A player at `level` with the whole shipped campaign, past what opens by itself at the start.
  void StartAt(int level) {
    core::GameManager::lastLevel = level;
    economy::Offer::DayOfferd = 1;
    Start();
    ASSERT_TRUE(PumpUntil(AtMainMenu));
    engine::App::Advance(4);
    shell::UIManager::instance->popupManager->CloseAll();
    engine::App::Advance(1);
  }
  // The level after `level`, on screen for `seconds`.
  void PlayLevelAfter(int level, double seconds) {
    StartAt(level);
    shell::UIManager::instance->StartLastLevel();
    ASSERT_TRUE(PumpUntil([] { return shell::UIManager::instance->currentState == shell::UIState::InGame; }));
    engine::App::Advance(seconds);
  }
  void TearDown() override {
    puzzle::TutorialManager::enabled = false;
    engine::App::SetFrontEnd(std::make_unique<engine::HeadlessFrontEnd>());
    GameTest::TearDown();
  }
};

TEST_F(ArtScreenshots, MenusShopSettingsAndTheBook) {
  if (!Window()) GTEST_SKIP() << "no screenshot folder or display";
  StartAt(12);
  shell::UIManager* ui = shell::UIManager::instance;
  Shot("main-menu");
  ui->popupManager->OpenPopup(shell::PopupType::setting);
  engine::App::Advance(1);
  Shot("settings");
  ui->popupManager->CloseAll();
  engine::App::Advance(1);
  testing_frames::Tap(ui->mainMenuPanel->Find("Footer/ShopTab"));
  engine::App::Advance(1.5);
  Shot("shop");
  testing_frames::Tap(ui->mainMenuPanel->Find("Footer/HomeTab"));
  engine::App::Advance(1.5);
  core::GameManager::instance->OpenActiveSeasonBook();
  engine::App::Advance(1.5);
  Shot("story-book");
  ui->popupManager->CloseAll();
  engine::App::Advance(1);
  testing_frames::Tap(ui->storiesBtn);
  engine::App::Advance(1.5);
  Shot("stories-page");
}

TEST_F(ArtScreenshots, ALevelOfTheFirstSeason) {
  if (!Window()) GTEST_SKIP() << "no screenshot folder or display";
  PlayLevelAfter(12, 3);
  Shot("level-season-1");
  shell::UIManager::instance->popupManager->OpenPopup(shell::PopupType::ingameSetting);
  engine::App::Advance(1);
  Shot("popup-ingame-settings");
}

TEST_F(ArtScreenshots, ALevelOfTheThirdSeason) {
  if (!Window()) GTEST_SKIP() << "no screenshot folder or display";
  PlayLevelAfter(70, 12);  // a large board comes in tile by tile
  Shot("level-season-3");
}

// The first run's guides: the intro, the create-word prompt over level 1, and the hand that
// points at the play button.
TEST_F(ArtScreenshots, TheFirstRunsTutorials) {
  if (!Window()) GTEST_SKIP() << "no screenshot folder or display";
  using puzzle::TutorialType;
  puzzle::TutorialManager::enabled = true;
  core::GameManager::lastLevel = 0;
  economy::Offer::DayOfferd = 1;
  Start();
  ASSERT_TRUE(PumpUntil(AtMainMenu));
  puzzle::TutorialManager* tm = core::GameManager::instance->tutorialManager;
  ASSERT_TRUE(testing_frames::RunUntil([&] { return tm->currentTutorial == TutorialType::StartGame; }, 5));
  engine::App::Advance(3);
  Shot("tutorial-intro");
  for (int i = 0; i < 40 && tm->currentTutorial == TutorialType::StartGame; ++i) {
    testing_frames::Tap(testing_frames::FindActive("Sheet"));
    engine::App::Advance(0.2);
  }
  ASSERT_EQ(tm->currentTutorial, TutorialType::None);
  testing_frames::Tap(shell::UIManager::instance->playButton);
  ASSERT_TRUE(testing_frames::RunUntil([&] { return tm->currentTutorial == TutorialType::CreateWord; }, 8));
  engine::App::Advance(2);
  Shot("tutorial-create-word");
}

TEST_F(ArtScreenshots, TheHandOnThePlayButton) {
  if (!Window()) GTEST_SKIP() << "no screenshot folder or display";
  puzzle::TutorialManager::enabled = true;
  StartAt(1);
  puzzle::TutorialManager* tm = core::GameManager::instance->tutorialManager;
  tm->Request(puzzle::TutorialType::playGame);
  engine::App::Advance(1.3);
  Shot("tutorial-hand");
}

}  // namespace
