// Paid goods are never lost: every way a pack's reward cards, a wheel prize's card or a hidden-word
// loot box's card leave the screen grants what they show exactly once, also when the game dies
// while they show or in the middle of the grant, and the goods are still there (and not given
// again) after the next start.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "FrameDriver.h"
#include "ScriptedStore.h"
#include "GameFixture.h"
#include "competitions/ChallengeManager.h"
#include "core/GameManager.h"
#include "core/TimeManager.h"
#include "economy/DailyGiftScr.h"
#include "economy/GiftsScr.h"
#include "economy/GiveItemPopup.h"
#include "economy/Offer.h"
#include "economy/ShopManager.h"
#include "economy/UIShopCostumer.h"
#include "engine/core/Prefs.h"
#include "engine/ui/UI.h"
#include "puzzle/BabyTuti.h"
#include "puzzle/WordPuzzleManager.h"
#include "shell/PopupManager.h"
#include "shell/UIManager.h"

using core::GameManager;
using economy::GiftType;
using economy::ShopManager;
using economy::ShopPack;
using shell::PopupType;
namespace fs = std::filesystem;

namespace {

// What a player holds of every kind a pack can give, read from the store.
struct Holdings {
  int coins, magic, baby, mother, bookParts, purchases, vip;
  bool discount;
  static Holdings Now() {
    return {GameManager::goldCoin.get(),
            GameManager::magic.get(),
            engine::Prefs::GetInt("babyHintCount", 0),
            engine::Prefs::GetInt("motherHintCount", 0),
            GameManager::storyEnableParts.get(),
            economy::UIShopCostumer::AmountOfPurchase.get(),
            engine::Prefs::GetInt("g_h_VIP", 0),
            GameManager::hasHintDisCount.get()};
  }
};

struct Content {
  const char* name;
  GiftType kind;
  // What one grant of the pack adds (the bird use that heads every pack included).
  std::function<void(Holdings&)> adds;
};

enum class Leave { Button, Collect, BackKey, SecondPurchase, KillWhileShowing, KillBetweenGoods };
const char* Name(Leave l) {
  switch (l) {
    case Leave::Button: return "its button";
    case Leave::Collect: return "collect";
    case Leave::BackKey: return "the back key";
    case Leave::SecondPurchase: return "a second purchase first";
    case Leave::KillWhileShowing: return "a kill while it shows";
    case Leave::KillBetweenGoods: return "a kill between two goods";
  }
  return "?";
}

class PaidGoodsTest : public GameTest {
 protected:
  shell::PopupManager* Popups() { return shell::UIManager::instance->popupManager; }
  bool CardsShow() { return Popups()->count() > 0 && Popups()->topType() == PopupType::lootBox; }
  engine::GameObject* Card() { return Popups()->Entry(PopupType::lootBox)->popup->child(0); }

