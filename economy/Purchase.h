// Where a chosen pack is paid for. The game asks one store; the desktop build approves every
// choice at once (nothing is billed here), so a phone store can later stand behind the same
// call. The answer comes back on the main thread.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "economy/ShopPack.h"

namespace economy {

class Purchase {
 public:
  struct Result {
    bool approved = false;
    std::string purchaseToken;  // the store's proof, sent with the report
    std::string error;
  };
  virtual ~Purchase() = default;
  virtual void Buy(const ShopPack& pack, std::function<void(const Result&)> onDone) = 0;

  // The store in use (the desktop one unless a test or a platform set another).
  static Purchase& Current();
  static void Use(std::unique_ptr<Purchase> store);
};

// Approves at once with a token of its own making ("desktop-" and a running number).
class DesktopPurchase : public Purchase {
 public:
  void Buy(const ShopPack& pack, std::function<void(const Result&)> onDone) override;

 private:
  int count_ = 0;
};

}  // namespace economy
