/*
 * Carries the puzzle's requests to the rest of the game: screens, popups and labels go to the
 * UIManager, saving and story state to the GameManager, ads and gifts to the economy port, gift
 * hall and challenges to the competitions port, and events to the platform's analytics log. The
 * puzzle thus works with its own types and plain integers, which are converted here. ui may be
 * null; requests are then dropped or answered with a neutral value. Ads and gifts fall back on
 * LocalGameplayHost when the economy declines them.
 */
#include "shell/ShellGameplayHost.h"

#include "core/GameManager.h"
#include "core/Utils.h"
#include "engine/platform/AnalyticsLog.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Label.h"
#include "engine/ui/ParticleEffect.h"
#include "puzzle/TutorialManager.h"
#include "shell/PopupManager.h"
#include "shell/UIManager.h"
#include "services/NuvekServices.h"
#include "shell/PopupType.h"

namespace shell {

using core::GameManager;

void ShellGameplayHost::Switch(puzzle::GameScreen screen) {
  if (!ui) return;
  switch (screen) {
    case puzzle::GameScreen::MainMenu: ui->Switch(UIState::MainMenu); break;
    case puzzle::GameScreen::InGame: ui->Switch(UIState::InGame); break;
    case puzzle::GameScreen::LevelPage: ui->Switch(UIState::levelPage); break;
  }
}

// Any UIState other than InGame and levelPage is reported as MainMenu, as is a missing ui, so the
// puzzle cannot tell these cases apart.
puzzle::GameScreen ShellGameplayHost::currentScreen() const {
  if (!ui) return puzzle::GameScreen::MainMenu;
  switch (ui->currentState) {
    case UIState::InGame: return puzzle::GameScreen::InGame;
    case UIState::levelPage: return puzzle::GameScreen::LevelPage;
    default: return puzzle::GameScreen::MainMenu;
  }
}

int ShellGameplayHost::PopupCount() const { return ui && ui->popupManager ? ui->popupManager->count() : 0; }

void ShellGameplayHost::Back() {
  if (ui) ui->Back();
}

void ShellGameplayHost::LevelUiUpdate() {
  if (ui) ui->StartRoutine(ui->LevelUiUpdate(true));
}

// Expects text already in display form and puts it on the label unchanged.
void ShellGameplayHost::ShowPlayButtonText(const std::string& shapedText) {
  if (!ui || !ui->gameLevel) return;
  ui->gameLevel->setText(shapedText);
  // The level number comes back after three seconds.
  UIManager* owner = ui;
  // The timer captures the UIManager, not this host, so it does not depend on the host still being
  // there. The label is tested again and the level read when the timer fires, so a level that
  // changed in the meantime is shown correctly.
  core::Utils::TimerStart(ui, 3.0f, [owner] {
    if (owner->gameLevel) owner->gameLevel->setText(std::to_string(owner->lastUiLevel()));
  });
}

void ShellGameplayHost::UpdateProgressbar(int found) {
  if (ui) ui->UpdateProgressbar(found);
}

void ShellGameplayHost::SetBackGroundOn(const std::string& title) {
  if (!ui) return;
  ui->TurnOn_OffBlackBgSprite(true);
  ui->SetBlackBgString(title);
}

// Clears the title along with the background, so the old one does not reappear the next time the
// background is turned on.
void ShellGameplayHost::SetBackGroundOff() {
  if (!ui) return;
  ui->TurnOn_OffBlackBgSprite(false);
  ui->SetBlackBgString("");
}

void ShellGameplayHost::SaveOnline() {
  // Counts the request even if there is no GameManager to carry it out.
  ++uploadRequests;
  if (GameManager::instance) GameManager::instance->SaveOnline();
}

void ShellGameplayHost::SetWinRewards(bool reward) {
  if (GameManager::instance) GameManager::instance->SetWinRewards(reward);
}

void ShellGameplayHost::SetStoryBack() {
  if (ui) ui->SetStoryBack();
}

void ShellGameplayHost::SetStoryNarration(bool on) {
  if (ui) ui->StoryNarration = on;
}

void ShellGameplayHost::CheckStorySatus() {
  if (GameManager::instance) GameManager::instance->CheckStorySatus();
}

std::string ShellGameplayHost::bundle() const {
  // Without a GameManager the answer is bundle 1.
  return std::to_string(GameManager::instance ? GameManager::instance->bundle : 1);
}

bool ShellGameplayHost::IsFeatureKey() const { return GameManager::instance && GameManager::instance->IsFeatureKey(); }

// Gives the neutral ports' economy when there is no ui, so callers can use the reference without a
// null test. It is looked up on every call and therefore follows a change of ui.
EconomyPort& ShellGameplayHost::Economy() { return (ui ? ui->ports : GamePorts::Neutral()).economy(); }

void ShellGameplayHost::ReplaceCharacter() { Economy().ReplaceCharacter(); }

void ShellGameplayHost::RefreshLeaderboard() { PortsOf(ui).competitions().RefreshLeaderboard(); }

// May return null, so the caller must be ready for a coin with no destination.
engine::GameObject* ShellGameplayHost::CoinDestination() { return ui ? ui->coindistination : nullptr; }

void ShellGameplayHost::CoinLanded() {
  if (!ui) return;
  // The balance rose when the tile lit; the header catches up as each coin lands, never past it.
  if (ui->lastUIcoin < core::GameManager::goldCoin.get()) ++ui->lastUIcoin;
  if (ui->coinLbl) ui->coinLbl->setText(std::to_string(ui->lastUIcoin));
  if (ui->collectCionParticle) ui->collectCionParticle->Play();
  if (ui->coinAnimator) ui->coinAnimator->SetTrigger("Collect");
}

void ShellGameplayHost::StartAd(int zone, std::function<void(bool)> done) {
  // Without the economy's ads: the local test video.
  if (!Economy().StartAdFor(static_cast<AdZone>(zone), done)) LocalGameplayHost::StartAd(zone, std::move(done));
}

void ShellGameplayHost::CheckAds() { Economy().CheckAds(); }
void ShellGameplayHost::ShowAllScreenAd(bool force) { Economy().ShowAllScreenAd(force); }
void ShellGameplayHost::ShowNativeSmallBanner(bool show) { Economy().ShowNativeSmallBanner(show); }
void ShellGameplayHost::ToggleShowBanner(bool show) { Economy().ToggleShowBanner(show); }

puzzle::Gift ShellGameplayHost::GetGift() {
  // Without the economy's tables: the local host's gift.
  if (std::optional<puzzle::Gift> gift = Economy().GetGift()) return *gift;
  return LocalGameplayHost::GetGift();
}

void ShellGameplayHost::GrantGift(const puzzle::Gift& gift) { Economy().GrantGift(gift); }
void ShellGameplayHost::ShowGiftCard(const puzzle::Gift& gift) { Economy().ShowSeasonGift(gift); }

// The zone number is cast as it stands and must be a value of InviteFrom.
void ShellGameplayHost::ShareInviteCode(int zone) { Economy().ShareInviteCode(static_cast<InviteFrom>(zone)); }

void ShellGameplayHost::ClosePopup(bool remove) {
  // The popup manager is asked to close something only when at least one popup is open.
  if (ui && ui->popupManager && ui->popupManager->count() > 0) ui->popupManager->ClosePopup(remove);
}

// Returns the PopupType of the top popup as a number, or -1 when none is open; topType() is called
// only once the count is known to be above zero. OpenPopupKind takes the same numbering, so a
// change to the values of PopupType affects both.
int ShellGameplayHost::TopPopup() const {
  if (!ui || !ui->popupManager || ui->popupManager->count() == 0) return -1;
  return static_cast<int>(ui->popupManager->topType());
}

void ShellGameplayHost::SetAdsBtnUI(bool shown) { Economy().SetAdButtonsActive(shown); }

int ShellGameplayHost::GiftHallAddPoint(const std::string& id) {
  return PortsOf(ui).competitions().GiftHallAddPoint(id);
}

void ShellGameplayHost::UpdateGiftHallPoint(int points, std::function<void()> done) {
  // The callback is moved into the port, which from then on is responsible for calling it.
  PortsOf(ui).competitions().UpdateGiftHallPoint(points, std::move(done));
}

void ShellGameplayHost::HideGiftHallPoint() { PortsOf(ui).competitions().HideGiftHallPoint(); }

// The level's analytics reach the platform's analytics log.
void ShellGameplayHost::DesignEvent(const std::string& name) { engine::platform::AnalyticsLog::Design(name); }

void ShellGameplayHost::ResourceEvent(bool source, const std::string& currency, int amount, const std::string& itemType,
                                      const std::string& itemId) {
  engine::platform::AnalyticsLog::Resource(source, currency, amount, itemType, itemId);
}

void ShellGameplayHost::ProgressionEvent(const std::string& status, const std::string& name, int score) {
  // Unlike the two events above, this one also goes to the local host, so the base class still
  // sees the level's progress.
  puzzle::LocalGameplayHost::ProgressionEvent(status, name, score);
  engine::platform::AnalyticsLog::Progression(status, name, score);
}

void ShellGameplayHost::OpenPopupKind(int popupKind) {
  if (ui && ui->popupManager) ui->popupManager->OpenPopup(static_cast<PopupType>(popupKind));
}

void ShellGameplayHost::ShowTutorial(puzzle::TutorialType kind) {
  if (ui) ui->ShowTutorial(kind);
}

void ShellGameplayHost::OffTutorial() {
  if (ui) ui->OffTutorial();
}

// Tutorial flags are kept by TutorialManager, so reading and setting them works without a ui.
bool ShellGameplayHost::TutorialDone(const std::string& flag) { return puzzle::TutorialManager::Done(flag); }

void ShellGameplayHost::SetTutorialDone(const std::string& flag) { puzzle::TutorialManager::SetDone(flag); }

void ShellGameplayHost::CheckChallengeWinConditions(const std::string& action, int amount) {
  PortsOf(ui).competitions().CheckChallengeWinConditions(action, amount);
}

void ShellGameplayHost::UpdateHintButtonIcon() {
  if (ui) ui->UpdateHintButtonIcon();
}

std::string ShellGameplayHost::ServicesText(const std::string& key) {
  auto* setting = services::NuvekServices::setting();
  return setting ? setting->Get<std::string>(key) : std::string();
}

// Reads the setting as an int before widening it, and gives 0 while no settings are loaded; a
// caller cannot tell that from a stored 0.
long long ShellGameplayHost::ServicesWhole(const std::string& key) {
  auto* setting = services::NuvekServices::setting();
  return setting ? setting->Get<int>(key) : 0;
}

}  // namespace shell
