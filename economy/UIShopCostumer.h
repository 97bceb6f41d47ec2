// The customer rank: the more the player has spent on packs, the higher the rank and its
// bonus on the coins of later packs. The total comes from the backend's history of taken packs
// at start and grows locally with every grant.
#pragma once
#include <array>
#include <string>
#include <utility>

#include "economy/LocalPref.h"
#include "engine/core/Component.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Label;
}

namespace economy {

class UIShopCostumer : public engine::Component {
 public:
  std::array<engine::GameObject*, 5> customerIcon_obj{};
  engine::GameObject* nextRank = nullptr;
  engine::ui::Label* customerRankLbl = nullptr;
  std::array<std::string, 5> customerRankNames;
  engine::ui::Label* customerPercentLbl = nullptr;
  engine::ui::Label* untilNextLevlCountLbl = nullptr;
  engine::ui::Label* nextLevlLbl = nullptr;
  std::pair<std::string, std::string> client_id, product_id, token;
  std::array<int, 5> customerPayment{0, 50000, 100000, 200000, 500000};
  std::array<int, 5> customerCredit{0, 5, 15, 30, 75};

  // The counted total; the key ends with a blank.
  static constexpr LocalInt AmountOfPurchase{"AmountOfPurchase ", 0};
  static void AddPurchase(int packCost);  // never below 0

  void Init();
  void GetPurchase();
  // Recounts the total from the history reply's data (a JSON array of transactions). False
  // when the text is not that array: the total then keeps what was summed.
  bool GetTransactionsSum(const std::string& transactions);
  void InitCustomer();
  // The rank of a total (the highest tier whose threshold it reaches).
  int TierOf(int total) const;
};

}  // namespace economy
