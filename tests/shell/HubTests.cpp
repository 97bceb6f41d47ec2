#include "FrameDriver.h"
#include "GameFixture.h"
#include "SceneDriver.h"
#include "economy/ShopManager.h"
#include "core/TimeManager.h"
#include "engine/core/Log.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"
#include "puzzle/ShowStory.h"
#include "puzzle/StoryManager.h"
#include "puzzle/TutorialManager.h"
#include "puzzle/WordPuzzleManager.h"
#include "shell/PopupManager.h"
#include "shell/ShellTexts.h"

#include <optional>
#include <utility>

using core::GameManager;
using shell::UIManager;

TEST(HubText, ExposedNameAndHintPrice) {
  engine::Prefs::OpenInMemory();
  engine::Prefs::SetString("client_id", "abcdefg");
  EXPECT_EQ(GameManager::ExposedName(), "Guest_abc");
  engine::Prefs::SetString("name", "");
  EXPECT_EQ(GameManager::ExposedName(), "");
  engine::Prefs::DeleteKey("client_id");
  engine::Prefs::DeleteKey("name");
  EXPECT_EQ(GameManager::ExposedName(), "Guest_");
  engine::Prefs::Close();
  EXPECT_EQ(GameManager::HintPriceText(40, false, 0.3f), "40");
  EXPECT_EQ(GameManager::HintPriceText(40, true, 0.3f), "28");
  EXPECT_EQ(GameManager::HintPriceText(40, true, 0.33f), "26.8");
}

class HubTest : public GameTest {
 public:
  GameManager* gm = nullptr;
  UIManager* ui = nullptr;
  void Boot() {
    Start();
    ASSERT_TRUE(PumpUntil(AtMainMenu));
    engine::App::Advance(0.5);
    gm = GameManager::instance;
    ui = UIManager::instance;
  }
};

TEST_F(HubTest, TheHiddenWordLootBoxPaysOnCloseAndRaisesTheLevel) {
  Boot();
  // The economy draws a box of seven coins and shows its card until `close` runs.
  struct Drawn : shell::EconomyPort {
    std::function<void()>* close;
    explicit Drawn(std::function<void()>* c) : close(c) {}
    std::optional<puzzle::Gift> GetGift() override { return puzzle::Gift{"c", puzzle::GiftType::GoldCoin, 7, 0, 100}; }
    void ShowLootBox(const puzzle::Gift&, std::function<void()> onClose) override { *close = std::move(onClose); }
  };
  std::function<void()> close;
  ui->ports.Register(std::make_unique<Drawn>(&close));
  GameManager::findHidenWord = 12;
  gm->OpenHidenWordLootBox();
  ASSERT_TRUE(close);
  EXPECT_EQ(GameManager::findHidenWord.get(), 12);  // nothing before the card closes
  close();
  EXPECT_EQ(GameManager::findHidenWord.get(), 2);
  EXPECT_EQ(GameManager::hidenWordLevel.get(), 1);
  EXPECT_EQ(GameManager::hidenWordsToGetRewarde(), 15);
  EXPECT_EQ(GameManager::goldCoin.get(), 307);
  EXPECT_EQ(GameManager::source_hidden_count.get(), 1);
  EXPECT_EQ(GameManager::source_hidden_words_coin.get(), 7);
}

// A game without the economy: the hub's loot box is ten coins paid at once, the level's own
// draw is the local host's thirty coins, and the level's video is the local test video.
TEST_F(HubTest, WithoutTheEconomyTheHubAndTheLevelKeepTheirOwnFallbacks) {
  Boot();
  ui->ports.Register(std::make_unique<shell::EconomyPort>());
  GameManager::findHidenWord = 12;
  const int coins = GameManager::goldCoin.get();
  gm->OpenHidenWordLootBox();
  EXPECT_EQ(GameManager::goldCoin.get(), coins + 10);
  EXPECT_EQ(GameManager::findHidenWord.get(), 2);

  auto* host = dynamic_cast<puzzle::LocalGameplayHost*>(gm->wordPuzzleManager->host);
  ASSERT_NE(host, nullptr);
  const puzzle::Gift drawn = host->GetGift();
  EXPECT_EQ(drawn.giftType, puzzle::GiftType::GoldCoin);
  EXPECT_EQ(drawn.amount, 30);

  const int started = host->adsStarted;
  std::optional<bool> paid;
  host->StartAd(1, [&](bool completed) { paid = completed; });
  EXPECT_EQ(host->adsStarted, started + 1);
  engine::App::Advance(host->adSeconds + 0.5);
  EXPECT_EQ(paid, std::optional<bool>(true));
}