  void SetUp() override {
    GameTest::SetUp();
    // Story parts still to buy: the third season's, which open from level 20 on.
    Write("Campaign/Seasons.json", R"({"lastLevelInSeason":[3,6,30],"ComingSoon":"Opens at ",
      "seasonsData":[
        {"SeasonName":"S0","levelWithCoin":[],"levelWithStory":[0],"StoryParts":[{"storyPages":["a"]}]},
        {"SeasonName":"S1","levelWithCoin":[],"levelWithStory":[4],"StoryParts":[{"storyPages":["b"]}]},
        {"SeasonName":"S2","levelWithCoin":[],"levelWithStory":[7,10,20],
         "StoryParts":[{"storyPages":["c1"]},{"storyPages":["c2"]},{"storyPages":["c3","c4"]}]}]})");
    engine::Prefs::SetInt("levelLootBoxTutorialIsDon", 1);
  }
  void StartGame() {
    GameManager::lastLevel = 12;
    economy::Offer::DayOfferd = 1;
    Start();
    ASSERT_TRUE(PumpUntil(AtMainMenu));
    engine::App::Advance(4);
  }
  // The process dies: no quit callbacks, nothing saved on the way out.
  void Kill() {
    engine::App::Reset();
    engine::ui::UI::Reset();
    engine::Prefs::Close();
  }
  void Restart() {
    Kill();
    Open();
    StartGame();
  }
  // The store's files as a process killed now would leave them.
  void TakeKillImage() {
    fs::create_directories(dir.path / "killed");
    for (const char* f : {"prefs.db", "prefs.db-wal"})
      if (fs::exists(dir.path / f)) fs::copy_file(dir.path / f, dir.path / "killed" / f, fs::copy_options::overwrite_existing);
    imageTaken = true;
  }
  void RestartFromKillImage() {
    Kill();
    for (const char* f : {"prefs.db", "prefs.db-wal", "prefs.db-shm"}) fs::remove(dir.path / f);
    for (const char* f : {"prefs.db", "prefs.db-wal"})
      if (fs::exists(dir.path / "killed" / f)) fs::copy_file(dir.path / "killed" / f, dir.path / f);
    Open();
    StartGame();
  }
  void Collect() {
    ASSERT_TRUE(CardsShow());
    engine::App::Advance(1.5);  // the cards turn
    testing_frames::Tap(Card()->Find("Collect"));
    engine::App::Advance(1);
  }
  // Every showing the cards still have, collected.
  void CollectAll() {
    for (int i = 0; i < 5 && CardsShow(); ++i) Collect();
  }
  ShopPack PackOf(const Content& c) {
    ShopPack p;
    if (c.kind == GiftType::vip) {
      p = ShopManager::instance->vipPack;
    } else {
      p.ID = std::string("Table_") + c.name;
      p.giftsTypes = {GiftType::BabyHint, c.kind};
    }
    p.packCost = 1;  // too little to change the customer rank (and its coin bonus)
    p.B_HintAmount = 2;
    p.coinAmount = 500;
    p.magicAmount = 40;
    p.M_HintAmount = 3;
    p.bookPartAmount = 1;
    p.HintDiscount = 30;
    p.HintDiscount_Timer = 3600;
    return p;
  }
  void Buy(const ShopPack& p) {
    ShopManager::instance->BuyShopPack(p, ShopManager::SetCost(std::to_string(p.packCost)));
    engine::App::Step();
  }
  // The level's baby bird, followed: the kill image is taken right after its hints went in.
  void FollowBabyBird() {
    struct FollowedBaby : puzzle::BabyTuti {
      std::function<void()> after;
      void AddBabyHint(int n) override {
        BabyTuti::AddBabyHint(n);
        after();
      }
    };
    puzzle::WordPuzzleManager* wpm = core::GameManager::instance->wordPuzzleManager;
    ASSERT_TRUE(wpm && wpm->babyTuti);
    auto* followed = engine::GameObject::Create("FollowedBaby")->AddComponent<FollowedBaby>();
    followed->unlockLevel = wpm->babyTuti->unlockLevel;
    followed->after = [this] {
      if (!imageTaken) TakeKillImage();
    };
    wpm->babyTuti = followed;
  }
  bool imageTaken = false;
};

void ExpectSame(const Holdings& got, const Holdings& want, const std::string& where) {
  EXPECT_EQ(got.coins, want.coins) << where;
  EXPECT_EQ(got.magic, want.magic) << where;
  EXPECT_EQ(got.baby, want.baby) << where;
  EXPECT_EQ(got.mother, want.mother) << where;
  EXPECT_EQ(got.bookParts, want.bookParts) << where;
  EXPECT_EQ(got.purchases, want.purchases) << where;
  EXPECT_EQ(got.vip, want.vip) << where;
  EXPECT_EQ(got.discount, want.discount) << where;
}

const std::vector<Content>& Contents() {
  static const std::vector<Content> contents = {
      {"coins", GiftType::GoldCoin, [](Holdings& h) { h.coins += 500; }},
      {"magic", GiftType::magic, [](Holdings& h) { h.magic += 40; }},
      {"discount", GiftType::HintDiscount, [](Holdings& h) { h.discount = true; }},
      {"cosmetic", GiftType::cosmetic, [](Holdings&) {}},
      {"book", GiftType::bookPart, [](Holdings& h) { h.bookParts += 1; }},
      {"birds", GiftType::MotherHint, [](Holdings& h) { h.mother += 3; }},
      {"vip", GiftType::vip, [](Holdings& h) { h.vip = 1; }},
  };
  return contents;
}
const Leave kLeaves[] = {Leave::Button,         Leave::Collect,          Leave::BackKey,
                         Leave::SecondPurchase, Leave::KillWhileShowing, Leave::KillBetweenGoods};

// One case of the table: a kind of content, one way its cards leave.
class PaidGoodsTable : public PaidGoodsTest, public testing::WithParamInterface<std::tuple<int, Leave>> {};

