// What the real game scene wires for the player beyond the menus: the season's scenery behind
// the board, the game screen's corner buttons, the player id, the way from the shop and the
// leaderboard to the season map, the in-game sound switches, the music under the season
// jingle, the dark layer behind popups, the word map's hand-off and the objective table.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "FrameDriver.h"
#include "GameFixture.h"
#include "core/AudioManager.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Label.h"
#include "engine/ui/ParticleEffect.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TweenPosition.h"
#include "puzzle/Dictionary.h"
#include "puzzle/ObjectiveController.h"
#include "puzzle/WordPuzzleManager.h"
#include "shell/BlackBG.h"
#include "shell/PopupManager.h"
#include "shell/Scenes.h"
#include "shell/ScrollMenu.h"
#include "shell/UISetting.h"

using core::GameManager;
using shell::UIManager;
using shell::UIState;
using testing_frames::RunUntil;
using testing_frames::Tap;

namespace {

// Common ground for these tests: Boot() fills ui and gm, so it comes before Play(), OnGameScreen()
// and anything else that reads them. Both are plain pointers into the running scene. A test that
// builds the scene anew has to call Boot() again or read UIManager::instance, because the old
// pointers are not refreshed.
class WiringTest : public GameTest {
 public:
  UIManager* ui = nullptr;
  GameManager* gm = nullptr;
  void Boot() {
    Start();
    // A fatal gtest check needs a void function and leaves only that function. If the menu never
    // comes, ui and gm are not assigned.
    ASSERT_TRUE(PumpUntil(AtMainMenu));
    engine::App::Advance(2);  // the doors have opened
    ui = UIManager::instance;
    gm = GameManager::instance;
  }
  // Goes in through the real play button, so it needs the main menu on screen. The state turns to
  // InGame before everything has settled, hence the further advance before a test looks at or taps
  // the game screen.
  void Play() {
    Tap(ui->playButton);
    ASSERT_TRUE(RunUntil([&] { return ui->currentState == UIState::InGame; }, 3));
    engine::App::Advance(1);
  }
  // Looks only below the game page's panel, so a button of the same name on the main menu cannot
  // be picked up by mistake.
  engine::GameObject* OnGameScreen(const char* name) { return ui->gamePagePanel->Find(name); }
};

}  // namespace

TEST_F(WiringTest, TheSeasonBackgroundAndTheConfiguredWeatherShowBehindTheBoardAndMove) {
  Boot();
  Play();
  auto* wpm = gm->wordPuzzleManager;
  EXPECT_EQ(wpm->inGamebackGround->spriteName(), "ingame_bg_1");
  ASSERT_EQ(wpm->weatherObjects.size(), 4u);
  // No remote configuration: the level controller picks snow, the fourth.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(wpm->weatherObjects[i]->activeSelf(), i == 3) << i;
  // Index 3 is the one weather object the loop above found active; its effect may sit on the
  // object itself or below it.
  auto* flakes = wpm->weatherObjects[3]->GetComponentInChildren<engine::ui::ParticleEffect>();
  ASSERT_NE(flakes, nullptr);
  engine::App::Advance(2);
  // Fatal on purpose: front() on an empty list would be undefined. The advance before it gives the
  // effect time to put out its first flakes.
  ASSERT_GT(flakes->particleCount(), 0);
  // The same front flake is compared after half a unit of time. Height grows upwards here, so
  // falling means a smaller y.
  const float y = flakes->particles().front().position.y;
  engine::App::Advance(0.5);
  EXPECT_LT(flakes->particles().front().position.y, y) << "the flakes fall";
  EXPECT_LT(flakes->depth(), wpm->builtWordSpr->depth()) << "under the board and the wheel";
}

