// The hub of the game scene and the facade of the player's profile. Every profile value is a
// stored property: reads go to the store with the property's default, writes go through
// PlayerData::Save with mirroring. The balances change at once; the HUD catches up through
// the routines it is handed (CurrencyHud).
#pragma once
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/AppConfig.h"
#include "core/StoredProperty.h"
#include "engine/core/Component.h"
#include "engine/core/Json.h"

namespace puzzle { class WordPuzzleManager; class StoryManager; class TutorialManager; }
namespace shell { class UIManager; }
namespace engine::ui { class InputField; class Label; }

namespace core {

class AudioManager;
class TimeManager;
class SaveLoadManager;
class GameData;

// What the profile asks of the currency HUD: one routine per signed change of a balance.
class CurrencyHud {
 public:
  virtual ~CurrencyHud() = default;
  virtual engine::Routine CoinUIUpdate(int amount) = 0;
  virtual engine::Routine MagicUIUpdate(int amount) = 0;
};

// The hidden-word loot-box count: kept within 0..8, a larger stored value is written back as 8.
class HidenWordLevelProperty {
 public:
  int get() const;
  operator int() const { return get(); }
  void set(int value) const;
  const HidenWordLevelProperty& operator=(int value) const { set(value); return *this; }
};

class GameManager : public engine::Component {
 public:
  static GameManager* instance;

  GameManager();
  ~GameManager() override;

  // ---- balances, progress and rewards ----
  static constexpr StoredInt goldCoin{"coin", 300};
  static constexpr StoredInt magic{"magic", 100};
  static constexpr StoredInt lastLevel{"lastLevel", 0};
  static constexpr StoredInt score_online{"score_online", 0};
  static constexpr StoredInt winGameStart{"winGameStart ", 250};  // the key ends in a blank
  static constexpr StoredInt winCoinReward{"winCoinReward", 10};
  static constexpr StoredInt findHidenWord{"findeHidenWord", 0};
  static constexpr StoredInt allFindHidenWord{"allFindHidenWord", 0};
  static constexpr HidenWordLevelProperty hidenWordLevel{};
  static constexpr StoredInt storyEnableParts{"storyEnableParts", 1};
  static constexpr StoredInt readStoryParts{"readStoryParts", 1};
  static constexpr StoredFlag hasHintDisCount{"hasHintDisCount", false};
  static constexpr StoredFlag has_M_HintDisCount{"has_M_HintDisCount", false};
  static constexpr StoredFlag has_B_HintDisCount{"has_B_HintDisCount", false};
  static constexpr StoredInt reward_for_invite{"reward_for_invite", 0};
  static constexpr StoredInt invite_friend_count{"invite_friend_count", 0};
  static constexpr StoredInt invite_level{"invite_level", 0};
  static constexpr StoredInt instagarmCheck{"instagarmCheck", 0};
  static constexpr StoredInt telegramCheck{"telegramCheck", 0};
  static constexpr StoredInt rateUsCheck{"rateUsCheck", 0};
  static constexpr StoredInt showAdCount{"showAdCount", 0};
  static constexpr StoredInt offer_purchase{"offer_purchase", 0};
  static constexpr StoredInt buy_dailycrossWord_count{"buy_dailycrossWord_count", 0};

