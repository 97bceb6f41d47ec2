// The game's reward record and its kinds. Every reward path of the economy hands out Gift
// values (copied when passed); shop packs list their contents as GiftType values instead.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Json.h"

namespace economy {

enum class GiftType : int {
  None = 0,
  GoldCoin = 1,
  MotherHint = 2,
  BabyHint = 3,
  HintDiscount = 4,    // amount: percent off the letter hint, for `timer` seconds
  M_HintDiscount = 5,  // ... off the mother-bird hint
  B_HintDiscount = 6,  // ... off the baby-bird hint
  cosmetic = 7,
  bookPart = 8,
  magic = 9,
  vip = 10,
  spin = 11,
  point = 12,
};

const char* GiftTypeName(GiftType type);
// A kind from its number; nullopt outside 0..12.
std::optional<GiftType> GiftTypeFromInt(long long value);

struct Gift {
  std::string id;
  GiftType giftType = GiftType::None;
  int amount = 0;
  int timer = 0;               // seconds, hint discounts only
  int chanceOfappearance = 0;  // percent, the weight in random draws

  // {"id","giftType","amount","timer","chanceOfappearance"}; a missing member keeps its default,
  // an unknown kind reads as None (logged).
  static Gift FromJson(const engine::Json& object);
  engine::Json ToJson() const;
};

// A table of gifts from a JSON array; entries that are not objects are skipped (logged).
std::vector<Gift> GiftsFromJson(const engine::Json& array, const std::string& what);

}  // namespace economy
