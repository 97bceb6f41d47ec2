// A phone-like store the tests drive: it holds every purchase asked for until the test answers
// it (late, in any order, more than once), and it outlives the game, so it can answer after a
// restart and list what was never acknowledged. Install with Plug() in every run.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "economy/Purchase.h"

struct ScriptedStore {
  struct Sale {
    std::string productId, token;
    bool approved = false, acknowledged = false;
    int acknowledgements = 0;
  };
  std::vector<Sale> sales;  // in the order asked for

  class Front : public economy::Purchase {
   public:
    explicit Front(ScriptedStore& s) : store_(s) {}
    void Buy(const std::string& productId) override {
      store_.sales.push_back({productId, "scripted-" + std::to_string(store_.sales.size() + 1)});
    }
    void Acknowledge(const std::string& token) override {
      for (auto& s : store_.sales)
        if (s.token == token) {
          s.acknowledged = true;
          ++s.acknowledgements;
        }
    }
    void QueryUnacknowledged(std::function<void(const std::vector<Record>&)> onDone) override {
      std::vector<Record> open;
      for (auto& s : store_.sales)
        if (s.approved && !s.acknowledged) open.push_back({s.productId, s.token, true, ""});
      if (onDone) onDone(open);
    }
    void Answer(const Sale& s, bool approved) { Report({s.productId, s.token, approved, approved ? "" : "declined"}); }

   private:
    ScriptedStore& store_;
  };

  // This store answers the game from now on.
  void Plug() {
    auto f = std::make_unique<Front>(*this);
    front = f.get();
    economy::Purchase::Use(std::move(f));
  }
  // Approves sale i (again, when it was approved already); with `heard` false the game is not
  // told now (it was not running), only a later query finds it.
  void Approve(size_t i, bool heard = true) {
    sales.at(i).approved = true;
    if (heard) front->Answer(sales.at(i), true);
  }
  void Decline(size_t i) { front->Answer(sales.at(i), false); }
  ~ScriptedStore() { economy::Purchase::Use(nullptr); }
  Front* front = nullptr;
};