  // ---- source and sink counters ----
  static constexpr StoredInt source_wheel_coin{"source_wheel_coin", 0};
  static constexpr StoredInt source_wheel_magic{"source_wheel_magic", 0};
  static constexpr StoredInt source_wheel_count{"source_wheel_count", 0};
  static constexpr StoredInt source_video_coin{"source_video_coin", 0};
  static constexpr StoredInt source_video_count{"ads_showed_count", 0};
  static constexpr StoredInt source_season_coin{"source_season_coin", 0};
  static constexpr StoredInt source_season_magic{"source_season_magic", 0};
  static constexpr StoredInt source_season_count{"source_season_count", 0};
  static constexpr StoredInt source_hidden_words_coin{"source_hidden_words_coin", 0};
  static constexpr StoredInt source_hidden_magic{"source_hidden_magic", 0};
  static constexpr StoredInt source_hidden_count{"source_hidden_count", 0};
  static constexpr StoredInt source_daily_crossword_coin{"source_daily_crossword_coin", 0};
  static constexpr StoredInt source_daily_crossword_count{"source_daily_crossword_count", 0};
  static constexpr StoredInt source_invite_coin{"source_invite_coin", 0};
  static constexpr StoredInt source_invited_coin{"source_invited_coin", 0};
  static constexpr StoredInt source_instagram_coin{"source_instagram_coin", 0};
  static constexpr StoredInt source_telegram_coin{"source_telegram_coin", 0};
  static constexpr StoredInt source_rate_coin{"source_rate_coin", 0};
  static constexpr StoredInt source_update_coin{"source_update_coin", 0};
  static constexpr StoredInt source_update_count{"source_update_count", 0};
  static constexpr StoredInt source_win_level_coin{"source_win_level_coin", 0};
  static constexpr StoredInt source_gift_code_coin{"source_gift_code_coin", 0};
  static constexpr StoredInt source_gift_push_coin{"source_gift_push_coin", 0};
  static constexpr StoredInt source_challenge_coin{"source_challenge_coin", 0};
  static constexpr StoredInt source_challenge_magic{"source_challenge_magic", 0};
  static constexpr StoredInt source_gift_hall_magic{"source_gift_hall_magic", 0};
  static constexpr StoredInt source_leaderboard_coin{"source_leaderboard_coin", 0};
  static constexpr StoredInt source_shop_coin{"source_shop_coin", 0};
  static constexpr StoredInt source_shop_magic{"source_shop_magic", 0};
  static constexpr StoredInt source_inGame_coin{"source_inGame_coin", 0};
  static constexpr StoredInt source_online_coin{"source_online_coin", 0};
  static constexpr StoredInt source_online_win_magic{"source_online_win_magic", 0};
  static constexpr StoredInt source_online_even_magic{"source_online_even_magic", 0};
  static constexpr StoredInt source_dokan_coin{"source_dokan_coin", 0};
  static constexpr StoredInt sink_hint_coin{"sink_hint_coin", 0};
  static constexpr StoredInt sink_hint_count{"sink_hint_count", -1};  // -1 until the first hint
  static constexpr StoredInt sink_mother_hint_coin{"sink_mother_hint_coin", 0};
  static constexpr StoredInt sink_mother_hint_count{"sink_mother_hint_count", 0};
  static constexpr StoredInt sink_baby_hint_coin{"sink_baby_hint_coin", 0};
  static constexpr StoredInt sink_baby_hint_count{"sink_baby_hint_count", 0};
  static constexpr StoredInt sink_time_coin{"sink_time_coin", 0};
  static constexpr StoredInt sink_daily_crossword_coin{"sink_daily_crossword_coin", 0};
  static constexpr StoredInt sink_daily_crossword_count{"sink_daily_crossword_count", 0};
  static constexpr StoredInt sink_online_coin{"sink_online_coin", 0};
  static constexpr StoredInt sink_online_magic{"sink_online_magic", 0};
  static constexpr StoredInt sink_booster_online_coin{"sink_booster_online_coin", 0};
  static constexpr StoredInt sink_cosmetics_coin{"sink_cosmetics_coin", 0};
  static constexpr StoredInt sink_emojis_magic{"sink_emojis_magic", 0};

  // ---- read-only values ----
  static constexpr int hintPrice = 40;
  static constexpr int m_HintPrice = 100;
  static constexpr int b_HintPrice = 100;
  static constexpr int online_b_HintPrice = 150;
  static constexpr int online_b_Hintcount = 2;
  static constexpr int online_b_HintBuyTimer = 5;
  static constexpr std::array<int, 9> kHidenWordsTable{10, 15, 20, 25, 30, 35, 40, 45, 50};
  // Hidden words needed for the next loot box.
  static int hidenWordsToGetRewarde();
  // Friends needed for each invite rank (a new array at each read).
  static std::vector<int> invitedFriendsToRankup() { return {1, 3, 5, 10, 20}; }
  // The shop's A/B group: true for "shop_g1".
  static bool shop_test();

  // In-memory discount fractions (0.3 = 30 % off); 0 with each game scene.
  float hintDiscountAmount = 0;
  float M_hintDiscountAmount = 0;
  float B_hintDiscountAmount = 0;

  // ---- currencies ----
  void AddGoldCoin(int amount);
  void AddMagic(int amount);
  bool PayGoldCoinPrice(int cost, bool hasDiscount, float hintDiscount);
  bool PayMagicPrice(int cost, bool hasDiscount, float hintDiscount);
  static bool CanPayGoldPrice(int hintPrice, bool hasDiscount, float hintDiscount);
  static bool CanPayMagicPrice(int cost, bool hasDiscount, float hintDiscount);
  // The charge a price makes, or -1 when the balance does not cover it.
  static int ChargeFor(int balance, int cost, bool hasDiscount, float hintDiscount);

