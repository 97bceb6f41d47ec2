// The hub's wiring of the game scene (start-up, pause and quit) and its profile operations
// (upload, codes, push gift, statistics, loot box, season book, win reward, hint price).
#include <algorithm>
#include <charconv>
#include <cmath>
#include <memory>

#include "core/AudioManager.h"
#include "core/GameData.h"
#include "core/GameManager.h"
#include "core/PlayerData.h"
#include "core/SaveLoadManager.h"
#include "core/TimeManager.h"
#include "core/Utils.h"
#include "engine/platform/AnalyticsLog.h"
#include "engine/core/App.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/SecureStore.h"
#include "engine/core/Time.h"
#include "engine/text/Shaper.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "puzzle/BabyTuti.h"
#include "puzzle/Board.h"
#include "puzzle/Dictionary.h"
#include "puzzle/MotherTuti.h"
#include "puzzle/ObjectiveController.h"
#include "puzzle/StoryManager.h"
#include "puzzle/TutorialManager.h"
#include "puzzle/WordPuzzleManager.h"
#include "services/AndroidServices.h"
#include "services/AppIdentity.h"
#include "services/JsonUtills.h"
#include "services/NetworkListener.h"
#include "services/NuvekServices.h"
#include "services/Social.h"
#include "services/TestManager.h"
#include "shell/GameManagerHub.h"
#include "shell/PopupManager.h"
#include "shell/SceneRef.h"
#include "shell/ShellTexts.h"
#include "shell/UIManager.h"
#include "shell/UIPopup.h"