TEST_F(WiringTest, TheGameScreenLeadsToTheSeasonMapAndSharesAPictureWithTheLogo) {
  Boot();
  Play();
  ASSERT_NE(OnGameScreen("ShareButton"), nullptr);
  EXPECT_FALSE(ui->screenshotLogoSpr->enabled());
  // The headless front-end takes no pictures (and nothing is shared then): one that does.
  struct Camera : engine::HeadlessFrontEnd {
    // The temporary stream is closed before the caller gets the result, so the picture file is
    // complete by the time true is returned. A path that cannot be opened gives false.
    bool SaveScreenshot(const std::string& path) override { return static_cast<bool>(std::ofstream(path) << "picture"); }
  };
  // The app takes ownership of the camera. It is put in only after the game screen is up, so
  // start-up and the way there ran on the earlier front-end.
  engine::App::SetFrontEnd(std::make_unique<Camera>());
  Tap(OnGameScreen("ShareButton"));
  // Sharing takes a few frames: the logo goes on, the picture is taken, the logo goes off. Reading
  // the file straight after the tap would be too early.
  engine::App::Advance(0.2);
  std::ifstream shared(engine::DataDir::PathOf("shared_text.txt"));
  std::stringstream text;
  text << shared.rdbuf();
  // rfind with position 0 can match only at the very start, so this asks whether the file begins
  // with the share text; whatever follows it is free.
  EXPECT_EQ(text.str().rfind(UIManager::ShareText(), 0), 0u) << text.str();
  EXPECT_FALSE(ui->screenshotLogoSpr->enabled()) << "the logo is only in the picture";

  Tap(OnGameScreen("LevelsButton"));
  EXPECT_TRUE(RunUntil([&] { return ui->currentState == UIState::levelPage; }, 3));
}

TEST_F(WiringTest, TheSettingsCardShowsThePlayerId) {
  Boot();
  // Written after Boot(), so the card passes only if it takes the id from the preferences later
  // than start-up, not from a value read while the scene was built.
  engine::Prefs::SetString("client_id", "p-4711");
  Tap(ui->mainMenuPanel->Find("Pager/Strip/HomePage/Right/Settings"));
  EXPECT_EQ(ui->clientIdLbl->text(), "ID:p-4711");
}

TEST_F(WiringTest, TheShopAndLeaderboardPagesTurnHomeAndOpenTheSeasonMap) {
  for (const char* page : {"ShopPage", "LeaderboardPage"}) {
    Boot();
    shell::ScrollMenu* pager = ui->pager();
    // The sign picks the side: ShopPage begins with S and gives -1, LeaderboardPage gives 1. Home
    // lies between the two.
    pager->SwitchToPage({page[0] == 'S' ? -1.0f : 1.0f, -1});
    engine::App::Advance(1);
    // Makes sure the pager really left home; otherwise the check for its return below would hold
    // without any turn having happened.
    ASSERT_FALSE(ui->alreadyMainMenu) << page;
    Tap(ui->mainMenuPanel->Find(std::string("Pager/Strip/") + page + "/Levels"));
    EXPECT_TRUE(RunUntil([&] { return ui->currentState == UIState::levelPage; }, 3)) << page;
    EXPECT_TRUE(ui->alreadyMainMenu) << page << ": the pager is home again";
    // Each pass ends on the season map, so the next page needs a fresh game. This also runs after
    // the last page, which leaves the fixture open when the loop ends.
    Close();
    Open();
  }
}

TEST_F(WiringTest, TheInGameSoundSwitchesShowTheirOffMarks) {
  Boot();
  Play();
  core::AudioManager* audio = gm->audioManager;
  Tap(OnGameScreen("SettingsButton"));
  engine::App::Advance(1);
  ASSERT_TRUE(ui->ingameSetting);
  // The textures are the off marks: inactive means the sound is on, active means it is switched
  // off.
  EXPECT_FALSE(audio->ingame_SoundEnableDisableTexture->activeSelf());
  EXPECT_FALSE(audio->ingame_MusicEnableDisableTexture->activeSelf());
  Tap(&ui->uISetting->sound->gameObject());
  EXPECT_TRUE(audio->ingame_SoundEnableDisableTexture->activeSelf());
  Tap(&ui->uISetting->music->gameObject());
  EXPECT_TRUE(audio->ingame_MusicEnableDisableTexture->activeSelf());
  // The default of 1 matters: if the tap had stored nothing, the read would give 1 and fail, so a
  // pass proves that 0 was written.
  EXPECT_EQ(engine::Prefs::GetInt("gameMusics", 1), 0);
  Tap(&ui->uISetting->music->gameObject());
  EXPECT_FALSE(audio->ingame_MusicEnableDisableTexture->activeSelf());
}

