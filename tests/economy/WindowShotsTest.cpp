// The economy's screens drawn in a real window, saved for a person to look at: the shop, a
// pack's reward cards, the wardrobe with the character dressed, the ad stand-in, the daily
// wheel, the gift hall's VIP pass bought through the shop, the offers, the free-coin page at
// its video limit, the invites and the interstitial after a level. Runs only when
// WG_PLAY_SCREENSHOTS names a folder and a display is there; otherwise it is skipped.
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>

#include "FrameDriver.h"
#include "GameFixture.h"
#include "SceneDriver.h"
#include "competitions/ChallengeManager.h"
#include "competitions/UIGiftHall.h"
#include "core/GameManager.h"
#include "economy/AdsManager.h"
#include "economy/CosmeticManager.h"
#include "economy/DailyGiftScr.h"
#include "economy/Offer.h"
#include "economy/ShopManager.h"
#include "economy/UICosmetic.h"
#include "engine/core/Json.h"
#include "engine/core/Prefs.h"
#include "engine/render/WindowFrontEnd.h"
#include "engine/ui/Grid.h"
#include "shell/PopupManager.h"
#include "shell/ScrollMenu.h"

namespace {

using core::GameManager;
using engine::Json;
using testing_frames::Tap;

class EconomyWindowShots : public GameTest {
 protected:
  std::string folder;
  void SetUp() override {
    const char* f = std::getenv("WG_PLAY_SCREENSHOTS");
    std::string why;
    if (!f || !engine::render::WindowFrontEnd::CanOpenWindow(&why)) GTEST_SKIP() << "no screenshot folder or display";
    folder = f;
    GameTest::SetUp();
    // The shipped look (theme and art), as the game draws it.
    std::filesystem::create_symlink(std::filesystem::path(WG_RESOURCES_DIR) / "UI", dir.path / "res" / "UI");
  }
  shell::UIManager* Ui() { return shell::UIManager::instance; }
  void Shot(const std::string& name) {
    engine::App::Step();
    EXPECT_TRUE(engine::App::Screenshot(folder + "/" + name + ".png"));
  }
  void StartInWindow(int level, bool quiet = true) {
    std::string why;
    auto window = std::make_unique<engine::render::WindowFrontEnd>();
    ASSERT_TRUE(window->Open(&why)) << why;
    engine::App::SetFrontEnd(std::move(window));
    GameManager::lastLevel = level;
    if (quiet) economy::Offer::DayOfferd = 1;
    Start();
    ASSERT_TRUE(PumpUntil(AtMainMenu));
    if (!quiet) return;
    engine::App::Advance(4);
    Ui()->popupManager->CloseAll();
    engine::App::Advance(1);
  }
  // The wardrobe opened and the father's tall hat chosen in it.
  void ChooseTheTallHat() {
    Tap(Ui()->mainMenuPanel->Find("Pager/Strip/ShopPage/Shops/Tabs/cosmetic_shop"));
    engine::App::Advance(0.5);
    for (auto& tab : economy::CosmeticManager::instance->uiCosmeticShop)
      for (auto* t : tab.uiCosmetic)
        if (t->cosmeticIndex == 1) Tap(&t->gameObject());
  }
  // Shoots the popup on top as `name`, then closes it.
  void ShootAndClose(shell::PopupType type, const std::string& name) {
    ASSERT_TRUE(testing_frames::RunUntil([&] { return Ui()->popupManager->IsOpen(type); }, 10)) << name;
    engine::App::Advance(1);
    Shot(name);
    Ui()->popupManager->ClosePopup(true);
    engine::App::Advance(1);
  }
};

TEST_F(EconomyWindowShots, ShopCardsWardrobeAdWheel) {
  GameManager::goldCoin = 3000;
  engine::Prefs::SetInt("hasDailyGift", 2);
  online = true;
  UseLocalBackend();
  StartInWindow(80);
  Tap(Ui()->mainMenuPanel->Find("Footer/ShopTab"));
  engine::App::Advance(1.5);
  Shot("shop");
  Tap(Ui()->magicHeader->Find("Plus"));
  engine::App::Advance(1);
  Shot("shop-magic-section");

  economy::ShopManager* shop = economy::ShopManager::instance;
  shop->BuyShopPack(*shop->FindPack("Bundle_2"), "149,000");
  engine::App::Advance(1.5);
  Shot("reward-cards");
  Tap(Ui()->popupManager->Entry(shell::PopupType::lootBox)->popup->child(0)->Find("Collect"));
  engine::App::Advance(1.5);

  ChooseTheTallHat();
  engine::App::Advance(1);
  Shot("wardrobe-dressed");
  Ui()->popupManager->CloseAll();

  economy::AdsManager::instance->StartAd(0);
  engine::App::Advance(1.5);
  Shot("ad-stand-in");
  engine::App::Advance(6);
  Ui()->popupManager->CloseAll();
  engine::App::Advance(1);

  // The wheel, from the home page's button.
  Tap(Ui()->mainMenuPanel->Find("Footer/HomeTab"));
  engine::App::Advance(1.5);
  engine::GameObject* wheelButton = Ui()->rightPanel->gameObject().Find("DailyGift");
  ASSERT_NE(wheelButton, nullptr);
  Tap(wheelButton);
  engine::App::Advance(1.5);
  Shot("wheel");
  if (engine::GameObject* spin = testing_frames::FindActive("Spin")) {
    Tap(spin);
    engine::App::Advance(8);
    Shot("wheel-prize");
  }
}

TEST_F(EconomyWindowShots, GiftHallVipPass) {
  UseLocalBackend();
  const long long now = static_cast<long long>(std::time(nullptr));
  auto step = [](const char* points, Json rewards) {
    return Json{{"name", "step"}, {"description", "do it"}, {"price", ""}, {"rewards", std::move(rewards)},
                {"win_conditions", Json::array({Json{{"item", "point"}, {"item_count", points}}})}};
  };
  Json hall = {{"type", "gift_hall"}, {"uid", "gh1"}, {"name", "تالار هدیه"}, {"description", "هدیه بگیر"},
               {"price", "49000"}, {"start_date", now - 86400}, {"end_date", now + 3 * 86400},
               {"steps", Json::array({step("5", Json::array({Json{{"item", "coin"}, {"item_count", "20"}},
                                                             Json{{"item", "magic"}, {"item_count", "7"}}})),
                                      step("50", Json::array({Json{{"item", "coin"}, {"item_count", "30"}},
                                                              Json{{"item", "b_hint"}, {"item_count", "1"}}}))})}};
  backendStore->SetConfig("data", Json{{"challenges", {{"challenges", Json::array({hall})}}}, {"points", Json::array()}}.dump());
  online = true;
  // The first level of this hall is reached: its golden gift waits for the pass.
  engine::Prefs::SetString("gift_hall_id", "gh1");
  engine::Prefs::SetInt("gift_hall_level", 1);
  engine::Prefs::SetInt("gh_point", 5);
  StartInWindow(45);
  auto* cm = competitions::ChallengeManager::instance;
  ASSERT_NE(cm, nullptr);
  ASSERT_TRUE(PumpUntil([&] { return Ui()->giftHallBtn && Ui()->giftHallBtn->activeInHierarchy(); }));
  Tap(Ui()->giftHallBtn);
  engine::App::Advance(2);
  cm->uIGiftHall->CloseVIP();
  Tap(cm->uIGiftHall->buyVIP_btn);
  engine::App::Advance(0.8);
  Shot("vip-offer");
  Tap(cm->uIGiftHall->vipPanel->Find("Buy"));
  engine::App::Advance(3);
  Shot("vip-bought");
  EXPECT_EQ(competitions::ChallengeManager::gift_hall_VIP(), 1);
}

TEST_F(EconomyWindowShots, OffersFreeCoinsInvitesAndAds) {
  UseLocalBackend();
  backendStore->SetConfig(
      "data",
      R"({"ads_priority":0,"ads_limite":2,"ads_fullbanner":10,"shop":{"items":[{"offer":true,"description":"پیشنهاد ویژه آخر هفته","price":100000,)"
      R"("discount":70000,"start_date":"","end_date":"","uid":"week-1","id":"NuvekOffer","name":"بسته ویژه",)"
      R"("data":[{"item":"coin","item_count":8000},{"item":"magic","item_count":300}]}]}})");
  online = true;
  GameManager::goldCoin = 20;  // fewer than the daily offer asks for
  engine::Prefs::SetString("invitecode", "K7Q2ZD");
  engine::Prefs::SetInt("showAdCount", 1);
  economy::Offer::DayOfferd = 0;
  StartInWindow(30, false);
  ShootAndClose(shell::PopupType::offer, "daily-offer");
  // Four friends reported at a start: two tiers reached.
  Ui()->ports.economy().ShowInviteReward(4);
  ShootAndClose(shell::PopupType::invitedReward, "invite-reward");
  Ui()->popupManager->CloseAll();
  engine::App::Advance(1);
  Shot("home-with-offers");

  // The free-coin page; its video button pays the last video of the day, then greys with the
  // limit's countdown.
  engine::GameObject* freeCoins = Ui()->rightPanel->gameObject().Find("FreeCoin");
  ASSERT_NE(freeCoins, nullptr);
  Tap(freeCoins);
  engine::App::Advance(1);
  Shot("free-coins");
  engine::GameObject* card = Ui()->popupManager->Entry(shell::PopupType::freeCoin)->popup->child(0);
  Tap(card->Find("Video"));
  engine::App::Advance(8);
  if (!Ui()->popupManager->IsOpen(shell::PopupType::freeCoin)) {
    Tap(freeCoins);
    engine::App::Advance(1);
  }
  Shot("free-coins-at-the-limit");
  Tap(card->Find("Invite"));
  ShootAndClose(shell::PopupType::inviteCodeSeason, "invite-share");
  Ui()->popupManager->CloseAll();
  engine::App::Advance(1);
  Shot("home-at-the-limit");  // the countdown under the free-coin button

  // Too few coins: the last offer, its video greyed by the limit.
  Ui()->popupManager->OpenPopup(shell::PopupType::noMoney);
  engine::App::Advance(1);
  Shot("no-money");
  Tap(Ui()->popupManager->Entry(shell::PopupType::noMoney)->popup->child(0)->Find("LastOffer"));
  ShootAndClose(shell::PopupType::lastOffer, "last-offer");
  Ui()->popupManager->CloseAll();
  engine::App::Advance(1);

  // The interstitial, as the level's end shows it, and the online choice screen's banner.
  auto* ads = economy::AdsManager::instance;
  ads->CheckAds();
  engine::App::Advance(1);
  ads->ShowAllScreenAd(true);
  engine::App::Advance(1.5);
  Shot("interstitial");
  engine::App::Advance(8);
  ads->ToggleShowBanner(true);
  engine::App::Advance(1.5);
  Shot("banner");
  ads->ToggleShowBanner(false);
}

}  // namespace