TEST_P(PaidGoodsTable, GrantedOnceAlsoAfterARestart) {
  const Content& content = Contents()[static_cast<size_t>(std::get<0>(GetParam()))];
  const Leave leave = std::get<1>(GetParam());
  const std::string where = std::string(content.name) + " by " + Name(leave);
  engine::Prefs::SetInt("hasDailyGift", 0);
  StartGame();
  Popups()->CloseAll();
  engine::App::Advance(0.5);
  const bool vip = content.kind == GiftType::vip;
  const ShopPack pack = PackOf(content);
  Holdings want = Holdings::Now();
  content.adds(want);
  if (!vip) want.baby += pack.B_HintAmount;
  want.purchases += pack.packCost;

  if (leave == Leave::KillBetweenGoods) {
    // The image of a process that dies right after the first good went in.
    if (vip) {
      auto& slot = ShopManager::instance->activateGiftHallVIP;
      auto real = slot;
      slot = [this, real] {
        real();
        if (!imageTaken) TakeKillImage();
      };
    } else {
      FollowBabyBird();
    }
  }
  Buy(pack);
  ASSERT_EQ(CardsShow(), !vip);
  engine::App::Advance(1.5);
  ShopPack second;
  switch (leave) {
    case Leave::Button:
      if (!vip) testing_frames::Tap(Card()->Find("Close"));
      break;
    case Leave::Collect:
      if (!vip) testing_frames::Tap(Card()->Find("Collect"));
      break;
    case Leave::BackKey:
      engine::ui::UI::InjectBack();
      engine::App::Step();
      break;
    case Leave::SecondPurchase:
      second.ID = "Table_second";
      second.packCost = 1;
      second.giftsTypes = {GiftType::GoldCoin};
      second.coinAmount = 7;
      want.coins += 7;
      want.purchases += 1;
      Buy(second);
      CollectAll();
      break;
    case Leave::KillWhileShowing:
      Restart();
      break;
    case Leave::KillBetweenGoods:
      if (!vip) testing_frames::Tap(Card()->Find("Collect"));
      engine::App::Advance(1);
      ASSERT_TRUE(imageTaken);
      RestartFromKillImage();
      break;
  }
  engine::App::Advance(1);
  CollectAll();  // what a restart showed again
  EXPECT_FALSE(CardsShow());
  ExpectSame(Holdings::Now(), want, where);
  EXPECT_EQ(engine::Prefs::GetString(ShopManager::kOwedKey, ""), "");

  // And after the next start: the same, nothing shown, nothing given again.
  Restart();
  EXPECT_FALSE(Popups()->IsOpen(PopupType::lootBox));
  ExpectSame(Holdings::Now(), want, where + ", after a restart");
  if (content.kind == GiftType::HintDiscount) {
    auto* tm = GameManager::instance->timeManager;
    ASSERT_NE(tm->Find("HintDiscount"), nullptr);
    EXPECT_GT(tm->Find("HintDiscount")->timeRemain, 3000);
  }
}

std::string CaseName(const testing::TestParamInfo<PaidGoodsTable::ParamType>& info) {
  static const char* const leaves[] = {"Button", "Collect", "BackKey", "SecondPurchase", "KillWhileShowing", "KillBetweenGoods"};
  return std::string(Contents()[static_cast<size_t>(std::get<0>(info.param))].name) + "_" +
         leaves[static_cast<int>(std::get<1>(info.param))];
}

INSTANTIATE_TEST_SUITE_P(EveryCloseTimesEveryContent, PaidGoodsTable,
                         testing::Combine(testing::Range(0, 7), testing::ValuesIn(kLeaves)), CaseName);

// ---- single-card prizes: the wheel's and the hidden-word loot box's ----

enum class Prize { Wheel, HiddenWords };

// What a player holds of every kind these prizes give or spend, read from the store.
struct PrizeHoldings {
  int coins, magic, mother, spins, bar, barLevel;
  bool discount;
  static PrizeHoldings Now() {
    return {GameManager::goldCoin.get(),          GameManager::magic.get(),
            engine::Prefs::GetInt("babyHintCount", 0), economy::GiftsScr::dailyGiftCount.get(),
            GameManager::findHidenWord.get(),     GameManager::hidenWordLevel.get(),
            GameManager::hasHintDisCount.get()};
  }
};