TEST_F(WiringTest, TheMusicDipsUnderTheSeasonJingleAndComesBack) {
  Boot();
  core::AudioManager* audio = gm->audioManager;
  ASSERT_NE(audio->tweenAudioVolume, nullptr);
  EXPECT_EQ(audio->gameMusics_AS->Volume(), 1.0f);
  // The audio manager only supplies the routine; the level controller runs it, so that object has
  // to stay alive until the volume is back.
  gm->wordPuzzleManager->StartRoutine(audio->PlayChangeSeasonAudio());
  float lowest = 1;
  // Goes through 480 single steps and looks at the volume after each. One long advance would show
  // only the end, where the music is already loud again.
  for (int i = 0; i < 60 * 8; ++i) {
    engine::App::Step();
    lowest = std::min(lowest, audio->gameMusics_AS->Volume());
  }
  EXPECT_LT(lowest, 0.9f);
  EXPECT_EQ(audio->gameMusics_AS->Volume(), 1.0f);
}

TEST_F(WiringTest, TheDarkLayerFadesOutFromItsColourAfterTheLastPopup) {
  Boot();
  engine::ui::Sprite* dark = ui->blackBg->blurBG;
  EXPECT_EQ(dark->color().a, 0.0f) << "nothing is open at start";
  ui->popupManager->OpenPopup(shell::PopupType::exit);
  engine::App::Advance(1);
  EXPECT_NEAR(dark->color().a, 0.7f, 1e-4);
  ui->popupManager->ClosePopup(true);
  // Half the popup's show time lands in the middle of the fade. A layer that was simply switched
  // off would read 0 here, and one that had not started would still pass, which is why the end
  // value is checked too.
  engine::App::Advance(ui->popupManager->popupShowTime / 2);
  EXPECT_GT(dark->color().a, 0.1f) << "still fading";
  engine::App::Advance(1);
  EXPECT_EQ(dark->color().a, 0.0f);
}

TEST_F(WiringTest, TheLevelControllerHasTheWordMapAndTheObjectiveTableItCanPlay) {
  // The table has to be on disk before Boot() so the scene finds it. Its rows cover three cases:
  // generated without objectives, hand-made with one, and generated with one.
  Write("Campaign/Objectives.json", R"({"objectives":[
    {"levelNo":2,"autoGenerate":true,"levelType":1,"objectives":[]},
    {"levelNo":3,"autoGenerate":false,"levelType":0,"objectives":[{"objectiveType":1,"objectiveAmount":2}]},
    {"levelNo":4,"autoGenerate":true,"levelType":2,"objectives":[{"objectiveType":3,"objectiveAmount":200}]}]})");
  Boot();
  auto* wpm = gm->wordPuzzleManager;
  // Compares addresses: the controller must point at the one shared dictionary, not at a copy with
  // equal words.
  ASSERT_EQ(wpm->dictionary, &puzzle::Dictionary::dictionary());
  EXPECT_GT(wpm->dictionary->size(), 1000u);

  auto* objectives = puzzle::ObjectiveController::instance;
  ASSERT_NE(objectives, nullptr);
  // The start-up's tuning call reaches the table's controller.
  engine::Prefs::SetString("appConfig",
                           R"({"data":"{\"dai_online\":1,\"dai_coin\":300,\"dai_level\":40,\"dai_level_offset\":3}"})");
  // The configuration is written after start-up, so Init() is called again to read it. Its data
  // field is itself JSON held in a string, which explains the escaped quotes.
  gm->Init();
  EXPECT_EQ(objectives->DAI_Level, 40);
  EXPECT_EQ(static_cast<int>(objectives->DAI_Coin), 300);
  EXPECT_TRUE(objectives->GetObjective(2).autoGenerate);
  EXPECT_EQ(objectives->CheckObjective(3), 1) << "emeralds are played";
  auto four = objectives->GetObjective(4);
  EXPECT_TRUE(four.autoGenerate);
  ASSERT_TRUE(four.objectives && four.objectives->size() == 1u) << "generated, with its time limit";
  EXPECT_EQ((*four.objectives)[0].objectiveType, puzzle::ObjectiveType::Time);

  // Level 2 has no file: the generator makes it.
  gm->GoToLevel(2);
  // Waits for the screen and the level together, because the checks below go through currentLevel.
  // The limit is far longer than elsewhere to leave room for generating the level.
  ASSERT_TRUE(PumpUntil([&] { return ui->currentState == UIState::InGame && wpm->currentLevel; },
                        std::chrono::milliseconds(30000)));
  EXPECT_TRUE(wpm->levelObjective.autoGenerate);
  EXPECT_GE(wpm->currentLevel->boardWords.size(), 2u);
}

