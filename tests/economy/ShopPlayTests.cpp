// The shop and the wardrobe in the real game scene: packs bought from the main menu's shop page
// and granted item by item on their reward cards (also across a run that ends while the cards
// show), the daily offer, and a cosmetic bought, worn, uploaded and kept across a restart.
#include <algorithm>
#include <string>

#include "FrameDriver.h"
#include "GameFixture.h"
#include "core/GameManager.h"
#include "economy/Character.h"
#include "economy/CharacterManager.h"
#include "economy/CosmeticManager.h"
#include "economy/Offer.h"
#include "economy/ShopManager.h"
#include "economy/UICosmetic.h"
#include "economy/UIShopCostumer.h"
#include "economy/UIShopPack.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "SceneDriver.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TweenPosition.h"
#include "economy/GiftsScr.h"
#include "economy/GiveItemPopup.h"
#include "puzzle/Board.h"
#include "puzzle/ShowStory.h"
#include "puzzle/StoryManager.h"
#include "puzzle/UIStoryPage.h"
#include "shell/PopupManager.h"
#include "shell/ScrollMenu.h"

using core::GameManager;
using economy::ShopManager;
using engine::GameObject;
using shell::PopupType;
using testing_frames::RunUntil;
using testing_frames::Tap;

namespace {

class ShopPlayTest : public GameTest {
 protected:
  // The shop opens at level 10: a player past it.
  // What opens by itself at the start (the day's offer, invitations) is closed unless asked.
  void StartPastTheShopLock(bool keepPopups = false) {
    GameManager::lastLevel = startLevel;
    // Today's offer only where a test asks for it: it hides the pack it stands in for.
    if (!dailyOffer) economy::Offer::DayOfferd = 1;
    Start();
    ASSERT_TRUE(PumpUntil(AtMainMenu));
    engine::App::Advance(4);  // the doors have opened, the day's offer has had its wait
    if (keepPopups) return;
    Popups()->CloseAll();
    engine::App::Advance(0.5);
  }
  bool dailyOffer = false;
  int startLevel = 12;
  shell::UIManager* Ui() { return shell::UIManager::instance; }
  shell::PopupManager* Popups() { return Ui()->popupManager; }