  // ---- the hub ----
  CurrencyHud* hud = nullptr;
  shell::UIManager* uIManager = nullptr;
  puzzle::StoryManager* storyManager = nullptr;
  AudioManager* audioManager = nullptr;
  TimeManager* timeManager = nullptr;
  puzzle::WordPuzzleManager* wordPuzzleManager = nullptr;
  puzzle::TutorialManager* tutorialManager = nullptr;
  SaveLoadManager* saveLoadManager = nullptr;
  engine::Component* shopManager = nullptr;
  engine::Component* adsManager = nullptr;
  engine::Component* giftsScr = nullptr;
  engine::Component* leaderBoardManager = nullptr;
  engine::Component* freeCoin = nullptr;
  // The game scene's copy of the remote app configuration ("appConfig").
  AppConfig appConfig;
  // Whether the connectivity watcher last saw a network.
  bool isConnected = true;

  // ---- game-scene start-up, pause and quit (defined by the shell) ----
  int bundle = 1;                          // the build number
  std::string online_version = "1.0.0.1";  // announced to the realtime service
  GameData* gameData = nullptr;
  engine::RoutineId c_StoryBox = 0;        // the season-book indicator routine
  // Answers the game scene's start-up message: the connectivity watcher, analytics, "version",
  // "LastPlayDate", 60 frames per second, then the instance is published.
  void Initial();
  void NameFixture();
  void Init();
  void ManagersInit();
  void LoadLevel(std::function<void()> onDone);
  void SetInstance();
  void SetFeatureKey();
  std::string FeatureKey() const;
  bool IsFeatureKey() const;
  // Stores the saved level state; the level number is not used.
  void Save(int level);
  // The connectivity report: the connection came back, so arm the end-of-day timer.
  void IsConnect(bool connected);
  void QuitGame();
  void Start() override;
  void OnApplicationPause(bool pause) override;
  void OnApplicationQuit() override;
  // The wiring above lives with the shell, which installs it (shell::InstallHub); without it
  // the profile works on its own, as the core's tests use it.
  struct Lifecycle {
    void (*initial)(GameManager&) = nullptr;
    void (*start)(GameManager&) = nullptr;
    void (*pause)(GameManager&, bool) = nullptr;
    void (*quit)(GameManager&) = nullptr;
  };
  static Lifecycle lifecycle;
  void HubStart();
  void HubPause(bool pause);
  void HubQuit();

  // ---- profile upload, codes and hub rewards (defined by the shell) ----
  std::string giftcodeInput;   // the gift code last sent or answered
  std::string lastGiftInput = "----";
  void SaveOnline(std::function<void()> onDone = {}, std::function<void()> OnError = {});
  void ValidationGiftToken();
  void ValidationGiftToken(engine::ui::InputField* giftCode);
  void ValidateInviteToken();
  void GiveInvitedreward();
  void NoInvitation();
  void GetGiftFromPush();
  void SetStatisticsData(const std::string& key, const std::string& value, std::function<void()> onDone = {},
                         std::function<void()> onError = {});
  void GetStatisticsData(const std::string& key, std::function<void(int count, int like)> onResult);
  void OpenHidenWordLootBox();
  // What a hidden-word loot box's card grants when it leaves the screen: the bar spent, the
  // gift (by GiftType number), the level raised, the bar redrawn. Also for a box owed from a
  // run that ended while its card showed.
  void GrantHidenWordGift(int giftType, int amount, int timer);
  void UpdateSeasonBook();
  void OpenActiveSeasonBook();
  void CheckStorySatus();
  void SetWinRewards(bool hasWinReward);
  void SetHintDiscount(int hintPrice, bool hasHintDisCount, float hintDiscountAmount);
  // Developer controls: wipe the player's whole game; start the level typed in
  // `editorLevelLbl` (the developer panel's level field).
  void ResetGame();
  engine::ui::Label* editorLevelLbl = nullptr;
  void GoToLevel();
  void GoToLevel(int level);
  // The hint price as the label shows it: whole without a discount, shortest decimal with one.
  static std::string HintPriceText(int hintPrice, bool hasHintDisCount, float hintDiscountAmount);
  // The name the leaderboard shows ("Guest_" and half the client id when none is stored).
  static std::string ExposedName();
  // Whether this run is a phone build (push gifts, the plug-in's timers).
  static bool onAndroid;

 private:
  bool Pay(const StoredInt& balance, int cost, bool hasDiscount, float hintDiscount, bool coins);
  // A hidden-word loot box's card shows and has not granted yet: one box per full bar.
  bool hidenWordLootBoxPending_ = false;
};

}  // namespace core
