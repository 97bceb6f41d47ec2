// The shop's arithmetic and texts, the customer rank and the daily draw, on bare components.
#include <gtest/gtest.h>

#include <set>

#include "core/GameManager.h"
#include "economy/Offer.h"
#include "economy/ShopManager.h"
#include "economy/SpecialOffer.h"
#include "economy/UIShopCostumer.h"
#include "economy/UIShopPack.h"
#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"
#include "engine/core/Resources.h"
#include "engine/text/Shaper.h"
#include "engine/ui/Label.h"
#include "engine/ui/UI.h"

using economy::ShopManager;
using economy::UIShopCostumer;
using economy::ShopPack;

namespace {

// Each test gets one object carrying both components and the real catalogue, so expected totals
// can be built from the loaded packs' packCost instead of fixed prices.
class ShopRulesTest : public ::testing::Test {
 protected:
  // The resource root has to be set before the catalogue text is loaded. A failed ASSERT here
  // skips the test body, while TearDown still runs.
  void SetUp() override {
    engine::App::Reset();
    engine::ui::UI::Reset();
    engine::Prefs::OpenInMemory();
    engine::Resources::SetRoot(WG_RESOURCES_DIR);
    auto* o = engine::GameObject::Create("Shop");
    shop = o->AddComponent<ShopManager>();
    rank = o->AddComponent<UIShopCostumer>();
    // No scene wires the two components here, so the link is made by hand.
    shop->shopCostumer = rank;
    std::string text;
    ASSERT_TRUE(engine::Resources::TryLoadText("Economy/Shop", text));
    ASSERT_TRUE(shop->LoadCatalogue(text));
  }
  void TearDown() override {
    engine::App::Reset();
    engine::Prefs::Close();
  }
  ShopManager* shop = nullptr;
  UIShopCostumer* rank = nullptr;
};

TEST(ShopTexts, PricesGetOneCommaBeforeTheirLastThreeCharacters) {
  // Only one comma is ever placed, so seven digits give "1234,567". The rule counts characters,
  // not digits, and leaves texts of three or fewer alone.
  const std::pair<const char*, const char*> cases[] = {
      {"999", "999"}, {"1000", "1,000"}, {"1234567", "1234,567"}, {"", ""}, {"12", "12"}, {"abcd", "a,bcd"}};
  for (auto [raw, shown] : cases) {
    EXPECT_EQ(ShopManager::SetCost(raw), shown) << raw;
    EXPECT_EQ(economy::SpecialOffer::SetCost(raw), shown) << raw;
  }
}

TEST(ShopTexts, CountdownsAndMinutes) {
  EXPECT_EQ(ShopManager::ClockText(0), "00:00:00");
  EXPECT_EQ(ShopManager::ClockText(3661), "01:01:01");
  EXPECT_EQ(ShopManager::ClockText(21600), "06:00:00");
  EXPECT_EQ(ShopManager::ClockText(86400 + 5), "00:00:05");  // a day and more wraps
  // Whole minutes only: 1800 / 60 = 30, and 59 seconds drop to 0.
  EXPECT_EQ(economy::UIShopPack::MinutesText(1800), "30دقیقه");
  EXPECT_EQ(economy::UIShopPack::MinutesText(59), "0دقیقه");
}

TEST(ShopTexts, CustomerBonusIsTruncatedInSinglePrecision) {
  // The fraction is cut, not rounded: 333 coins with 5 % make 349.65, granted as 349, and a single
  // coin with 30 % stays 1.
  struct Case {
    int coins, credit, granted;
  } cases[] = {{1000, 15, 1150}, {333, 5, 349}, {1000, 0, 1000}, {6000, 75, 10500}, {1, 30, 1}, {0, 75, 0}};
  for (auto c : cases) EXPECT_EQ(ShopManager::CoinsWithCredit(c.coins, c.credit), c.granted) << c.coins << " " << c.credit;
}

TEST(ShopTexts, SpecialOfferDiscountNeverDividesByZero) {
  EXPECT_EQ(economy::SpecialOffer::DiscountPercent(70000, 100000), 30);
  // The price's share is truncated before the subtraction: 100 - 33 = 67. Truncating the discount
  // of 66.67 itself would give 66.
  EXPECT_EQ(economy::SpecialOffer::DiscountPercent(1, 3), 67);  // 33.33... truncated
  EXPECT_EQ(economy::SpecialOffer::DiscountPercent(500, 0), 0);
  EXPECT_EQ(economy::SpecialOffer::DiscountPercent(500, -10), 0);
}

TEST_F(ShopRulesTest, TiersFollowTheTotal) {
  // The totals sit on both sides of the tier limits: 49999 lacks 1 for the first rank, and 50000
  // has it and lacks another 50000 for the next. From 500000 on there is no next rank, so the text
  // is empty.
  struct Case {
    int total, credit;
    const char* missing;
  } cases[] = {{0, 0, "50000"}, {49999, 0, "1"}, {50000, 5, "50000"}, {199999, 15, "1"},
               {499999, 30, "1"}, {500000, 75, ""}, {900000, 75, ""}};
  rank->untilNextLevlCountLbl = engine::GameObject::Create("Missing")->AddComponent<engine::ui::Label>("");
  rank->nextRank = engine::GameObject::Create("Next");
  for (auto c : cases) {
    // The total must be set first, because InitCustomer derives the credit, the missing amount and
    // the next rank's visibility from it.
    UIShopCostumer::AmountOfPurchase = c.total;
    rank->InitCustomer();
    EXPECT_EQ(ShopManager::customerCredit.get(), c.credit) << c.total;
    EXPECT_EQ(rank->untilNextLevlCountLbl->text(), c.missing) << c.total;
    EXPECT_EQ(rank->nextRank->activeSelf(), c.total < 500000) << c.total;
  }
}

TEST_F(ShopRulesTest, HistoryIsReadAsTheArrayItIs) {
  core::GameManager::offer_purchase = 1000;
  const ShopPack* coin1 = shop->FindPack("Coin_1");
  const ShopPack* coin1b = shop->FindPack("Coin_1_b");
  ASSERT_TRUE(coin1 && coin1b);
  // Editor and NuvekOffer entries are not counted; unknown ids add nothing.
  ASSERT_TRUE(rank->GetTransactionsSum(
      R"([{"item_id":"Coin_1","amount":1000},{"item_id":"Editor"},{"item_id":"NuvekOffer"},)"
      R"({"item_id":"Coin_1_b"},{"item_id":"no-such-pack"},{"item_id":"Coin_1"}])"));
  // Coin_1 counts once per entry, at its catalogue price and not the entry's "amount". The last
  // 1000 is offer_purchase.
  EXPECT_EQ(UIShopCostumer::AmountOfPurchase.get(), 2 * coin1->packCost + coin1b->packCost + 1000);

  // Not the array: the total keeps what it had.
  for (const char* bad : {"{transaction:[]}", "not json", R"({"item_id":"Coin_1"})"}) {
    // The third text is valid JSON but an object, so parsing alone does not make a history
    // acceptable.
    EXPECT_FALSE(rank->GetTransactionsSum(bad)) << bad;
    EXPECT_EQ(UIShopCostumer::AmountOfPurchase.get(), 2 * coin1->packCost + coin1b->packCost + 1000);
  }
  // A transaction without an id stops the sum; what was summed stays.
  EXPECT_FALSE(rank->GetTransactionsSum(R"([{"item_id":"Coin_1"},{"amount":3}])"));
  // The sum restarts from zero on each read, and a stopped one goes without the 1000 of
  // offer_purchase.
  EXPECT_EQ(UIShopCostumer::AmountOfPurchase.get(), coin1->packCost);
}

TEST_F(ShopRulesTest, PackRecordsSurviveTheirJson) {
  for (const auto* list : {&shop->shopPacks, &shop->offerPacks, &shop->bookPacks})
    for (const ShopPack& p : *list) {
      // Comparing the JSON texts covers every field PackToJson writes, without listing them here.
      ShopPack q = ShopManager::PackFromJson(ShopManager::PackToJson(p));
      EXPECT_EQ(ShopManager::PackToJson(q).dump(), ShopManager::PackToJson(p).dump()) << p.ID;
    }
}

TEST(OfferDraw, NeverTheSameOfferTwiceInARow) {
  std::set<int> seen;
  for (int i = 0; i < 300; ++i) {
    int n = economy::Offer::Draw(3, 1);
    EXPECT_NE(n, 1);
    seen.insert(n);
  }
  // With 1 excluded, both remaining indexes must turn up, so a draw stuck on one of them fails
  // too.
  EXPECT_EQ(seen, (std::set<int>{0, 2}));
  // A single offer has no alternative, so it repeats although it was the last one.
  for (int i = 0; i < 20; ++i) EXPECT_EQ(economy::Offer::Draw(1, 0), 0);
  // With nothing to draw from, the result is -1 and not an index.
  EXPECT_EQ(economy::Offer::Draw(0, -1), -1);
}

}  // namespace
