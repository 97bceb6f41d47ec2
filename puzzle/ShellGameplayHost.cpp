/*
 * Connects the gameplay with the shell in both directions. The host's methods look up their target
 * (UI manager, game manager, audio or a shell link) at each call, and where it is absent they do
 * nothing or return a plain fallback. LinkToShell goes the other way and gives the shell callbacks
 * into a built gameplay screen. Those callbacks hold plain pointers, so each checks a lifetime
 * token before it touches the screen.
 */
#include "puzzle/ShellGameplayHost.h"

#include "core/AudioManager.h"
#include "core/GameManager.h"
#include "engine/ui/Label.h"
#include "puzzle/Board.h"
#include "puzzle/GameSounds.h"
#include "puzzle/StoryManager.h"
#include "puzzle/WordPuzzleManager.h"
#include "shell/PopupManager.h"
#include "shell/PopupType.h"
#include "shell/ShellLinks.h"
#include "shell/UIManager.h"

namespace puzzle {

using core::GameManager;
using shell::ShellLinks;
using shell::UIManager;
using shell::UIState;

namespace {
// The switch has no default, which lets a compiler warn when a new screen is not handled. The
// final return covers a value outside the enum.
UIState StateOf(GameScreen s) {
  switch (s) {
    case GameScreen::MainMenu: return UIState::MainMenu;
    case GameScreen::InGame: return UIState::InGame;
    case GameScreen::LevelPage: return UIState::levelPage;
  }
  return UIState::MainMenu;
}
core::AudioManager* Audio() { return GameManager::instance ? GameManager::instance->audioManager : nullptr; }
}  // namespace

void ShellGameplayHost::Switch(GameScreen screen) {
  if (UIManager::instance) UIManager::instance->Switch(StateOf(screen));
}

// Shell states without a gameplay counterpart are reported as MainMenu, so this is not an exact
// inverse of StateOf.
GameScreen ShellGameplayHost::currentScreen() const {
  if (!UIManager::instance) return GameScreen::MainMenu;
  switch (UIManager::instance->currentState) {
    case UIState::InGame: return GameScreen::InGame;
    case UIState::levelPage: return GameScreen::LevelPage;
    default: return GameScreen::MainMenu;
  }
}

int ShellGameplayHost::PopupCount() const {
  return UIManager::instance && UIManager::instance->popupManager ? UIManager::instance->popupManager->count() : 0;
}

void ShellGameplayHost::Back() {
  if (UIManager::instance) UIManager::instance->Back();
}

void ShellGameplayHost::LevelUiUpdate() {
  // The routine is started on the UI manager, so it belongs to that component and not to this
  // host.
  if (UIManager::instance) UIManager::instance->StartRoutine(UIManager::instance->LevelUiUpdate(true));
}

void ShellGameplayHost::ShowPlayButtonText(const std::string& text) {
  if (UIManager::instance && UIManager::instance->gameLevel) UIManager::instance->gameLevel->setText(text);
}

void ShellGameplayHost::UpdateProgressbar(int found) {
  if (UIManager::instance) UIManager::instance->UpdateProgressbar(found);
}

// Opens the ads popup, then sets the title and shows the dark background. SetBackGroundOff undoes
// these steps and closes the popup last, so the two calls belong in pairs.
void ShellGameplayHost::SetBackGroundOn(const std::string& title) {
  UIManager* ui = UIManager::instance;
  if (!ui) return;
  if (ui->popupManager) ui->popupManager->OpenPopup(shell::PopupType::ads);
  ui->SetBlackBgString(title);
  ui->TurnOn_OffBlackBgSprite(true);
}

void ShellGameplayHost::SetBackGroundOff() {
  UIManager* ui = UIManager::instance;
  if (!ui) return;
  ui->SetBlackBgString("");
  ui->TurnOn_OffBlackBgSprite(false);
  if (ui->popupManager) ui->popupManager->ClosePopup(true);
}

void ShellGameplayHost::SaveOnline() {
  if (GameManager::instance) GameManager::instance->SaveOnline();
}

void ShellGameplayHost::SetWinRewards(bool reward) {
  if (GameManager::instance) GameManager::instance->SetWinRewards(reward);
}

void ShellGameplayHost::CheckStorySatus() {
  if (GameManager::instance) GameManager::instance->CheckStorySatus();
}

// Here `done` is called only when no ad link is set, at once and with false. With a link, just the
// zone is passed on.
void ShellGameplayHost::StartAd(int zone, std::function<void(bool)> done) {
  if (!ShellLinks::Get().StartAd) {
    if (done) done(false);
    return;
  }
  ShellLinks::Get().StartAd(zone);
}

void ShellGameplayHost::DesignEvent(const std::string& name) { ShellLinks::Call(ShellLinks::Get().DesignEvent, name); }

void ShellGameplayHost::ResourceEvent(bool source, const std::string& currency, int amount, const std::string& itemType,
                                      const std::string& itemId) {
  // Only gains are forwarded; a call with `source` false sends nothing.
  if (source) ShellLinks::Call(ShellLinks::Get().ResourceSourceEvent, currency, amount, itemType, itemId);
}

void ShellGameplayHost::PlaySound(const std::string& clip) {
  if (auto* a = Audio()) PlayGameSound(*a, clip);
}

void ShellGameplayHost::PlayWordButtonSound(bool up) {
  if (auto* a = Audio()) a->PlayWordButtonSound(up);
}

void ShellGameplayHost::ResetWordButtonClip() {
  if (auto* a = Audio()) a->ResetWordButtonClip();
}

void ShellGameplayHost::ReplaceCharacter() { ShellLinks::Call(ShellLinks::Get().ReplaceCharacter); }

Gift ShellGameplayHost::GetGift() {
  // Without a gift link the base class chooses the gift, so the caller gets one either way.
  if (!ShellLinks::Get().GetGift) return GameplayHost::GetGift();
  ShellLinks::Gift g = ShellLinks::Get().GetGift();
  // The shell carries the gift type as a plain int, so its numbers must match GiftType.
  // ShowGiftCard and the discount case of GrantGift cast the other way and rely on the same
  // numbering.
  return Gift{g.id, static_cast<GiftType>(g.giftType), g.amount, g.timer, g.chanceOfappearance};
}

// Coins and magic reach the default case and do nothing here, because Season::SeasonChangeGift
// credits those itself.
void ShellGameplayHost::GrantGift(const Gift& gift) {
  ShellLinks& links = ShellLinks::Get();
  switch (gift.giftType) {
    case GiftType::MotherHint: ShellLinks::Call(links.AddMotherHint, gift.amount); break;
    case GiftType::BabyHint: ShellLinks::Call(links.AddBabyHint, gift.amount); break;
    case GiftType::HintDiscount:
    case GiftType::M_HintDiscount:
    case GiftType::B_HintDiscount:
      // The three discounts share one link, which tells them apart by the type number. The timer
      // goes before the amount.
      ShellLinks::Call(links.InitHintDiscount, static_cast<int>(gift.giftType), gift.timer, gift.amount);
      break;
    case GiftType::point: ShellLinks::Call(links.CheckGiftHallCondition, gift.amount); break;
    default: break;
  }
}

void ShellGameplayHost::ShowGiftCard(const Gift& gift) {
  if (!ShellLinks::Get().ShowLootBox) return;
  ShellLinks::Get().ShowLootBox(
      ShellLinks::Gift{gift.id, static_cast<int>(gift.giftType), gift.amount, gift.timer, gift.chanceOfappearance}, [] {});
}

void LinkToShell(const GameplayScreen& screen) {
  ShellLinks& l = ShellLinks::Get();
  WordPuzzleManager* wpm = screen.wordPuzzleManager;
  StoryManager* story = screen.storyManager;
  Board* board = screen.board;
  // The level controller, like the story manager further down, is dereferenced here without a
  // check, so both must exist when the links are made. The weak token lets a link find out later
  // that the controller is gone without keeping it alive.
  std::weak_ptr<const void> alive = wpm->lifetime();
  auto live = [alive] { return engine::Alive(alive); };
  // Once the screen is gone this answers true, so a level that no longer exists cannot hold back
  // the back button.
  l.ingameBackEnable = [wpm, live] { return !live() || wpm->ingameBackEnable; };
  l.gameTyp = [wpm, live] { return live() ? static_cast<int>(wpm->gameTyp) : 0; };
  l.levelAutoGenerate = [wpm, live] { return live() && wpm->levelObjective.autoGenerate; };
  l.ClearBoard = [wpm, live]() -> engine::Routine {
    // The caller still receives a routine when the screen is gone, just an empty one.
    if (!live()) return engine::Routine();
    return wpm->ClearBoard();
  };
  l.HideEndPanels = [wpm, live] {
    if (!live()) return;
    for (engine::GameObject* o : {wpm->ChangeSeasonPanel, wpm->EndGamePanels, wpm->winPanel})
      if (o) o->SetActive(false);
  };
  // The screen's components live in the game scene; a link called after it is gone does nothing.
  std::weak_ptr<const void> storyAlive = story->lifetime();
  // The story manager has its own token, because its links must follow its lifetime and not the
  // level controller's.
  auto storyLive = [storyAlive] { return engine::Alive(storyAlive); };
  l.BoardInit = [board, wpm, live] {
    // The board is guarded by the level controller's token, so it must live at least as long as
    // the controller.
    if (live()) board->Init(wpm);
  };
  l.StoryInit = [story, storyLive] {
    if (storyLive()) story->Init();
  };
  l.StartLastLevel = [story, storyLive] {
    if (storyLive()) story->StartLastLevel();
  };
  l.StartLevel = [story, storyLive](int level) {
    if (storyLive()) story->StartLevel(level);
  };
  l.lastActiveSeason = [story, storyLive] { return storyLive() ? story->lastActiveSeason : 0; };
  // The list is returned by value, so the shell can keep it after the screen is gone. A season out
  // of range gives an empty list, which reads as no coin levels.
  l.levelWithCoin = [story, storyLive](int s) {
    if (!storyLive() || s < 0 || s >= static_cast<int>(story->seasonsData.size())) return std::vector<int>{};
    return story->seasonsData[static_cast<size_t>(s)].levelWithCoin;
  };
  l.levelWithStory = [story, storyLive](int s) {
    if (!storyLive() || s < 0 || s >= static_cast<int>(story->seasonsData.size())) return std::vector<int>{};
    return story->seasonsData[static_cast<size_t>(s)].levelWithStory;
  };
  l.lastLevelInSeason = [story, storyLive](int s) {
    // The answer for an unknown season is -1, which cannot be mistaken for a real one:
    // CampaignTable accepts only last levels above 0.
    if (!storyLive() || s < 0 || s >= static_cast<int>(story->lastLevelInSeason.size())) return -1;
    return story->lastLevelInSeason[static_cast<size_t>(s)];
  };
}

}  // namespace puzzle
