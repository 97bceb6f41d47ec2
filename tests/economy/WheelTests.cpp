// The daily wheel in the real game scene: earned spins, the deal, the spin and its prize card,
// a spin with a video, the debt settled at start, the end of the day.
#include "EconomyFixture.h"
#include "economy/AdsManager.h"
#include "economy/DailyGiftScr.h"
#include "engine/ui/TweenRotation.h"

using core::GameManager;
using economy::DailyGiftScr;
using economy::Gift;
using economy::GiftsScr;
using economy::GiftType;
using Reply = engine::platform::ScriptedAdSdk::Reply;
using shell::PopupType;

namespace {
DailyGiftScr* Wheel() { return DailyGiftScr::instance; }
core::TimeManager* Timers() { return GameManager::instance->timeManager; }
// Runs the "DailyGift" timer out, as a day's wait would.
void ADayPasses() {
  ASSERT_TRUE(Timers()->Hastimer("DailyGift"));
  Timers()->Find("DailyGift")->timeRemain = 1;
  engine::App::Advance(2.5);
}
std::vector<Gift> Coins(int n) {
  std::vector<Gift> t;
  for (int i = 0; i < n; ++i) t.push_back(Gift{"c" + std::to_string(i), GiftType::GoldCoin, 10 * (i + 1), 0, 100});
  return t;
}
}  // namespace

TEST_F(EconomyTest, TheWheelIsSpunOnTwoDaysAndPaysEachPrizeWhenItsCardCloses) {
  SeedProfile(30);
  StartToMenu();
  GiftsScr::instance->wheelGifts_B = Coins(10);
  EXPECT_FALSE(Wheel()->dailyGiftButton->activeSelf());
  for (int day = 1; day <= 2; ++day) {
    SCOPED_TRACE("day " + std::to_string(day));
    ADayPasses();
    EXPECT_EQ(GiftsScr::dailyGiftCount.get(), 1);
    ASSERT_TRUE(Wheel()->dailyGiftButton->activeSelf());
    EXPECT_EQ(Wheel()->spinCountLbl->text(), "1");
    Press(Wheel()->dailyGiftButton);
    engine::App::Advance(0.5);
    ASSERT_TRUE(IsOpen(PopupType::WheelOfFortune));
    ASSERT_EQ(Wheel()->wheelGifts.size(), 8u);
    const int coins = GameManager::goldCoin.get();
    Press(Wheel()->spinBtn);
    EXPECT_EQ(GiftsScr::dailyGiftCount.get(), 0);
    EXPECT_FLOAT_EQ(Wheel()->wheelRotation->to, DailyGiftScr::StopAngle(Wheel()->lastSlice));
    EXPECT_FALSE(Wheel()->closeBtn->activeSelf());
    engine::App::Advance(4.5);
    ASSERT_TRUE(IsOpen(PopupType::lootBox));
    const Gift prize = Wheel()->dailyGift;
    EXPECT_EQ(economy::GiveItemPopup::ShownIcon(GiftsScr::instance->lootBoxPopup->giftCards[0]), prize.amount < 80 ? 0 : 1);
    EXPECT_TRUE(Wheel()->spinWithAdsBtn->activeSelf());  // no spin left: the video spin is offered
    EXPECT_FALSE(Wheel()->spinBtn->activeSelf());
    Press(Card(PopupType::lootBox)->Find("Collect"));
    engine::App::Advance(0.5);
    EXPECT_EQ(GameManager::goldCoin.get(), coins + prize.amount);
    EXPECT_EQ(GameManager::source_wheel_count.get(), day);
    EXPECT_TRUE(IsOpen(PopupType::WheelOfFortune));  // the wheel stays, dealt anew
    EXPECT_TRUE(Wheel()->wheelInitiated);
    Stack()->CloseAll();
    engine::App::Advance(0.5);
  }
  EXPECT_EQ(AnalyticsCount({"\"WheelGift\"", "\"source\""}), 2);
}

TEST_F(EconomyTest, ASpinPrizeWonWithTheLastSpinRaisesTheCountAfterTheButtonsAreSet) {
  SeedProfile(30);
  engine::Prefs::SetInt("hasDailyGift", 1);
  StartToMenu();
  engine::App::Advance(1);  // the wheel opens by itself with a spin held
  ASSERT_TRUE(IsOpen(PopupType::WheelOfFortune));
  Wheel()->wheelGifts = std::vector<Gift>(8, Gift{"spin", GiftType::spin, 2, 0, 100});
  Press(Wheel()->spinBtn);
  EXPECT_EQ(Wheel()->lastSlice, 0);
  EXPECT_FLOAT_EQ(Wheel()->wheelRotation->to, 1440);
  engine::App::Advance(4.5);
  EXPECT_TRUE(Wheel()->spinWithAdsBtn->activeSelf());
  EXPECT_EQ(GiftsScr::dailyGiftCount.get(), 2);  // paid at once, before the card closes
  EXPECT_EQ(Wheel()->spinCountLbl->text(), "2");
  EXPECT_EQ(DailyGiftScr::StopAngle(7), 1125);
}

