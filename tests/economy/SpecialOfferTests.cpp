// The remote special offer in the real game scene, served by the local backend's configuration:
// its side button, its popup with the discount badge, taking it once per uid.
#include <string>

#include "FrameDriver.h"
#include "GameFixture.h"
#include "core/GameManager.h"
#include "economy/ShopManager.h"
#include "economy/SpecialOffer.h"
#include "economy/UIShopCostumer.h"
#include "engine/core/Prefs.h"
#include "engine/text/Shaper.h"
#include "engine/ui/Label.h"
#include "shell/PopupManager.h"

using core::GameManager;
using engine::GameObject;
using shell::PopupType;
using testing_frames::Tap;

namespace {

// Builds the backend's config JSON around one offer. The price goes in unquoted, so it must be the
// text of a JSON number; the uid is placed inside quotes. The "discount" field is the price to
// pay, not the amount taken off: 70000 against a price of 100000 is shown as 30 percent off.
std::string Config(const std::string& uid, const std::string& price) {
  return R"({"dc_onoff":1,"shop":{"items":[{"offer":true,"description":"پیشنهاد ویژه آخر هفته","price":)" + price +
         R"(,"discount":70000,"start_date":"","end_date":"","uid":")" + uid +
         R"(","id":"NuvekOffer","name":"بسته ویژه","data":[{"item":"coin","item_count":8000},)"
         R"({"item":"magic","item_count":300},{"item":"hint","item_count":1800},{"item":"hat","item_count":1}]}]}})";
}

class SpecialOfferTest : public GameTest {
 protected:
  // The config, the level and the preference are set before Start(), so the scene comes up with
  // them in place. A failed ASSERT leaves only this helper, and the test body runs on.
  void StartWith(const std::string& config) {
    backendStore->SetConfig("data", config);
    GameManager::lastLevel = 12;
    engine::Prefs::SetInt("DayOfferd", 1);  // no daily offer popup over the home page
    Start();
    ASSERT_TRUE(PumpUntil(AtMainMenu));
    engine::App::Advance(2);
  }
  shell::PopupManager* Popups() { return shell::UIManager::instance->popupManager; }
  GameObject* Button() { return shell::UIManager::instance->mainMenuPanel->Find("Pager/Strip/HomePage/Right/SpecialOffer"); }
  GameObject* Card(PopupType kind) { return Popups()->Entry(kind)->popup->child(0); }
  // Leaves the game open but not started: a Start() or StartWith() has to follow before Button()
  // or Popups() is used.
  void Restart() {
    Close();
    Open();
  }
};

TEST_F(SpecialOfferTest, TheOfferIsTakenOncePerUid) {
  UseLocalBackend();
  StartWith(Config("week-1", "100000"));
  ASSERT_NE(Button(), nullptr);
  ASSERT_TRUE(Button()->activeSelf());
  Tap(Button());
  ASSERT_TRUE(Popups()->IsOpen(PopupType::specialOffer));
  GameObject* pack = Card(PopupType::specialOffer)->Find("SpecialOfferContent/Pack");
  // The label holds shaped text, so the expected string goes through the same shaping. (100000 -
  // 70000) / 100000 gives the 30.
  EXPECT_EQ(pack->Find("Discount/Percent")->GetComponent<engine::ui::Label>()->text(), engine::text::Shape("%30"));
  EXPECT_EQ(pack->Find("Cost")->GetComponent<engine::ui::Label>()->text(), "70,000");

  // Taken before the purchase, since the rewards are checked as differences from these.
  int coins = GameManager::goldCoin, magic = GameManager::magic;
  Tap(pack->Find("Buy"));
  ASSERT_TRUE(Popups()->IsOpen(PopupType::lootBox));
  engine::App::Advance(1.5);
  Tap(Card(PopupType::lootBox)->Find("Collect"));
  engine::App::Advance(1);
  EXPECT_EQ(GameManager::goldCoin.get(), coins + 8000);
  EXPECT_EQ(GameManager::magic.get(), magic + 300);
  // Counts the 70000 paid, not the full price of 100000.
  EXPECT_EQ(GameManager::offer_purchase.get(), 70000);
  EXPECT_EQ(engine::Prefs::GetString(economy::SpecialOffer::offer_id, ""), "week-1");
  EXPECT_FALSE(Button()->activeSelf());

  // The stored uid outlives the restart, so the same offer stays hidden, while a new uid brings
  // the button back.
  Restart();
  StartWith(Config("week-1", "100000"));
  EXPECT_FALSE(Button()->activeSelf());
  Restart();
  StartWith(Config("week-2", "100000"));
  EXPECT_TRUE(Button()->activeSelf());
}

// With a price of 0 there is nothing to take a percentage of: the discount must come out as 0, the
// cost stays 70000 and the offer is still shown.
TEST_F(SpecialOfferTest, AFreePriceShowsNoDiscountAndBreaksNothing) {
  UseLocalBackend();
  StartWith(Config("free-1", "0"));
  ASSERT_TRUE(Button()->activeSelf());
  auto* special = economy::ShopManager::instance->specialOffer;
  EXPECT_EQ(special->offerPack.discount, 0);
  EXPECT_EQ(special->offerPack.packCost, 70000);
}

TEST_F(SpecialOfferTest, OfflineTheButtonStaysHidden) {
  UseLocalBackend();
  backendStore->SetConfig("data", Config("week-1", "100000"));
  GameManager::lastLevel = 12;
  Start();
  ASSERT_TRUE(PumpUntil(AtMainMenu));
  // The first run reached the menu with the offer configured; only the second start is offline.
  // This uid was never bought, so a hidden button here cannot come from an earlier purchase.
  online = false;
  Restart();
  GameManager::lastLevel = 12;
  Start();
  ASSERT_TRUE(PumpUntil(AtMainMenu));
  engine::App::Advance(2);
  EXPECT_FALSE(Button()->activeSelf());
}

}  // namespace