  void OpenShopPage() {
    Tap(Ui()->mainMenuPanel->Find("Footer/ShopTab"));
    engine::App::Advance(1);
    ASSERT_TRUE(Ui()->inShop);
  }
  // The shop page's tile showing a pack.
  GameObject* Tile(const std::string& id) {
    GameObject* grid = Ui()->mainMenuPanel->Find("Pager/Strip/ShopPage/Shops/CoinShop/ShopPanel/Packs");
    std::vector<economy::UIShopPack*> tiles;
    if (grid) grid->GetComponentsInChildren(tiles, true);
    for (auto* t : tiles)
      if (t->shopPack().ID == id) return &t->gameObject();
    return nullptr;
  }
  // Scrolls the shop's window (as a drag would) until `o` is in the middle of it.
  void ScrollIntoView(GameObject* o) {
    auto* panel = Ui()->shopPanel;
    auto* view = panel->gameObject().GetComponent<engine::ui::ScrollView>();
    const float middle = (panel->clipRect().yMin + panel->clipRect().yMax) / 2;
    view->MoveRelative({0, middle - o->position().y});
    engine::App::Step();
  }
  void Buy(const std::string& id) {
    GameObject* tile = Tile(id);
    ASSERT_NE(tile, nullptr) << id;
    ASSERT_TRUE(tile->activeInHierarchy()) << id;
    ScrollIntoView(tile);
    Tap(tile->Find("Buy"));
  }
  GameObject* Card(PopupType kind) { return Popups()->Entry(kind)->popup->child(0); }
  void CollectCards() {
    ASSERT_TRUE(Popups()->count() > 0 && Popups()->topType() == PopupType::lootBox);
    engine::App::Advance(1.5);  // the cards turn
    Tap(Card(PopupType::lootBox)->Find("Collect"));
    engine::App::Advance(1);
  }
  // The process dies: no quit callbacks, nothing saved on the way out.
  void Kill() {
    engine::App::Reset();
    engine::ui::UI::Reset();
    engine::Prefs::Close();
  }
  const economy::ShopPack& Pack(const std::string& id) { return *ShopManager::instance->FindPack(id); }
  std::string History() {
    auto player = backendStore->PlayerById(engine::Prefs::GetString("client_id", ""));
    return player ? backendStore->TransactionsJson(player->clientId) : std::string();
  }
  static int Count(const std::string& text, const std::string& what) {
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
  }
};

TEST_F(ShopPlayTest, APackIsReportedThenGrantedItemByItemWhenItsCardsClose) {
  UseLocalBackend();
  StartPastTheShopLock();
  ASSERT_FALSE(engine::Prefs::GetString("client_id", "").empty());
  int coins = GameManager::goldCoin, magic = GameManager::magic;
  OpenShopPage();
  const economy::ShopPack& bundle = Pack("Bundle_1");
  Buy("Bundle_1");

  // The cards show; the pack is owed and already reported, nothing is granted yet.
  ASSERT_TRUE(Popups()->IsOpen(PopupType::lootBox));
  EXPECT_FALSE(engine::Prefs::GetString(ShopManager::kOwedKey, "").empty());
  ASSERT_TRUE(PumpUntil([&] { return Count(History(), "\"Bundle_1\"") == 1; }));
  EXPECT_EQ(GameManager::goldCoin.get(), coins);
  EXPECT_EQ(GameManager::magic.get(), magic);

  CollectCards();
  EXPECT_EQ(GameManager::goldCoin.get(), coins + bundle.coinAmount);  // no customer bonus yet
  EXPECT_EQ(GameManager::magic.get(), magic + bundle.magicAmount);
  EXPECT_EQ(GameManager::source_shop_coin.get(), bundle.coinAmount);
  EXPECT_EQ(GameManager::hasHintDisCount.get(), true);  // the bundle's timed hint discount runs
  EXPECT_EQ(engine::Prefs::GetString(ShopManager::kOwedKey, ""), "");
  EXPECT_EQ(ShopManager::packID.get(), "");
  // Its price lifts the player to the first customer rank: 5 % more on later coins.
  EXPECT_EQ(economy::UIShopCostumer::AmountOfPurchase.get(), bundle.packCost);
  EXPECT_EQ(ShopManager::customerCredit.get(), 5);

  coins = GameManager::goldCoin;
  const economy::ShopPack& coin1 = Pack("Coin_1");
  Buy("Coin_1");
  CollectCards();
  EXPECT_EQ(GameManager::goldCoin.get(), coins + coin1.coinAmount + coin1.coinAmount * 5 / 100);
  // Each pack reported once, with its plain coin amount.
  ASSERT_TRUE(PumpUntil([&] { return Count(History(), "\"Coin_1\"") == 1; }));
  EXPECT_EQ(Count(History(), "\"Bundle_1\""), 1);
  EXPECT_NE(History().find("\"amount\":" + std::to_string(coin1.coinAmount)), std::string::npos) << History();
}

TEST_F(ShopPlayTest, APackWhoseCardsWereShowingWhenTheGameDiedIsGrantedOnceAtTheNextStart) {
  StartPastTheShopLock();
  int coins = GameManager::goldCoin;
  OpenShopPage();
  const int amount = Pack("Coin_2").coinAmount;
  Buy("Coin_2");
  ASSERT_TRUE(Popups()->IsOpen(PopupType::lootBox));
  Kill();

  Open();
  StartPastTheShopLock(true);
  EXPECT_EQ(GameManager::goldCoin.get(), coins);
  ASSERT_TRUE(Popups()->IsOpen(PopupType::lootBox));  // its cards again
  CollectCards();
  EXPECT_EQ(GameManager::goldCoin.get(), coins + amount);
  Kill();

  Open();
  StartPastTheShopLock(true);
  EXPECT_EQ(GameManager::goldCoin.get(), coins + amount);
  EXPECT_FALSE(Popups()->IsOpen(PopupType::lootBox));
  EXPECT_EQ(engine::Prefs::GetString(ShopManager::kOwedKey, ""), "");
}

TEST_F(ShopPlayTest, TheDailyOfferStandsInForItsRegularPackUntilItEnds) {
  engine::Prefs::SetString("showNewFeaturePopup", "1.0.0");
  economy::Offer::lastOfferOn = 0;
  dailyOffer = true;
  GameManager::goldCoin = 0;
  StartPastTheShopLock(true);
  int on = economy::Offer::OfferOn;
  ASSERT_TRUE(on == 1 || on == 2) << on;  // never the offer of the day before
  EXPECT_EQ(economy::Offer::DayOfferd.get(), 1);
  ShopManager* shop = ShopManager::instance;
  const std::string offerId = shop->shopPacks[static_cast<size_t>(on)].ID;
  const std::string regularId = shop->offer->packIds[static_cast<size_t>(on)];
  // The offer popup opened by itself, its tile counting down.
  ASSERT_TRUE(RunUntil([&] { return Popups()->IsOpen(PopupType::offer); }, 5));
  EXPECT_TRUE(Ui()->footerOfferLogo->activeSelf());
  Popups()->CloseAll();
  engine::App::Advance(1);
  OpenShopPage();
  EXPECT_TRUE(Tile(offerId)->activeSelf());
  EXPECT_FALSE(Tile(regularId)->activeSelf());
  auto* timer = Tile(offerId)->GetComponent<economy::UIShopPack>()->offTimerLbl;
  engine::App::Advance(2);
  EXPECT_EQ(timer->text().substr(0, 3), "05:") << timer->text();

  // Buying it ends the offer at once: the regular pack is back; a later end changes nothing.
  int coins = GameManager::goldCoin;
  Buy(offerId);
  EXPECT_EQ(economy::Offer::OfferOn.get(), -1);
  CollectCards();
  EXPECT_GT(GameManager::goldCoin.get(), coins);
  EXPECT_TRUE(Tile(regularId)->activeSelf());
  EXPECT_FALSE(Tile(offerId)->activeSelf());
  shop->gameObject().SendMessage("OfferTimer");
  EXPECT_TRUE(Tile(regularId)->activeSelf());
  EXPECT_FALSE(Ui()->footerOfferLogo->activeSelf());
}

TEST_F(ShopPlayTest, AWornCosmeticIsUploadedAndStillWornAfterARestart) {
  UseLocalBackend();
  GameManager::goldCoin = 2000;
  StartPastTheShopLock();
  OpenShopPage();
  Tap(Ui()->mainMenuPanel->Find("Pager/Strip/ShopPage/Shops/Tabs/cosmetic_shop"));
  engine::App::Advance(0.5);
  auto* wardrobe = economy::CosmeticManager::instance;
  auto* characters = economy::CharacterManager::instance;
  const int hat = 1;  // the father's tall hat
  const auto& item = wardrobe->cosmetics[hat];
  ASSERT_EQ(item.classType, "father");
  ASSERT_EQ(item.type, "hat");
  economy::UICosmetic* tile = nullptr;
  for (auto& tab : wardrobe->uiCosmeticShop)
    for (auto* t : tab.uiCosmetic)
      if (t->cosmeticIndex == hat) tile = t;
  ASSERT_NE(tile, nullptr);
  Tap(&tile->gameObject());

  // Chosen: on the model at once, on the shopping list, not owned.
  economy::Character* father = characters->selectedCharacter;
  ASSERT_EQ(father->characterName, "father");
  ASSERT_NE(father->Piece(item.cosmeticName), nullptr);
  EXPECT_TRUE(father->Piece(item.cosmeticName)->cosmeticObj->activeSelf());
  ASSERT_EQ(wardrobe->shopingList.size(), 1u);
  EXPECT_TRUE(father->gameObject().IsChildOf(characters->shopChrPos));

  Tap(Ui()->mainMenuPanel->Find("Pager/Strip/ShopPage/Shops/CosmeticShop/ReceiptButton/Button"));
  ASSERT_TRUE(Popups()->IsOpen(PopupType::cosmeticReceipt));
  EXPECT_TRUE(father->gameObject().IsChildOf(characters->billChrPos));
  EXPECT_EQ(economy::CosmeticManager::totalFee.get(), item.price);
  Tap(Card(PopupType::cosmeticReceipt)->Find("Buy"));
  EXPECT_EQ(GameManager::goldCoin.get(), 2000 - item.price);
  EXPECT_TRUE(item.isActive && item.isEquipped);
  engine::App::Advance(2);  // the receipt closes after its sparkle
  EXPECT_FALSE(Popups()->IsOpen(PopupType::cosmeticReceipt));

  auto stored = engine::Json::parse(engine::Prefs::GetString("cosmetics", "{}"));
  EXPECT_EQ(stored["activated"], engine::Json::parse("[1]"));
  EXPECT_EQ(stored["equipped"], engine::Json::parse(R"({"equipped":[[0,1]],"selected_char":0})"));
  // The uploaded profile shows the player wearing it.
  auto wornOnline = [&] {
    auto p = backendStore->PlayerById(engine::Prefs::GetString("client_id", ""));
    if (!p || p->exposedData.empty()) return false;
    auto exposed = engine::Json::parse(p->exposedData);
    engine::Json c = exposed.value("cosmetics", engine::Json());
    if (c.is_string()) c = engine::Json::parse(c.get<std::string>());
    return c.is_object() && c.value("equipped", engine::Json()) == engine::Json::parse("[[0,1]]");
  };
  ASSERT_TRUE(PumpUntil(wornOnline));

  Close();
  Open();
  StartPastTheShopLock();
  wardrobe = economy::CosmeticManager::instance;
  characters = economy::CharacterManager::instance;
  EXPECT_TRUE(wardrobe->cosmetics[hat].isActive);
  EXPECT_TRUE(wardrobe->cosmetics[hat].isEquipped);
  father = characters->selectedCharacter;
  ASSERT_NE(father->Piece(wardrobe->cosmetics[hat].cosmeticName), nullptr);
  EXPECT_TRUE(father->Piece(wardrobe->cosmetics[hat].cosmeticName)->cosmeticObj->activeSelf());
  EXPECT_TRUE(father->gameObject().activeInHierarchy());  // on the home page's stand
}

TEST_F(ShopPlayTest, CosmeticsFromTheStoreOrAPeerAreCheckedAgainstTheCatalogue) {
  engine::Prefs::SetString("cosmetics", R"({"activated":[0,99,-1],"equipped":{"equipped":[[1,2,77,-3]],"selected_char":9}})");
  StartPastTheShopLock();
  auto* wardrobe = economy::CosmeticManager::instance;
  EXPECT_TRUE(wardrobe->cosmetics[0].isActive);
  EXPECT_TRUE(wardrobe->cosmetics[2].isEquipped);
  EXPECT_EQ(economy::CharacterManager::instance->selectedCharacter->characterName, "father");
  auto saved = engine::Json::parse(wardrobe->Save());
  EXPECT_EQ(saved["equipped"]["selected_char"], 0);
  EXPECT_EQ(saved["equipped"]["equipped"], engine::Json::parse("[[0,2]]"));

  const int n = static_cast<int>(wardrobe->cosmetics.size());
  EXPECT_EQ(economy::CosmeticManager::WornOfSelected(
                R"({"equipped":[[0,3],[1,5,300,-2]],"selected_char":1})", n), std::vector<int>{5});
  EXPECT_EQ(economy::CosmeticManager::WornOfSelected(
                R"({"activated":[],"equipped":{"equipped":[[0,4]],"selected_char":0}})", n), std::vector<int>{4});
  EXPECT_TRUE(economy::CosmeticManager::WornOfSelected("not json", n).empty());

  // Choosing the other character's piece switches the character, and the save follows.
  int motherHat = -1;
  for (int i = 0; i < n; ++i)
    if (wardrobe->cosmetics[static_cast<size_t>(i)].classType == "mother") { motherHat = i; break; }
  ASSERT_GE(motherHat, 0);
  wardrobe->cosmetics[static_cast<size_t>(motherHat)].selected = true;
  wardrobe->SelectCosmetic(motherHat);
  EXPECT_EQ(economy::CharacterManager::instance->selectedCharacter->characterName, "mother");
  EXPECT_EQ(engine::Json::parse(wardrobe->Save())["equipped"]["selected_char"], 1);
}

TEST_F(ShopPlayTest, AnUnreadableWardrobeTextIsLoggedAndTheGameGoesOn) {
  engine::Prefs::SetString("cosmetics", "{not json");
  engine::LogCapture log;
  StartPastTheShopLock();
  EXPECT_TRUE(log.Contains("LoadCosmetic: ", engine::LogLevel::Error));
  auto* wardrobe = economy::CosmeticManager::instance;
  EXPECT_TRUE(std::none_of(wardrobe->cosmetics.begin(), wardrobe->cosmetics.end(),
                           [](const auto& c) { return c.isActive || c.isEquipped; }));
}

}  // namespace

