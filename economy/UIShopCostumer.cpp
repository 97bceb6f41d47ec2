/*
 * Turns the total spent on packs into a rank, shown with its bonus and the distance to the next
 * one. Init asks the backend for the history and also draws from the total already held; a usable
 * reply makes GetTransactionsSum rebuild that total from catalogue prices, and InitCustomer draws
 * again. The total and ShopManager's customerCredit are static, so both are shared beyond this
 * component.
 */
#include "economy/UIShopCostumer.h"

#include <algorithm>

#include "core/GameManager.h"
#include "economy/ShopManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/text/Shaper.h"
#include "engine/ui/Label.h"
#include "services/AppIdentity.h"
#include "services/Post.h"
#include "services/Social.h"

namespace economy {

namespace {
void Text(engine::ui::Label* l, const std::string& text) {
  if (l) l->setText(engine::text::Shape(text));
}
void Show(engine::GameObject* o, bool on) {
  if (o) o->SetActive(on);
}
}  // namespace

void UIShopCostumer::AddPurchase(int packCost) { AmountOfPurchase = std::max(0, AmountOfPurchase + packCost); }

void UIShopCostumer::Init() {
  // The three pairs must be filled before GetPurchase, which sends them as the request's fields.
  client_id = {"client_id", services::Social::ClientId()};
  product_id = {"product_id", services::AppIdentity::identifier()};
  token = {"token", services::Social::Token()};
  GetPurchase();
  InitCustomer();
}

void UIShopCostumer::GetPurchase() {
  using services::Post;
  // The reply may arrive after this component is gone; the callback checks this token before it
  // touches any member.
  auto alive = lifetime();
  Post::Fields fields{{client_id.first, client_id.second}, {product_id.first, product_id.second},
                      {token.first, token.second}};
  Post::Request(
      Post::RequestType::buy,
      [this, alive](const Post::Respond& reply) {
        if (alive.expired() || reply.data.empty()) return;
        // The history is a JSON array of transactions; it is read as the array it is.
        if (GetTransactionsSum(reply.data)) InitCustomer();
      },
      [](const Post::Respond& reply) { engine::Log::Error("GetPurchase: error" + reply.data); }, fields);
}

bool UIShopCostumer::GetTransactionsSum(const std::string& transactions) {
  // Parsing comes before the total is reset, so text that is not a JSON array leaves the old total
  // as it was.
  engine::Json list;
  try {
    list = engine::Json::parse(transactions);
    if (!list.is_array()) throw std::runtime_error("the history is not an array");
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("UIShopCostumer => GetTransactionsSum: ") + e.what());
    return false;
  }
  AmountOfPurchase = 0;
  auto* shop = ShopManager::instance;
  try {
    int sum = 0;
    // The whole history is walked once per catalogue, so an id found in just one of them still
    // logs a line during the other pass. Without a ShopManager both entries are null and no pack
    // is found.
    for (const auto* catalogue : {shop ? &shop->shopPacks : nullptr, shop ? &shop->shopPacks_b : nullptr}) {
      for (const auto& t : list) {
        std::string id = t.at("item_id").get<std::string>();
        if (id == "Editor" || id == "NuvekOffer") continue;
        const ShopPack* found = nullptr;
        if (catalogue)
          for (const auto& p : *catalogue)
            if (p.ID == id) {
              found = &p;
              break;
            }
        if (!found) {
          engine::Log::Info("UIShopCostumer => GetTransactionsSum: special offer or item_id is unvalid");
          continue;
        }
        sum += found->packCost;
        // Written after each addition, so if a later entry throws, the total keeps the sum so far,
        // without offer_purchase.
        AmountOfPurchase = sum;
      }
    }
    AmountOfPurchase = std::max(0, sum + core::GameManager::offer_purchase);
    return true;
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("UIShopCostumer => GetTransactionsSum: ") + e.what());
    return false;
  }
}

// Relies on thresholds in ascending order, as the last one reached wins. With the default table,
// 120000 passes 0, 50000 and 100000 and gives tier 2.
int UIShopCostumer::TierOf(int total) const {
  int tier = 0;
  for (int i = 0; i < 5; ++i)
    if (total >= customerPayment[static_cast<size_t>(i)]) tier = i;
  return tier;
}

// Climbs the tiers, overwriting rank, percent and credit until a threshold is out of reach. With
// the defaults and a total of 120000, tiers 0 to 2 are written in turn, leaving a credit of 15; at
// tier 3 the icon of tier 2 is shown, the remainder reads 80000 and the loop ends.
void UIShopCostumer::InitCustomer() {
  int total = AmountOfPurchase;
  if (untilNextLevlCountLbl) untilNextLevlCountLbl->setText("");
  for (size_t i = 0; i < 5; ++i) {
    Show(customerIcon_obj[i], false);
    if (total < customerPayment[i]) {
      if (i > 0) Show(customerIcon_obj[i - 1], true);
      Show(nextRank, true);
      Text(untilNextLevlCountLbl, std::to_string(customerPayment[i] - total));
      Text(nextLevlLbl, customerRankNames[i]);
      break;
    }
    Text(customerRankLbl, customerRankNames[i]);
    Text(customerPercentLbl, std::to_string(customerCredit[i]) + "%");
    ShopManager::customerCredit = customerCredit[i];
    // At the top tier no later pass is left to show the icon, so it is done here and the next-rank
    // node is hidden.
    if (i == 4) {
      Show(customerIcon_obj[4], true);
      Show(nextRank, false);
    }
  }
}

}  // namespace economy
