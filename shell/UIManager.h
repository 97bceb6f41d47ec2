// The game scene's screen controller: the three screens (main menu, level page, game screen),
// the back key, the main menu's buttons by the player's progress, the currency HUD with its
// queued counter animations, the play button's level display and the season book's page
// flight. It owns the popup stack and the message box; other parts reach them through
// UIManager::instance.
#pragma once
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "core/GameManager.h"
#include "core/Timer.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/ui/Template.h"
#include "puzzle/GameTyp.h"
#include "puzzle/TutorialType.h"
#include "shell/GamePorts.h"
#include "shell/ScreenSwitcher.h"
#include "shell/UIState.h"

namespace puzzle {
class StoryManager;
class TutorialManager;
class WordPuzzleManager;
}  // namespace puzzle
namespace engine::ui {
class Animator;
class Button;
class Collider;
class Grid;
class InputField;
class Label;
class Panel;
class ParticleEffect;
class Sprite;
class TweenColor;
class TweenGroup;
class TweenPosition;
class TweenClipOffset;
class TweenScale;
class Widget;
}  // namespace engine::ui

namespace shell {

class BlackBG;
class PopupManager;
class ScrollMenu;
class UIPopup;
class UISetting;

class UIManager : public engine::Component, public core::CurrencyHud, public ScreenSwitcher {
 public:
  static UIManager* instance;

  UIManager();
  ~UIManager() override;

  // ---- screens ----
  UIState currentState = UIState::None;
  engine::GameObject* mainMenuPanel = nullptr;
  engine::GameObject* storyPagePanel = nullptr;
  engine::GameObject* gamePagePanel = nullptr;
  engine::GameObject* mainMenu = nullptr;  // holds the pager
  engine::GameObject* coinHeader = nullptr;
  engine::GameObject* magicHeader = nullptr;
  engine::ui::TweenColor* FadePage = nullptr;
  engine::ui::TweenPosition* ingamefooterTweenPos = nullptr;
  engine::GameObject* playButtonParticle = nullptr;
  engine::ui::Grid* leftPanel = nullptr;
  engine::ui::Grid* rightPanel = nullptr;
  engine::ui::Animator* openDor = nullptr;
  std::vector<engine::GameObject*> storiesBack;
  bool alreadyMainMenu = true;
  bool inShop = false;
  bool inLeaderboard = false;
  bool StoryNarration = false;
  bool ingameSetting = false;
  int onlinActive = 1;
  UISetting* uISetting = nullptr;
  PopupManager* popupManager = nullptr;
  UIPopup* popup = nullptr;
  float waitTilLoadinPanelOpen = 2;
  int depthOffset = 10;
  engine::ui::Panel* magicHeaderPanel = nullptr;
  engine::ui::Panel* blackBgPanel = nullptr;

  // ---- the level-play side: the level controller, the campaign and the tutorials ----
  // Set with the game scene, whose objects they are; a screen controller built alone has none
  // and every call below gives the answer of a game without them.
  puzzle::WordPuzzleManager* wordPuzzleManager = nullptr;
  puzzle::StoryManager* storyManager = nullptr;
  puzzle::TutorialManager* tutorialManager = nullptr;
  bool TutorialShowing() const;
  void OffTutorial();
  void ShowTutorial(puzzle::TutorialType kind);
  // The kind of puzzle in play; designed when there is no level controller.
  puzzle::GameTyp gameTyp() const;
  // The player's season; 0 without a campaign.
  int lastActiveSeason() const;
  // The play button's step: every popup closes, then the player's next level starts.
  void StartLastLevel();
  // The level's end cards (season change, end of game, win) go away.
  void HideEndPanels();

  // The ports of the subsystems built after the shell, registered by their scene parts.
  GamePorts ports;
  // The game scene's ports; a game without the later subsystems when no scene is up.
  static GamePorts& ScenePorts();

