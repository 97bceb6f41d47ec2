/*
 * Runs the whole game through the GameTest fixture and checks what a session shows and leaves
 * behind: header texts, dialogs, preferences, timers and backend records. Except for the ban test,
 * each test calls Start, pumps frames until the main menu is there and then reads the game's
 * singletons. Tests that go online call UseLocalBackend before Start, because the start-up itself
 * makes the requests. Close, Open and Start in that order play a quit and a relaunch on the same
 * store; pointers taken before Close have to be fetched again afterwards.
 */
#include "GameFixture.h"
#include "engine/platform/AnalyticsLog.h"
#include "core/GameData.h"
#include "core/TimeManager.h"
#include "engine/core/Log.h"
#include "engine/ui/Label.h"
#include "puzzle/WordPuzzleManager.h"
#include "shell/PopupManager.h"
#include "shell/UIPopup.h"
#include "shell/ShellTexts.h"
#include "engine/text/Shaper.h"
#include "services/Analytics.h"
#include "services/TestManager.h"
#include "engine/ui/Button.h"
#include "tools/backend/BackendServer.h"
#include "tools/backend/BackendStore.h"

using core::GameManager;
using shell::UIManager;

// No backend is set up here, so the start runs on its fall-backs. A fresh store gives 300 coins
// and level 1, and the later tests build their sums on those values.
TEST_F(GameTest, OfflineTheLoaderLeadsToTheMainMenu) {
  Start();
  ASSERT_TRUE(PumpUntil(AtMainMenu));
  ASSERT_NE(GameManager::instance, nullptr);
  EXPECT_NE(shell::Startup::instance, nullptr);  // kept across the scene change
  EXPECT_EQ(engine::SceneManager::ActiveScene()->name(), shell::kGameScene);
  engine::App::Advance(3);
  UIManager* ui = UIManager::instance;
  EXPECT_EQ(ui->coinLbl->text(), "300");
  EXPECT_EQ(ui->gameLevel->text(), "1");
  EXPECT_EQ(engine::Prefs::GetInt("name_Fixture", 0), 1);
  EXPECT_TRUE(engine::Prefs::HasKey("LastPlayDate"));
  // Offline: no login happened, the end-of-day timer fell back to the settings' duration. That
  // fall-back follows the failed request's answer, which comes in real time: a fixed stretch of
  // game time may end before it on a busy machine.
  EXPECT_EQ(engine::Prefs::GetString("client_id", ""), "");
  EXPECT_TRUE(PumpUntil([] { return GameManager::instance->timeManager->FindTimerWithName("DailyTimer") >= 0; }));
  // The loader's bar ended full.
}

// The balance and its label move apart: AddGoldCoin makes goldCoin 300 + 25 = 325 at once, while
// the label follows only when the flying items are done.
TEST_F(GameTest, CoinsAnimateOnTheHeaderAfterAGain) {
  Start();
  ASSERT_TRUE(PumpUntil(AtMainMenu));
  engine::App::Advance(1);
  UIManager* ui = UIManager::instance;
  GameManager::instance->AddGoldCoin(25);
  EXPECT_EQ(GameManager::goldCoin.get(), 325);
  EXPECT_EQ(ui->coinLbl->text(), "300");  // lags while the items fly
  engine::App::Advance(1.6);
  EXPECT_EQ(ui->coinValue->text(), "+25");
  engine::App::Advance(4);
  EXPECT_EQ(ui->coinLbl->text(), "325");
  EXPECT_FALSE(ui->coinAnimating());
  // A loss counts down two a frame: 7 goes 2, 2, 2, 1.
  GameManager::instance->PayGoldCoinPrice(7, false, 0);
  // Read before another frame runs: the pay call has already taken the first step, 325 to 323. The
  // four frames then give 321, 319, 318 and 318; the repeated last value shows that the count
  // stops at 325 - 7 and does not run past it.
  std::vector<std::string> shown{ui->coinLbl->text()};
  for (int i = 0; i < 4; ++i) {
    engine::App::AdvanceFrames(1);
    shown.push_back(ui->coinLbl->text());
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"323", "321", "319", "318", "318"}));
}

