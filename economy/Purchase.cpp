#include "economy/Purchase.h"

namespace economy {

namespace {
std::unique_ptr<Purchase>& Store() {
  static std::unique_ptr<Purchase> store = std::make_unique<DesktopPurchase>();
  return store;
}
}  // namespace

Purchase& Purchase::Current() { return *Store(); }

void Purchase::Use(std::unique_ptr<Purchase> store) {
  Store() = store ? std::move(store) : std::make_unique<DesktopPurchase>();
}

void DesktopPurchase::Buy(const ShopPack& pack, std::function<void(const Result&)> onDone) {
  Result r;
  r.approved = true;
  r.purchaseToken = "desktop-" + pack.ID + "-" + std::to_string(++count_);
  if (onDone) onDone(r);
}

}  // namespace economy