  // ---- main-menu buttons and level gates ----
  engine::GameObject* storiesBtn = nullptr;
  engine::GameObject* ChallengeBtn = nullptr;
  engine::GameObject* giftHallBtn = nullptr;
  engine::GameObject* shopBtn = nullptr;
  engine::GameObject* shopLock = nullptr;
  engine::ui::Label* shopLockLbl = nullptr;
  engine::GameObject* shopCommingSoonPage = nullptr;
  engine::GameObject* plusCoinBtn = nullptr;
  engine::ui::Collider* coinColl = nullptr;
  engine::GameObject* dailyCrosswordBtn = nullptr;
  engine::GameObject* freeCoinBtn = nullptr;
  engine::GameObject* leaderboardBtn = nullptr;
  engine::GameObject* dailyPopupLeaderboardBtn = nullptr;
  engine::ui::Collider* levelpageColl = nullptr;
  engine::ui::Collider* levelpageFooterColl = nullptr;
  engine::GameObject* babyTutiObg = nullptr;
  engine::GameObject* motherTutiObg = nullptr;
  engine::GameObject* onlineBtn = nullptr;
  engine::ui::Button* onlineBtnButton = nullptr;
  engine::ui::Button* onlineBtnButton2 = nullptr;
  engine::ui::Label* onlineLbl = nullptr;
  engine::ui::Label* onlinePlayerLbl = nullptr;
  engine::ui::Label* onlinePlayer = nullptr;
  engine::ui::Button* onlineRealtimeBtnButton = nullptr;
  engine::GameObject* onlineRealtimeBtnSprites = nullptr;
  engine::GameObject* onlineRealtimeBtnSprites2 = nullptr;
  engine::ui::Label* clientIdLbl = nullptr;
  engine::ui::InputField* giftToken = nullptr;
  engine::ui::InputField* inviteToken = nullptr;
  int storiesBtnEnableLevel = 5;
  int challengeEnableLevel = 30;
  int giftHallEnableLevel = 40;
  int shopEnableLevel = 10;
  // With the daily crossword itself (open after level 5), whose tutorial points at this button.
  int dailyCrosswordBtnEnableLevel = 6;
  int freeCoinBtnEnableLevel = 8;
  int leaderboardBtnEnableLevel = 20;
  int levelPageEnableLevel = 3;
  int newHintObgEnable = 15;
  int adsEnable = 6;
  int onlineBtnEnable = 50;
  int onlineGameEnable = 71;
  int onlineRealtimeGameEnable = 90;
  int babyHintLevel = 15;
  int motherHintLevel = 25;
  bool hiddenLootBoxTutorial = false;
  bool levelLootBoxTutorial = false;

  // ---- currency HUD ----
  engine::ui::Label* coinLbl = nullptr;
  engine::ui::Label* magicLbl = nullptr;
  int lastUIcoin = 0;
  int lastUImagic = 0;
  engine::GameObject* coinAtention = nullptr;
  engine::GameObject* magicAtention = nullptr;
  engine::ui::TweenGroup* coinAttention = nullptr;
  engine::Vec2 normalCoinPos{};
  engine::ui::Label* coinValue = nullptr;
  float coinDelayTime = 1.5f;
  int max3DCoin = 10;
  int maxMagic = 10;
  engine::ui::Template Coin;
  engine::ui::Template Magic;
  engine::GameObject* coinBaba = nullptr;
  engine::GameObject* magicBaba = nullptr;
  engine::GameObject* coinInstantiat = nullptr;
  engine::GameObject* magicInstantiat = nullptr;
  engine::GameObject* coindistination = nullptr;
  engine::GameObject* magicDistination = nullptr;
  engine::Vec2 distinationScale{0.6f, 0.6f};
  engine::Vec2 magicDistinationScale{0.6f, 0.6f};
  float threshold = 30;
  float instantiatDelayTime = 0.08f;
  float delayBeforeMove = 0.1f;
  float coinTweenPlayTime = 1;
  engine::ui::Animator* coinAnimator = nullptr;
  engine::ui::ParticleEffect* collectCionParticle = nullptr;
  engine::ui::Label* reductCoin = nullptr;
  engine::ui::Label* reductMagic = nullptr;
  engine::ui::TweenScale* hintButtonScale = nullptr;
  engine::ui::TweenScale* hintFreeCoinScale = nullptr;
  engine::ui::Label* hintCoinLbl = nullptr;
  engine::ui::Widget* progressBar = nullptr;
  engine::GameObject* giveLootBoxBtn = nullptr;
  engine::GameObject* giveLootBoxText = nullptr;
  engine::GameObject* hiddenWordBtnParticle = nullptr;
  engine::GameObject* noMonyLbl_Obj = nullptr;
  engine::GameObject* freeCoinLbl_Obj = nullptr;
  engine::ui::Label* noMonyLbl = nullptr;
  engine::ui::Label* freeCoinLbl = nullptr;
  engine::ui::Label* adsBtnText = nullptr;
  engine::ui::Sprite* adsBtnsprite = nullptr;
  engine::Color disableAdsColor{0.5f, 0.5f, 0.5f, 1};
  engine::GameObject* noMonyOfferLogo = nullptr;
  engine::GameObject* footerOfferLogo = nullptr;
  BlackBG* blackBg = nullptr;  // the dark layer behind popups

  // ---- play button and level display ----
  engine::GameObject* playButton = nullptr;
  engine::GameObject* playButtonCoin = nullptr;
  engine::GameObject* playButtonBook = nullptr;
  engine::ui::Label* gameLevel = nullptr;
  float levalCahngeDelay = 0.1f;
  engine::ui::Collider* levelPageButtonCollider = nullptr;
  engine::ui::Template page;
  engine::GameObject* pageBaba = nullptr;
  engine::GameObject* pageInstantiat = nullptr;
  engine::GameObject* pageDistination = nullptr;
  float pageTweenPlayTime = 1;
  engine::GameObject* bookEdgeParticle = nullptr;
  engine::ui::ParticleEffect* bookParticle = nullptr;
  engine::RoutineId C_AddStoryPart = 0;
  int lastUiLevel() const { return lastUiLevel_; }