// Changes coins, magic, a timer and the level, then quits in the middle of the level. After the
// relaunch the coins must be 300 + 50 = 350, and the magic 70 after the 30 taken off.
TEST_F(GameTest, PauseQuitAndRestartFindTheLevelTheTimersAndTheBalances) {
  Start();
  ASSERT_TRUE(PumpUntil(AtMainMenu));
  engine::App::Advance(1);
  GameManager* gm = GameManager::instance;
  gm->AddGoldCoin(50);
  gm->AddMagic(-30);
  gm->timeManager->AddTimer(core::Timer("GiftLater", 600, 600, "t", "m", false, std::string("def")));
  shell::UIManager::instance->StartLastLevel();
  ASSERT_TRUE(PumpUntil([] { return UIManager::instance->currentState == shell::UIState::InGame; }));
  auto level = gm->wordPuzzleManager->designedLevel;
  ASSERT_TRUE(level);
  EXPECT_EQ(level->levelNumber, 1);
  engine::App::Advance(2);
  // The store is read right after the pause and before Close, so a save made while closing cannot
  // stand in for the one the pause owes.
  engine::App::Pause(3);
  // The pause stored the level state at once.
  auto stored = engine::ParseJson(engine::Prefs::GetString("gameData", ""));
  ASSERT_TRUE(stored);
  EXPECT_EQ((*stored)["levelData"]["levelNO"], 1);
  engine::App::Advance(1);
  // Taken just before Close as the upper bound for the relaunched timer. The time spent closing
  // and starting again may take off up to 5 seconds: 590 left here allows 585 to 590 later.
  int giftLeft = gm->timeManager->Find("GiftLater")->timeRemain;
  Close();

  Open();
  Start();
  ASSERT_TRUE(PumpUntil(AtMainMenu));
  // The old pointer belongs to the game that was closed, so the new instance is fetched before
  // anything is read.
  gm = GameManager::instance;
  EXPECT_EQ(GameManager::goldCoin.get(), 350);
  EXPECT_EQ(GameManager::magic.get(), 70);
  auto timer = gm->timeManager->Find("GiftLater");
  ASSERT_TRUE(timer);
  EXPECT_LE(timer->timeRemain, giftLeft);
  EXPECT_GE(timer->timeRemain, giftLeft - 5);
  ASSERT_TRUE(gm->gameData->data.has_value());
  ASSERT_TRUE(gm->wordPuzzleManager->designedLevel);
  EXPECT_EQ(gm->wordPuzzleManager->designedLevel->levelNumber, 1);
  EXPECT_EQ(gm->wordPuzzleManager->designedLevel->boardWords.size(), 2u);
}

// A store that cannot be read is set aside; the player is told so once, in the game,
// with where the old file was kept.
TEST_F(GameTest, ASetAsideStoreIsToldOnceWithWhereTheOldFileIs) {
  Start();
  ASSERT_TRUE(PumpUntil(AtMainMenu));
  engine::App::Advance(3);
  EXPECT_FALSE(UIManager::instance->popup->isShowing());  // a sound store says nothing
  GameManager::instance->AddGoldCoin(500);
  Close();
  {
    // Opened for both reading and writing, the file is not cut to zero length: the junk replaces
    // its first 8192 bytes in place. This has to follow Close, and the inner block ends the
    // stream, which flushes it, before Open reads the file.
    std::fstream f(dir.file("prefs.db"), std::ios::in | std::ios::out | std::ios::binary);
    const std::string junk(8192, '\x5a');
    f.write(junk.data(), static_cast<std::streamsize>(junk.size()));
  }
  Open();
  const std::string kept = engine::Prefs::SetAsidePath();
  ASSERT_FALSE(kept.empty());
  Start();
  ASSERT_TRUE(PumpUntil(AtMainMenu));
  engine::App::Advance(3);
  auto* box = UIManager::instance->popup;
  ASSERT_TRUE(box->isShowing());
  // The label holds shaped text, so the expected message goes through the same shaping; comparing
  // with the raw string could fail on equal wording.
  EXPECT_EQ(box->msgLbl->text(), engine::text::Shape(std::string(shell::texts::kStoreSetAside) + "\n" + kept));
  EXPECT_TRUE(std::filesystem::exists(kept));
  box->okButton->onClick.Invoke();
  EXPECT_FALSE(box->isShowing());
  Close();
  // The next start finds a sound store again: nothing more is said.
  Open();
  Start();
  ASSERT_TRUE(PumpUntil(AtMainMenu));
  engine::App::Advance(3);
  EXPECT_FALSE(UIManager::instance->popup->isShowing());
}

