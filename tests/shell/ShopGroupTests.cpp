#include "GameFixture.h"
#include "economy/ShopManager.h"
#include "engine/core/Json.h"
#include "engine/platform/AnalyticsLog.h"

namespace {

// The backend's remote tuning keys and the shop's test group the game then plays in.
struct GroupCase {
  const char* name;
  const char* served;  // the configuration's "data"
  const char* stored;  // "shop_test"
  const char* dimension;
  bool secondCatalogue;
};

class ShopGroup : public GameTest, public ::testing::WithParamInterface<GroupCase> {};

}  // namespace

// The group comes from the remote configuration the local backend serves at start-up (the
// analytics' remote value "shop", a member of the tuning keys' "analytics"); the analytics
// events are tagged with it and the shop sells from that group's catalogue.
TEST_P(ShopGroup, TheServedRemoteValuePicksTheGroup) {
  const GroupCase& c = GetParam();
  UseLocalBackend();
  backendStore->SetConfig("data", c.served);
  Start();
  ASSERT_TRUE(PumpUntil(AtMainMenu)) << c.name;
  EXPECT_EQ(engine::Prefs::GetString("shop_test", ""), c.stored) << c.name;
  EXPECT_EQ(core::GameManager::shop_test(), c.secondCatalogue) << c.name;
  ASSERT_NE(economy::ShopManager::instance, nullptr);
  economy::ShopManager& shop = *economy::ShopManager::instance;
  EXPECT_EQ(&shop.Catalogue(), c.secondCatalogue ? &shop.shopPacks_b : &shop.shopPacks) << c.name;

  std::vector<std::string> dimensions;
  for (const std::string& line : engine::platform::AnalyticsLog::ReadAll()) {
    auto o = engine::Json::parse(line);
    if (o.value("kind", "") == "dimension") dimensions.push_back(std::to_string(o.value("index", 0)) + "=" + o.value("value", ""));
  }
  EXPECT_EQ(dimensions, (std::vector<std::string>{"1=googlePlay", std::string("2=") + c.dimension})) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Startup, ShopGroup,
    ::testing::Values(GroupCase{"no value served", "{}", "shop_control", "shop_a", false},
                      GroupCase{"g1 served", R"({"analytics":{"shop":"g1"}})", "shop_g1", "shop_b", true},
                      GroupCase{"another value served", R"({"analytics":{"shop":"g2"}})", "shop_g2", "shop_b", false},
                      // The tuning keys' own "shop" is the special offer, not the group.
                      GroupCase{"only the special offer served", R"({"shop":{"items":[]}})", "shop_control", "shop_a",
                                false}),
    [](const ::testing::TestParamInfo<GroupCase>& i) { return "case" + std::to_string(i.index); });
