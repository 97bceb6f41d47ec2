#include "economy/Purchase.h"

#include <chrono>
#include <random>

namespace economy {

namespace {
std::unique_ptr<Purchase>& Store() {
  static std::unique_ptr<Purchase> store = std::make_unique<DesktopPurchase>();
  return store;
}
}  // namespace

Purchase& Purchase::Current() { return *Store(); }

void Purchase::Use(std::unique_ptr<Purchase> store) {
  Listener listener = Store()->listener_;  // the shop keeps hearing whichever store answers
  Store() = store ? std::move(store) : std::make_unique<DesktopPurchase>();
  Store()->listener_ = std::move(listener);
}

void DesktopPurchase::Buy(const std::string& productId) {
  // A run's counter alone would repeat in the next run, and a repeated token grants nothing.
  static std::mt19937_64 random{std::random_device{}()};
  static unsigned count = 0;
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                      std::chrono::system_clock::now().time_since_epoch()).count();
  Record r;
  r.productId = productId;
  r.approved = true;
  r.purchaseToken = "desktop-" + productId + "-" + std::to_string(ms) + "-" + std::to_string(++count) + "-" +
                    std::to_string(random() % 1000000);
  Report(r);
}

}  // namespace economy