TEST_F(ShopPlayTest, APackOfMoreContentsThanTheUsualCardsShowsACardForEachAndGrantsThemAll) {
  StartPastTheShopLock();
  economy::ShopPack pack = Pack("Bundle_2");
  pack.ID = "Bundle_Big";
  pack.giftsTypes = {economy::GiftType::GoldCoin,       economy::GiftType::magic,          economy::GiftType::MotherHint,
                     economy::GiftType::BabyHint,       economy::GiftType::HintDiscount,   economy::GiftType::M_HintDiscount,
                     economy::GiftType::B_HintDiscount, economy::GiftType::bookPart};
  pack.HintDiscount = 20;
  pack.HintDiscount_Timer = 600;
  pack.B_HintDiscount_Amount = 30;
  pack.B_HintDiscount_Timer = 600;
  const int coins = GameManager::goldCoin, magic = GameManager::magic;
  ShopManager::instance->BuyShopPack(pack, ShopManager::SetCost(std::to_string(pack.packCost)));
  engine::App::Step();
  economy::GiveItemPopup* cards = economy::GiftsScr::instance->lootBoxPopup;
  ASSERT_EQ(cards->shownCards(), 8);
  // Card k shows content k: coins, magic, the two birds, the book, the three discounts.
  const int icons[] = {pack.coinAmount < 80 ? 0 : 1, 8, 2, 3, 5, 6, 7, 4};
  for (int k = 0; k < 8; ++k) {
    EXPECT_EQ(economy::GiveItemPopup::ShownIcon(cards->giftCards[static_cast<size_t>(k)]), icons[k]) << k;
    EXPECT_TRUE(cards->giftCards[static_cast<size_t>(k)].backCardImg->gameObject().activeInHierarchy()) << k;
  }
  // The cards stay inside the popup's card.
  for (int k = 0; k < 8; ++k) {
    const float x = cards->giftCards[static_cast<size_t>(k)].backCardImg->gameObject().position().x;
    EXPECT_LT(std::abs(x), 330.0f) << k;
  }
  CollectCards();
  EXPECT_EQ(GameManager::goldCoin.get(), coins + pack.coinAmount);
  EXPECT_EQ(GameManager::magic.get(), magic + pack.magicAmount);
  EXPECT_TRUE(GameManager::hasHintDisCount.get());
  EXPECT_TRUE(GameManager::has_B_HintDisCount.get());
  EXPECT_EQ(engine::Prefs::GetString(ShopManager::kOwedKey, ""), "");
  // A small pack afterwards lays out its own cards only.
  OpenShopPage();
  Buy("Coin_1");
  EXPECT_EQ(cards->shownCards(), 1);
  EXPECT_FALSE(cards->giftCards[1].backCardImg->gameObject().activeSelf());
}

