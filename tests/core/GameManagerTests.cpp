/*
 * Checks the player values that GameManager exposes as static fields, the payments made from them,
 * and two integer helpers. The fields and Prefs are two views of one value, so the tests write
 * through one side and read through the other. Every fixture test starts with an empty in-memory
 * store and a new GameManager whose HUD is a recorder. A payment is judged by its result, the
 * balance left and the amount the HUD was told.
 */
#include <gtest/gtest.h>

#include "core/GameManager.h"
#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"

using core::GameManager;
using engine::Prefs;

namespace {

// Records the amounts in order and finishes at once, with no animation. An amount is the change
// and not the new balance: a payment of 10 arrives as -10.
struct FakeHud : core::CurrencyHud {
  std::vector<int> coins, magics;
  engine::Routine CoinUIUpdate(int amount) override {
    coins.push_back(amount);
    co_return;
  }
  engine::Routine MagicUIUpdate(int amount) override {
    magics.push_back(amount);
    co_return;
  }
};

class GameManagerTest : public ::testing::Test {
 protected:
  GameManager* gm = nullptr;
  FakeHud hud;
  void SetUp() override {
    engine::App::Reset();
    Prefs::OpenInMemory();
    // Created after the store is open, so the component never meets a closed one. TearDown goes
    // the other way round: the objects go first, then the store.
    gm = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    gm->hud = &hud;
  }
  void TearDown() override {
    engine::App::Reset();
    Prefs::Close();
  }
};

TEST_F(GameManagerTest, FreshProfileDefaults) {
  EXPECT_EQ(GameManager::goldCoin, 300);
  EXPECT_EQ(GameManager::magic, 100);
  EXPECT_EQ(GameManager::lastLevel, 0);
  EXPECT_EQ(GameManager::winGameStart, 250);
  EXPECT_EQ(GameManager::sink_hint_count, -1);
  EXPECT_EQ(GameManager::storyEnableParts, 1);
  EXPECT_FALSE(GameManager::hasHintDisCount);
}

TEST_F(GameManagerTest, AddGoldCoinStoresMirrorsAndAnimates) {
  // The starting 300 plus 50 gives 350, which must show up as a number under "coin" and as text in
  // the savedata copy, while the HUD hears just the 50.
  gm->AddGoldCoin(50);
  EXPECT_EQ(Prefs::GetInt("coin", 0), 350);
  auto copy = engine::Json::parse(Prefs::GetString("savedata"));
  EXPECT_EQ(copy["coin"], "350");
  EXPECT_EQ(hud.coins, std::vector<int>{50});
  gm->AddMagic(-10);
  EXPECT_EQ(GameManager::magic, 90);
  EXPECT_EQ(hud.magics, std::vector<int>{-10});
}

TEST_F(GameManagerTest, KeyWithTrailingBlank) {
  GameManager::winGameStart = 7;
  // The storage key really ends in a blank. Trimming it would cut the field off from values
  // already stored under the old key.
  EXPECT_EQ(Prefs::GetInt("winGameStart ", 0), 7);
  EXPECT_FALSE(Prefs::HasKey("winGameStart"));
}

// One row of the table: the balance before, the price with its discount, whether it is paid and
// the balance after.
struct PayCase {
  int balance, cost;
  bool hasDiscount;
  float discount;
  bool paid;
  int after;
};

class PayTable : public GameManagerTest, public ::testing::WithParamInterface<PayCase> {};

TEST_P(PayTable, ChargesOnlyWhenCovered) {
  const PayCase& c = GetParam();
  GameManager::goldCoin = c.balance;
  // Asked before paying, because the payment changes the balance that this answer depends on. Both
  // must give the same verdict.
  EXPECT_EQ(GameManager::CanPayGoldPrice(c.cost, c.hasDiscount, c.discount), c.paid);
  EXPECT_EQ(gm->PayGoldCoinPrice(c.cost, c.hasDiscount, c.discount), c.paid);
  EXPECT_EQ(GameManager::goldCoin, c.after);
  if (c.paid) {
    ASSERT_EQ(hud.coins.size(), 1u);
    // One report holding the negative charge: a balance going from 27 to 1 gives -26, and a fully
    // discounted price gives 0.
    EXPECT_EQ(hud.coins[0], c.after - c.balance);
  } else {
    EXPECT_TRUE(hud.coins.empty());
  }
}

// 40 with 0.33 off is 26.8. A balance of 26 doesn't cover that; 27 does, and 26 are taken, which
// leaves 1. A discount of 2.0 counts as 1, so the price is 0, and -1.0 counts as 0, so the full 40
// is asked and 10 is too little.
INSTANTIATE_TEST_SUITE_P(Table, PayTable,
                         ::testing::Values(PayCase{99, 100, false, 0, false, 99},
                                           PayCase{100, 100, false, 0, true, 0},
                                           PayCase{26, 40, true, 0.33f, false, 26},
                                           PayCase{27, 40, true, 0.33f, true, 1},
                                           PayCase{100, 40, true, 0.5f, true, 80},
                                           // a discount outside 0..1 is clamped, never a negative charge
                                           PayCase{10, 40, true, 2.0f, true, 10},
                                           PayCase{10, 40, true, -1.0f, false, 10}));

TEST_F(GameManagerTest, MagicPriceUsesMagic) {
  GameManager::magic = 10;
  EXPECT_FALSE(gm->PayMagicPrice(11, false, 0));
  EXPECT_TRUE(gm->PayMagicPrice(10, false, 0));
  EXPECT_EQ(GameManager::magic, 0);
  EXPECT_EQ(GameManager::goldCoin, 300);
  // One entry for two attempts: the refused price of 11 was not reported.
  EXPECT_EQ(hud.magics, std::vector<int>{-10});
}

TEST_F(GameManagerTest, HidenWordLevelIsCappedAtEight) {
  Prefs::SetInt("hidenWordLevel", 12);
  EXPECT_EQ(GameManager::hidenWordLevel, 8);
  // Reading the field has also put the stored 12 down to 8. Writing 20 below is capped in the same
  // way.
  EXPECT_EQ(Prefs::GetInt("hidenWordLevel", 0), 8);
  EXPECT_EQ(GameManager::hidenWordsToGetRewarde(), 50);
  GameManager::hidenWordLevel = 20;
  EXPECT_EQ(Prefs::GetInt("hidenWordLevel", 0), 8);
  GameManager::hidenWordLevel = 2;
  EXPECT_EQ(GameManager::hidenWordsToGetRewarde(), 20);
}

TEST_F(GameManagerTest, ShopTestGroup) {
  EXPECT_FALSE(GameManager::shop_test());
  // A missing group and the control group both count as outside the test.
  Prefs::SetString("shop_test", "shop_control");
  EXPECT_FALSE(GameManager::shop_test());
  Prefs::SetString("shop_test", "shop_g1");
  EXPECT_TRUE(GameManager::shop_test());
}

TEST_F(GameManagerTest, FlagReadsAnyNonZeroAsTrue) {
  Prefs::SetInt("hasHintDisCount", 5);
  EXPECT_TRUE(GameManager::hasHintDisCount);
  GameManager::hasHintDisCount = true;
  EXPECT_EQ(Prefs::GetInt("hasHintDisCount", 0), 1);
}

}  // namespace

TEST(SafeSums, SaturateAndNarrow) {
  struct Case {
    int a;
    long long b;
    int sum;
  };
  // The 64-bit extremes are there because adding 5 to the largest one would overflow before any
  // clamping. The smallest int is written as -2147483647 - 1, since 2147483648 does not fit an int
  // literal.
  for (const Case& c : {Case{300, 250, 550}, Case{2147483000, 1000, 2147483647}, Case{-2147483000, -1000, -2147483647 - 1},
                        Case{5, 9223372036854775807LL, 2147483647}, Case{5, -9223372036854775807LL - 1, -2147483647 - 1},
                        Case{2147483647, -2147483647, 0}})
    EXPECT_EQ(core::SaturatedAdd(c.a, c.b), c.sum) << c.a << " + " << c.b;
  EXPECT_EQ(core::ToInt32(2147483647LL), 2147483647);
  EXPECT_EQ(core::ToInt32(-2147483648LL), -2147483647 - 1);
  EXPECT_FALSE(core::ToInt32(2147483648LL));
  // The low 32 bits of this number are all zero, so a plain cast would turn it into a believable
  // 0.
  EXPECT_FALSE(core::ToInt32(-4294967296LL));
}
