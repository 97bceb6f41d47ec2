// The gift tables and the draws made from them (loot boxes, the daily wheel's deal), the three
// timed hint discounts with their countdown labels, the invite-tier amounts and the fixed
// rewards (videos, invites, social follows, the update gift). One per game scene, reached as
// GameManager::instance->giftsScr; it listens to the timer names "HintDiscount",
// "M_HintDiscount", "B_HintDiscount", "Day1", "Day7", "Day30" and "Init".
#pragma once
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "core/StoredProperty.h"
#include "core/Timer.h"
#include "economy/Gift.h"
#include "engine/core/Component.h"

namespace engine::ui {
class Label;
}

namespace economy {

class GiveItemPopup;
class FreeCoin;

// Unlocks story parts of the active season, then restarts the season-book indicator.
void BuyBookPart(int parts);
// Adds to the daily wheel's spins and refreshes its badge.
void AddSpins(int amount);
// Whether the gift hall runs now (its events are the competitions' side).
bool GiftHallRuns();

class GiftsScr : public engine::Component {
 public:
  static GiftsScr* instance;

  GiftsScr();
  ~GiftsScr() override;

  // ---- set in the scene ----
  engine::ui::Label* hintTimerLbl = nullptr;
  engine::ui::Label* mo_hintTimerLbl = nullptr;
  engine::ui::Label* b_hintTimerLbl = nullptr;
  FreeCoin* freeCoin = nullptr;
  std::vector<Gift> gifts_B;       // the loot-box table
  std::vector<Gift> wheelGifts_B;  // the daily wheel's table
  GiveItemPopup* lootBoxPopup = nullptr;
  GiveItemPopup* seasonChangeLootBoxPopup = nullptr;
  Gift adsGift;
  Gift adsMagicGift;
  std::vector<Gift> inviteGift;  // one per invite tier (five)
  Gift invitedGift;
  Gift suportUsGift;
  Gift updateGift;
  int getMagic = 0;  // magic prizes taken from the wheel in this run
  std::vector<engine::ui::Label*> invite_book, invite_season, invite_reward;
  int magicMax = 1000;

  // The spins of the daily wheel the player holds; negative: owed.
  static constexpr core::StoredInt dailyGiftCount{"hasDailyGift", 0};
  // The bought discount fractions, kept so a discount still running after a restart keeps
  // its size (the flags and timers are kept too).
  static constexpr const char* kHintFractionKeys[3] = {"hintDiscountFraction", "M_hintDiscountFraction",
                                                       "B_hintDiscountFraction"};

  // Loads the tables and fixed rewards from the resource "Economy/Gifts"; a missing or broken
  // resource leaves one plain coin entry in each table (logged).
  void LoadTables(const std::string& resource = "Economy/Gifts");

  void UI_Init();
  void SetInviteGifts();
  Gift GetGift();
  std::vector<Gift> GetWheelGifts(int count);
  bool CheckMagic(GiftType giftType);
  void Init_HintDiscount(int time, int discount);
  void Init_M_HintDiscount(int time, int discount);
  void Init_B_HintDiscount(int time, int discount);
  // By kind (HintDiscount, M_HintDiscount, B_HintDiscount).
  void InitDiscount(GiftType kind, int time, int discount);
  void HintDiscount();
  void M_HintDiscount();
  void B_HintDiscount();
  void Day1();
  void Day7();
  void Day30();
  void Init();
  void GetUpdateGift();

  // Grants a gift of the kinds a card can show that are not coins or magic (those are the
  // caller's, with its own counters): bird hints, discounts, book parts, spins, points.
  void GrantItem(const Gift& gift);

  // A prize written down as owed under `token` (ShopManager::OweGift) on the loot-box card:
  // when the card leaves, `grant` runs in one store transaction with the crossing off (not at
  // all when it was crossed off already), then `after` (what need not last).
  void ShowOwed(const Gift& gift, const std::string& token, std::function<void()> grant,
                std::function<void()> after = {});

  // Whole numbers 0..max, both ends included; tests seed it.
  int Roll(int max);
  std::mt19937 random{std::random_device{}()};

  // The running discount timers (shared with the time manager), by kind index 0..2.
  core::TimerPtr hintTimer, m_hinttimer, b_hinttimer;

  // The remaining time as the countdown labels show it: a time of day, whole days dropped.
  static std::string FormatClock(int seconds);

 private:
  struct Discount;
  Discount& DiscountOf(int index);
  void StartDiscount(int index, int time, int discount);
  void EndDiscount(int index);
  engine::Routine HintTimers(int index);
  void RefreshHintButtons();
  // Bird hints through the level side when it is there, else straight into the profile.
  static void AddBirdHints(bool mother, int amount);
  engine::RoutineId routines_[3] = {0, 0, 0};
};

}  // namespace economy
