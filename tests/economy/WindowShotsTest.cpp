// The economy's screens drawn in a real window, saved for a person to look at: the shop, a
// pack's reward cards, the wardrobe with the character dressed, the ad stand-in, the daily
// wheel and the gift hall's VIP pass bought through the shop. Runs only when
// WG_PLAY_SCREENSHOTS names a folder and a display is there; otherwise it is skipped.
#include <cstdlib>
#include <ctime>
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
  }
  shell::UIManager* Ui() { return shell::UIManager::instance; }
  void Shot(const std::string& name) {
    engine::App::Step();
    EXPECT_TRUE(engine::App::Screenshot(folder + "/" + name + ".png"));
  }
  void StartInWindow(int level) {
    std::string why;
    auto window = std::make_unique<engine::render::WindowFrontEnd>();
    ASSERT_TRUE(window->Open(&why)) << why;
    engine::App::SetFrontEnd(std::move(window));
    GameManager::lastLevel = level;
    economy::Offer::DayOfferd = 1;
    Start();
    ASSERT_TRUE(PumpUntil(AtMainMenu));
    engine::App::Advance(4);
    Ui()->popupManager->CloseAll();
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

  Tap(Ui()->mainMenuPanel->Find("Pager/Strip/ShopPage/Shops/Tabs/cosmetic_shop"));
  engine::App::Advance(0.5);
  auto* wardrobe = economy::CosmeticManager::instance;
  for (auto& tab : wardrobe->uiCosmeticShop)
    for (auto* t : tab.uiCosmetic)
      if (t->cosmeticIndex == 1) Tap(&t->gameObject());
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

}  // namespace