// What a new player sees of the shop: the locked page; then, past the lock, the receipt of a
// chosen hat and the shop's emoji section.
TEST_F(EconomyWindowShots, LockedShopReceiptAndEmojis) {
  StartInWindow(2);
  Tap(Ui()->mainMenuPanel->Find("Footer/ShopTab"));
  engine::App::Advance(1.5);
  Shot("shop-locked");
  Close();
  Open();
  GameManager::goldCoin = 3000;
  GameManager::magic = 500;
  StartInWindow(90);
  Tap(Ui()->mainMenuPanel->Find("Footer/ShopTab"));
  engine::App::Advance(1.5);
  Shot("shop-open");
  Ui()->OpenEmojiShop();
  engine::App::Advance(1.5);
  Shot("shop-emojis");
  ChooseTheTallHat();
  engine::App::Advance(1);
  Shot("wardrobe-chosen");
  Tap(Ui()->mainMenuPanel->Find("Pager/Strip/ShopPage/Shops/CosmeticShop/ReceiptButton/Button"));
  engine::App::Advance(1.5);
  Shot("receipt");
}

// The wardrobe with a hat bought and worn (its mark), and the glasses' tab.
TEST_F(EconomyWindowShots, OwnedMarkAndGlasses) {
  GameManager::goldCoin = 3000;
  StartInWindow(30);
  Tap(Ui()->mainMenuPanel->Find("Footer/ShopTab"));
  engine::App::Advance(1.5);
  ChooseTheTallHat();
  Tap(Ui()->mainMenuPanel->Find("Pager/Strip/ShopPage/Shops/CosmeticShop/ReceiptButton/Button"));
  engine::App::Advance(1);
  Tap(Ui()->popupManager->Entry(shell::PopupType::cosmeticReceipt)->popup->child(0)->Find("Buy"));
  engine::App::Advance(3);
  Shot("wardrobe-owned");
  Tap(Ui()->mainMenuPanel->Find("Pager/Strip/ShopPage/Shops/CosmeticShop/SlotTabs/Tab_glasses"));
  engine::App::Advance(1);
  Shot("wardrobe-glasses");
}
