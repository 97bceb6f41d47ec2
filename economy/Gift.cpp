/*
 * Converts gifts between JSON and the Gift record, tolerating bad input: a wrong value is logged
 * and replaced or skipped, and the rest of the table still loads. GiftsFromJson passes each object
 * to Gift::FromJson, which checks the kind through GiftTypeFromInt.
 */
#include "economy/Gift.h"

#include "engine/core/Log.h"

namespace economy {

const char* GiftTypeName(GiftType type) {
  switch (type) {
    case GiftType::None: return "None";
    case GiftType::GoldCoin: return "GoldCoin";
    case GiftType::MotherHint: return "MotherHint";
    case GiftType::BabyHint: return "BabyHint";
    case GiftType::HintDiscount: return "HintDiscount";
    case GiftType::M_HintDiscount: return "M_HintDiscount";
    case GiftType::B_HintDiscount: return "B_HintDiscount";
    case GiftType::cosmetic: return "cosmetic";
    case GiftType::bookPart: return "bookPart";
    case GiftType::magic: return "magic";
    case GiftType::vip: return "vip";
    case GiftType::spin: return "spin";
    case GiftType::point: return "point";
  }
  // Reached only by a value cast from outside the enum, since each kind returns above.
  return "None";
}

std::optional<GiftType> GiftTypeFromInt(long long value) {
  // 12 is the number of GiftType::point, the last kind; a kind added after it reads as None until
  // this bound is raised.
  if (value < 0 || value > 12) return std::nullopt;
  return static_cast<GiftType>(value);
}

Gift Gift::FromJson(const engine::Json& o) {
  Gift g;
  if (!o.is_object()) return g;
  g.id = engine::JsonText(o, "id");
  long long kind = engine::JsonInt(o, "giftType", 0);
  // A giftType of 13, for instance, leaves None in place while the id, amount and timer are still
  // read.
  if (auto t = GiftTypeFromInt(kind)) g.giftType = *t;
  else engine::Log::Error("Gift: unknown gift kind " + std::to_string(kind) + " in \"" + g.id + "\"; read as None");
  g.amount = static_cast<int>(engine::JsonInt(o, "amount", 0));
  g.timer = static_cast<int>(engine::JsonInt(o, "timer", 0));
  g.chanceOfappearance = static_cast<int>(engine::JsonInt(o, "chanceOfappearance", 0));
  return g;
}

engine::Json Gift::ToJson() const {
  engine::Json o = engine::Json::object();
  o["id"] = id;
  // Written as a number, the form FromJson reads back.
  o["giftType"] = static_cast<int>(giftType);
  o["amount"] = amount;
  o["timer"] = timer;
  o["chanceOfappearance"] = chanceOfappearance;
  return o;
}

std::vector<Gift> GiftsFromJson(const engine::Json& array, const std::string& what) {
  std::vector<Gift> out;
  if (!array.is_array()) {
    engine::Log::Error(what + ": not a list of gifts");
    return out;
  }
  // Skipped entries leave no gap, so later gifts move up: a list whose second of three entries is
  // a string gives two gifts.
  for (const auto& e : array) {
    if (!e.is_object()) {
      engine::Log::Error(what + ": an entry is not a gift record; skipped");
      continue;
    }
    out.push_back(Gift::FromJson(e));
  }
  return out;
}

}  // namespace economy