TEST_F(HubTest, TheHiddenWordBarFillsByTheCountAndOffersTheBoxWhenFull) {
  Boot();
  ui->progressBarInitWidth = 200;
  GameManager::hidenWordLevel = 0;  // 10 needed
  ASSERT_NE(ui->progressBar, nullptr);
  ui->UpdateProgressbar(6);
  EXPECT_EQ(ui->progressBar->width(), 120);
  EXPECT_FALSE(ui->giveLootBoxBtn->activeSelf());
  ui->UpdateProgressbar(10);
  EXPECT_EQ(ui->progressBar->width(), 200);
  EXPECT_TRUE(ui->giveLootBoxBtn->activeSelf());
  EXPECT_FALSE(ui->giveLootBoxText->activeSelf());
}

TEST_F(HubTest, TheSeasonBookShowsItsTutorialFirstAndOpensOnTheSecondPress) {
  Boot();
  puzzle::TutorialManager::enabled = true;
  puzzle::TutorialManager* tutorials = gm->tutorialManager;
  puzzle::ShowStory* book = gm->storyManager->showStory;
  ASSERT_NE(book, nullptr);
  book->pageObjects.clear();  // the book's pages are laid out when it opens
  ASSERT_FALSE(puzzle::TutorialManager::Done("levelLootBoxTutorialIsDon"));
  GameManager::storyEnableParts = 3;
  gm->OpenActiveSeasonBook();
  engine::App::Advance(0.5);
  EXPECT_EQ(tutorials->currentTutorial, puzzle::TutorialType::Book);
  EXPECT_TRUE(puzzle::TutorialManager::Done("levelLootBoxTutorialIsDon"));
  EXPECT_TRUE(ui->levelLootBoxTutorial);
  EXPECT_TRUE(book->pageObjects.empty());
  gm->OpenActiveSeasonBook();
  engine::App::Advance(0.5);
  EXPECT_EQ(tutorials->currentTutorial, puzzle::TutorialType::None);
  EXPECT_FALSE(book->pageObjects.empty());
  EXPECT_EQ(GameManager::readStoryParts.get(), 3);
}

TEST_F(HubTest, AWinWithoutRewardStillCountsTheStoryPart) {
  Boot();
  ui->playButtonBook->SetActive(true);
  int before = GameManager::storyEnableParts.get();
  int coins = GameManager::goldCoin.get();
  gm->SetWinRewards(false);
  EXPECT_EQ(GameManager::storyEnableParts.get(), before + 1);
  EXPECT_EQ(GameManager::goldCoin.get(), coins);
  gm->SetWinRewards(true);
  EXPECT_EQ(GameManager::goldCoin.get(), coins + 10);
  EXPECT_EQ(GameManager::source_win_level_coin.get(), 10);
}

TEST_F(HubTest, TheConnectionComingBackArmsTheEndOfDayTimer) {
  Boot();
  gm->timeManager->RemoveTimer("DailyTimer");
  ASSERT_FALSE(gm->timeManager->setDailyTimer);
  gm->IsConnect(false);
  EXPECT_EQ(gm->timeManager->FindTimerWithName("DailyTimer"), -1);
  gm->IsConnect(true);  // back: asked again (offline it falls back to the settings' length)
  // The failed request's answer comes from the transfer, in real time: a fixed count of
  // frames may end before it does.
  EXPECT_TRUE(PumpUntil([&] { return gm->timeManager->FindTimerWithName("DailyTimer") >= 0; }));
}