void ExpectSame(const PrizeHoldings& got, const PrizeHoldings& want, const std::string& where) {
  EXPECT_EQ(got.coins, want.coins) << where;
  EXPECT_EQ(got.magic, want.magic) << where;
  EXPECT_EQ(got.mother, want.mother) << where;
  EXPECT_EQ(got.spins, want.spins) << where;
  EXPECT_EQ(got.bar, want.bar) << where;
  EXPECT_EQ(got.barLevel, want.barLevel) << where;
  EXPECT_EQ(got.discount, want.discount) << where;
}

struct PrizeContent {
  const char* name;
  economy::Gift gift;
  std::function<void(PrizeHoldings&)> adds;
};

const std::vector<PrizeContent>& PrizeContents() {
  static const std::vector<PrizeContent> contents = {
      {"coins", {"c", GiftType::GoldCoin, 30, 0, 100}, [](PrizeHoldings& h) { h.coins += 30; }},
      {"magic", {"m", GiftType::magic, 25, 0, 100}, [](PrizeHoldings& h) { h.magic += 25; }},
      {"discount", {"d", GiftType::HintDiscount, 30, 3600, 100}, [](PrizeHoldings& h) { h.discount = true; }},
      {"birds", {"b", GiftType::BabyHint, 2, 0, 100}, [](PrizeHoldings& h) { h.mother += 2; }},
  };
  return contents;
}

struct PrizeCase {
  Prize prize;
  int content;
  Leave leave;
};

class PrizeTable : public PaidGoodsTest, public testing::WithParamInterface<PrizeCase> {};

TEST_P(PrizeTable, GrantedOnceAlsoAfterARestart) {
  const PrizeCase c = GetParam();
  const PrizeContent& content = PrizeContents()[static_cast<size_t>(c.content)];
  const std::string where = std::string(c.prize == Prize::Wheel ? "wheel " : "loot box ") + content.name + " by " +
                            Name(c.leave);
  engine::Prefs::SetInt("hasDailyGift", c.prize == Prize::Wheel ? 1 : 0);
  engine::Prefs::SetInt("babyHintCount", 1);  // stored, not the new player's default
  StartGame();
  GameManager::lastLevel = 200;  // every kind is open
  PrizeHoldings want{};
  if (c.prize == Prize::Wheel) {
    auto* wheel = economy::DailyGiftScr::instance;
    ASSERT_TRUE(testing_frames::RunUntil([&] { return Popups()->IsOpen(PopupType::WheelOfFortune); }, 5));
    want = PrizeHoldings::Now();
    want.spins -= 1;
    wheel->wheelGifts = std::vector<economy::Gift>(8, content.gift);
    testing_frames::Tap(wheel->spinBtn);
    engine::App::Advance(4.5);
  } else {
    Popups()->CloseAll();
    engine::App::Advance(0.5);
    GameManager::findHidenWord = GameManager::hidenWordsToGetRewarde() + 1;
    want = PrizeHoldings::Now();
    want.bar = 1;
    want.barLevel += 1;
    // The box's table holds only this gift: every draw is it.
    economy::Gift gift = content.gift;
    gift.chanceOfappearance = 100;
    economy::GiftsScr::instance->gifts_B = {gift};
    GameManager::instance->OpenHidenWordLootBox();
    engine::App::Advance(1);
  }
  content.adds(want);
  ASSERT_TRUE(CardsShow()) << where;
  if (c.leave == Leave::KillBetweenGoods) {
    FollowBabyBird();  // the image of a process that dies right after the bird uses went in
  }
  engine::App::Advance(1.5);
  switch (c.leave) {
    case Leave::Collect: testing_frames::Tap(Card()->Find("Collect")); break;
    case Leave::BackKey:
      engine::ui::UI::InjectBack();
      engine::App::Step();
      break;
    case Leave::KillWhileShowing: Restart(); break;
    case Leave::KillBetweenGoods:
      testing_frames::Tap(Card()->Find("Collect"));
      engine::App::Advance(1);
      ASSERT_TRUE(imageTaken);
      RestartFromKillImage();
      break;
    default: FAIL() << "not a row of this table";
  }
  engine::App::Advance(1);
  CollectAll();  // what a restart showed again
  EXPECT_FALSE(CardsShow()) << where;
  ExpectSame(PrizeHoldings::Now(), want, where);
  EXPECT_EQ(engine::Prefs::GetString(ShopManager::kOwedKey, ""), "") << where;

  Restart();
  EXPECT_FALSE(Popups()->IsOpen(PopupType::lootBox)) << where;
  ExpectSame(PrizeHoldings::Now(), want, where + ", after a restart");
}