  // The version for which the new-features popup was last shown ("showNewFeaturePopup").
  static std::string showNewFeaturePopup();
  static void setShowNewFeaturePopup(const std::string& version);

  // ---- screens and navigation ----
  void Init();
  void UIStart();
  void InitUI();
  void Switch(UIState state) override;
  void Back();
  void IngameToLevelPage();
  void LeaveOnlineGame();
  void FromShopAndLeaderBoardToLevelPage();
  void SetStoryBack();
  void SetOnlineBtn(int level);
  engine::Routine GetOnlinePlayer();
  engine::Routine StartGameTutorial();
  engine::Routine ShowNewFeature();
  // Says once, in the message box, that the saved data was set aside or cannot be saved.
  engine::Routine TellAboutTheStore();
  engine::Routine GoFromIngameToMainMenu();
  engine::Routine I_IngameToLevelPage();
  void OpenLoadPage();
  void FadePageController();
  void SetClientID();
  void SetMagicHeaderParent(bool online);
  void ShareScreenshot();
  void OpenMagicShop();
  void GoToMagicShop();
  void OpenEmojiShop();
  void GoToEmojiShop();
  // The shop page's scroll to a section.
  engine::ui::TweenPosition* scrollTweenPos = nullptr;
  engine::ui::TweenClipOffset* tweenScrollOffset = nullptr;
  engine::ui::Panel* shopPanel = nullptr;
  float scrollDuration = 0.3f;
  // Where the scroll takes the panel (position, clip offset) for each section; the shop page
  // sets them from its layout.
  engine::Vec2 magicShopPos{0, 3713}, magicShopClip{0, -3632};
  engine::Vec2 emojiShopPos{0, 1888}, emojiShopClip{0, -1807};
  engine::ui::Sprite* screenshotLogoSpr = nullptr;
  // The text shared with a screenshot, then the game's download link and "]".
  static std::string ShareText();
  ScrollMenu* pager() const;

  // ---- currency HUD ----
  void InitCoinUI();
  void InitMagicUI();
  engine::Routine CoinUIUpdate(int amount) override;
  engine::Routine MagicUIUpdate(int amount) override;
  static engine::Vec2 RandomizePlace(engine::Vec2 center, float threshold, std::mt19937& random);
  void UpdateHintButtonIcon();
  void UpdateProgressbar(int findHiddenWord);
  void SetAdsTimerLbl();
  void TurnOn_OffBlackBgSprite(bool on);
  void SetBlackBgString(const std::string& text);
  void InitOfferUI(bool enableOfferUI);
  void ExtraMagic();
  bool coinAnimating() const { return add3D_Coin != 0; }
  bool magicAnimating() const { return updateMagicUI != 0; }
  int progressBarInitWidth = 0;

  // ---- play button ----
  engine::Routine LevelUiUpdate(bool activAnimation);
  engine::Routine CheckCoinLevels(bool enable);
  engine::Routine CheckBookLevels(bool enable);
  engine::Routine CheckTutorial();
  void ShowRateUsPopup();
  void EnableDisableCollider(bool enable);
  engine::Routine StorylootBox(bool enable);
  engine::Routine AddStoryPart();
  void UpdateBookProgress() {}

  // The back key is read once a frame.
  void Update() override;
  void Awake() override;

 private:
  engine::Routine AddCoinUI(int amount);
  engine::Routine AddMagicUI(int amount);
  engine::Routine RedactCoin(int amount);
  engine::Routine RedactMagic(int amount);
  engine::Routine CurrencyUpdate(bool coins, int amount);
  engine::Routine UpdateTimer();
  engine::Routine Gain(bool coins, int amount);
  bool CoinItemsVisible() const;
  int nextLevel() const;

  int coinUI = 0;
  int magicUI = 0;
  engine::RoutineId add3D_Coin = 0;
  engine::RoutineId updateMagicUI = 0;
  core::TimerPtr adlimitTimer;
  engine::RoutineId adTimerRoutine = 0;
  engine::RoutineId screenshotRoutine = 0;
  void ScrollShop(engine::Vec2 to, engine::Vec2 clip);
  int lastUiLevel_ = 0;
  std::mt19937 random_{std::random_device{}()};
};

// A screen controller's ports, or the neutral ones without one.
inline GamePorts& PortsOf(UIManager* ui) { return ui ? ui->ports : GamePorts::Neutral(); }

}  // namespace shell
