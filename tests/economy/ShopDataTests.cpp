// The shop's and the wardrobe's data as shipped: every pack, offer, cosmetic and character is
// one the code can show and grant.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "economy/Gift.h"
#include "economy/ShopManager.h"
#include "engine/core/Json.h"

namespace {

// Binary mode hands the parser the file's bytes unchanged. A file that can't be opened isn't
// caught here: the stream then yields no text, and that is what gets parsed.
engine::Json Load(const std::string& name) {
  std::ifstream in(std::string(WG_RESOURCES_DIR) + "/" + name, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return engine::Json::parse(text.str());
}

// Persian letters and no Latin ones.
bool IsPersian(const std::string& s) {
  bool arabicScript = false;
  // Unsigned matters: where char is signed, bytes above 0x7F would be negative and never reach the
  // range tested below.
  for (unsigned char c : s) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return false;
    // 0xD8 to 0xDB are the UTF-8 lead bytes of U+0600 to U+06FF, so U+06AF, stored as DA AF,
    // counts. Digits, spaces and punctuation decide nothing, so a text of only those, or an empty
    // one, is refused.
    if (c >= 0xD8 && c <= 0xDB) arabicScript = true;
  }
  return arabicScript;
}

TEST(EconomyData, EveryPackCanBeShownAndGranted) {
  engine::Json shop = Load("Economy/Shop.json");
  std::set<std::string> regular, regularB;
  for (const char* list : {"offerPacks", "offerPacks_b", "shopPacks", "shopPacks_b", "bookPacks"}) {
    SCOPED_TRACE(list);
    ASSERT_TRUE(shop.contains(list));
    for (const auto& j : shop[list]) {
      economy::ShopPack p = economy::ShopManager::PackFromJson(j);  // throws on an unknown kind or grade
      SCOPED_TRACE(p.ID);
      EXPECT_GT(p.packCost, 0);
      EXPECT_TRUE(IsPersian(p.packName)) << p.packName;
      EXPECT_FALSE(p.giftsTypes.empty());
      for (economy::GiftType g : p.giftsTypes) {
        // Picks the field that belongs to this kind. A discount needs both size and duration,
        // hence the product: 30 for 3600 passes, 30 for 0 gives 0 and fails. Kinds without an
        // amount of their own, such as vip, count as 1.
        int amount = g == economy::GiftType::GoldCoin ? p.coinAmount
                     : g == economy::GiftType::magic ? p.magicAmount
                     : g == economy::GiftType::bookPart ? p.bookPartAmount
                     : g == economy::GiftType::MotherHint ? p.M_HintAmount
                     : g == economy::GiftType::BabyHint ? p.B_HintAmount
                     : g == economy::GiftType::HintDiscount ? p.HintDiscount * p.HintDiscount_Timer
                     : g == economy::GiftType::M_HintDiscount ? p.M_HintDiscount_Amount * p.M_HintDiscount_Timer
                     : g == economy::GiftType::B_HintDiscount ? p.B_HintDiscount_Amount * p.B_HintDiscount_Timer
                                                              : 1;
        EXPECT_GT(amount, 0) << economy::GiftTypeName(g);
      }
      bool offer = p.ID.find("OffPack") != std::string::npos;
      // rfind from position 0 is a prefix test, so "offerPacks_b" matches too. The equality works
      // both ways: an offer in a regular list fails, and so does a regular pack in an offer list.
      EXPECT_EQ(offer, std::string(list).rfind("offerPacks", 0) == 0);
      if (offer) {
        EXPECT_TRUE(p.off);
        EXPECT_GT(p.discount, 0);
        EXPECT_GT(p.offerTime, 0);
      }
      // Book packs enter neither set, so a daily offer can't stand in for one in the checks below.
      if (std::string(list) == "shopPacks") regular.insert(p.ID);
      if (std::string(list) == "shopPacks_b") regularB.insert(p.ID);
    }
  }
  // The two groups' catalogues share no id (the customer rank counts both).
  for (const auto& id : regular) EXPECT_EQ(regularB.count(id), 0u) << id;
  // Each daily offer stands in for a regular pack of its group.
  ASSERT_EQ(shop["packIds"].size(), shop["offerPacks"].size());
  ASSERT_EQ(shop["packIds_b"].size(), shop["offerPacks_b"].size());
  for (const auto& id : shop["packIds"]) EXPECT_EQ(regular.count(id.get<std::string>()), 1u) << id;
  for (const auto& id : shop["packIds_b"]) EXPECT_EQ(regularB.count(id.get<std::string>()), 1u) << id;
  // The gift hall's VIP pass.
  economy::ShopPack vip = economy::ShopManager::PackFromJson(shop["vipPack"]);
  EXPECT_EQ(vip.ID, "Gift_Hall");
  EXPECT_EQ(vip.giftsTypes, std::vector<economy::GiftType>{economy::GiftType::vip});
  ASSERT_EQ(shop["customerRankNames"].size(), 5u);
  for (const auto& n : shop["customerRankNames"]) EXPECT_TRUE(IsPersian(n.get<std::string>())) << n;
}

TEST(EconomyData, EveryCosmeticHasACharacterATabAndShapes) {
  engine::Json cos = Load("Economy/Cosmetics.json");
  engine::Json theme = Load("UI/Theme.json")["sprites"];
  auto drawn = [&](const engine::Json& part) {
    std::string sprite = part.value("sprite", std::string());
    EXPECT_TRUE(theme.contains(sprite)) << sprite;
  };
  // Character name to the slot types it has. It must be filled before the cosmetics are walked,
  // since they are checked against it.
  std::map<std::string, std::set<std::string>> slotsOf;
  for (const auto& c : cos["characters"]) {
    std::string name = c["characterName"];
    drawn(c["body"]);
    for (const auto& p : c["parts"]) drawn(p);
    // The entry is created by its first slot, so a character with no slots stays unknown here and
    // any cosmetic naming it fails.
    for (const auto& s : c["slots"]) slotsOf[name].insert(s["type"].get<std::string>());
  }
  EXPECT_EQ(slotsOf.count(cos.value("defaultCharName", std::string())), 1u);
  EXPECT_EQ(cos["defaultCharName"], "father");
  std::set<std::string> tabs;
  for (const auto& t : cos["tabs"]) {
    tabs.insert(t["type"].get<std::string>());
    EXPECT_TRUE(IsPersian(t["title"].get<std::string>())) << t;
  }
  EXPECT_EQ(tabs.count("hat"), 1u);
  std::set<std::string> names;
  for (const auto& item : cos["cosmetics"]) {
    std::string name = item["cosmeticName"];
    SCOPED_TRACE(name);
    EXPECT_TRUE(names.insert(name).second) << "twice";
    EXPECT_EQ(tabs.count(item["type"].get<std::string>()), 1u);
    // Fatal on purpose: the lookup on the next line would otherwise add an empty entry for an
    // unknown character.
    ASSERT_EQ(slotsOf.count(item["classType"].get<std::string>()), 1u);
    EXPECT_EQ(slotsOf[item["classType"].get<std::string>()].count(item["type"].get<std::string>()), 1u);
    EXPECT_GT(item["price"].get<int>(), 0);
    EXPECT_TRUE(IsPersian(item["description"].get<std::string>()));
    EXPECT_TRUE(theme.contains(item["iconName"].get<std::string>()));
    drawn(item["piece"]);
    for (const auto& p : item["piece"].value("parts", engine::Json::array())) drawn(p);
  }
  // These are positions in the cosmetics array, not names: with 12 cosmetics, 0 to 11 are valid.
  // Inserting or reordering cosmetics changes what they point to without failing here.
  for (const auto& i : cos["defaultCosmetics"]) {
    EXPECT_GE(i.get<int>(), 0);
    EXPECT_LT(i.get<int>(), static_cast<int>(cos["cosmetics"].size()));
  }
}

}  // namespace
