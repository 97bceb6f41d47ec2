// The game's GameplayHost over the shell: screens through UIManager, popups through its
// PopupManager, the profile upload and win rewards through the hub, ads, gifts, analytics and
// the character through the shell's links to the later subsystems. LinkToShell fills the
// shell's level-play and campaign links from a built gameplay screen.
#pragma once
#include "puzzle/GameplayHost.h"
#include "puzzle/GameplayScreen.h"

namespace puzzle {

class ShellGameplayHost : public GameplayHost {
 public:
  void Switch(GameScreen screen) override;
  GameScreen currentScreen() const override;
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

  // The ads manager reports the video's end on the level controller's adComplete and
  // adNotComplete; without an ads manager no video can be shown.
  void StartAd(int zone, std::function<void(bool completed)> done) override;

  void DesignEvent(const std::string& name) override;
  void ResourceEvent(bool source, const std::string& currency, int amount, const std::string& itemType,
                     const std::string& itemId) override;
  void PlaySound(const std::string& clip) override;
  void PlayWordButtonSound(bool up) override;
  void ResetWordButtonClip() override;

  void ReplaceCharacter() override;
  Gift GetGift() override;
  void GrantGift(const Gift& gift) override;
  void ShowGiftCard(const Gift& gift) override;
};

// Fills the shell's links to the level controller and the campaign.
void LinkToShell(const GameplayScreen& screen);

}  // namespace puzzle