TEST_F(ShopPlayTest, TheMagicShopButtonScrollsTheShopPageToTheMagicPacks) {
  startLevel = 90;  // magic shows from the online mode's level on
  StartPastTheShopLock();
  ASSERT_TRUE(Ui()->magicHeader->activeInHierarchy());
  OpenShopPage();
  auto* panel = Ui()->shopPanel;
  ASSERT_NE(panel, nullptr);
  const engine::ui::Rect window = panel->clipRect();
  GameObject* magic = Tile("Magic_1");
  ASSERT_NE(magic, nullptr);
  GameObject* lastTile = Tile("Bundle_2");
  const float half = 89;
  EXPECT_LT(lastTile->position().y - half, window.yMin);  // the last shelf reaches below the window
  Tap(Ui()->magicHeader->Find("Plus"));
  engine::App::Advance(Ui()->scrollDuration + 0.2);
  EXPECT_TRUE(Ui()->inShop);
  // The window stays where it is; the magic packs' row comes to its top, or as near as the
  // shelves allow (the last row then ends at the window's bottom).
  EXPECT_FLOAT_EQ(panel->clipRect().yMax, window.yMax);
  const float top = magic->position().y + half;
  EXPECT_LT(top, window.yMax + 1);
  EXPECT_TRUE(top > window.yMax - 40 || lastTile->position().y - half > window.yMin - 12)
      << top << " " << lastTile->position().y << " window " << window.yMin << ".." << window.yMax << " target "
      << Ui()->magicShopPos.y << " clip " << Ui()->magicShopClip.y << " now " << panel->gameObject().localPosition().y << " "
      << panel->clipOffset().y;
  EXPECT_GT(magic->Find("Buy")->position().y, window.yMin);
  // A player can buy there without scrolling further.
  const int coins = GameManager::magic;
  Tap(magic->Find("Buy"));
  CollectCards();
  EXPECT_EQ(GameManager::magic.get(), coins + Pack("Magic_1").magicAmount);
}

