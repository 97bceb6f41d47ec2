// The daily offer: once a day one of the discounted offer packs is drawn, shown in its popup
// and in the shop for a limited time, while the regular pack it stands in for is hidden.
#pragma once
#include <string>
#include <vector>

#include "core/Timer.h"
#include "economy/LocalPref.h"
#include "engine/core/Component.h"

namespace engine::ui {
class Label;
}

namespace economy {

class Offer : public engine::Component {
 public:
  std::vector<std::string> packIds, packIds_b;  // the regular pack each offer stands in for
  std::vector<engine::ui::Label*> offerTimers;
  core::TimerPtr offerTime;
  engine::RoutineId C_offerTime = 0;

  static constexpr LocalInt OfferOn{"OfferOn", -1};
  static constexpr LocalInt DayOfferd{"DayOfferd", 0};
  static constexpr LocalInt lastOfferOn{"lastOfferOn", -1};

  Offer();
  void Init() {}
  void Show();
  void OfferTimer();
  void AciveDeActivePackes();
  void DeactiveOffers();
  void TimerOffer(int time);
  // The daily draw among `tiles` offers, never `last` twice in a row when there are two or more.
  static int Draw(int tiles, int last);
  void Update() override;

 private:
  engine::Routine PopupRoutine();
  engine::Routine Countdown();
  std::vector<std::string>& Ids();
  bool popupWaiting_ = false;
  bool popupAbandoned_ = false;
};

}  // namespace economy