TEST_F(HubTest, GiftCodesPayOnceAndSayWhyOtherwise) {
  UseLocalBackend();
  backendStore->AddGiftCode("GOOD", 250, 0, 0);
  backendStore->AddGiftCode("OLD", 90, 0, 1000);
  Boot();
  auto send = [&](const std::string& code) {
    if (!code.empty()) ui->giftToken->setValue(code);
    gm->ValidationGiftToken();
  };
  ui->popupManager->OpenPopup(shell::PopupType::setting);
  send("GOOD");
  ASSERT_TRUE(PumpUntil([] { return GameManager::goldCoin.get() == 550; }));
  EXPECT_EQ(GameManager::source_gift_code_coin.get(), 250);
  EXPECT_EQ(ui->popupManager->count(), 0);  // the screen went back
  struct Case {
    const char* code;
    const char* shown;
  };
  // The same code twice in a row is not sent again; after another answer it is.
  for (Case c : {Case{"OLD", shell::texts::kCodeExpired}, Case{"GOOD", shell::texts::kCodeAlreadyUsed},
                 Case{"NOPE", shell::texts::kCodeWrong}}) {
    send(c.code);
    ASSERT_TRUE(PumpUntil([&] { return ui->giftToken->value() == c.shown; })) << c.code;
    EXPECT_EQ(gm->giftcodeInput, c.shown);
  }
  // The same text again sends nothing: the balance and the field stay.
  send("");
  engine::App::Advance(0.5);
  EXPECT_EQ(GameManager::goldCoin.get(), 550);
}

TEST_F(HubTest, StatisticsAreSentAndReadBack) {
  UseLocalBackend();
  Boot();
  bool stored = false;
  gm->SetStatisticsData("book_1", "5", [&] { stored = true; });
  ASSERT_TRUE(PumpUntil([&] { return stored; }));
  std::pair<int, int> unknown{0, 0}, known{0, 0};
  bool a = false, b = false;
  gm->GetStatisticsData("never", [&](int c, int l) {
    unknown = {c, l};
    a = true;
  });
  gm->GetStatisticsData("book_1", [&](int c, int l) {
    known = {c, l};
    b = true;
  });
  ASSERT_TRUE(PumpUntil([&] { return a && b; }));
  EXPECT_EQ(unknown, (std::pair<int, int>{-1, -1}));
  EXPECT_EQ(known.first, 1);
}

namespace {
// The Linux plug-in holding one push gift for the game.
struct PushingBridge : services::LinuxBridge {
  std::string gift;
  PushingBridge(std::string file, std::string g) : LinuxBridge(std::move(file), [](auto&) { return true; }), gift(std::move(g)) {}
  std::string GetGiftFromPush() override { return std::exchange(gift, ""); }
};
}  // namespace

TEST_F(HubTest, AmountsFromOutsideNeverWrapNorTakeCoinsAway) {
  std::string pushed;
  services::AndroidServices::SetBridgeFactory(
      [&pushed] { return std::make_unique<PushingBridge>(engine::DataDir::PathOf("timers.json"), pushed); });
  UseLocalBackend();
  backendStore->AddGiftCode("HUGE", 2147483647LL, 0, 0);
  backendStore->AddGiftCode("MORE", 1000, 0, 0);
  backendStore->AddGiftCode("PUSH1", 1, 0, 0);
  Boot();
  // A huge gift code stops the balance and the counter at the top instead of wrapping.
  ui->popupManager->OpenPopup(shell::PopupType::setting);
  ui->giftToken->setValue("HUGE");
  gm->ValidationGiftToken();
  ASSERT_TRUE(PumpUntil([] { return GameManager::source_gift_code_coin.get() != 0; }));
  EXPECT_EQ(GameManager::goldCoin.get(), 2147483647);
  ui->popupManager->OpenPopup(shell::PopupType::setting);
  ui->giftToken->setValue("MORE");
  gm->ValidationGiftToken();
  PumpUntil([] { return false; }, std::chrono::milliseconds(500));  // the reply's time to come back
  EXPECT_EQ(GameManager::goldCoin.get(), 2147483647);
  EXPECT_EQ(GameManager::source_gift_code_coin.get(), 2147483647);

  // A push gift with a negative or oversized amount is refused before anything is sent.
  GameManager::goldCoin = 300;
  for (const char* gift : {R"({"id":"PUSH1","amount":-500})", R"({"id":"PUSH1","amount":8589934592})"}) {
    auto* android = services::NuvekServices::instance()->androidServices();
    static_cast<PushingBridge*>(android->bridge())->gift = gift;
    engine::LogCapture log;
    gm->GetGiftFromPush();
    PumpUntil([] { return false; }, std::chrono::milliseconds(300));
    EXPECT_EQ(GameManager::goldCoin.get(), 300) << gift;
    EXPECT_FALSE(log.Contains("Request =>RequestType = gift")) << gift;
  }
}

TEST_F(HubTest, AScreenshotThatCouldNotBeTakenIsNotShared) {
  Boot();  // headless: this front-end cannot capture the screen
  engine::LogCapture log;
  ui->ShareScreenshot();
  engine::App::Advance(0.5);
  EXPECT_FALSE(std::filesystem::exists(engine::DataDir::PathOf("shared_text.txt")));
  EXPECT_TRUE(log.Contains("no screenshot could be taken", engine::LogLevel::Error));
}

