// The daily wheel of fortune: eight slices dealt from the wheel table, spun once per earned
// spin or once more with a rewarded video; a free spin comes each time the "DailyGift" timer
// runs out while the player holds none, and a debt of spins is settled at start with coins and
// bird hints. Also a listener of the day's "DailyTimer": the end of the day unlocks the coin
// videos and ends the daily offer. The main menu's wheel button and its spin badge are here.
#pragma once
#include <string>
#include <vector>

#include "economy/Gift.h"
#include "economy/GiveItemPopup.h"
#include "engine/core/Component.h"

namespace engine::ui {
class Grid;
class Label;
class TweenRotation;
}  // namespace engine::ui

namespace economy {

class DailyGiftScr : public engine::Component {
 public:
  static DailyGiftScr* instance;

  DailyGiftScr();
  ~DailyGiftScr() override;

  // ---- set in the scene ----
  std::vector<GiftCard> wheelGiftsUI;  // one per slice, in slice order
  engine::GameObject* closeBtn = nullptr;
  engine::GameObject* spinBtn = nullptr;
  engine::GameObject* spinWithAdsBtn = nullptr;
  float delayTime = 0.5f;
  engine::ui::TweenRotation* wheelRotation = nullptr;
  engine::ui::Label* wheelLbl = nullptr;
  // The main menu's wheel button, its spin count and the grid it sits in.
  engine::GameObject* dailyGiftButton = nullptr;
  engine::ui::Label* spinCountLbl = nullptr;
  engine::ui::Grid* buttonGrid = nullptr;

  // ---- state ----
  std::vector<Gift> wheelGifts;
  Gift dailyGift;
  engine::RoutineId checkRotation = 0;
  bool wheelInitiated = false;
  int lastSlice = -1;  // the slice the last spin stopped on (tests, console)

  static constexpr int kSlices = 8;
  static constexpr int kCoinsPerOwedSpin = 70;
  static constexpr int kCoinsPerHint = 100;

  void Init();
  void DailyGift();
  void DailyTimer();
  void OpenWheelPage();
  void Spin(bool withAds);
  void WheelFixture();
  void CreateAndStartDailyGiftTimer();
  engine::Routine I_OpenDailyGigtPopup(bool delay);
  void DailyGiftUpdateSatus(int amount);
  void ResetGiftUI();
  void InitWheelOfFortune();
  void OpenDailyGiftPopup(int giftIndex);
  // Shows a prize written down as owed under `token` and grants it, once, when its card leaves
  // (a spin prize at once). Also for a prize owed from a run that ended before its grant.
  void ShowPrize(const Gift& gift, const std::string& token);
  int GetGiftIndex(bool noMagic, bool noPoint, bool noSpin);
  // The main menu's badge: adds `amount` spins (0 only refreshes).
  void DailyGiftUiUpdate(int amount);
  // The wheel's stop angle for a slice.
  static float StopAngle(int slice) { return 1440.0f - 45.0f * static_cast<float>(slice); }

 private:
  void EndOfSpin(bool withAds, int slice);
  // Writes the slice's prize down as owed (the spin is paid for by now).
  void OwePrize(int slice);
  std::string prizeToken_;  // the owed prize of the spin under way
  engine::Routine SpinAfterVideo();
  static void Show(engine::GameObject* o, bool on);
};

}  // namespace economy