namespace core {

// The desktop's plug-in serves timers' notifications and push gifts as a phone's does.
bool GameManager::onAndroid = true;

namespace {

// The watcher reports to a state of its own, which starts connected: its first report, made
// while the hub is being set up, can never reach the hub.
bool& WatcherConnected() {
  static bool connected = true;
  return connected;
}

// Arms the end-of-day timer only on a change from disconnected to connected, and only if the time
// manager has not set it yet. The old state is compared before it is overwritten; storing first
// would hide the change. The caller chooses the state: the watcher passes its own flag, IsConnect
// passes the hub's.
void Report(bool& known, bool connected) {
  if (!known && connected) {
    GameManager* gm = GameManager::instance;
    if (gm && gm->timeManager && !gm->timeManager->setDailyTimer) gm->timeManager->SetEndOfDayTimer();
  }
  known = connected;
}

// Turns an exception from the plug-in's set-up into a log line and a null pointer, so callers test
// for null and carry on without the device's services.
services::AndroidServices* Android() {
  try {
    return services::NuvekServices::instance()->androidServices();
  } catch (const std::exception& e) {
    engine::Log::Info(std::string("the device plug-in is not available: ") + e.what());
    return nullptr;
  }
}

void Resource(const std::string& currency, int amount, const std::string& type, const std::string& id) {
  engine::platform::AnalyticsLog::Resource(true, currency, amount, type, id);
}

// The level controller's word map is the dictionary of the scene.
void HandDictionary(puzzle::WordPuzzleManager* wpm) {
  if (wpm) wpm->dictionary = &puzzle::Dictionary::dictionary();
}

void OffTutorial(puzzle::TutorialManager* tm) {
  if (tm) tm->OffTutorial();
}

std::string LocalDateText() {
  return Utils::Now().Format("%m/%d/%Y %H:%M:%S");
}

// The message becomes the field's own value, not just a caption beside it. Callers therefore
// remember the same text as the last input, so that pressing the button again with the message
// still in the field sends nothing.
void ShowRed(engine::ui::InputField* field, const std::string& logical) {
  if (!field) return;
  field->setValue(logical);
  if (field->label) field->label->setColor(engine::Color{1, 0, 0, 1});
}

std::string FieldText(engine::ui::InputField* field) { return field ? field->value() : std::string(); }

}  // namespace

// The stored name is settled first, then the hub's own references, then the managers that use
// them. The push gift is asked for 2 seconds later, apart from the start-up steps.
void GameManager::HubStart() {
  NameFixture();
  Init();
  ManagersInit();
  Utils::TimerStart(this, 2.0f, [this] { GetGiftFromPush(); });
}

// May run more than once on the same object: one bound name stands for the whole group, so the
// bindings are added together or not at all.
void GameManager::Initial() {
  // The scene's buttons call the hub's operations by name.
  if (!AnswersTo("OpenHidenWordLootBox")) {
    Answers("ValidationGiftToken", [this] { ValidationGiftToken(); });
    Answers("ValidateInviteToken", [this] { ValidateInviteToken(); });
    Answers("GiveInvitedreward", [this] { GiveInvitedreward(); });
    Answers("NoInvitation", [this] { NoInvitation(); });
    Answers("OpenHidenWordLootBox", [this] { OpenHidenWordLootBox(); });
    Answers("OpenActiveSeasonBook", [this] { OpenActiveSeasonBook(); });
    Answers("QuitGame", [this] { QuitGame(); });
    Answers("ResetGame", [this] { ResetGame(); });
  }
  // Both are static, so the watcher is registered once per process however many hubs are created,
  // and the token lives as long as the process does.
  static auto token = std::make_shared<int>(0);
  static bool registered = false;
  if (!registered) {
    services::NetworkListener::AddListener([](bool c) { Report(WatcherConnected(), c); }, token);
    registered = true;
  }
  // An earlier hub may have left this state at false. Putting it back to true before the listener
  // starts means that a first report of a working connection is no change, and Report arms no
  // timer for it.
  WatcherConnected() = true;
  services::NetworkListener::instance()->StartWebConnectionListener(1);
  engine::Log::Info("Analytics: initialised");
  PlayerData::Save("version", services::AppIdentity::version(), true);
  PlayerData::Save("LastPlayDate", LocalDateText(), true);
  engine::Time::setTargetFrameRate(60);
  instance = this;
}

// Empties the stored name once. The flag is set to 1 in the same pass, so later starts leave alone
// whatever name the player has chosen since.
void GameManager::NameFixture() {
  if (engine::Prefs::GetInt("name_Fixture", 0) == 0) {
    PlayerData::Save("name_Fixture", 1, true);
    PlayerData::Save("name", std::string(), true);
  }
}

// The short form of Init: it makes this hub the current one, with its configuration and
// dictionary, but starts no timer and touches no other manager.
void GameManager::SetInstance() {
  instance = this;
  appConfig = AppConfig::Stored();
  HandDictionary(wordPuzzleManager);
}

// Each pair of version and bundle has a key of its own: version "2.1" with bundle 7 gives "2.1_7".
// A change of either number starts with a key that is not stored yet.
std::string GameManager::FeatureKey() const { return services::AppIdentity::version() + "_" + std::to_string(bundle); }

// Writes 1 only when the key is absent, so a value stored under it later survives the next start.
void GameManager::SetFeatureKey() {
  if (!engine::Prefs::HasKey(FeatureKey())) engine::Prefs::SetInt(FeatureKey(), 1);
}

bool GameManager::IsFeatureKey() const { return engine::Prefs::GetInt(FeatureKey(), 0) == 1; }

void GameManager::Init() {
  appConfig = AppConfig::Stored();
  instance = this;
  HandDictionary(wordPuzzleManager);
  if (puzzle::ObjectiveController::instance) puzzle::ObjectiveController::instance->InitDAI();
  if (services::TestManager::instance) services::TestManager::instance->GetTestKeys();
  SetFeatureKey();
  // The code and popup handlers reach the UI through this shared pointer, not through the hub's
  // member, so it has to be set before any of them can show a result.
  shell::UIManager::instance = uIManager;
  if (timeManager) timeManager->Init();
}

// The economy's parts and the stories are set up before UIStart, and the season book's routine
// starts after it. A missing manager is skipped, and the economy port is called without a test.
void GameManager::ManagersInit() {
  shell::EconomyPort& economy = shell::PortsOf(uIManager).economy();
  economy.AdsInit();
  if (storyManager) storyManager->Init();
  economy.ShopInit();
  economy.GiftsUI_Init();
  if (uIManager) uIManager->UIStart();
  UpdateSeasonBook();
  if (timeManager) timeManager->InitTimerManager();
  if (audioManager) audioManager->Init();
  if (uIManager) uIManager->SetAdsTimerLbl();
  // The board and the crosswords wait in the callback until the level data has been loaded. Set up
  // straight after the call, they could run before the data is there.
  LoadLevel([wpm = wordPuzzleManager, ui = uIManager] {
    if (wpm && wpm->board) wpm->board->Init(wpm);
    shell::PortsOf(ui).competitions().CreatCrosswords();
  });
}

// Without game data the callback runs at once, so the steps that wait for it are not lost.
void GameManager::LoadLevel(std::function<void()> onDone) {
  if (gameData) gameData->LoadlevelData(std::move(onDone));
  else if (onDone) onDone();
}

void GameManager::Save(int) {
  if (gameData) gameData->SaveCroswords();
}

// Going away saves the wardrobe and the crosswords, adds the hint help and drops the realtime link
// if there is one. Coming back only removes the hint help again; the link is not reopened here.
// Both directions end by telling the plug-in whether the game is running, which is the opposite of
// `pause`.
void GameManager::HubPause(bool pause) {
  if (pause) {
    shell::PortsOf(uIManager).competitions().DailyCrosswordLastHourNotif();
    shell::PortsOf(uIManager).economy().CosmeticSave();
    if (wordPuzzleManager) wordPuzzleManager->CreateHintHelp();
    Save(lastLevel.get());
    if (shell::PortsOf(uIManager).online().realtimeConnected()) shell::PortsOf(uIManager).online().Disconnect();
  } else if (wordPuzzleManager) {
    wordPuzzleManager->RemoveHintHelp();
  }
  if (auto* a = Android()) a->SetGameRunning(!pause);
}

// Does the work of a pause and two things more: the story is reset before the save, and the timers
// are written when their persistence is Store. Nothing is undone afterwards, as no resume follows.
void GameManager::HubQuit() {
  shell::PortsOf(uIManager).competitions().DailyCrosswordLastHourNotif();
  shell::PortsOf(uIManager).economy().CosmeticSave();
  if (wordPuzzleManager) wordPuzzleManager->CreateHintHelp();
  if (storyManager) storyManager->ResetStory();
  Save(lastLevel.get());
  if (timeManager && timeManager->persistence == TimeManager::Persistence::Store) timeManager->SaveTimers();
  if (auto* a = Android()) a->SetGameRunning(false);
  if (shell::PortsOf(uIManager).online().realtimeConnected()) shell::PortsOf(uIManager).online().Disconnect();
}

// Works on the hub's own flag, which is separate from the watcher's, so a change seen by one does
// not count as seen by the other.
void GameManager::IsConnect(bool connected) { Report(isConnected, connected); }

void GameManager::QuitGame() { engine::App::RequestQuit(); }

// ---- profile upload ----

std::string GameManager::ExposedName() {
  // A stored name wins. Otherwise the guest name takes the first half of the client id, rounded
  // down: "a1b2c3d4e" has 9 characters, 9 / 2 is 4, and the result is "Guest_a1b2". With no id it
  // is just "Guest_".
  if (engine::Prefs::HasKey("name")) return engine::Prefs::GetString("name", "");
  std::string id = engine::Prefs::GetString("client_id", "");
  return "Guest_" + id.substr(0, id.size() / 2);
}

// While offline it returns at once and calls neither callback, so a caller must not wait for one
// of them to go on.
void GameManager::SaveOnline(std::function<void()> onDone, std::function<void()> OnError) {
  if (!Utils::IsConnected()) return;
  engine::Log::Info("SaveOnline: uploading the profile");
  shell::PortsOf(uIManager).competitions().ResetDailyScoreHolder();
  // Only the equipped part of the stored cosmetics is exposed:
  // {"equipped":{"hat":3},"owned":[3,4]} is sent as {"hat":3}. Text that does not parse, is not an
  // object or lacks that member leaves the empty object, which keeps the upload valid JSON.
  std::string cosmetics = "{}";
  if (auto parsed = engine::ParseJson(engine::Prefs::GetString("cosmetics", "{}"), "cosmetics");
      parsed && parsed->is_object() && parsed->contains("equipped"))
    cosmetics = engine::ToCompactJson((*parsed)["equipped"]);
  // The name is plain text and has to be turned into a JSON string, while the cosmetics are JSON
  // already; wrapping them as well would send them as a quoted string.
  std::string exposed = services::JsonUtills::ToJson(
      services::JsonUtills::Members{{"name", services::JsonUtills::Text(ExposedName())}, {"cosmetics", cosmetics}});
  services::Post::Fields fields{
      {"data", PlayerData::UploadCopy()},
      {"product_id", services::JsonUtills::Text(services::AppIdentity::identifier())},
      {"token", services::JsonUtills::Text(PlayerData::ReadToken())},
      {"version", services::JsonUtills::Text(services::AppIdentity::version())},
      {"exposed_data", exposed}};
  services::NuvekServices::social().UpdateProfile(
      [onDone](const services::Post::Respond&) {
        if (onDone) onDone();
      },
      [OnError](const services::Post::Respond& error) {
        services::Social::HandleError(error);
        // Read after HandleError, so a ban which that call stores counts already. A banned player
        // gets a popup whose closing quits the game, and OnError is not called, so the caller's
        // own error handling does not run on top of it.
        if (engine::Prefs::GetString("banned", "false") == "true") {
          auto* ui = shell::UIManager::instance;
          std::string text = std::string(shell::texts::kBanMessage) + engine::Prefs::GetString("client_id_tmp", "");
          if (ui && ui->popup)
            ui->popup->Show(engine::text::Shape(text), shell::UIPopup::type::Ballon,
                            [](bool) { engine::App::RequestQuit(); }, false, engine::text::Shape(shell::texts::kExit));
          return;
        }
        if (OnError) OnError();
      },
      fields);
}

// ---- codes ----

void GameManager::ValidationGiftToken() {
  ValidationGiftToken(shell::UIManager::instance ? shell::UIManager::instance->giftToken : nullptr);
}

// Sends a code once per input: the text is remembered at the end, and the same text on the next
// press returns early. An empty field is remembered but not sent. A refusal later replaces the
// remembered text with the message shown in the field.
void GameManager::ValidationGiftToken(engine::ui::InputField* giftCode) {
  std::string text = FieldText(giftCode);
  if (text == giftcodeInput) return;
  // The reply can arrive after the hub has been destroyed. Each handler has to test this token
  // before it touches a member.
  auto alive = lifetime();
  if (!text.empty()) {
    // The field belongs to the scene and may be gone by the time of the reply, so the handlers
    // hold a SceneRef instead of the bare pointer; ShowRed accepts a null.
    shell::SceneRef<engine::ui::InputField> field(giftCode);
    services::NuvekServices::social().ValidateGiftToken(
        text,
        [this, alive, field](const services::Post::Respond& reply) {
          if (alive.expired()) return;
          if (reply.data == "already owned") {
            ShowRed(field.get(), shell::texts::kCodeAlreadyUsed);
            giftcodeInput = shell::texts::kCodeAlreadyUsed;
            return;
          }
          if (shell::UIManager::instance) shell::UIManager::instance->Back();
          // The whole reply has to be a number from 0 up to the int limit. "250" pays 250; "250x",
          // "-5", an empty reply or one too large is logged and pays 0. The amount is reset
          // explicitly because "250x" and "-5" do leave a parsed value behind.
          int amount = 0;
          auto [end, ec] = std::from_chars(reply.data.data(), reply.data.data() + reply.data.size(), amount);
          if (ec != std::errc() || end != reply.data.data() + reply.data.size() || amount < 0) {
            engine::Log::Error("gift code: the reply \"" + reply.data + "\" is not a coin amount; nothing is paid");
            amount = 0;
          }
          AddGoldCoin(amount);
          source_gift_code_coin += amount;
          Resource("Coin", amount, "Gift", "GiftCode");
          // Comes after the coins are added, so that the uploaded copy is taken from the new
          // balance.
          SaveOnline();
        },
        [this, alive, field](const services::Post::Respond& error) {
          if (alive.expired()) return;
          // Two error words have a message of their own; whatever else comes back is shown as a
          // wrong code.
          const char* shown = error.data == "expired"         ? shell::texts::kCodeExpired
                              : error.data == "limit reached" ? shell::texts::kGiftsGone
                                                              : shell::texts::kCodeWrong;
          ShowRed(field.get(), shown);
          giftcodeInput = shown;
        });
  }
  giftcodeInput = text;
}

// Follows the gift code's pattern with a memory of its own, lastGiftInput, so a text tried in one
// field does not block the other.
void GameManager::ValidateInviteToken() {
  engine::ui::InputField* field = shell::UIManager::instance ? shell::UIManager::instance->inviteToken : nullptr;
  std::string text = FieldText(field);
  if (text == lastGiftInput) return;
  auto alive = lifetime();
  if (!text.empty()) {
    shell::SceneRef<engine::ui::InputField> ref(field);
    services::NuvekServices::social().ValidateInviteToken(
        text,
        [this, alive, ref](const services::Post::Respond& reply) {
          if (alive.expired()) return;
          if (reply.data == "already owned") {
            ShowRed(ref.get(), shell::texts::kCodeAlreadyUsed);
            lastGiftInput = shell::texts::kCodeAlreadyUsed;
            return;
          }
          if (auto* ui = shell::UIManager::instance; ui && ui->popupManager) ui->popupManager->ClosePopup(true);
          // The reply only confirms the code; the amount comes from the economy. A negative one is
          // raised to 0 so that an invite cannot take coins away, and the port's default pays 0.
          int amount = std::max(0, shell::PortsOf(uIManager).economy().invitedGiftAmount());
          AddGoldCoin(amount);
          source_invited_coin += amount;
          Resource("Coin", amount, "Gift", "Invited");
          engine::platform::AnalyticsLog::Design("Code_Invite");
          if (uIManager) uIManager->StartLastLevel();
          shell::UIManager::setShowNewFeaturePopup(services::AppIdentity::version());
        },
        [this, alive, ref](const services::Post::Respond&) {
          // Without a connection a failure says nothing about the code, so the field is not marked
          // as wrong.
          if (alive.expired() || !Utils::IsConnected()) return;
          ShowRed(ref.get(), shell::texts::kInviteWrong);
          lastGiftInput = shell::texts::kInviteWrong;
        });
  }
  lastGiftInput = text;
}

// Leaves the invite page as an accepted code does, with the version stored, the popup closed and
// the last level started, but pays nothing.
void GameManager::NoInvitation() {
  shell::UIManager::setShowNewFeaturePopup(services::AppIdentity::version());
  if (auto* ui = shell::UIManager::instance; ui && ui->popupManager) ui->popupManager->ClosePopup(true);
  if (uIManager) uIManager->StartLastLevel();
}

void GameManager::GiveInvitedreward() {
  if (auto* ui = shell::UIManager::instance; ui && ui->popupManager) ui->popupManager->ClosePopup(true);
  // The reward is copied before the counter is cleared, because three later steps need the amount.
  // With the counter at 0 a second press adds 0 coins, and the stored "invited" count is cleared
  // along with it.
  int reward = std::max(0, reward_for_invite.get());
  AddGoldCoin(reward);
  source_invite_coin += reward;
  Resource("Coin", reward, "Gift", "Invite");
  reward_for_invite = 0;
  PlayerData::Save("invited", 0, true);
}

// Pays a gift delivered by a push message. The message supplies the id and the amount, but the
// coins are added only after the server has accepted the id.
void GameManager::GetGiftFromPush() {
  if (!onAndroid) return;
  auto* android = Android();
  if (!android) return;
  std::string text = android->GetPushGift();
  // Both an empty text and the word "null" mean that no gift is waiting.
  if (text.empty() || text == "null") return;
  engine::Log::Info("GetGiftFromPush ID:  " + text + "   " + std::to_string(text.size()));
  auto parsed = engine::ParseJson(text, "push gift");
  if (!parsed || !parsed->is_object()) return;
  std::string id = engine::JsonText(*parsed, "id");
  // The amount comes from outside: a gift never takes coins away, and never wraps.
  const long long pushed = engine::JsonInt(*parsed, "amount", 0);
  // The range is tested on the 64-bit value, before the cast: 3000000000 does not fit an int and
  // is refused, not turned into a negative amount. An absent amount counts as 0 and passes.
  if (pushed < 0 || !core::ToInt32(pushed)) {
    engine::Log::Error("GetGiftFromPush: refused the amount " + std::to_string(pushed));
    return;
  }
  const int amount = static_cast<int>(pushed);
  auto alive = lifetime();
  services::NuvekServices::social().ValidateGiftToken(
      id,
      [this, alive, amount](const services::Post::Respond& reply) {
        // An id that was used before also arrives as a successful reply, so this test is what
        // keeps one gift from being paid twice.
        if (alive.expired() || reply.data == "already owned") return;
        AddGoldCoin(amount);
        source_gift_push_coin += amount;
        Resource("Coin", amount, "Gift", "PushGift");
      },
      [](const services::Post::Respond&) {});
}

void GameManager::SetStatisticsData(const std::string& key, const std::string& value, std::function<void()> onDone,
                                    std::function<void()> onError) {
  services::NuvekServices::social().SetStatisticsData(
      key, value,
      [onDone](const services::Post::Respond& reply) {
        if (onDone) onDone();
        engine::Log::Info("SetStatisticsData: " + reply.data);
      },
      [onError](const services::Post::Respond&) {
        if (onError) onError();
      });
}

// Passes on the two counts of a key: {"count":12,"Like":5} gives 12 and 5. An empty object gives
// -1 and -1, which tells "no record" from a real count of 0. A member that is missing or exceeds
// 32 bits gives 0. When the request fails or the reply is not an object, onResult is not called.
void GameManager::GetStatisticsData(const std::string& key, std::function<void(int, int)> onResult) {
  services::NuvekServices::social().GetStatisticsData(
      key,
      [onResult](const services::Post::Respond& reply) {
        if (!onResult) return;
        if (reply.data == "{}") {
          onResult(-1, -1);
          return;
        }
        auto parsed = engine::ParseJson(reply.data, "statistics");
        if (!parsed || !parsed->is_object()) return;
        onResult(core::ToInt32(engine::JsonInt(*parsed, "count", 0)).value_or(0),
                 core::ToInt32(engine::JsonInt(*parsed, "Like", 0)).value_or(0));
      },
      [](const services::Post::Respond&) {});
}

// ---- hidden-word loot box ----

void GameManager::OpenHidenWordLootBox() {
  // A second tap before the card has granted would draw a second box from the same full bar.
  if (hidenWordLootBoxPending_) return;
  hidenWordLootBoxPending_ = true;
  shell::EconomyPort& economy = shell::PortsOf(uIManager).economy();
  auto* ui = shell::UIManager::instance;
  if (ui && ui->hiddenLootBoxTutorial) {
    OffTutorial(tutorialManager);
    ui->hiddenLootBoxTutorial = false;
  }
  // If the economy draws nothing, a coin gift takes its place, so a full bar still pays.
  const puzzle::Gift gift =
      economy.GetGift().value_or(puzzle::Gift{"coin", puzzle::GiftType::GoldCoin, 10, 0, 100});
  if (audioManager) audioManager->PlaySoundeffects(audioManager->buttonClicked);
  auto alive = lifetime();
  // The gift is copied into the callback because it is granted only when the card leaves, possibly
  // long after this method has returned. The pending flag falls at the same moment, so the next
  // box can open only once this one has been paid for. With the port's default ShowLootBox all of
  // this happens inside the call below.
  auto onClose = [this, alive, gift] {
    if (alive.expired()) return;
    hidenWordLootBoxPending_ = false;
    GrantHidenWordGift(static_cast<int>(gift.giftType), gift.amount, gift.timer);
  };
  economy.ShowLootBox(gift, onClose);
}

// Takes the price of the box off the words found and keeps the rest: 12 found at a price of 10
// leave 2 for the next bar. This comes before hidenWordLevel goes up, so the price is the one in
// force when the box was opened. The progress bar is updated last, from the new count and level.
void GameManager::GrantHidenWordGift(int giftType, int amount, int timer) {
  findHidenWord = findHidenWord.get() - hidenWordsToGetRewarde();
  source_hidden_count += 1;
  switch (giftType) {
    case 1:
      AddGoldCoin(amount);
      source_hidden_words_coin += amount;
      Resource("Coin", amount, "Gift", "HiddenWords");
      break;
    case 2:
      if (wordPuzzleManager && wordPuzzleManager->motherTuti) wordPuzzleManager->motherTuti->AddMotherHint(amount);
      break;
    case 3:
      if (wordPuzzleManager && wordPuzzleManager->babyTuti) wordPuzzleManager->babyTuti->AddBabyHint(amount);
      break;
    // For the three discount kinds the gift's fields change their meaning: `timer` is the length
    // in seconds and `amount` the percentage. A gift with amount 30 and timer 600 gives 30 percent
    // off for 600 seconds.
    case 4:
    case 5:
    case 6:
      shell::PortsOf(uIManager).economy().InitHintDiscount(static_cast<puzzle::GiftType>(giftType), timer, amount);
      break;
    case 9:
      AddMagic(amount);
      source_hidden_magic += amount;
      Resource("Magic", amount, "Gift", "HiddenWords");
      break;
    case 12: shell::PortsOf(uIManager).competitions().CheckGiftHallCondition(amount); break;
    default: break;
  }
  hidenWordLevel = hidenWordLevel.get() + 1;
  if (shell::UIManager::instance) shell::UIManager::instance->UpdateProgressbar(findHidenWord.get());
}

// ---- season book and win reward ----

void GameManager::UpdateSeasonBook() {
  // The old routine is stopped before a new one starts, so that two of them never drive the book
  // at once; 0 means that none is running. The new one is told whether unread parts are left: 2
  // read of 3 enabled gives true, 3 of 3 gives false.
  if (c_StoryBox) StopRoutine(c_StoryBox);
  c_StoryBox = 0;
  if (!uIManager) return;
  c_StoryBox = StartRoutine(uIManager->StorylootBox(readStoryParts.get() < storyEnableParts.get()));
}

void GameManager::OpenActiveSeasonBook() {
  auto* ui = shell::UIManager::instance;
  // The first press only asks for the book tutorial and records it as done; from the second press
  // on the story itself opens. The tutorial is switched off there only if its flag is still up.
  if (puzzle::TutorialManager::Done("levelLootBoxTutorialIsDon")) {
    if (ui && ui->levelLootBoxTutorial) {
      ui->levelLootBoxTutorial = false;
      OffTutorial(tutorialManager);
    }
    if (storyManager) storyManager->ShowActiveSeasonStory();
    // Everything enabled counts as read once the story is shown. This has to come before
    // UpdateSeasonBook, which compares the two numbers and would otherwise go on announcing an
    // unread part.
    readStoryParts = storyEnableParts.get();
    UpdateSeasonBook();
    return;
  }
  if (ui) ui->levelLootBoxTutorial = true;
  if (tutorialManager) tutorialManager->Request(puzzle::TutorialType::Book);
  puzzle::TutorialManager::SetDone("levelLootBoxTutorialIsDon");
}

// A win enables one more story part only while the book on the play button is active. With 2 read
// and 2 enabled, such a win makes it 3 enabled, and the refreshed routine then reports an unread
// part.
void GameManager::CheckStorySatus() {
  auto* ui = shell::UIManager::instance;
  if (ui && ui->playButtonBook && ui->playButtonBook->activeSelf()) storyEnableParts += 1;
  UpdateSeasonBook();
}

// The story moves on with every call, even if no coins are due. A reward of 0 or less is neither
// added nor reported.
void GameManager::SetWinRewards(bool hasWinReward) {
  CheckStorySatus();
  int reward = winCoinReward.get();
  if (hasWinReward && reward > 0) {
    source_win_level_coin += reward;
    AddGoldCoin(reward);
    Resource("Coin", reward, "WinGame", "WinGame_" + std::to_string(lastLevel.get()));
  }
}

std::string GameManager::HintPriceText(int price, bool discounted, float amount) {
  return puzzle::WordPuzzleManager::PriceText(price, discounted, amount);
}

// Stores the discount in the hub and then writes the price label from the same values, so the two
// agree.
void GameManager::SetHintDiscount(int price, bool discounted, float amount) {
  hasHintDisCount = discounted;
  hintDiscountAmount = amount;
  if (wordPuzzleManager) wordPuzzleManager->SetHintPriceLabel(HintPriceText(price, discounted, amount));
}

// The token lives in the secure store, which clearing the preferences does not reach, so it needs
// a deletion of its own, as do the level saves.
void GameManager::ResetGame() {
  engine::Prefs::DeleteAll();
  engine::SecureStore::Delete(PlayerData::kTokenKey);
  shell::PortsOf(uIManager).competitions().ResetDailyCrosswords();
  if (storyManager) storyManager->ResetStory();
  GameData::DeleteLevelSAves();
}

// The typed text has to be a level number from its first character to its last: "12" starts level
// 12, while "12a", "0" and an empty field are logged and change nothing.
void GameManager::GoToLevel() {
  const std::string typed = editorLevelLbl ? editorLevelLbl->text() : "";
  int level = 0;
  const auto [end, error] = std::from_chars(typed.data(), typed.data() + typed.size(), level);
  if (typed.empty() || error != std::errc() || end != typed.data() + typed.size() || level < 1) {
    engine::Log::Error("GoToLevel: \"" + typed + "\" is not a level number");
    return;
  }
  GoToLevel(level);
}

// lastLevel holds the level before the one to play: asking for 12 stores 11, and the story manager
// is then given 11 + 1.
void GameManager::GoToLevel(int level) {
  lastLevel = level - 1;
  if (storyManager) storyManager->StartLevel(lastLevel.get() + 1);
}

}  // namespace core

namespace shell {

// Connects the hub's methods to the manager's four lifecycle hooks. It has to run before a
// GameManager starts up, because Initial and HubStart are reached through these hooks.
void InstallHub() {
  using core::GameManager;
  GameManager::lifecycle.initial = [](GameManager& gm) { gm.Initial(); };
  GameManager::lifecycle.start = [](GameManager& gm) { gm.HubStart(); };
  GameManager::lifecycle.pause = [](GameManager& gm, bool p) { gm.HubPause(p); };
  GameManager::lifecycle.quit = [](GameManager& gm) { gm.HubQuit(); };
}

}  // namespace shell