TEST_F(ShopPlayTest, TheStoryBooksBuyButtonSellsABookPartThroughTheShop) {
  // Three seasons; the player is in the third, whose third part opens at level 20.
  Write("Campaign/Seasons.json", R"({"lastLevelInSeason":[3,6,30],"ComingSoon":"Opens at ",
    "seasonsData":[
      {"SeasonName":"S0","levelWithCoin":[],"levelWithStory":[0],"StoryParts":[{"storyPages":["a"]}]},
      {"SeasonName":"S1","levelWithCoin":[],"levelWithStory":[4],"StoryParts":[{"storyPages":["b"]}]},
      {"SeasonName":"S2","levelWithCoin":[],"levelWithStory":[7,10,20],
       "StoryParts":[{"storyPages":["c1"]},{"storyPages":["c2"]},{"storyPages":["c3","c4"]}]}]})");
  engine::Prefs::SetInt("levelLootBoxTutorialIsDon", 1);
  UseLocalBackend();
  StartPastTheShopLock();
  auto* story = GameManager::instance->storyManager;
  ASSERT_EQ(story->lastActiveSeason, 2);
  const int parts = GameManager::storyEnableParts.get();
  const int coins = GameManager::goldCoin;
  Tap(testing_frames::FindActive("SeasonBook"));
  ASSERT_TRUE(RunUntil([&] { return Popups()->count() > 0 && Popups()->topType() == PopupType::storyInfo; }, 3));
  puzzle::ShowStory& book = *story->showStory;
  // The first locked page sells the part at the book pack's price.
  puzzle::UIStoryPage* seller = nullptr;
  for (size_t i = 0; i < book.pageObjects.size() && !seller; ++i)
    if (auto* p = book.pageObjects[i]->GetComponent<puzzle::UIStoryPage>(); p && p->buyStoryPart && p->buyStoryPart->activeSelf()) {
      seller = p;
      while (book.currentPageIndex < static_cast<int>(i)) {
        Tap(testing_frames::FindActive("Next"));
        ASSERT_TRUE(RunUntil([&] { return !book.turning(); }, 2));
      }
    }
  ASSERT_NE(seller, nullptr) << book.enablePages << " open, " << book.disablePages << " locked, " << book.pageObjects.size()
                             << " pages, season " << book.seasonNoInt;
  EXPECT_EQ(seller->cost->text(), std::to_string(Pack("Book_1").packCost));
  Tap(seller->buyStoryPart);
  // Through the shop: its card, then the part opens; the pack is reported, no coins are taken.
  ASSERT_TRUE(Popups()->IsOpen(PopupType::lootBox));
  EXPECT_EQ(GameManager::storyEnableParts.get(), parts);
  CollectCards();
  EXPECT_EQ(GameManager::storyEnableParts.get(), parts + 1);
  EXPECT_GE(story->storyLevel(), 20);
  EXPECT_EQ(GameManager::goldCoin.get(), coins);
  EXPECT_EQ(economy::UIShopCostumer::AmountOfPurchase.get(), Pack("Book_1").packCost);
  ASSERT_TRUE(PumpUntil([&] { return Count(History(), "\"Book_1\"") == 1; }));
  // Bought on the main menu: the page flight there is owed.
  EXPECT_TRUE(ShopManager::instance->bookShop);
}

