// The game's reward record and its kinds. Every reward path of the economy hands out Gift
// values (copied when passed); shop packs list their contents as GiftType values instead.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "economy/GiftType.h"
#include "engine/core/Json.h"

namespace economy {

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
