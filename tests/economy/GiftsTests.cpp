// Gifts, loot boxes, hint discounts and reward cards in the real game scene.
#include "EconomyFixture.h"

#include <set>

using core::GameManager;
using economy::Gift;
using economy::GiftsScr;
using economy::GiftType;
using economy::GiveItemPopup;
using shell::PopupType;

namespace {
GiftsScr* Gifts() { return GiftsScr::instance; }
}  // namespace

TEST_F(EconomyTest, AHiddenWordLootBoxShowsItsCardAndPaysWhenClosed) {
  SeedProfile(30);
  engine::Prefs::SetInt("findeHidenWord", 12);
  StartToMenu();
  Gifts()->gifts_B = {Gift{"bag", GiftType::GoldCoin, 85, 0, 100}};
  const int coins = GameManager::goldCoin.get();
  shell::UIManager::instance->UpdateProgressbar(12);
  Press(shell::UIManager::instance->giveLootBoxBtn);
  engine::App::Advance(0.5);
  ASSERT_TRUE(IsOpen(PopupType::lootBox));
  GiveItemPopup* popup = Gifts()->lootBoxPopup;
  EXPECT_EQ(popup->shownCards(), 1);
  EXPECT_EQ(GiveItemPopup::ShownIcon(popup->giftCards[0]), 1);  // 80 coins or more
  EXPECT_EQ(popup->giftCards[0].popupTitle->text(), "85");
  EXPECT_EQ(GameManager::goldCoin.get(), coins);  // paid on closing, not before
  Press(Card(PopupType::lootBox)->Find("Collect"));
  Press(Card(PopupType::lootBox)->Find("Collect"));  // a second press while it fades pays nothing more
  engine::App::Advance(0.5);
  EXPECT_FALSE(IsOpen(PopupType::lootBox));
  EXPECT_EQ(GameManager::goldCoin.get(), coins + 85);
  EXPECT_EQ(engine::Prefs::GetInt("findeHidenWord", -1), 2);
  EXPECT_EQ(engine::Prefs::GetInt("hidenWordLevel", -1), 1);
  EXPECT_EQ(AnalyticsCount({"\"resource\"", "\"source\"", "\"HiddenWords\"", "85"}), 1);
}