// Too few coins: the popup leads to the last offer, whose video pays the coin video's reward
// and counts towards the day's limit, which then greys it with its countdown.
TEST_F(ShopPlayTest, TheLastOfferFromTooFewCoinsPaysItsCoinVideoUpToTheLimit) {
  online = true;
  engine::Prefs::SetInt("showAdCount", 4);  // one video left today (limit 5)
  StartPastTheShopLock();
  Popups()->OpenPopup(PopupType::noMoney);
  engine::App::Advance(1);
  Tap(Card(PopupType::noMoney)->Find("LastOffer"));
  ASSERT_TRUE(Popups()->IsOpen(PopupType::lastOffer));
  engine::App::Advance(1);
  GameObject* last = Card(PopupType::lastOffer);
  EXPECT_FALSE(last->Find("AdTimer")->activeSelf());
  const int coins = GameManager::goldCoin;
  Tap(last->Find("WatchVideo"));
  engine::App::Advance(9);  // the stand-in's countdown to its end
  EXPECT_EQ(GameManager::goldCoin.get(), coins + economy::GiftsScr::instance->adsGift.amount);
  EXPECT_EQ(GameManager::showAdCount.get(), 5);
  Popups()->CloseAll();
  engine::App::Advance(0.5);
  Popups()->OpenPopup(PopupType::lastOffer);
  engine::App::Advance(1.5);
  EXPECT_TRUE(last->Find("AdTimer")->activeSelf());
  EXPECT_NE(last->Find("AdTimer/Timer")->GetComponent<engine::ui::Label>()->text(), "");
  // Greyed, also after the popup was shown again.
  EXPECT_EQ(last->Find("WatchVideo")->GetComponent<engine::ui::Sprite>()->color().r, Ui()->disableAdsColor.r);
  // At the limit the button does nothing.
  Tap(last->Find("WatchVideo"));
  engine::App::Advance(9);
  EXPECT_EQ(GameManager::goldCoin.get(), coins + economy::GiftsScr::instance->adsGift.amount);
}