std::vector<PrizeCase> PrizeCases() {
  std::vector<PrizeCase> cases;
  for (Prize p : {Prize::Wheel, Prize::HiddenWords}) {
    for (int k = 0; k < static_cast<int>(PrizeContents().size()); ++k)
      for (Leave l : {Leave::Collect, Leave::BackKey, Leave::KillWhileShowing}) cases.push_back({p, k, l});
    cases.push_back({p, 3, Leave::KillBetweenGoods});  // the birds: the one good a test can stop in
  }
  return cases;
}

std::string PrizeCaseName(const testing::TestParamInfo<PrizeCase>& info) {
  static const char* const leaves[] = {"Button", "Collect", "BackKey", "SecondPurchase", "KillWhileShowing", "KillBetweenGoods"};
  return std::string(info.param.prize == Prize::Wheel ? "wheel_" : "lootBox_") +
         PrizeContents()[static_cast<size_t>(info.param.content)].name + "_" + leaves[static_cast<int>(info.param.leave)];
}

INSTANTIATE_TEST_SUITE_P(WheelAndLootBox, PrizeTable, testing::ValuesIn(PrizeCases()), PrizeCaseName);

// ---- a store that answers late, out of order, twice, and after a restart ----

ShopPack CoinPack(const std::string& id, int coins) {
  ShopPack p;
  p.ID = id;
  p.packCost = 1;
  p.giftsTypes = {GiftType::GoldCoin};
  p.coinAmount = coins;
  return p;
}

TEST_F(PaidGoodsTest, LateOutOfOrderAndRepeatedApprovalsGrantEachPurchaseItsOwnPackOnce) {
  ScriptedStore store;
  store.Plug();
  StartGame();
  Popups()->CloseAll();
  engine::App::Advance(0.5);
  const int coins = GameManager::goldCoin;
  Buy(CoinPack("Table_A", 500));
  Buy(CoinPack("Table_B", 70));
  ASSERT_EQ(store.sales.size(), 2u);
  EXPECT_FALSE(CardsShow());  // nothing is approved yet
  EXPECT_EQ(GameManager::goldCoin.get(), coins);

  store.Approve(1);  // the second choice first
  engine::App::Step();
  ASSERT_TRUE(CardsShow());
  store.Approve(0);
  store.Approve(1);  // said twice while its cards show
  engine::App::Step();
  EXPECT_EQ(economy::GiftsScr::instance->lootBoxPopup->waiting(), 1);
  Collect();
  EXPECT_EQ(GameManager::goldCoin.get(), coins + 70);
  Collect();
  EXPECT_EQ(GameManager::goldCoin.get(), coins + 570);
  EXPECT_FALSE(CardsShow());
  EXPECT_TRUE(store.sales[0].acknowledged && store.sales[1].acknowledged);

  store.Approve(0);  // once more, after its grant: acknowledged again, nothing given
  engine::App::Advance(1);
  EXPECT_FALSE(CardsShow());
  EXPECT_EQ(GameManager::goldCoin.get(), coins + 570);
  EXPECT_EQ(store.sales[0].acknowledgements, 2);
  EXPECT_EQ(engine::Prefs::GetString(ShopManager::kOwedKey, ""), "");

  store.Decline(1);  // a late refusal of a purchase granted already changes nothing
  engine::App::Step();
  EXPECT_EQ(GameManager::goldCoin.get(), coins + 570);
}

TEST_F(PaidGoodsTest, AnApprovalThatCameWhileTheGameWasDownIsGrantedOnceAtTheNextStart) {
  ScriptedStore store;
  store.Plug();
  StartGame();
  Popups()->CloseAll();
  const int coins = GameManager::goldCoin;
  const int amount = ShopManager::instance->FindPack("Coin_2")->coinAmount;
  Buy(*ShopManager::instance->FindPack("Coin_2"));
  EXPECT_FALSE(CardsShow());
  Kill();
  store.Approve(0, false);  // the store approves while the game is not running

  Open();
  store.Plug();
  StartGame();
  engine::App::Advance(1);
  ASSERT_TRUE(CardsShow());
  Collect();
  EXPECT_EQ(GameManager::goldCoin.get(), coins + amount);
  EXPECT_TRUE(store.sales[0].acknowledged);

  Kill();
  Open();
  store.Plug();
  StartGame();
  EXPECT_FALSE(Popups()->IsOpen(PopupType::lootBox));
  EXPECT_EQ(GameManager::goldCoin.get(), coins + amount);
}