TEST_F(EconomyTest, CardIconsFollowTheKindAndTheCoinThreshold) {
  SeedProfile(30);
  StartToMenu();
  GiveItemPopup* popup = Gifts()->lootBoxPopup;
  struct Case {
    Gift gift;
    int icon;
    std::string title;
  } cases[] = {
      {{"", GiftType::GoldCoin, 79, 0, 100}, 0, "79"},  {{"", GiftType::GoldCoin, 80, 0, 100}, 1, "80"},
      {{"", GiftType::MotherHint, 2, 0, 100}, 2, "2"},  {{"", GiftType::BabyHint, 1, 0, 100}, 3, "1"},
      {{"", GiftType::HintDiscount, 30, 600, 100}, 5, ""}, {{"", GiftType::B_HintDiscount, 50, 600, 100}, 7, ""},
      {{"", GiftType::magic, 10, 0, 100}, 8, "10"},     {{"", GiftType::spin, 1, 0, 100}, 9, "1"},
      {{"", GiftType::point, 5, 0, 100}, 10, "5"},      {{"", GiftType::vip, 1, 0, 100}, -1, "1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(economy::GiftTypeName(c.gift.giftType));
    popup->InitPopup(PopupType::lootBox, c.gift, {});
    EXPECT_EQ(GiveItemPopup::ShownIcon(popup->giftCards[0]), c.icon);
    EXPECT_EQ(popup->giftCards[0].popupTitle->text(), c.title);
    popup->CLosePopup();
    engine::App::Advance(0.5);
  }
  popup->InitPopup(PopupType::lootBox, {"", GiftType::HintDiscount, 30, 600, 100}, {});
  EXPECT_EQ(popup->giftCards[0].hintDiscountLbl->text(), "30%");
}

TEST_F(EconomyTest, APackShowsOneCardPerContentWithItsBack) {
  SeedProfile(30);
  StartToMenu();
  GiveItemPopup* popup = Gifts()->lootBoxPopup;
  bool closed = false;
  popup->InitShopPop({{GiftType::GoldCoin, 500, economy::CardBack::gold},
                      {GiftType::M_HintDiscount, 40, economy::CardBack::silver},
                      {GiftType::bookPart, 1, economy::CardBack::bronze}},
                     [&closed] { closed = true; });
  EXPECT_TRUE(IsOpen(PopupType::lootBox));
  EXPECT_EQ(popup->shownCards(), 3);
  EXPECT_EQ(popup->trigger, "card3");
  EXPECT_EQ(popup->giftCards[0].backCardImg->spriteName(), popup->goldBackcardName);
  EXPECT_EQ(popup->giftCards[1].backCardImg->spriteName(), popup->normalBackcardName);  // unchanged for this kind
  EXPECT_EQ(popup->giftCards[1].mo_hintDiscountLbl->text(), "40%");
  EXPECT_EQ(popup->giftCards[2].backCardImg->spriteName(), popup->bronzBackcardName);
  EXPECT_EQ(GiveItemPopup::ShownIcon(popup->giftCards[2]), 4);
  popup->CLosePopup();
  EXPECT_TRUE(closed);
}

TEST_F(EconomyTest, LootBoxDrawsRespectLevelsTutorialAndFallBackToTheFirstEntry) {
  SeedProfile(10);  // level 11: below both bird levels and the online level
  StartToMenu();
  GiftsScr* g = Gifts();
  g->random.seed(7);
  const Gift coin{"first", GiftType::GoldCoin, 5, 0, 0};
  auto count = [g](GiftType kind) {
    int n = 0;
    for (int i = 0; i < 300; ++i) n += g->GetGift().giftType == kind;
    return n;
  };
  for (GiftType refused : {GiftType::MotherHint, GiftType::BabyHint, GiftType::HintDiscount, GiftType::magic,
                           GiftType::point}) {
    SCOPED_TRACE(economy::GiftTypeName(refused));
    g->gifts_B = {coin, Gift{"x", refused, 1, 60, 100}};
    EXPECT_EQ(count(refused), 0);
    EXPECT_EQ(count(GiftType::GoldCoin), 300);  // every refusal ends on the first entry
  }
  // A None entry that passes its roll gives the first entry.
  g->gifts_B = {coin, Gift{"none", GiftType::None, 0, 0, 100}};
  EXPECT_EQ(count(GiftType::GoldCoin), 300);
  // From the bird level on, the mother-bird hint is given.
  engine::Prefs::SetInt("lastLevel", 40);
  g->gifts_B = {coin, Gift{"m", GiftType::MotherHint, 1, 0, 100}};
  EXPECT_GT(count(GiftType::MotherHint), 280);
  // Chance 0 passes only on a roll of 0: rarely, never often.
  g->gifts_B = {Gift{"rare", GiftType::magic, 1, 0, 0}, Gift{"m", GiftType::MotherHint, 1, 0, 0}};
  EXPECT_LT(count(GiftType::MotherHint), 30);
}

TEST_F(EconomyTest, TheWheelDealIsBoundedAndSkipsWhatCannotBeWon) {
  SeedProfile(80);  // past the online level: magic may be dealt
  StartToMenu();
  GiftsScr* g = Gifts();
  g->random.seed(3);
  std::vector<Gift> table;
  for (int i = 0; i < 10; ++i) table.push_back(Gift{"c" + std::to_string(i), GiftType::GoldCoin, 10 + i, 0, 50});
  g->wheelGifts_B = table;
  auto deal = g->GetWheelGifts(8);
  ASSERT_EQ(deal.size(), 8u);
  std::set<std::string> ids;
  for (const Gift& x : deal) ids.insert(x.id);
  EXPECT_EQ(ids.size(), 8u);  // no repeats while the table lasts
  EXPECT_TRUE(g->GetWheelGifts(0).empty());
  // One magic prize taken this run: no magic on later deals.
  table[0] = Gift{"magic", GiftType::magic, 20, 0, 50};
  g->wheelGifts_B = table;
  g->getMagic = 1;
  for (int i = 0; i < 20; ++i)
    for (const Gift& x : g->GetWheelGifts(8)) EXPECT_NE(x.giftType, GiftType::magic);
  // A table where nothing can be accepted now still deals a full wheel, and ends.
  g->wheelGifts_B = {Gift{"m1", GiftType::magic, 5, 0, 50}, Gift{"spin", GiftType::spin, 1, 0, 50}};
  deal = g->GetWheelGifts(8);
  ASSERT_EQ(deal.size(), 8u);
  // The shipped table holds an entry that is always accepted.
  g->LoadTables();
  g->getMagic = 1;
  EXPECT_EQ(g->GetWheelGifts(8).size(), 8u);
}

TEST_F(EconomyTest, DiscountsKeepTheLongerTimerAndTheLargerFraction) {
  SeedProfile(30);
  StartToMenu();
  GiftsScr* g = Gifts();
  GameManager* gm = GameManager::instance;
  core::TimeManager* tm = gm->timeManager;
  g->Init_HintDiscount(900, 50);
  EXPECT_TRUE(GameManager::hasHintDisCount.get());
  EXPECT_FLOAT_EQ(gm->hintDiscountAmount, 0.5f);
  g->Init_HintDiscount(600, 30);
  EXPECT_EQ(tm->Find("HintDiscount")->timeRemain, 900);
  EXPECT_FLOAT_EQ(gm->hintDiscountAmount, 0.5f);
  g->Init_HintDiscount(3600, 20);
  EXPECT_EQ(tm->Find("HintDiscount")->timeRemain, 3600);
  EXPECT_EQ(tm->Find("HintDiscount")->timerDuration, 3600);
  EXPECT_FLOAT_EQ(gm->hintDiscountAmount, 0.5f);
  engine::App::Advance(3);
  EXPECT_TRUE(g->hintTimerLbl->gameObject().activeSelf());
  EXPECT_EQ(g->hintTimerLbl->text().substr(0, 5), "00:59");
  // The mother-bird twin runs on its own timer; its end clears only its flag.
  g->Init_M_HintDiscount(2, 25);
  engine::App::Advance(4);
  EXPECT_FALSE(GameManager::has_M_HintDisCount.get());
  EXPECT_FLOAT_EQ(gm->M_hintDiscountAmount, 0.25f);  // the fraction stays; the next can only raise it
  EXPECT_TRUE(GameManager::hasHintDisCount.get());
  EXPECT_EQ(GiftsScr::FormatClock(25 * 3600 + 61), "01:01:01");
}

TEST_F(EconomyTest, ABoughtDiscountKeepsItsSizeAndCountdownAfterARestart) {
  SeedProfile(30);
  StartToMenu();
  Gifts()->Init_B_HintDiscount(3600, 40);
  engine::App::Advance(2);
  Close();
  Open();
  StartToMenu();
  GameManager* gm = GameManager::instance;
  EXPECT_TRUE(GameManager::has_B_HintDisCount.get());
  EXPECT_FLOAT_EQ(gm->B_hintDiscountAmount, 0.4f);
  ASSERT_NE(gm->timeManager->Find("B_HintDiscount"), nullptr);
  EXPECT_TRUE(Gifts()->b_hintTimerLbl->gameObject().activeSelf());
  // A flag left without its timer ends instead of discounting for ever.
  gm->timeManager->RemoveTimer("B_HintDiscount", true, true);
  Close();
  Open();
  StartToMenu();
  EXPECT_FALSE(GameManager::has_B_HintDisCount.get());
  EXPECT_FLOAT_EQ(GameManager::instance->B_hintDiscountAmount, 0.0f);
}

TEST_F(EconomyTest, InviteAmountsComeFromTheConfigurationUpToTheFirstMissingKey) {
  SeedProfile(30);
  engine::Prefs::SetInt("invite_friends_4", 1600);
  StartToMenu();
  GameManager::instance->appConfig.data =
      R"({"invite_friends_1":250,"invite_friends_2":"600","invite_friends_4":9,"magic_max":"x"})";
  Gifts()->SetInviteGifts();
  std::vector<int> amounts;
  for (const Gift& x : Gifts()->inviteGift) amounts.push_back(x.amount);
  EXPECT_EQ(amounts, (std::vector<int>{250, 600, 700, 1600, 3000}));
  EXPECT_EQ(Gifts()->magicMax, 1000);
}