// The dressed character stands at the anchor of each screen that shows it: the home page, the
// shop, the leaderboard's registration card, the level and its win panel.
TEST_F(ShopPlayTest, TheCharacterStandsAtEachScreensAnchor) {
  StartPastTheShopLock();
  // The win panel waits for its next button from the first level on.
  GameManager::instance->appConfig.data = R"({"win_coin_level":0,"win_coin":10})";
  auto* characters = economy::CharacterManager::instance;
  ASSERT_NE(characters->selectedCharacter, nullptr);
  GameObject& model = characters->selectedCharacter->gameObject();
  auto standsOn = [&](GameObject* anchor) -> testing::AssertionResult {
    if (anchor && model.IsChildOf(anchor) && model.activeInHierarchy()) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "under " << (model.parent() ? model.parent()->name() : "nothing") << " of "
                                       << (model.parent() && model.parent()->parent() ? model.parent()->parent()->name() : "")
                                       << ", shown " << model.activeInHierarchy();
  };
  const int season = GameManager::instance->storyManager->lastActiveSeason;
  GameObject* home = nullptr;
  for (const auto& p : characters->seasonsChrPos)
    if (p.index == season) home = p.root;
  EXPECT_TRUE(standsOn(home));
  OpenShopPage();
  Tap(Ui()->mainMenuPanel->Find("Pager/Strip/ShopPage/Shops/Tabs/cosmetic_shop"));  // the wardrobe
  engine::App::Advance(0.5);
  EXPECT_TRUE(standsOn(characters->shopChrPos));
  // Not registered yet: the leaderboard asks for a name.
  Ui()->pager()->SwitchToPage({1, -1});
  ASSERT_TRUE(RunUntil([&] { return Ui()->inLeaderboard && !Ui()->inShop; }, 5));
  engine::App::Advance(1);
  ASSERT_NE(characters->LB_RegisterPanelChrPos, nullptr);
  ASSERT_TRUE(characters->LB_RegisterPanelChrPos->parent()->activeInHierarchy());
  EXPECT_TRUE(standsOn(characters->LB_RegisterPanelChrPos));
  Tap(Ui()->mainMenuPanel->Find("Footer/HomeTab"));
  engine::App::Advance(1.5);
  EXPECT_TRUE(standsOn(home));

  GameManager::lastLevel = 0;  // the fixture's one level
  GameObject* play = testing_frames::FindActive("PlayButton");
  ASSERT_NE(play, nullptr);
  Tap(play);
  puzzle::WordPuzzleManager& wpm = *GameManager::instance->wordPuzzleManager;
  ASSERT_TRUE(RunUntil([&] { return wpm.board && wpm.board->creatBoardDone; }, 10));
  engine::App::Advance(1);
  EXPECT_TRUE(standsOn(characters->ingameChrPos));
  testing_frames::EnterWord(wpm, {puzzle::Harf::Beh, puzzle::Harf::Alef, puzzle::Harf::Reh});
  engine::App::Advance(1);
  testing_frames::EnterWord(wpm, {puzzle::Harf::Beh, puzzle::Harf::Alef, puzzle::Harf::Dal});
  ASSERT_TRUE(RunUntil([&] { return wpm.nextBtnTransform->activeInHierarchy(); }, 10));
  EXPECT_TRUE(standsOn(characters->winPanelChrPos));
}