TEST_F(HubTest, AnUploadWithTheBackendGoneLogsOneLineOfWhatHappened) {
  UseLocalBackend();
  Boot();
  backendServer->Stop();  // the machine is on a network, the backend does not answer
  engine::LogCapture log;
  bool failed = false;
  gm->SaveOnline({}, [&] { failed = true; });
  ASSERT_TRUE(PumpUntil([&] { return failed; }));
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
  EXPECT_TRUE(log.Contains("server not responding", engine::LogLevel::Error));
  EXPECT_FALSE(log.Contains("parse"));
  EXPECT_FALSE(log.Contains("SaveOnline_SaveOnline"));
}

TEST_F(HubTest, AResetForgetsTheTokenButNotTheDevice) {
  Boot();
  services::AppIdentity::Reset();  // the device id kept with the data, not the fixture's
  const std::string device = services::AppIdentity::deviceUniqueIdentifier();
  core::PlayerData::Save("token", std::string("T-1"), true);
  GameManager::goldCoin = 999;
  gm->ResetGame();
  EXPECT_EQ(core::PlayerData::ReadToken(), "");
  EXPECT_FALSE(engine::Prefs::HasKey("coin"));
  services::AppIdentity::Reset();
  EXPECT_EQ(services::AppIdentity::deviceUniqueIdentifier(), device);
}

// The prizes and packs the store holds as owed.
size_t OwedCount() {
  const engine::Json owed =
      engine::Json::parse(engine::Prefs::GetString(economy::ShopManager::kOwedKey, "[]"), nullptr, false);
  return owed.is_array() ? owed.size() : 0;
}

// Two quick taps on the full hidden-word bar's loot box, in a level as the player taps it: one
// box, written down as owed once, granted once when its card is collected.
TEST_F(HubTest, TwoQuickTapsOnTheHiddenWordLootBoxOpenOneBox) {
  Boot();
  engine::GameObject* play = testing_frames::FindActive("PlayButton");
  ASSERT_NE(play, nullptr);
  ui->popupManager->CloseAll();
  ASSERT_TRUE(PumpUntil([play] { return engine::ui::UI::HitTest(play->position()) == play; }));
  testing_frames::Tap(play);
  ASSERT_TRUE(PumpUntil([this] { return ui->currentState == shell::UIState::InGame; }));
  engine::App::Advance(2.5);
  ui->popupManager->CloseAll();
  engine::App::Advance(0.5);
  GameManager::hidenWordLevel = 0;
  GameManager::findHidenWord = GameManager::hidenWordsToGetRewarde();
  ui->UpdateProgressbar(GameManager::findHidenWord.get());
  engine::GameObject* box = ui->giveLootBoxBtn;
  ASSERT_TRUE(box->activeInHierarchy());
  ASSERT_TRUE(PumpUntil([box] { return engine::ui::UI::HitTest(box->position()) == box; }));
  const int boxesBefore = GameManager::source_hidden_count.get();
  testing_frames::Tap(box);
  testing_frames::Tap(box);
  engine::App::Advance(1);
  EXPECT_EQ(OwedCount(), 1u) << "one box owed";
  engine::GameObject* collect = testing_frames::FindActive("Collect");
  ASSERT_NE(collect, nullptr);
  testing_frames::Tap(collect);
  engine::App::Advance(1.5);
  EXPECT_FALSE(ui->popupManager->IsOpen(shell::PopupType::lootBox));
  EXPECT_EQ(GameManager::source_hidden_count.get(), boxesBefore + 1);
  EXPECT_EQ(GameManager::findHidenWord.get(), 0);
  EXPECT_EQ(GameManager::hidenWordLevel.get(), 1);
  EXPECT_EQ(OwedCount(), 0u);
  // The next full bar opens the next box.
  GameManager::findHidenWord = GameManager::hidenWordsToGetRewarde();
  ui->UpdateProgressbar(GameManager::findHidenWord.get());
  ASSERT_TRUE(PumpUntil([box] { return engine::ui::UI::HitTest(box->position()) == box; }));
  testing_frames::Tap(box);
  engine::App::Advance(1);
  EXPECT_TRUE(ui->popupManager->IsOpen(shell::PopupType::lootBox));
}