TEST_F(WiringTest, TheBackKeyOnTheWordSuggestionReturnsToWholeInGameSettings) {
  Boot();
  Play();
  Tap(OnGameScreen("SettingsButton"));
  engine::App::Advance(1);
  engine::GameObject* settings = &ui->uISetting->gameObject();
  Tap(&ui->uISetting->wordSuggestion->gameObject());
  engine::App::Advance(1);
  ASSERT_TRUE(ui->popupManager->IsOpen(shell::PopupType::wordSuggest));

  engine::ui::UI::InjectBack();
  engine::App::Advance(1);
  EXPECT_FALSE(ui->popupManager->IsOpen(shell::PopupType::wordSuggest)) << "the first press closes it";
  // One popup left means the settings card stayed open beneath the suggestion; a count of 0 would
  // mean a single press had closed both.
  ASSERT_EQ(ui->popupManager->count(), 1);
  EXPECT_TRUE(settings->activeSelf());
  // Being active is not enough: a card left shrunk by an animation is active too, so its scale is
  // checked as well.
  EXPECT_EQ(settings->child(0)->localScale().x, 1.0f) << "the settings card is whole again";

  engine::ui::UI::InjectBack();
  engine::App::Advance(1);
  EXPECT_EQ(ui->popupManager->count(), 0);
  EXPECT_FALSE(ui->ingameSetting);
  EXPECT_EQ(ui->currentState, UIState::InGame);
}

TEST_F(WiringTest, TheCharactersHintAndWinReactionsPlayTheirCalls) {
  Boot();
  Play();
  core::AudioManager* audio = gm->audioManager;
  engine::ui::Animator* bird = gm->wordPuzzleManager->birdAniamton;
  engine::App::Advance(3);  // whatever the level start played has ended
  // Both calls are recognised by a source that starts playing, so silence beforehand is what ties
  // the sound to the trigger.
  ASSERT_FALSE(audio->birdlSoundEffect->IsPlaying());
  bird->SetTrigger("Hint");
  // The trigger is acted on when the animator next updates, so one step is needed before the state
  // and sounds can be seen.
  engine::App::Step();
  EXPECT_TRUE(bird->IsInState("Hint"));
  EXPECT_TRUE(audio->birdlSoundEffect->IsPlaying()) << "the hint's appearance";
  EXPECT_TRUE(audio->normalSoundEffect->IsPlaying()) << "and its call";

  engine::App::Advance(4);
  ASSERT_FALSE(audio->normalSoundEffect->IsPlaying());
  bird->SetTrigger("Win");
  engine::App::Step();
  EXPECT_TRUE(audio->normalSoundEffect->IsPlaying()) << "the cheer";
  EXPECT_FALSE(audio->birdlSoundEffect->IsPlaying());
}

TEST_F(WiringTest, TheWheelOfFortuneTicksAsEachPinPassesThePointer) {
  Boot();
  shell::Popups* wheel = ui->popupManager->Entry(shell::PopupType::WheelOfFortune);
  ASSERT_NE(wheel, nullptr);
  engine::GameObject* disc = wheel->popup->Find("Card/Wheel");
  engine::GameObject* pointer = wheel->popup->Find("Card/Pointer");
  ASSERT_TRUE(disc && pointer);
  ui->popupManager->OpenPopup(shell::PopupType::WheelOfFortune);
  engine::App::Advance(3);
  // Told after the wheel's own sound (added before it): the tick is heard at each pin.
  struct Ticks : engine::Component {
    // Counts the pointer's trigger messages, and separately those during which the tick was
    // already sounding. audio must be set before the first message, as the handler uses it
    // unchecked.
    int count = 0, heard = 0;
    core::AudioManager* audio = nullptr;
    Ticks() {
      Answers("OnTriggerEnter2D", [this](const engine::MessageArg&) {
        ++count;
        heard += audio->normalSoundEffect->IsPlaying();
      });
    }
  };
  auto* ticks = pointer->AddComponent<Ticks>();
  ticks->audio = gm->audioManager;
  ASSERT_FALSE(gm->audioManager->normalSoundEffect->IsPlaying());
  // Turns in 5 degree steps with a frame after each, so contacts are worked out at 73 positions.
  // Eight evenly spaced pins would be 45 degrees, or nine steps, apart; a much coarser turn could
  // jump over one.
  for (int degrees = 0; degrees <= 360; degrees += 5) {
    disc->setLocalRotation(static_cast<float>(degrees));
    engine::App::Step();
  }
  EXPECT_EQ(ticks->count, 8) << "one turn passes every pin once";
  EXPECT_EQ(ticks->heard, 8) << "the tick";
}