TEST_F(PaidGoodsTest, APurchaseGrantedButNotAcknowledgedWhenTheGameDiedIsOnlyAcknowledgedAtTheNextStart) {
  ScriptedStore store;
  store.Plug();
  StartGame();
  Popups()->CloseAll();
  const int coins = GameManager::goldCoin;
  Buy(CoinPack("Table_A", 500));
  store.Approve(0);
  engine::App::Step();
  Collect();
  ASSERT_EQ(GameManager::goldCoin.get(), coins + 500);
  store.sales[0].acknowledged = false;  // the acknowledgement never reached the store
  Kill();

  Open();
  store.Plug();
  StartGame();
  engine::App::Advance(1);
  EXPECT_FALSE(Popups()->IsOpen(PopupType::lootBox));
  EXPECT_EQ(GameManager::goldCoin.get(), coins + 500);
  EXPECT_TRUE(store.sales[0].acknowledged);
}

// A pack left owed by a killed run and the day's wheel with a spin held: one after the other,
// each granted.
TEST_F(PaidGoodsTest, OwedCardsAtStartComeBeforeTheWheelAndBothAreGranted) {
  StartGame();
  Popups()->CloseAll();
  const int coins = GameManager::goldCoin;
  Buy(CoinPack("Table_A", 500));
  ASSERT_TRUE(CardsShow());
  Kill();
  Open();
  engine::Prefs::SetInt("hasDailyGift", 1);
  StartGame();
  engine::App::Advance(3);
  ASSERT_TRUE(CardsShow());  // the pack's cards, not hidden under the wheel
  EXPECT_FALSE(Popups()->IsOpen(PopupType::WheelOfFortune));
  Collect();
  EXPECT_EQ(GameManager::goldCoin.get(), coins + 500);
  auto* wheel = economy::DailyGiftScr::instance;
  ASSERT_TRUE(testing_frames::RunUntil([&] { return Popups()->IsOpen(PopupType::WheelOfFortune); }, 5));
  wheel->wheelGifts = std::vector<economy::Gift>(8, economy::Gift{"c", GiftType::GoldCoin, 30, 0, 100});
  testing_frames::Tap(wheel->spinBtn);
  engine::App::Advance(4.5);
  ASSERT_TRUE(CardsShow());
  Collect();
  EXPECT_EQ(GameManager::goldCoin.get(), coins + 530);
}

// The wheel's prize (its spin already spent) and a hidden-word loot box, their cards closed
// with the back key: granted all the same.
TEST_F(PaidGoodsTest, TheBackKeyOnAWheelPrizeOrAHiddenWordLootBoxGrantsIt) {
  engine::Prefs::SetInt("hasDailyGift", 1);
  StartGame();
  auto* wheel = economy::DailyGiftScr::instance;
  ASSERT_TRUE(testing_frames::RunUntil([&] { return Popups()->IsOpen(PopupType::WheelOfFortune); }, 5));
  const int coins = GameManager::goldCoin;
  wheel->wheelGifts = std::vector<economy::Gift>(8, economy::Gift{"c", GiftType::GoldCoin, 30, 0, 100});
  testing_frames::Tap(wheel->spinBtn);
  engine::App::Advance(4.5);
  ASSERT_TRUE(CardsShow());
  engine::ui::UI::InjectBack();
  engine::App::Advance(1);
  EXPECT_FALSE(Popups()->IsOpen(PopupType::lootBox));
  EXPECT_EQ(GameManager::goldCoin.get(), coins + 30);
  Popups()->CloseAll();
  engine::App::Advance(0.5);

  economy::GiftsScr::instance->gifts_B = {economy::Gift{"m", GiftType::magic, 25, 0, 100}};
  GameManager::lastLevel = 200;  // magic comes from the online mode's level on
  const int magic = GameManager::magic;
  GameManager::instance->OpenHidenWordLootBox();
  engine::App::Advance(1);
  ASSERT_TRUE(CardsShow());
  engine::ui::UI::InjectBack();
  engine::App::Advance(1);
  EXPECT_FALSE(Popups()->IsOpen(PopupType::lootBox));
  EXPECT_EQ(GameManager::magic.get(), magic + 25);
}

}  // namespace
