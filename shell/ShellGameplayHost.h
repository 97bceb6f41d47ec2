// The level controller's view of the shell: screens, popups, the HUD, the profile upload and
// win rewards go to the screen controller and the hub; ads and gifts go to the economy's port
// (local stand-ins without it).
#pragma once
#include "core/GameManager.h"
#include "engine/core/Component.h"
#include "puzzle/GameplayHost.h"
#include "shell/EconomyPort.h"

namespace shell {

class UIManager;

class ShellGameplayHost : public puzzle::LocalGameplayHost {
 public:
  UIManager* ui = nullptr;

  void Switch(puzzle::GameScreen screen) override;
  puzzle::GameScreen currentScreen() const override;
  int PopupCount() const override;
  void Back() override;
  void LevelUiUpdate() override;
  void ShowPlayButtonText(const std::string& shapedText) override;
  void UpdateProgressbar(int foundHiddenWords) override;
  void SetBackGroundOn(const std::string& title) override;
  void SetBackGroundOff() override;
  void SaveOnline() override;
  void SetWinRewards(bool reward) override;
  void CheckStorySatus() override;
  void SetStoryBack() override;
  void SetStoryNarration(bool on) override;
  std::string bundle() const override;
  bool IsFeatureKey() const override;
  void ReplaceCharacter() override;
  void RefreshLeaderboard() override;
  // Board coins fly to the coin header and count there, one by one as they land.
  engine::GameObject* CoinDestination() override;
  void CoinLanded() override;
  // The economy's ads and gifts when it is there, the local stand-ins otherwise.
  void StartAd(int zone, std::function<void(bool)> done) override;
  void CheckAds() override;
  void ShowAllScreenAd(bool force) override;
  void ShowNativeSmallBanner(bool show) override;
  void ToggleShowBanner(bool show) override;
  puzzle::Gift GetGift() override;
  void GrantGift(const puzzle::Gift& gift) override;
  void ShowGiftCard(const puzzle::Gift& gift) override;
  void ShareInviteCode(int zone) override;
  void OpenPopupKind(int popupKind) override;
  void GetStatisticsData(const std::string& key, std::function<void(int, int)> onResult) override {
    if (core::GameManager::instance) core::GameManager::instance->GetStatisticsData(key, std::move(onResult));
    else if (onResult) onResult(-1, -1);
  }
  void SetStatisticsData(const std::string& key, const std::string& value) override {
    if (core::GameManager::instance) core::GameManager::instance->SetStatisticsData(key, value);
  }
  void ShowTutorial(puzzle::TutorialType kind) override;
  void OffTutorial() override;
  bool TutorialDone(const std::string& flag) override;
  void SetTutorialDone(const std::string& flag) override;
  void CheckChallengeWinConditions(const std::string& action, int amount) override;
  void UpdateHintButtonIcon() override;
  std::string ServicesText(const std::string& key) override;
  long long ServicesWhole(const std::string& key) override;
  void ClosePopup(bool remove) override;
  int TopPopup() const override;
  void SetAdsBtnUI(bool shown) override;
  int GiftHallAddPoint(const std::string& id) override;
  void UpdateGiftHallPoint(int points, std::function<void()> done) override;
  void HideGiftHallPoint() override;
  void DesignEvent(const std::string& name) override;
  void ProgressionEvent(const std::string& status, const std::string& name, int score) override;
  void ResourceEvent(bool source, const std::string& currency, int amount, const std::string& itemType,
                     const std::string& itemId) override;

 private:
  // The scene's economy port (a game without the economy when there is no screen controller).
  EconomyPort& Economy();
};

}  // namespace shell
