/*
 * Forwards the scene's life-cycle events to installed hooks and keeps the player's two balances. A
 * payment is first priced by ChargeFor, then written to the profile, and only then shown by a HUD
 * routine. The affordability checks use the same pricing, so they agree with the payment for the
 * same balance and arguments.
 */
#include "core/GameManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"

namespace core {

GameManager* GameManager::instance = nullptr;

GameManager::Lifecycle GameManager::lifecycle;

GameManager::GameManager() {
  // The hook is looked up when the message arrives, so it may be installed after construction.
  Answers("Initial", [this] {
    if (lifecycle.initial) lifecycle.initial(*this);
  });
}

void GameManager::Start() {
  if (lifecycle.start) lifecycle.start(*this);
}

void GameManager::OnApplicationPause(bool pause) {
  if (lifecycle.pause) lifecycle.pause(*this, pause);
}

void GameManager::OnApplicationQuit() {
  if (lifecycle.quit) lifecycle.quit(*this);
}

GameManager::~GameManager() {
  // Destroying another manager must not clear the pointer to the published one.
  if (instance == this) instance = nullptr;
}

// Reading can also write: a stored 12 is saved back as 8 before 8 is returned.
int HidenWordLevelProperty::get() const {
  int stored = engine::Prefs::GetInt("hidenWordLevel", 0);
  if (stored < 9) return stored;
  PlayerData::Save("hidenWordLevel", 8, true, false);
  return 8;
}

void HidenWordLevelProperty::set(int value) const {
  PlayerData::Save("hidenWordLevel", std::min(value, 8), true, false);
}

int GameManager::hidenWordsToGetRewarde() {
  // A negative stored level is outside the table; read it as the first row.
  int level = std::clamp(hidenWordLevel.get(), 0, 8);
  return kHidenWordsTable[static_cast<size_t>(level)];
}

bool GameManager::shop_test() { return engine::Prefs::GetString("shop_test", "") == "shop_g1"; }

namespace {
// A discount fraction outside 0..1 would turn a price into a gift or a double charge.
float SaneDiscount(float d) {
  // Tested before the clamp, because a NaN would pass through std::clamp unchanged.
  if (!std::isfinite(d)) return 0;
  return std::clamp(d, 0.0f, 1.0f);
}
}  // namespace

// A cost of 40 at discount 0.25 charges 30: a balance of 30 covers it, 29 gives -1. The balance is
// compared before the fraction is dropped, so 50 at 0.25 charges 37 but needs 38.
int GameManager::ChargeFor(int balance, int cost, bool hasDiscount, float hintDiscount) {
  float b = static_cast<float>(balance);
  float c = static_cast<float>(cost);
  float charge;
  if (hasDiscount) {
    float d = c * SaneDiscount(hintDiscount);
    if ((d - c) + b < 0) return -1;
    charge = c - d;
  } else {
    if (b - c < 0) return -1;
    charge = c;
  }
  return static_cast<int>(std::trunc(charge));
}

bool GameManager::CanPayGoldPrice(int price, bool hasDiscount, float hintDiscount) {
  return ChargeFor(goldCoin.get(), price, hasDiscount, hintDiscount) >= 0;
}

bool GameManager::CanPayMagicPrice(int cost, bool hasDiscount, float hintDiscount) {
  return ChargeFor(magic.get(), cost, hasDiscount, hintDiscount) >= 0;
}

bool GameManager::Pay(const StoredInt& balance, int cost, bool hasDiscount, float hintDiscount, bool coins) {
  int charge = ChargeFor(balance.get(), cost, hasDiscount, hintDiscount);
  // Zero is a valid charge, as with a full discount; only a negative result means refusal.
  if (charge < 0) return false;
  balance = balance.get() - charge;
  // The balance is already stored here, so an inactive object or a missing HUD skips just the
  // display. The HUD gets the charge negated, as a signed change.
  if (hud && gameObject().activeInHierarchy())
    StartRoutine(coins ? hud->CoinUIUpdate(-charge) : hud->MagicUIUpdate(-charge));
  return true;
}

bool GameManager::PayGoldCoinPrice(int cost, bool hasDiscount, float hintDiscount) {
  return Pay(goldCoin, cost, hasDiscount, hintDiscount, true);
}

bool GameManager::PayMagicPrice(int cost, bool hasDiscount, float hintDiscount) {
  return Pay(magic, cost, hasDiscount, hintDiscount, false);
}

void GameManager::AddGoldCoin(int amount) {
  goldCoin = SaturatedAdd(goldCoin.get(), amount);
  if (hud && gameObject().activeInHierarchy()) StartRoutine(hud->CoinUIUpdate(amount));
}

void GameManager::AddMagic(int amount) {
  magic = SaturatedAdd(magic.get(), amount);
  if (hud && gameObject().activeInHierarchy()) StartRoutine(hud->MagicUIUpdate(amount));
}

}  // namespace core
