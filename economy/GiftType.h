// The kind of a reward: what a gift, a pack entry or a card stands for. The numbers are stored
// and travel in gift texts, so they never change.
#pragma once

namespace economy {

enum class GiftType : int {
  None = 0,
  GoldCoin = 1,
  MotherHint = 2,
  BabyHint = 3,
  HintDiscount = 4,
  M_HintDiscount = 5,
  B_HintDiscount = 6,
  cosmetic = 7,
  bookPart = 8,
  magic = 9,
  vip = 10,
  spin = 11,
  point = 12,
};

}  // namespace economy
