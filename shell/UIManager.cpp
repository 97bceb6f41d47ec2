/*
 * Shows one of three screen panels at a time and routes the back key, the button messages and the
 * start-up routines to popups, tutorials, the puzzle and the ports. UIStart first sets the level
 * gates and the currency display, then switches to the main menu and starts the first-run
 * routines. Leaving a level goes through a routine that clears the board before Switch changes the
 * panels. Init publishes the instance behind ScenePorts, while Awake registers the object as the
 * current screen switcher.
 */
#include "shell/UIManager.h"

#include "engine/core/App.h"

#include "core/AudioManager.h"
#include "core/PlayerData.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/text/Shaper.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Collider.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TweenClipOffset.h"
#include "engine/ui/TweenColor.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/UI.h"
#include "services/AndroidServices.h"
#include "services/AppIdentity.h"
#include "services/NuvekServices.h"
#include "core/Utils.h"
#include "shell/PopupManager.h"
#include "shell/ScrollMenu.h"
#include "puzzle/BabyTuti.h"
#include "puzzle/MotherTuti.h"
#include "puzzle/StoryManager.h"
#include "puzzle/TutorialManager.h"
#include "puzzle/WordPuzzleManager.h"
#include "shell/ShellTexts.h"
#include "shell/UIPopup.h"
#include "shell/UISetting.h"

