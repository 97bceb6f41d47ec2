// A pack of the shop: its price, its contents (in the order the reward cards show them) and how
// each content is graded on its card. Catalogue entries are game data; offers and the gift
// hall's VIP pass build packs in code.
#pragma once
#include <string>
#include <vector>

#include "economy/GiftType.h"

namespace economy {

class Cosmetic;

// The grade of a reward card: which card back it shows.
enum class ItemType : int { normal = 0, bronze = 1, silver = 2, gold = 3 };

struct ShopPack {
  std::string ID;        // reported as the item id; "Gift_Hall" is the VIP pass, "OffPack" marks a daily offer
  int packCost = 0;      // price; also what the customer rank adds up
  std::string packName;  // title on the tile
  bool packActive = true;
  std::vector<GiftType> giftsTypes;
  int coinAmount = 0;  // before the customer bonus
  ItemType coinType = ItemType::normal;
  int magicAmount = 0;
  ItemType magicType = ItemType::normal;
  int bookPartAmount = 0;
  ItemType bookType = ItemType::normal;
  int M_HintAmount = 0;
  int M_HintDiscount_Amount = 0;  // percent
  int M_HintDiscount_Timer = 0;   // seconds
  ItemType motherHintType = ItemType::normal;
  int B_HintAmount = 0;
  int B_HintDiscount_Amount = 0;
  int B_HintDiscount_Timer = 0;
  ItemType babyHintType = ItemType::normal;
  int HintDiscount = 0;  // percent
  int HintDiscount_Timer = 0;
  ItemType hintType = ItemType::normal;
  Cosmetic* cosmetic = nullptr;  // shown on its card only
  ItemType cosmeticType = ItemType::normal;
  bool off = false;   // discounted: the badge and the offer countdown show
  int discount = 0;   // percent on the badge
  int offerTime = 0;  // seconds of the countdown on the tile
};

}  // namespace economy