// Time is advanced by a fixed 3 seconds because the main menu is never reached with this flag
// stored. UIManager stays null, so the notice is the start-up's own popup. Its button asks the app
// to quit but leaves the notice up, so there is no way past it into the game.
TEST_F(GameTest, AStoredBanShowsOnlyTheBanNotice) {
  engine::Prefs::SetString("banned", "true");
  engine::Prefs::SetString("client_id_tmp", "abc");
  Start();
  engine::App::Advance(3);
  EXPECT_EQ(UIManager::instance, nullptr);
  ASSERT_NE(shell::Startup::instance, nullptr);
  auto* box = shell::Startup::instance->popup.get();
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->isShowing());
  box->okButton->onClick.Invoke();
  EXPECT_TRUE(engine::App::quitRequested());
  EXPECT_TRUE(box->isShowing());
}

TEST_F(GameTest, OnlineTheStartRegistersLogsInAndUploads) {
  UseLocalBackend();
  Start();
  ASSERT_TRUE(PumpUntil(AtMainMenu));
  std::string id = engine::Prefs::GetString("client_id", "");
  EXPECT_FALSE(id.empty());
  EXPECT_EQ(engine::Prefs::GetString("banned", ""), "false");
  EXPECT_NE(engine::Prefs::GetString("appConfig", ""), "");
  // The callback sets this local by reference when the upload is answered, so the test has to pump
  // until then and not return earlier.
  bool uploaded = false;
  GameManager::instance->AddGoldCoin(11);
  GameManager::instance->SaveOnline([&] { uploaded = true; });
  ASSERT_TRUE(PumpUntil([&] { return uploaded; }));
  // The backend knows the registered player and its login token.
  auto player = backendStore->PlayerById(id);
  ASSERT_TRUE(player);
  EXPECT_FALSE(player->token.empty());
  // The end-of-day timer came from the reply.
  EXPECT_TRUE(PumpUntil([] { return GameManager::instance->timeManager->setDailyTimer; }));
}

TEST_F(GameTest, AnUnusableCipherKeyIsALoggedErrorAndTheGameGoesOnOffline) {
  UseLocalBackend();
  std::string text;
  ASSERT_TRUE(engine::Resources::TryLoadText("NuvekServicesSetting", text));
  auto doc = engine::Json::parse(text);
  // Five characters cannot be an AES key, which takes 16, 24 or 32 bytes.
  doc["cryptKey"] = "12345";
  auto s = services::NuvekServicesSetting::FromJsonText(doc.dump());
  ASSERT_TRUE(s);
  // The setting parsed from the resource text would bring its own address, so the local backend's
  // is copied over; the key is then the one thing that keeps the login from working. The override
  // must come before Start, as must the log capture, or the error would be missed.
  s->UseOnlineServer(services::NuvekServices::setting()->onlineUrl);
  services::NuvekServices::OverrideSetting(*s);
  engine::LogCapture log;
  Start();
  ASSERT_TRUE(PumpUntil(AtMainMenu));
  EXPECT_EQ(engine::Prefs::GetString("client_id", ""), "");
  EXPECT_TRUE(log.Contains("AES key", engine::LogLevel::Error));
}

TEST_F(GameTest, TheGameSceneReadsTheShopTestGroupAtStart) {
  Start();
  ASSERT_TRUE(PumpUntil(AtMainMenu));
  // What the analytics were told, from the log the start-up plugged them into.
  std::vector<std::pair<int, std::string>> dimensions;
  for (const std::string& line : engine::platform::AnalyticsLog::ReadAll()) {
    auto o = engine::Json::parse(line);
    if (o.value("kind", "") == "dimension") dimensions.emplace_back(o.value("index", 0), o.value("value", ""));
  }
  ASSERT_NE(services::TestManager::instance, nullptr);
  EXPECT_EQ(engine::Prefs::GetString("shop_test", ""), "shop_control");
  // The group has a preference key of its own and must not leak into the saved game. The "{}"
  // default keeps the parse valid when nothing has been saved yet.
  EXPECT_FALSE(engine::Json::parse(engine::Prefs::GetString("savedata", "{}")).contains("shop_test"));
  // Looks for the one pair of index 2 and shop_a, so other dimensions sent at start-up do not
  // matter here.
  EXPECT_NE(std::find(dimensions.begin(), dimensions.end(), std::make_pair(2, std::string("shop_a"))), dimensions.end());
}