// Every letter dragged over asks the dressed character for its "Sound" reaction: it plays, and
// the trigger does not stay set.
TEST_F(ShopPlayTest, TheCharacterReactsToEachLetterDraggedOver) {
  StartPastTheShopLock();
  GameManager::lastLevel = 0;  // the fixture's one level
  Tap(testing_frames::FindActive("PlayButton"));
  puzzle::WordPuzzleManager& wpm = *GameManager::instance->wordPuzzleManager;
  ASSERT_TRUE(RunUntil([&] { return wpm.board && wpm.board->creatBoardDone; }, 10));
  engine::App::Advance(1);
  engine::ui::Animator* animator = economy::CharacterManager::instance->selectedCharacter->animator;
  ASSERT_NE(animator, nullptr);
  int reactions = 0;
  animator->onStateEnter.Add([&reactions](const std::string& state) { reactions += state == "BirdSound"; });
  testing_frames::EnterWord(wpm, {puzzle::Harf::Beh, puzzle::Harf::Alef, puzzle::Harf::Reh});
  engine::App::Advance(0.2);
  EXPECT_EQ(reactions, 2);  // the two letters after the first
  EXPECT_FALSE(animator->IsTriggerSet("Sound"));
}

// Below the shop's level the lock covers the whole page: a tap where a pack's buy button lies
// buys nothing.
TEST_F(ShopPlayTest, TheLockedShopsCoverTakesTheTouchesOfThePacksUnderIt) {
  startLevel = 2;
  StartPastTheShopLock();
  OpenShopPage();
  ASSERT_TRUE(Ui()->shopCommingSoonPage->activeInHierarchy());
  GameObject* tile = Tile("Coin_1");
  ASSERT_NE(tile, nullptr);
  const int coins = GameManager::goldCoin;
  Tap(tile->Find("Buy"));
  engine::App::Advance(1);
  EXPECT_FALSE(Popups()->IsOpen(PopupType::lootBox));
  EXPECT_EQ(GameManager::goldCoin.get(), coins);
  EXPECT_EQ(engine::Prefs::GetString(ShopManager::kOwedKey, ""), "");
}

// The shop's emoji section: the emoji scroll brings it into the window, and its slot sells the
// emoji for magic.
TEST_F(ShopPlayTest, TheShopsEmojiSectionSellsEmojisForMagic) {
  startLevel = 90;
  GameManager::magic = 500;
  StartPastTheShopLock();
  OpenShopPage();
  GameObject* section = Ui()->mainMenuPanel->Find("Pager/Strip/ShopPage/Shops/CoinShop/ShopPanel/Emojis");
  ASSERT_NE(section, nullptr);
  GameObject* grid = section->Find("Grid");
  ASSERT_GT(grid->childCount(), 0);
  GameObject* slot = grid->child(0);
  auto* panel = Ui()->shopPanel;
  Ui()->OpenEmojiShop();
  engine::App::Advance(Ui()->scrollDuration + 0.5);
  GameObject* buy = slot->Find("Buy");
  ASSERT_TRUE(buy->activeInHierarchy());
  EXPECT_GT(buy->position().y, panel->clipRect().yMin);
  EXPECT_LT(buy->position().y, panel->clipRect().yMax);
  EXPECT_GT(section->Find("Title")->position().y, panel->clipRect().yMin);
  const int magic = GameManager::magic;
  Tap(buy);
  engine::App::Step();
  EXPECT_LT(GameManager::magic.get(), magic);
  EXPECT_FALSE(buy->activeSelf());
  EXPECT_NE(engine::Prefs::GetString("emojis", "").find("activated"), std::string::npos);
}
