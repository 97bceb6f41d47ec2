// The game's screens in a real window, for a person to look at: the season map of the level
// page reached from the shop, a story book with its parts open, its invite panel, a timed level
// running out, an emerald level, the first tutorial step, the word-suggestion form and the
// player's bird. Runs only when WG_PLAY_SCREENSHOTS names a folder and a display is there.
#include <cstdlib>
#include <filesystem>

#include "GameSceneCommon.h"
#include "engine/render/WindowFrontEnd.h"
#include "engine/ui/TweenPosition.h"
#include "puzzle/ShowStory.h"
#include "puzzle/StoryManager.h"
#include "puzzle/TutorialManager.h"
#include "puzzle/UI_LevelObjective.h"
#include "shell/PopupManager.h"
#include "shell/ScrollMenu.h"
#include "shell/UISetting.h"

namespace {

using core::GameManager;
using puzzle::Harf;
using shell::UIManager;
using testing_frames::Tap;

class OnScreenTest : public GameSceneFixture {
 public:
  const char* folder = nullptr;
  void SetUp() override {
    GameSceneFixture::SetUp();
    folder = std::getenv("WG_PLAY_SCREENSHOTS");
    std::string why;
    if (!folder || !engine::render::WindowFrontEnd::CanOpenWindow(&why)) GTEST_SKIP() << "no screenshot folder or display";
    namespace fs = std::filesystem;
    fs::create_symlink(fs::path(WG_RESOURCES_DIR) / "UI", dir.path / "res" / "UI");
    fs::copy_file(fs::path(WG_RESOURCES_DIR) / "Campaign/Seasons.json", dir.path / "res/Campaign/Seasons.json",
                  fs::copy_options::overwrite_existing);
    fs::copy_file(fs::path(WG_RESOURCES_DIR) / "Campaign/Tutorials.json", dir.path / "res/Campaign/Tutorials.json",
                  fs::copy_options::overwrite_existing);
    auto window = std::make_unique<engine::render::WindowFrontEnd>();
    ASSERT_TRUE(window->Open(&why)) << why;
    engine::App::SetFrontEnd(std::move(window));
  }
  void TearDown() override {
    if (folder) engine::App::SetFrontEnd(std::make_unique<engine::HeadlessFrontEnd>());
    GameSceneFixture::TearDown();
  }
  void Shot(const std::string& name) {
    engine::App::Step();
    EXPECT_TRUE(engine::App::Screenshot(std::string(folder) + "/" + name + ".png"));
  }
  void Press(engine::GameObject* b) {
    ASSERT_NE(b, nullptr);
    ASSERT_TRUE(PumpUntil([b] { return engine::ui::UI::HitTest(b->position()) == b; })) << b->name();
    Tap(b);
  }
  // The main menu after its own openings (the day's offer among them): nothing open over it.
  void Settle() {
    engine::App::Advance(3);
    UIManager::instance->popupManager->CloseAll();
    engine::App::Advance(0.6);
  }
  void Play() {
    Press(FindActive("PlayButton"));
    ASSERT_TRUE(PumpUntil([] { return UIManager::instance->currentState == shell::UIState::InGame; }));
    engine::App::Advance(2.5);
  }
  void Objective(int type, int amount) {
    Write("Campaign/Objectives.json", R"({"objectives":[{"levelNo":1,"autoGenerate":false,"levelType":0,"objectives":[{"objectiveType":)" +
                                          std::to_string(type) + R"(,"objectiveAmount":)" + std::to_string(amount) + "}]}]}");
  }
  puzzle::ShowStory& book() { return *GameManager::instance->storyManager->showStory; }
  void TurnTo(int page) {
    auto& b = book();
    while (b.currentPageIndex < page) {
      b.NextPage();
      ASSERT_TRUE(RunUntil([&] { return !b.turning(); }, 2));
    }
    engine::App::Advance(0.4);
  }
};

TEST_F(OnScreenTest, TheSeasonMapAndTheStoryBooks) {
  // The first season won to past its last story part; the second begun.
  engine::Prefs::SetInt("lastLevel", 32);
  engine::Prefs::SetInt("levelLootBoxTutorialIsDon", 1);
  ToMainMenu();
  Settle();
  Shot("menu-0-home");
  auto* ui = UIManager::instance;
  ui->pager()->SwitchToPage({-1, -1});
  engine::App::Advance(1);
  Shot("map-1-shop");
  Press(ui->mainMenuPanel->Find("Pager/Strip/ShopPage/Levels"));
  ASSERT_TRUE(RunUntil([&] { return ui->currentState == shell::UIState::levelPage; }, 3));
  engine::App::Advance(1);
  Shot("map-2-level-page");

  // The first season's book, every part open: a page of text, the last part, the rating page.
  GameManager::instance->storyManager->OpenInfoPopup(0);
  engine::App::Advance(1);
  Shot("book-1-first-page");
  TurnTo(4);
  Shot("book-2-second-part");
  TurnTo(book().lastLeftPageIndex);
  Shot("book-3-rating-page-and-invite");
  book().CloseBook();
  engine::App::Advance(1);
  // The player's own season: its first part open, the rest locked.
  GameManager::instance->storyManager->OpenInfoPopup(1);
  engine::App::Advance(1);
  TurnTo(book().enablePages);
  Shot("book-4-locked-page");
  TurnTo(book().lastLeftPageIndex);
  Shot("book-5-last-locked-page-and-invite");
}

TEST_F(OnScreenTest, ATimedLevelRunningOut) {
  Objective(3, 10);
  ToMainMenu();
  Play();
  Shot("timed-1-objective-panel");
  Press(FindActive("Start"));
  engine::App::Advance(3);
  Shot("timed-2-clock-running");
  ASSERT_TRUE(RunUntil([&] { return wpm().host->TopPopup() == puzzle::PuzzlePopup::buyChallengeTime; }, 20.0));
  engine::App::Advance(0.6);
  Shot("timed-3-time-up");
}

TEST_F(OnScreenTest, AnEmeraldLevel) {
  Objective(1, 1);
  ToMainMenu();
  Play();
  Shot("gem-1-objective-panel");
  Press(FindActive("Start"));
  ASSERT_TRUE(RunUntil([&] { return wpm().gemSet.item && wpm().gemSet.item->activeSelf(); }, 3.0));
  engine::App::Advance(0.5);
  Shot("gem-2-emerald-on-board");
  Enter({Harf::Beh, Harf::Alef, Harf::Reh});
  engine::App::Advance(0.8);
  Shot("gem-3-collected");
}

TEST_F(OnScreenTest, TheFirstTutorialStepTheSuggestionFormAndThePlayersBird) {
  puzzle::TutorialManager::enabled = true;
  engine::Prefs::SetInt("TutiType", 1);
  Write("LevelData/1.json", TutorialLevelOne());
  Start();
  ASSERT_TRUE(PumpUntil(AtMainMenu));
  auto& tm = *GameManager::instance->tutorialManager;
  ASSERT_TRUE(RunUntil([&] { return tm.currentTutorial == puzzle::TutorialType::StartGame; }, 5));
  engine::App::Advance(1.5);
  Shot("tutorial-1-intro");
  for (int i = 0; i < 30 && tm.currentTutorial == puzzle::TutorialType::StartGame; ++i) {
    Tap(FindActive("Sheet"));
    engine::App::Advance(0.1);
  }
  Play();
  Shot("tutorial-2-create-first-word");
  Enter({Harf::Teh, Harf::Reh, Harf::Sheen});
  engine::App::Advance(2);
  Shot("tutorial-3-create-second-word");

  auto* ui = UIManager::instance;
  ui->uISetting->settingOn_Off(true);
  engine::App::Advance(1);
  Tap(&ui->uISetting->wordSuggestion->gameObject());
  engine::App::Advance(1);
  Shot("suggest-1-form");
}

}  // namespace