namespace shell {

using core::GameManager;

UIManager* UIManager::instance = nullptr;

UIManager::UIManager() {
  Answers("Init", [this] { Init(); });
  // The scene's buttons call these by name.
  Answers("Switch", [this](const engine::MessageArg& a) {
    // The state arrives as an int; an argument of another type leaves the screen as it is.
    if (auto* v = std::get_if<int>(&a)) Switch(static_cast<UIState>(*v));
  });
  Answers("Back", [this] { Back(); });
  Answers("IngameToLevelPage", [this] { IngameToLevelPage(); });
  Answers("LeaveOnlineGame", [this] { LeaveOnlineGame(); });
  Answers("FromShopAndLeaderBoardToLevelPage", [this] { FromShopAndLeaderBoardToLevelPage(); });
  Answers("ShareScreenshot", [this] { ShareScreenshot(); });
  Answers("SetClientID", [this] { SetClientID(); });
  Answers("OpenMagicShop", [this] { OpenMagicShop(); });
  Answers("GoToMagicShop", [this] { GoToMagicShop(); });
  Answers("OpenEmojiShop", [this] { OpenEmojiShop(); });
  Answers("GoToEmojiShop", [this] { GoToEmojiShop(); });
  Answers("ExtraMagic", [this] { ExtraMagic(); });
}

// Each shared pointer is cleared only if it still points here, so destroying an old controller
// does not unregister a newer one that has taken its place.
UIManager::~UIManager() {
  if (instance == this) instance = nullptr;
  if (ScreenSwitcher::current() == this) ScreenSwitcher::SetCurrent(nullptr);
  if (GameManager::instance && GameManager::instance->hud == this) GameManager::instance->hud = nullptr;
}

void UIManager::Awake() { ScreenSwitcher::SetCurrent(this); }

void UIManager::Init() { instance = this; }

GamePorts& UIManager::ScenePorts() { return PortsOf(instance); }

// The level gates compare against this number, not the last level itself: with lastLevel at 9 it
// is 10, which opens a gate set to 10.
int UIManager::nextLevel() const { return GameManager::lastLevel.get() + 1; }

std::string UIManager::showNewFeaturePopup() { return engine::Prefs::GetString("showNewFeaturePopup", ""); }

void UIManager::setShowNewFeaturePopup(const std::string& version) {
  core::PlayerData::Save("showNewFeaturePopup", version, true);
}

ScrollMenu* UIManager::pager() const {
  return mainMenu ? mainMenu->GetComponentInChildren<ScrollMenu>(true) : nullptr;
}

namespace {

void SetActive(engine::GameObject* o, bool on) {
  if (o) o->SetActive(on);
}
void SetEnabled(engine::ui::Collider* c, bool on) {
  if (c) c->setEnabled(on);
}
void ShowText(engine::ui::Label* l, const std::string& logical) {
  if (l) l->setText(engine::text::Shape(logical));
}
void Relayout(engine::ui::Grid* g) {
  if (g) g->Reposition();
}
void PlayClose() {
  auto* gm = GameManager::instance;
  if (gm && gm->audioManager) gm->audioManager->PlayNormalSoundeffects(gm->audioManager->popupsClose);
}

}  // namespace

// ---- start-up of the screens ----

void UIManager::UIStart() {
  InitUI();
  ports.competitions().ChallengeInit();
  StartRoutine(CheckBookLevels(false));
  lastUIcoin = GameManager::goldCoin.get();
  if (progressBar) progressBarInitWidth = static_cast<int>(progressBar->width());
  InitCoinUI();
  InitMagicUI();
  SetStoryBack();
  Switch(UIState::MainMenu);
  StartRoutine(LevelUiUpdate(false));
  OpenLoadPage();
  // First-run routines.
  if (GameManager::lastLevel.get() == 0) StartRoutine(StartGameTutorial());
  // With no version recorded the invite popup is asked for, and nothing is recorded here. A
  // version other than the running one starts ShowNewFeature, which records the new one. An equal
  // version shows neither.
  std::string shown = showNewFeaturePopup();
  if (shown.empty()) ports.economy().ShowInvitePopup();
  else if (shown != services::AppIdentity::version()) StartRoutine(ShowNewFeature());
  int invited = engine::Prefs::GetInt("invited", 0);
  if (invited > 0) ports.economy().ShowInviteReward(invited);
  ports.competitions().DailyPanelInit();
  StartRoutine(GetOnlinePlayer());
  StartRoutine(TellAboutTheStore());
}

// Recomputes the main menu's gates from the next level, so it can be called again after progress.
// The two side grids are laid out last, once their buttons have been shown or hidden.
void UIManager::InitUI() {
  const int level = nextLevel();
  SetActive(storiesBtn, level >= storiesBtnEnableLevel);
  ports.competitions().CheckChallenges();
  // The level alone is not enough: at level 35 an index of -1 still hides this button. The gift
  // hall follows the same rule.
  SetActive(ChallengeBtn, level >= challengeEnableLevel && ports.competitions().challengeIndex() != -1);
  SetActive(giftHallBtn, level >= giftHallEnableLevel && ports.competitions().giftHullIndex() != -1);
  SetActive(shopBtn, true);
  // Below its level the shop's button stays visible, with the lock and the coming-soon page on. At
  // the level both go off, and the plus button and the coin collider come on.
  SetActive(shopLock, level < shopEnableLevel);
  SetActive(shopCommingSoonPage, level < shopEnableLevel);
  SetActive(plusCoinBtn, level >= shopEnableLevel);
  SetEnabled(coinColl, level >= shopEnableLevel);
  // The gate is the next level to play, so the text names the one before it: a gate of 10 prints
  // 9.
  ShowText(shopLockLbl, std::string(texts::kShopLockStart) + std::to_string(shopEnableLevel - 1) + texts::kShopLockEnd);
  // An exact match, so the tutorial is requested only while the shop's own level is next and its
  // flag is not yet done; players already beyond that level are not stopped by it.
  if (level == shopEnableLevel && !puzzle::TutorialManager::Done("shop_tutorial"))
    ShowTutorial(puzzle::TutorialType::shop);
  SetActive(dailyCrosswordBtn, level >= dailyCrosswordBtnEnableLevel);
  SetActive(freeCoinBtn, level >= freeCoinBtnEnableLevel);
  SetActive(leaderboardBtn, level >= leaderboardBtnEnableLevel);
  SetActive(dailyPopupLeaderboardBtn, level >= leaderboardBtnEnableLevel);
  SetEnabled(levelpageFooterColl, level >= levelPageEnableLevel);
  SetEnabled(levelpageColl, level >= levelPageEnableLevel);
  SetActive(babyTutiObg, level >= newHintObgEnable);
  if (wordPuzzleManager && wordPuzzleManager->babyTuti) wordPuzzleManager->babyTuti->EnableBabyHint();
  SetActive(motherTutiObg, level >= newHintObgEnable);
  if (wordPuzzleManager && wordPuzzleManager->motherTuti) wordPuzzleManager->motherTuti->EnableMotherHint();
  ports.competitions().UpdateCrosswordButtonUI(false);
  ports.economy().SetAdButtonsActive(level >= adsEnable);
  SetOnlineBtn(level);
  if (onlineRealtimeBtnButton) onlineRealtimeBtnButton->setIsEnabled(level >= onlineRealtimeGameEnable);
  SetActive(onlineRealtimeBtnSprites, level < onlineRealtimeGameEnable);
  SetActive(onlineRealtimeBtnSprites2, level >= onlineRealtimeGameEnable);
  SetActive(magicHeader, level >= onlineGameEnable);
  Relayout(leftPanel);
  Relayout(rightPanel);
}

void UIManager::SetOnlineBtn(int level) {
  auto* gm = GameManager::instance;
  // A missing game manager, a missing entry and a value that ToInt32 rejects all count as 1, so
  // only a readable value other than 1 turns online play off.
  onlinActive = gm ? core::ToInt32(gm->appConfig.DataInt("online_onoff").value_or(1)).value_or(1) : 1;
  SetActive(onlineBtn, level >= onlineBtnEnable);
  // The two buttons are exact opposites, so one of them is active at a time. With the default
  // gates, levels 50 to 70 show onlineBtn with the second button; from 71 the first takes over if
  // onlinActive is 1.
  bool working = onlinActive == 1 && level >= onlineGameEnable;
  if (onlineBtnButton) {
    onlineBtnButton->setIsEnabled(working);
    onlineBtnButton->gameObject().SetActive(working);
  }
  if (onlineBtnButton2) {
    onlineBtnButton2->setIsEnabled(!working);
    onlineBtnButton2->gameObject().SetActive(!working);
  }
  ShowText(onlineLbl, level < onlineGameEnable ? texts::kOnlineAtLevel : texts::kOnlineUsers);
}

// ---- switching screens ----

void UIManager::FadePageController() {
  if (!FadePage) return;
  FadePage->ResetToBeginning();
  FadePage->PlayForward();
}

void UIManager::OpenLoadPage() {
  if (openDor) openDor->SetTrigger("open");
}

// Sets the state, then the headers and panels that belong to it. State None changes no panel, but
// still updates currentState and calls ReplaceCharacter.
void UIManager::Switch(UIState state) {
  static bool menuShown = false;  // once a process: the start-up figure
  if (state == UIState::MainMenu && !menuShown) {
    menuShown = true;
    engine::Log::Info("UIManager: the main menu shows " +
                      std::to_string(static_cast<long>(engine::App::MillisecondsSinceLaunch())) + " ms after launch");
  }
  // Set before anything else changes, so code called from here on already reads the new screen;
  // Back and GetOnlinePlayer depend on this value.
  currentState = state;
  ports.economy().ReplaceCharacter();
  switch (state) {
    case UIState::InGame:
      SetActive(magicHeader, false);
      SetActive(coinHeader, true);
      if (ingamefooterTweenPos) {
        ingamefooterTweenPos->ResetToBeginning();
        ingamefooterTweenPos->PlayForward();
      }
      SetActive(playButtonParticle, false);
      FadePageController();
      SetActive(mainMenuPanel, false);
      SetActive(storyPagePanel, false);
      SetActive(gamePagePanel, true);
      break;
    case UIState::levelPage:
      SetActive(coinHeader, false);
      SetActive(magicHeader, false);
      SetActive(playButtonParticle, false);
      FadePageController();
      // With only the first level done, a tutorial still showing is taken down on the way to the
      // level page.
      if (GameManager::lastLevel.get() == 1) OffTutorial();
      SetActive(storyPagePanel, true);
      SetActive(mainMenuPanel, false);
      SetActive(gamePagePanel, false);
      if (wordPuzzleManager) wordPuzzleManager->StopLevelTimer();
      break;
    case UIState::MainMenu:
      SetActive(coinHeader, true);
      // The other two screens hide this header, so the level gate from InitUI is applied again
      // here.
      SetActive(magicHeader, nextLevel() >= onlineGameEnable);
      FadePageController();
      SetActive(mainMenuPanel, true);
      SetActive(storyPagePanel, false);
      SetActive(gamePagePanel, false);
      Relayout(rightPanel);
      if (lastUiLevel_ == 2 && !puzzle::TutorialManager::Done("startGameDone"))
        ShowTutorial(puzzle::TutorialType::playGame);
      if (wordPuzzleManager) wordPuzzleManager->StopLevelTimer();
      ports.competitions().GetLeaderboardDailyDeposit();
      break;
    case UIState::None:
      break;
  }
}

void UIManager::SetStoryBack() {
  int season = lastActiveSeason();
  // Only the entry whose index equals the season stays on: with three entries and season 1, the
  // second shows. A season beyond the list hides them all.
  for (size_t i = 0; i < storiesBack.size(); ++i) SetActive(storiesBack[i], static_cast<int>(i) == season);
}

// ---- the level-play side ----

bool UIManager::TutorialShowing() const { return tutorialManager && tutorialManager->showing(); }

void UIManager::OffTutorial() {
  if (tutorialManager) tutorialManager->OffTutorial();
}

void UIManager::ShowTutorial(puzzle::TutorialType kind) {
  if (tutorialManager) tutorialManager->Request(kind);
}

puzzle::GameTyp UIManager::gameTyp() const {
  return wordPuzzleManager ? wordPuzzleManager->gameTyp : puzzle::GameTyp::designed;
}

int UIManager::lastActiveSeason() const { return storyManager ? storyManager->lastActiveSeason : 0; }

void UIManager::StartLastLevel() {
  if (!storyManager) return;
  if (popupManager) popupManager->CloseAll();
  storyManager->StartLastLevel();
}

void UIManager::HideEndPanels() {
  if (!wordPuzzleManager) return;
  for (engine::GameObject* p :
       {wordPuzzleManager->ChangeSeasonPanel, wordPuzzleManager->EndGamePanels, wordPuzzleManager->winPanel})
    if (p) p->SetActive(false);
}

// ---- the back key ----

void UIManager::Update() {
  if (engine::ui::UI::BackPressedThisFrame()) Back();
}

// Handles one layer per press, in the order tutorial, popup, screen. The first layer that applies
// uses up the key, even when it refuses to close, so that nothing underneath reacts to the same
// press.
void UIManager::Back() {
  // 1. A tutorial shows.
  if (TutorialShowing()) {
    // A tutorial without its background cannot be dismissed this way; the key is swallowed.
    if (tutorialManager->backgroundOn()) OffTutorial();
    return;
  }
  // 2. A popup is open.
  if (popupManager && popupManager->count() > 0) {
    // The count check above is what makes back() valid on the list.
    const PopupsProperties& top = popupManager->popupsProperties.back();
    // The in-game settings close with their own slide, but only while they are on top: a popup
    // opened from them (the word suggestion) closes first, as any other would, and brings them
    // back.
    if (ingameSetting && top.popup && top.popup->type == PopupType::ingameSetting) {
      if (uISetting) uISetting->settingOn_Off(false);
      return;
    }
    // A popup not marked for manual closing stays open and still uses up the key.
    if (!top.popup || !top.manualClose) return;
    // An open VIP panel takes the press first; the top popup stays for the next one.
    if (ports.competitions().vipPanelOpen()) {
      ports.competitions().CloseVIP();
      return;
    }
    // Copied before ClosePopup, because top refers to an entry in the list that closing may
    // remove.
    PopupType kind = top.popup->type;
    popupManager->ClosePopup(true);
    if (kind == PopupType::cosmeticReceipt) ports.economy().ReplaceCharacter();
    return;
  }
  // 3. No popup: the screen decides, unless a narration runs or the level refuses.
  if (StoryNarration || (wordPuzzleManager && !wordPuzzleManager->ingameBackEnable)) return;
  switch (currentState) {
    case UIState::InGame: {
      puzzle::BabyTuti* baby = wordPuzzleManager ? wordPuzzleManager->babyTuti : nullptr;
      // An active baby hint is switched off first, and the level goes on.
      if (baby && baby->active) {
        baby->ActiveDeactiveBabyHint();
        return;
      }
      const puzzle::GameTyp type = gameTyp();
      bool online = puzzle::IsOnline(type) && ports.online().onlineConnected();
      bool generated =
          type == puzzle::GameTyp::designed && wordPuzzleManager && wordPuzzleManager->levelObjective.autoGenerate;
      // These two kinds of level ask before leaving. An online puzzle whose connection is gone
      // does not: it takes the other branch and leaves at once.
      if (online || generated) {
        if (popupManager) popupManager->OpenPopup(PopupType::exitOnline);
      } else {
        StartRoutine(GoFromIngameToMainMenu());
      }
      break;
    }
    case UIState::levelPage:
      PlayClose();
      Switch(UIState::MainMenu);
      break;
    case UIState::MainMenu:
      // Away from the main page the key scrolls the pager back to it; the exit popup opens only
      // when alreadyMainMenu is set.
      if (!alreadyMainMenu) {
        if (ScrollMenu* p = pager()) p->SwitchToPage({0, -1});
      } else if (popupManager) {
        popupManager->OpenPopup(PopupType::exit);
      }
      break;
    case UIState::None:
      break;
  }
}

engine::Routine UIManager::GoFromIngameToMainMenu() {
  // Awaited, so the board is cleared while the game panel is still the current screen; the end
  // panels and the switch follow.
  if (wordPuzzleManager) co_await wordPuzzleManager->ClearBoard();
  HideEndPanels();
  PlayClose();
  // Decided by the puzzle type alone, so the room is also left when the connection has already
  // dropped.
  if (puzzle::IsOnline(gameTyp())) ports.online().LeaveRoom();
  Switch(UIState::MainMenu);
}

// The same way out as GoFromIngameToMainMenu, but to the level page and without leaving an online
// room.
engine::Routine UIManager::I_IngameToLevelPage() {
  if (wordPuzzleManager) co_await wordPuzzleManager->ClearBoard();
  HideEndPanels();
  PlayClose();
  Switch(UIState::levelPage);
}

void UIManager::IngameToLevelPage() {
  // The button obeys the same ingameBackEnable flag as the back key; without a level controller
  // nothing refuses.
  if (!wordPuzzleManager || wordPuzzleManager->ingameBackEnable) StartRoutine(I_IngameToLevelPage());
}

// Closes the top popup, then leaves by the back key's routine, which also leaves the room for an
// online puzzle.
void UIManager::LeaveOnlineGame() {
  if (popupManager) popupManager->ClosePopup(true);
  StartRoutine(GoFromIngameToMainMenu());
}

void UIManager::FromShopAndLeaderBoardToLevelPage() {
  ScrollMenu* p = pager();
  if (alreadyMainMenu || !p) {
    Switch(UIState::levelPage);
    return;
  }
  // The switch waits for the pager's callback, and this object may be destroyed during the scroll.
  // The expired check keeps the callback from using a dangling `this`.
  auto alive = lifetime();
  p->SwitchToPage({0, -1}, [this, alive] {
    if (!alive.expired()) Switch(UIState::levelPage);
  });
}

// ---- first-run routines and the online label ----

engine::Routine UIManager::StartGameTutorial() {
  co_await engine::Seconds(waitTilLoadinPanelOpen);
  ShowTutorial(puzzle::TutorialType::StartGame);
}

engine::Routine UIManager::ShowNewFeature() {
  co_await engine::Seconds(waitTilLoadinPanelOpen);
  if (popupManager) popupManager->OpenPopup(PopupType::newfeatures);
  // Recorded only after the wait, so a session that ends before then offers the popup again at the
  // next start.
  setShowNewFeaturePopup(services::AppIdentity::version());
}

engine::Routine UIManager::TellAboutTheStore() {
  // Once per store opened: a scene loaded again in the same session does not repeat it.
  static std::string told;
  const std::string setAside = engine::Prefs::SetAsidePath();
  const bool savesNothing = engine::Prefs::SavesNothing();
  if (setAside.empty() && !savesNothing) co_return;
  // The key joins the kind of trouble and the path, so a different file or a different trouble
  // gets its own message. When both conditions hold, the set-aside file is the one reported.
  const std::string what = setAside.empty() ? std::string("read only:") + engine::Prefs::Path() : "set aside:" + setAside;
  if (told == what) co_return;
  co_await engine::Seconds(waitTilLoadinPanelOpen);
  if (!popup) {
    engine::Log::Error("UIManager: no message box to tell the player about the store");
    co_return;
  }
  // Marked only once a message box is there, so a scene without one leaves the message to a later
  // scene.
  told = what;
  const std::string text = setAside.empty() ? std::string(texts::kStoreReadOnly)
                                            : std::string(texts::kStoreSetAside) + "\n" + setAside;
  popup->Show(engine::text::Shape(text), UIPopup::type::Ballon, [](bool) {}, true, engine::text::Shape(texts::kOk));
}

engine::Routine UIManager::GetOnlinePlayer() {
  // Never finishes by itself. Off the main menu it rests in the Until; on it, the text is
  // refreshed about every 15 seconds.
  while (true) {
    co_await engine::Until([this] { return currentState == UIState::MainMenu; });
    if (ports.online().realtimeConnected()) {
      std::uniform_int_distribution<int> extra(5, 9);
      // The figure shown is the player count plus a random 5 to 9: 12 players in rooms appear as
      // 17 to 21.
      int n = ports.online().playersInRooms() + extra(random_);
      if (onlinePlayer) onlinePlayer->setText(std::to_string(n));
    } else if (onlinActive == 1) {
      if (nextLevel() < onlineGameEnable) ShowText(onlinePlayerLbl, texts::kOpensLater);
      else ShowText(onlinePlayer, texts::kAfterLogin);
    } else {
      ShowText(onlinePlayerLbl, texts::kUnderRepair);
    }
    co_await engine::Seconds(15);
  }
}

void UIManager::SetClientID() {
  if (clientIdLbl) clientIdLbl->setText("ID:" + engine::Prefs::GetString("client_id", ""));
}

void UIManager::SetMagicHeaderParent(bool online) {
  if (!magicHeaderPanel || !blackBgPanel) return;
  // Online, the header goes above the dark layer; otherwise it goes just below it. With the layer
  // at depth 100 and the default offset, that is 110 or 99.
  magicHeaderPanel->setDepth(online ? blackBgPanel->depth() + depthOffset : blackBgPanel->depth() - 1);
}

// ---- shop sections and sharing ----

void UIManager::ScrollShop(engine::Vec2 to, engine::Vec2 clip) {
  // Position and clip offset run over the same duration in opposite directions, so the visible
  // window keeps its place while the content slides. Both default sections keep the same sum: 3713
  // - 3632 and 1888 - 1807 are each 81. Values that break this balance would shift the window.
  if (scrollTweenPos) {
    // Starts from the present position, so a scroll begun during another one continues without a
    // jump.
    scrollTweenPos->from = scrollTweenPos->gameObject().localPosition();
    scrollTweenPos->to = to;
    scrollTweenPos->duration = scrollDuration;
    scrollTweenPos->ResetToBeginning();
  }
  if (tweenScrollOffset) {
    tweenScrollOffset->from = shopPanel ? shopPanel->clipOffset() : engine::Vec2{};
    tweenScrollOffset->to = clip;
    tweenScrollOffset->duration = scrollDuration;
    tweenScrollOffset->ResetToBeginning();
  }
  // Started only after both tweens are set up and rewound, so that they run in step.
  if (scrollTweenPos) scrollTweenPos->PlayForward();
  if (tweenScrollOffset) tweenScrollOffset->PlayForward();
}

void UIManager::GoToMagicShop() { ScrollShop(magicShopPos, magicShopClip); }
void UIManager::GoToEmojiShop() { ScrollShop(emojiShopPos, emojiShopClip); }

void UIManager::OpenMagicShop() {
  // Both Open methods select the Coins page before scrolling, as the magic and emoji sections are
  // both reached there; the GoTo methods only scroll.
  ports.economy().ChangeShop(ShopKind::Coins);
  GoToMagicShop();
}

void UIManager::OpenEmojiShop() {
  ports.economy().ChangeShop(ShopKind::Coins);
  GoToEmojiShop();
}

std::string UIManager::ShareText() {
  auto* s = services::NuvekServices::setting();
  // Without settings the link is empty, and the closing bracket is still added.
  std::string link = s ? s->googleProductUri + services::AppIdentity::identifier() : std::string();
  return std::string(texts::kShareStart) + link + "]";
}

void UIManager::ShareScreenshot() {
  // A new press replaces a capture still under way, so only the latest one goes on to share.
  if (screenshotRoutine) StopRoutine(screenshotRoutine);
  // The logo is on only for the capture; the callback turns it off again, also when no picture was
  // taken.
  if (screenshotLogoSpr) screenshotLogoSpr->setEnabled(true);
  auto alive = lifetime();
  screenshotRoutine = StartRoutine(core::Utils::ScreenshotAndSave([this, alive](const std::string& path) {
    // The capture finishes later, perhaps after this object is gone, so the token is checked
    // before any member is touched.
    if (alive.expired()) return;
    if (screenshotLogoSpr) screenshotLogoSpr->setEnabled(false);
    // Cleared before the failure check, so the next press does not try to stop a routine that has
    // already delivered its result.
    screenshotRoutine = 0;
    if (path.empty()) {
      engine::Log::Error("ShareScreenshot: no screenshot could be taken; nothing is shared");
      return;
    }
    try {
      services::NuvekServices::instance()->androidServices()->Share(ShareText(), path);
    } catch (const std::exception& e) {
      // A standard exception from sharing ends in the log instead of leaving the callback.
      engine::Log::Error(std::string("ShareScreenshot: ") + e.what());
    }
  }));
}

}  // namespace shell
