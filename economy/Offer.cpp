/*
 * Keeps one drawn offer in the stored OfferOn index and matches the shelf's packActive flags to
 * it. Show resumes a running offer, draws a new one, or clears the badges when DayOfferd is
 * already set. Drawing and resuming both go through AciveDeActivePackes, which starts the timer
 * and the label countdown, and may start PopupRoutine. OfferTimer ends the offer, brings the
 * regular pack back and lays the shelves out again. Offer tiles, the front of ShopManager's
 * catalogue and Ids() must share one numbering.
 */
#include "economy/Offer.h"

#include <random>

#include "core/GameManager.h"
#include "core/TimeManager.h"
#include "economy/ShopManager.h"
#include "economy/UIShopPack.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Label.h"
#include "shell/PopupManager.h"
#include "shell/UIManager.h"

namespace economy {


namespace {
std::mt19937& Rng() {
  static std::mt19937 rng{std::random_device{}()};
  return rng;
}
void OfferBadges(bool on) {
  if (auto* ui = shell::UIManager::instance) ui->InitOfferUI(on);
}
// The offer variants stand at the front of the shelf, so a search for an offer's ID meets that
// variant first. The pointer goes stale if the vector is rebuilt.
ShopPack* FirstWithId(std::vector<ShopPack>& packs, const std::string& id) {
  for (auto& p : packs)
    if (p.ID == id) return &p;
  return nullptr;
}
}  // namespace

Offer::Offer() {
  Answers("Init", [this] { Init(); });
  Answers("OfferTimer", [this] { OfferTimer(); });
}

std::vector<std::string>& Offer::Ids() { return core::GameManager::shop_test() ? packIds_b : packIds; }

// Gives -1 when there are no tiles. With 3 tiles and last = 1 it draws until it gets 0 or 2; a
// single tile may repeat, since the loop could not end otherwise.
int Offer::Draw(int tiles, int last) {
  if (tiles <= 0) return -1;
  std::uniform_int_distribution<int> pick(0, tiles - 1);
  int n = pick(Rng());
  while (tiles >= 2 && n == last) n = pick(Rng());
  return n;
}

void Offer::Show() {
  auto* shop = ShopManager::instance;
  int tiles = shop ? static_cast<int>(shop->uIOfferPack.size()) : 0;
  if (OfferOn == -1 && DayOfferd != 0) {
    DeactiveOffers();
    OfferBadges(false);
    return;
  }
  if (OfferOn == -1) {
    int n = Draw(tiles, lastOfferOn);
    if (n < 0) return;
    // Stored before AciveDeActivePackes runs, because that method reads OfferOn to find the tile.
    OfferOn = n;
    lastOfferOn = n;
    DayOfferd = 1;
    AciveDeActivePackes();
    OfferBadges(true);
    StartRoutine(PopupRoutine());
    return;
  }
  AciveDeActivePackes();
  OfferBadges(true);
  // A resumed offer opens its popup again only when the player has fewer coins than coinToOffer.
  if (shop && core::GameManager::goldCoin < shop->coinToOffer) StartRoutine(PopupRoutine());
}

engine::Routine Offer::PopupRoutine() {
  popupWaiting_ = true;
  popupAbandoned_ = false;
  co_await engine::Seconds(2.5f);
  // Shown on the main menu with nothing else open and no tutorial running; a player who went on
  // into a level meanwhile finds the offer in the shop and on the badges instead.
  co_await engine::Until([this] {
    auto* ui = shell::UIManager::instance;
    if (popupAbandoned_ || !ui || !ui->popupManager) return true;
    return ui->currentState == shell::UIState::MainMenu && ui->popupManager->count() == 0 &&
           !ui->TutorialShowing();
  });
  popupWaiting_ = false;
  if (popupAbandoned_) co_return;
  if (auto* ui = shell::UIManager::instance; ui && ui->popupManager) ui->popupManager->OpenPopup(shell::PopupType::offer);
}

// Works beside PopupRoutine: moving to a state other than the main menu while the popup waits sets
// the flag that ends the wait with nothing opened.
void Offer::Update() {
  if (!popupWaiting_) return;
  auto* ui = shell::UIManager::instance;
  if (ui && ui->currentState != shell::UIState::MainMenu && ui->currentState != shell::UIState::None)
    popupAbandoned_ = true;
}

void Offer::AciveDeActivePackes() {
  auto* shop = ShopManager::instance;
  if (!shop) return;
  auto& shelf = shop->Catalogue();
  int on = OfferOn;
  for (size_t i = 0; i < shop->uIOfferPack.size() && i < shelf.size(); ++i) {
    if (static_cast<int>(i) == on) {
      shelf[i].packActive = true;
      UIShopPack* tile = shop->uIOfferPack[i];
      tile->gameObject().SetActive(true);
      if (tile->offTimerLbl) offerTimers.push_back(tile->offTimerLbl);
      TimerOffer(shelf[i].offerTime);
    } else {
      shelf[i].packActive = false;
    }
  }
  auto& ids = Ids();
  if (on >= 0 && static_cast<size_t>(on) < ids.size()) {
    if (ShopPack* regular = FirstWithId(shelf, ids[static_cast<size_t>(on)])) regular->packActive = false;
    else engine::Log::Error("Offer: no pack " + ids[static_cast<size_t>(on)] + " in the catalogue");
  }
}

void Offer::TimerOffer(int time) {
  auto* gm = core::GameManager::instance;
  core::TimeManager* tm = gm ? gm->timeManager : nullptr;
  if (!tm) return;
  core::TimerPtr found;
  // A timer already listed under this name is reused, so resuming an offer does not start its time
  // afresh.
  for (auto& t : tm->timers)
    if (t && t->timerName == "OfferTimer") found = t;
  if (!found) found = tm->AddTimer(core::Timer("OfferTimer", time, time, "", "", false, "def"));
  offerTime = found;
  // The zero check keeps a second countdown from starting; Countdown puts the 0 back when the time
  // is out.
  if (offerTime && C_offerTime == 0) C_offerTime = StartRoutine(Countdown());
}

engine::Routine Offer::Countdown() {
  while (true) {
    if (!offerTime || offerTime->timeRemain <= 0) {
      C_offerTime = 0;
      co_return;
    }
    std::string text = ShopManager::ClockText(offerTime->timeRemain);
    for (auto* l : offerTimers)
      if (l) l->setText(text);
    co_await engine::Seconds(1);
  }
}

void Offer::OfferTimer() {
  auto* shop = ShopManager::instance;
  if (!shop) return;
  auto& shelf = shop->Catalogue();
  // Read before OfferOn is reset to -1 below, since the index is still needed to find the regular
  // pack.
  int on = OfferOn;
  auto& ids = Ids();
  if (on >= 0 && static_cast<size_t>(on) < ids.size())
    if (ShopPack* regular = FirstWithId(shelf, ids[static_cast<size_t>(on)])) regular->packActive = true;
  OfferOn = -1;
  OfferBadges(false);
  DeactiveOffers();
  offerTimers.clear();
  // The offer tiles of the popup go with it.
  for (UIShopPack* tile : shop->uIOfferPack) tile->gameObject().SetActive(false);
  // Comes last, so that the tiles are filled from the flags as they stand after the offer.
  shop->ShopInitialize();
}

void Offer::DeactiveOffers() {
  auto* shop = ShopManager::instance;
  if (!shop) return;
  auto& shelf = shop->Catalogue();
  for (const auto& o : shop->OfferCatalogue())
    if (ShopPack* p = FirstWithId(shelf, o.ID)) p->packActive = false;
}

}  // namespace economy