TEST_F(EconomyTest, AVideoSpinTurnsOnlyWhenTheVideoRewardsAndNeverLandsOnASpin) {
  SeedProfile(30);
  engine::Prefs::SetInt("hasDailyGift", 1);
  StartToMenu();
  online = true;
  engine::App::Advance(1);
  Press(Wheel()->spinBtn);
  engine::App::Advance(4.5);
  Press(Card(PopupType::lootBox)->Find("Collect"));
  engine::App::Advance(0.5);
  ASSERT_TRUE(Wheel()->spinWithAdsBtn->activeSelf());
  // A video that does not reward leaves the wheel still, the spin buttons hidden, the close button.
  sdk->replies.push_back(Reply{Reply::Outcome::Fill, 0.2f, Reply::Play::CloseOnly, 1});
  Press(Wheel()->spinWithAdsBtn);
  engine::App::Advance(3);
  EXPECT_FALSE(Wheel()->wheelRotation->running());
  EXPECT_FALSE(Wheel()->spinBtn->activeSelf());
  EXPECT_FALSE(Wheel()->spinWithAdsBtn->activeSelf());
  EXPECT_TRUE(Wheel()->closeBtn->activeSelf());
  EXPECT_FALSE(IsOpen(PopupType::lootBox));
  // A rewarded one turns it; spin prizes are skipped; the wheel closes and the prize shows.
  Stack()->CloseAll();
  Wheel()->OpenWheelPage();  // no spin held: arms the timer only
  engine::App::Advance(0.5);
  Wheel()->wheelGifts = {Gift{"spin", GiftType::spin, 1, 0, 100}, Gift{"c", GiftType::GoldCoin, 40, 0, 100},
                         Gift{"c", GiftType::GoldCoin, 40, 0, 100}, Gift{"c", GiftType::GoldCoin, 40, 0, 100},
                         Gift{"c", GiftType::GoldCoin, 40, 0, 100}, Gift{"c", GiftType::GoldCoin, 40, 0, 100},
                         Gift{"c", GiftType::GoldCoin, 40, 0, 100}, Gift{"c", GiftType::GoldCoin, 40, 0, 100}};
  Stack()->OpenPopup(PopupType::WheelOfFortune);
  const int coins = GameManager::goldCoin.get();
  Wheel()->Spin(true);
  EXPECT_EQ(Wheel()->lastSlice, 1);
  engine::App::Advance(6);
  EXPECT_FALSE(IsOpen(PopupType::WheelOfFortune));
  ASSERT_TRUE(IsOpen(PopupType::lootBox));
  Press(Card(PopupType::lootBox)->Find("Collect"));
  EXPECT_EQ(GameManager::goldCoin.get(), coins + 40);
  EXPECT_EQ(GiftsScr::dailyGiftCount.get(), 0);  // a video spin uses no spin
}

TEST_F(EconomyTest, AnOwedSpinDebtIsSettledAtStartWithCoinsThenHints) {
  struct Case {
    int count, coins, baby, mother;
    int coinsAfter, babyAfter, motherAfter;
  } cases[] = {
      {-3, 500, 0, 0, 290, 0, 0},
      {-5, 100, 2, 1, 0, 1, 0},
      {-4, 0, 0, 3, 0, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    SeedProfile(30);
    engine::Prefs::SetInt("hasDailyGift", c.count);
    engine::Prefs::SetInt("coin", c.coins);
    engine::Prefs::SetInt("babyHintCount", c.baby);
    engine::Prefs::SetInt("motherHintCount", c.mother);
    StartToMenu();
    EXPECT_EQ(GiftsScr::dailyGiftCount.get(), 0);
    EXPECT_EQ(GameManager::goldCoin.get(), c.coinsAfter);
    EXPECT_EQ(engine::Prefs::GetInt("babyHintCount", -1), c.babyAfter);
    EXPECT_EQ(engine::Prefs::GetInt("motherHintCount", -1), c.motherAfter);
    EXPECT_TRUE(IsOpen(PopupType::wheelFixture));
    EXPECT_EQ(Wheel()->wheelLbl->text(), std::to_string(-c.count));
    Close();
    Open();
  }
}

TEST_F(EconomyTest, TheEndOfTheDayUnlocksCoinVideosAndEndsTheDailyOffer) {
  engine::Prefs::SetInt("showAdCount", 5);
  engine::Prefs::SetInt("DayOfferd", 1);
  SeedProfile(30);
  StartToMenu();
  ASSERT_TRUE(Timers()->Hastimer("ShowAdLimit"));
  Timers()->TimerIsDone("DailyTimer");
  EXPECT_EQ(GameManager::showAdCount.get(), 0);
  EXPECT_EQ(engine::Prefs::GetInt("DayOfferd", -1), 0);
  EXPECT_TRUE(Timers()->Hastimer("ShowAdLimit"));  // it runs out later and resets once more
}
