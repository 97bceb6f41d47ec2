/*
 * Serves a level's outside needs locally: switches screens, stacks popups, counts uploads and ads,
 * and pays win coins into GameManager. popups_ and popupKinds_ share indexes, so every push, erase
 * and pop must touch both. Sounds are passed on only when a GameManager instance has an audio
 * manager.
 */
#include "puzzle/GameplayHost.h"

#include "core/AudioManager.h"
#include "core/GameManager.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "puzzle/GameSounds.h"

namespace puzzle {

std::string GameplayHost::bundle() const {
  return std::to_string(core::GameManager::instance ? core::GameManager::instance->bundle : 1);
}

void LocalGameplayHost::Switch(GameScreen screen) {
  current_ = screen;
  for (auto& [s, object] : screens_)
    if (object) object->SetActive(s == screen);
}

void LocalGameplayHost::OpenPopup(engine::GameObject* popup) {
  if (!popup) return;
  for (auto* p : popups_)
    if (p) p->SetActive(false);
  popups_.push_back(popup);
  // Keeps the lists the same length; TopPopup then gives -1 although PopupCount counts this popup.
  popupKinds_.push_back(-1);
  popup->SetActive(true);
}

void LocalGameplayHost::OpenPopupKind(int kind) {
  auto it = popupObjects_.find(kind);
  engine::GameObject* popup = it == popupObjects_.end() ? nullptr : it->second;
  for (auto* p : popups_)
    if (p) p->SetActive(false);
  // A kind already on the stack comes to the top.
  for (size_t i = 0; i < popupKinds_.size(); ++i)
    if (popupKinds_[i] == kind) {
      // With kinds 8, 23 stacked, opening 8 again gives 23, 8, so Back returns to 23 and the count
      // stays 2.
      popups_.erase(popups_.begin() + static_cast<long>(i));
      popupKinds_.erase(popupKinds_.begin() + static_cast<long>(i));
      break;
    }
  // An unregistered kind pushes null to keep the indexes matched, which is why each use of the
  // stack tests for null.
  popups_.push_back(popup);
  popupKinds_.push_back(kind);
  if (popup) popup->SetActive(true);
}

// The flag is ignored: either value takes the top popup off the stack.
void LocalGameplayHost::ClosePopup(bool) { Back(); }

void LocalGameplayHost::Back() {
  if (popups_.empty()) return;
  if (popups_.back()) popups_.back()->SetActive(false);
  popups_.pop_back();
  popupKinds_.pop_back();
  if (!popups_.empty() && popups_.back()) popups_.back()->SetActive(true);
}

void LocalGameplayHost::SaveOnline() {
  // The upload itself belongs to the backend client; here the request is recorded.
  ++uploadRequests;
  engine::Log::Info("profile upload requested");
}

void LocalGameplayHost::SetWinRewards(bool reward) {
  using core::GameManager;
  int coins = GameManager::winCoinReward;
  if (!reward || coins <= 0) return;
  // Without an instance the static total is raised directly, so the coins are still paid.
  if (GameManager::instance) GameManager::instance->AddGoldCoin(coins);
  else GameManager::goldCoin = GameManager::goldCoin + coins;
  GameManager::source_win_level_coin = GameManager::source_win_level_coin + coins;
  ResourceEvent(true, "Coin", coins, "WinLevel", "WinLevel");
}

namespace {
// Both parameters are taken by value because the coroutine outlives StartAd's call, and `done`
// must still exist after the wait.
engine::Routine PlayLocalAd(float seconds, std::function<void(bool)> done) {
  co_await engine::Seconds(seconds);
  if (done) done(true);
}
}  // namespace

void LocalGameplayHost::StartAd(int zone, std::function<void(bool)> done) {
  ++adsStarted;
  // Here `done` runs before StartAd returns, so callers must not assume it comes later.
  if (!adAvailable || !adRunner) {
    if (done) done(false);
    return;
  }
  adRunner->StartRoutine(PlayLocalAd(adSeconds, std::move(done)));
}

namespace {
core::AudioManager* Audio() {
  return core::GameManager::instance ? core::GameManager::instance->audioManager : nullptr;
}
}  // namespace

void LocalGameplayHost::PlaySound(const std::string& clip) {
  sounds.push_back(clip);
  if (auto* audio = Audio()) PlayGameSound(*audio, clip);
}

void LocalGameplayHost::PlayWordButtonSound(bool up) {
  if (auto* audio = Audio()) audio->PlayWordButtonSound(up);
}

void LocalGameplayHost::ResetWordButtonClip() {
  if (auto* audio = Audio()) audio->ResetWordButtonClip();
}

void LocalGameplayHost::ProgressionEvent(const std::string& status, const std::string& name, int score) {
  progressionEvents.push_back(status + ":" + name);
}

}  // namespace puzzle