#ifdef WG_DEVELOPER_BUILD
TEST_F(WiringTest, TheDeveloperToolsListTheScenesAndLoadOne) {
  Boot();
  engine::GameObject* dev = ui->mainMenuPanel->Find("DeveloperButton");
  ASSERT_NE(dev, nullptr);
  Tap(dev);
  engine::GameObject* list = engine::SceneManager::Find("UIRoot/DeveloperTools/Panel/Scenes");
  ASSERT_NE(list, nullptr);
  engine::App::Step();
  std::vector<std::string> names;
  for (int i = 0; i < list->childCount(); ++i)
    if (list->child(i)->activeSelf()) names.push_back(list->child(i)->name());
  EXPECT_EQ(names, (std::vector<std::string>{shell::kLoaderScene, shell::kGameScene}));

  // The old scene is still at the main menu right after the tap, so AtMainMenu() alone would pass
  // at once. A different instance shows that the scene was loaded again; the old pointer is only
  // compared, never followed.
  UIManager* before = ui;
  Tap(list->Find(shell::kGameScene));
  EXPECT_TRUE(PumpUntil([&] { return AtMainMenu() && UIManager::instance != before; }));
}

// The panel's other controls, each pressed as a developer does and checked by its effect.
TEST_F(WiringTest, TheDeveloperPanelsControlsResetJumpWipeRestartAndOpenTheStore) {
  Boot();
  Tap(ui->mainMenuPanel->Find("DeveloperButton"));
  engine::App::Step();
  auto tool = [](const std::string& name) {
    return engine::SceneManager::Find("UIRoot/DeveloperTools/Panel/Tools/" + name);
  };
  ASSERT_NE(tool("GoToLevel"), nullptr);
  // The store's product page goes through the device plug-in.
  Tap(tool("StorePages/ProductPage"));
  ASSERT_EQ(opened.size(), 1u);
  // A typed level number, then the jump: the level starts on the game screen.
  Tap(tool("LevelField"));
  // The tap before this gives the field the focus, and the typed text goes to whatever has it.
  engine::ui::UI::InjectText("1");
  engine::App::Step();
  EXPECT_EQ(gm->editorLevelLbl->text(), "1");
  Tap(tool("GoToLevel"));
  ASSERT_TRUE(RunUntil([&] { return ui->currentState == UIState::InGame; }, 3));
  // lastLevel is one less than the level being played: typing 1 stores 0 and starts level number
  // 1.
  EXPECT_EQ(GameManager::lastLevel.get(), 0);
  ASSERT_NE(gm->wordPuzzleManager->currentLevel, nullptr);
  EXPECT_EQ(gm->wordPuzzleManager->currentLevel->levelNumber, 1);

  // The key-store wipe deletes every key.
  engine::Prefs::SetInt("developer_probe", 7);
  gm->goldCoin = 999;
  Tap(tool("ClearKeyStore"));
  EXPECT_FALSE(engine::Prefs::HasKey("developer_probe"));
  EXPECT_FALSE(engine::Prefs::HasKey("coin"));
  // The whole-game reset wipes the store too, the saved levels with it.
  engine::Prefs::SetInt("developer_probe", 7);
  Tap(tool("ResetGame"));
  EXPECT_FALSE(engine::Prefs::HasKey("developer_probe"));
  EXPECT_FALSE(engine::Prefs::HasKey("gameData"));
  // The scene restart builds the game scene again.
  UIManager* before = ui;
  Tap(tool("RestartScene"));
  EXPECT_TRUE(PumpUntil([&] { return AtMainMenu() && UIManager::instance != before; }));
}

#else
// The developer tools are a debug build's only: a player's game has none.
TEST_F(WiringTest, TheReleaseGameHasNoDeveloperTools) {
  Boot();
  // Both ends are checked, the button that opens the tools and the panel itself, so a panel left
  // in the scene without its button would also fail.
  EXPECT_EQ(ui->mainMenuPanel->Find("DeveloperButton"), nullptr);
  EXPECT_EQ(engine::SceneManager::Find("UIRoot/DeveloperTools"), nullptr);
}
#endif
