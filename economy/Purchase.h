// Where a chosen pack is paid for, shaped the way phone stores work: a purchase names its
// product; the store's answer (now or much later, even in another run) reaches the listener;
// the game grants an approved purchase by its product and then acknowledges it; approved
// purchases not yet acknowledged are listed at start, so that none is left ungranted. A store
// may report the same purchase more than once: the game grants each purchase token once. The
// desktop build's store approves every choice at once (nothing is billed here). Answers come
// on the main thread.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace economy {

class Purchase {
 public:
  struct Record {
    std::string productId;      // the pack's ID
    std::string purchaseToken;  // the store's proof, unique per purchase; sent with the report
    bool approved = false;
    std::string error;  // why it was not approved
  };
  using Listener = std::function<void(const Record&)>;
  virtual ~Purchase() = default;

  // Asks the store to sell a product; the answer goes to the listener.
  virtual void Buy(const std::string& productId) = 0;
  // The purchase has been granted: the store stops listing it.
  virtual void Acknowledge(const std::string& purchaseToken) = 0;
  // The approved purchases not acknowledged yet.
  virtual void QueryUnacknowledged(std::function<void(const std::vector<Record>&)> onDone) = 0;

  // The one who hears every answer (the shop).
  void SetListener(Listener listener) { listener_ = std::move(listener); }

  // The store in use (the desktop one unless a test or a platform set another).
  static Purchase& Current();
  static void Use(std::unique_ptr<Purchase> store);

 protected:
  void Report(const Record& record) const {
    if (listener_) listener_(record);
  }

 private:
  Listener listener_;
};

// Approves at once with a token of its own making, unique across runs.
class DesktopPurchase : public Purchase {
 public:
  void Buy(const std::string& productId) override;
  void Acknowledge(const std::string&) override {}
  void QueryUnacknowledged(std::function<void(const std::vector<Record>&)> onDone) override {
    if (onDone) onDone({});
  }
};

}  // namespace economy
