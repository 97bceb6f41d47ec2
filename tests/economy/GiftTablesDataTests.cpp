// The shipped gift tables: readable, in Persian, a wheel of at least eight entries with one
// that is always accepted, five invite tiers on the friends ladder.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "economy/Gift.h"
#include "engine/core/Json.h"
#include "engine/text/Utf8.h"

namespace {

// Reads the file anew on each call. A missing or unreadable file gives a default value instead of
// an error, so both tests assert the shape before they look inside.
engine::Json Tables() {
  std::ifstream in(std::string(WG_RESOURCES_DIR) + "/Economy/Gifts.json", std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  auto parsed = engine::ParseJson(ss.str(), "Economy/Gifts");
  return parsed ? *parsed : engine::Json();
}

// One character from the Arabic block is enough, so text mixed with digits or Latin letters
// passes, while empty text fails.
bool Persian(const std::string& text) {
  for (char32_t c : engine::text::ToU32(text))
    if (c >= 0x0600 && c <= 0x06FF) return true;
  return false;
}

}  // namespace

TEST(GiftTablesData, TablesAreWholeAndNamedInPersian) {
  engine::Json t = Tables();
  ASSERT_TRUE(t.is_object());
  for (const char* table : {"lootBox", "wheel"}) {
    SCOPED_TRACE(table);
    auto gifts = economy::GiftsFromJson(t[table], table);
    // An entry dropped while loading would leave the list shorter than the table.
    ASSERT_EQ(gifts.size(), t[table].size());
    bool always = false;
    for (const economy::Gift& g : gifts) {
      SCOPED_TRACE(g.id);
      EXPECT_TRUE(Persian(g.id));
      EXPECT_TRUE(economy::GiftTypeFromInt(engine::JsonInt(g.ToJson(), "giftType", -1)).has_value());
      EXPECT_GE(g.chanceOfappearance, 0);
      EXPECT_LE(g.chanceOfappearance, 100);
      EXPECT_GT(g.amount, 0);
      bool discount = g.giftType == economy::GiftType::HintDiscount || g.giftType == economy::GiftType::M_HintDiscount ||
                      g.giftType == economy::GiftType::B_HintDiscount;
      // A discount needs a running time, and its amount is a percentage: 50 becomes the fraction
      // 0.5, so 100 is the upper end.
      if (discount) {
        EXPECT_GT(g.timer, 0);
        EXPECT_LE(g.amount, 100);
      }
      // Only coins count, because a draw can refuse other kinds, such as magic below the online
      // level.
      always = always || (g.giftType == economy::GiftType::GoldCoin && g.chanceOfappearance == 100);
    }
    EXPECT_TRUE(always) << "no entry that every draw accepts";
    // The loot box falls back to its first entry: a plain coin gift.
    EXPECT_EQ(gifts.front().giftType, economy::GiftType::GoldCoin);
  }
  // A wheel deals eight prizes, without repeats while the table lasts.
  EXPECT_GE(t["wheel"].size(), 8u);
  for (const char* fixed : {"adsGift", "invitedGift", "suportUsGift", "updateGift"}) {
    SCOPED_TRACE(fixed);
    economy::Gift g = economy::Gift::FromJson(t[fixed]);
    EXPECT_EQ(g.giftType, economy::GiftType::GoldCoin);
    EXPECT_GT(g.amount, 0);
    EXPECT_TRUE(Persian(g.id));
  }
}

TEST(GiftTablesData, FiveInviteTiersOnTheFriendsLadder) {
  engine::Json tiers = Tables()["inviteTiers"];
  ASSERT_TRUE(tiers.is_array());
  ASSERT_EQ(tiers.size(), 5u);
  // Friends are running totals, while each amount is paid on its own: 3 friends bring 200 + 500.
  const int friends[5] = {1, 3, 5, 10, 20};
  const int amounts[5] = {200, 500, 700, 1500, 3000};
  for (size_t i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    // The ids count from 1 and are also the configuration keys that replace these amounts.
    EXPECT_EQ(engine::JsonText(tiers[i], "id"), "invite_friends_" + std::to_string(i + 1));
    EXPECT_EQ(engine::JsonInt(tiers[i], "friends", 0), friends[i]);
    EXPECT_EQ(engine::JsonInt(tiers[i], "amount", 0), amounts[i]);
    EXPECT_TRUE(Persian(engine::JsonText(tiers[i], "title")));
  }
}
