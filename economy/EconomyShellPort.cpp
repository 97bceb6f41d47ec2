/*
 * Answers the shell's calls by passing them to the gifts, ads, free-coin and shop objects that the
 * scene parts handed in. Each call first asks Gifts, Ads, FreeCoins or Shop for its part and gets
 * null once that part's lifetime token has expired, so a late call does not touch freed objects.
 * Gifts cross the border by value, through ToLevel and FromLevel. Most calls then simply do
 * nothing, but those with a result or a callback still have to answer their caller.
 */
#include "economy/EconomyShellPort.h"

#include "economy/AdsManager.h"
#include "economy/Character.h"
#include "economy/CharacterManager.h"
#include "economy/CosmeticManager.h"
#include "economy/FreeCoin.h"
#include "economy/Gift.h"
#include "economy/GiftsScr.h"
#include "economy/GiveItemPopup.h"
#include "economy/InviteRewards.h"
#include "economy/LastOffer.h"
#include "economy/ShopManager.h"
#include "engine/core/GameObject.h"
#include "shell/GameSceneParts.h"
#include "shell/UIManager.h"

namespace economy {

namespace {

// The level's reward record and the economy's carry the same kind numbers.
Gift FromLevel(const puzzle::Gift& g) {
  // A number the economy has no kind for becomes None, so the rest of the economy does not meet an
  // undefined enum value.
  return {g.id, GiftTypeFromInt(static_cast<int>(g.giftType)).value_or(GiftType::None), g.amount, g.timer,
          g.chanceOfappearance};
}
puzzle::Gift ToLevel(const Gift& g) {
  // This direction is a plain cast with no check: a kind added to one enum needs the same number
  // in the other.
  return {g.id, static_cast<puzzle::GiftType>(g.giftType), g.amount, g.timer, g.chanceOfappearance};
}

}  // namespace

// Scene parts may call this in whatever order they are built: the first call registers the port
// and later ones find it by the cast. The raw pointer is taken before the move, which empties the
// unique_ptr; from then on the scene's ports own the object.
EconomyShellPort* EconomyShellPort::In(shell::GameSceneContext& ctx) {
  if (!ctx.ui) return nullptr;
  if (auto* port = dynamic_cast<EconomyShellPort*>(ctx.ui->ports.registeredEconomy())) return port;
  auto port = std::make_unique<EconomyShellPort>();
  EconomyShellPort* raw = port.get();
  ctx.ui->ports.Register(std::move(port));
  return raw;
}

GiftsScr* EconomyShellPort::Gifts() const { return engine::Alive(giftsPart.alive) ? giftsPart.gifts : nullptr; }
AdsManager* EconomyShellPort::Ads() const { return engine::Alive(adsPart.alive) ? adsPart.ads : nullptr; }
// A live token vouches for the whole part: page and invites are used without a null check, so they
// must be set along with it. Only videoRow may be null.
const EconomyShellPort::FreeCoinPart* EconomyShellPort::FreeCoins() const {
  return engine::Alive(freeCoinPart.alive) ? &freeCoinPart : nullptr;
}
// The same rule holds here: shop, characters and wardrobe must be set with the token, while
// lastOffer may stay null.
const EconomyShellPort::ShopPart* EconomyShellPort::Shop() const {
  return engine::Alive(shopPart.alive) ? &shopPart : nullptr;
}

// ---- gifts ----

void EconomyShellPort::GiftsUI_Init() {
  if (GiftsScr* g = Gifts()) g->UI_Init();
}

std::optional<puzzle::Gift> EconomyShellPort::GetGift() {
  // Tests the raw pointer, not the token, to tell a game without gifts (no value) from one whose
  // gifts are already destroyed (a box of 10 coins).
  if (!giftsPart.gifts) return std::nullopt;
  // The gifts are gone with the scene: the plainest box.
  if (GiftsScr* g = Gifts()) return ToLevel(g->GetGift());
  return puzzle::Gift{"coin", puzzle::GiftType::GoldCoin, 10, 0, 100};
}

void EconomyShellPort::ShowLootBox(const puzzle::Gift& gift, std::function<void()> onClose) {
  GiftsScr* g = Gifts();
  if (!g || !g->lootBoxPopup) {
    // The close callback runs even when no card can be shown, so a caller that waits for it still
    // goes on.
    if (onClose) onClose();
    return;
  }
  // Written down as owed while its card shows: a run that ends then shows it again at the
  // next start, and its grant crosses it off in the same store transaction.
  const Gift owed = FromLevel(gift);
  // OweGift runs while the arguments are evaluated, so the debt is recorded before ShowOwed is
  // entered, and its result tells ShowOwed which debt the card belongs to.
  g->ShowOwed(owed, ShopManager::OweGift(ShopManager::kFromHiddenWords, owed), std::move(onClose));
}

void EconomyShellPort::ShowSeasonGift(const puzzle::Gift& gift) {
  GiftsScr* g = Gifts();
  if (g && g->seasonChangeLootBoxPopup)
    g->seasonChangeLootBoxPopup->InitPopup(shell::PopupType::seasonLootbox, FromLevel(gift), {});
}

void EconomyShellPort::GrantGift(const puzzle::Gift& gift) {
  if (GiftsScr* g = Gifts()) g->GrantItem(FromLevel(gift));
}

void EconomyShellPort::InitHintDiscount(puzzle::GiftType kind, int seconds, int percent) {
  if (GiftsScr* g = Gifts())
    g->InitDiscount(GiftTypeFromInt(static_cast<int>(kind)).value_or(GiftType::None), seconds, percent);
}

int EconomyShellPort::invitedGiftAmount() const {
  GiftsScr* g = Gifts();
  return g ? g->invitedGift.amount : 0;
}

// ---- ads ----

void EconomyShellPort::AdsInit() {
  if (AdsManager* a = Ads()) a->Init();
}

// The result says whether an ads part was ever handed in, not whether an ad started: with the
// part's objects gone it is still true.
bool EconomyShellPort::StartAd(shell::AdZone zone) {
  if (!adsPart.ads) return false;
  if (AdsManager* a = Ads()) a->StartAd(static_cast<int>(zone));
  return true;
}

// False means done was not called and will not be, so the caller must settle the matter itself.
// True means the request was taken over; if the ads are gone, done(false) runs at once, before
// this returns.
bool EconomyShellPort::StartAdFor(shell::AdZone zone, std::function<void(bool)> done) {
  if (!adsPart.ads) return false;
  AdsManager* a = Ads();
  if (!a) {
    if (done) done(false);
    return true;
  }
  a->StartAd(static_cast<int>(zone), {}, std::move(done));
  return true;
}

void EconomyShellPort::CheckAds() {
  if (AdsManager* a = Ads()) a->CheckAds();
}
void EconomyShellPort::ShowAllScreenAd(bool force) {
  if (AdsManager* a = Ads()) a->ShowAllScreenAd(force);
}
void EconomyShellPort::ShowNativeSmallBanner(bool show) {
  if (AdsManager* a = Ads()) a->ShowNativeSmallBanner(show);
}
void EconomyShellPort::ToggleShowBanner(bool show) {
  if (AdsManager* a = Ads()) a->ToggleShowBanner(show);
}

// ---- free coins and invites ----

void EconomyShellPort::ShowInvitePopup() {
  if (const FreeCoinPart* p = FreeCoins()) p->invites->StartRoutine(p->invites->ShowInvitePopup());
}

void EconomyShellPort::ShowInviteReward(int invited) {
  if (const FreeCoinPart* p = FreeCoins()) p->invites->StartRoutine(p->invites->ShowInviteReward(invited));
}

void EconomyShellPort::ShareInviteCode(shell::InviteFrom from) {
  if (const FreeCoinPart* p = FreeCoins()) p->page->ShareInviteCode(static_cast<int>(from));
}

void EconomyShellPort::SetAdButtonsActive(bool active) {
  const FreeCoinPart* p = FreeCoins();
  if (p && p->videoRow) p->videoRow->SetActive(active);
}

// ---- the shop, the wardrobe and the character ----

void EconomyShellPort::ShopInit() {
  if (const ShopPart* p = Shop()) p->shop->Init();
}

void EconomyShellPort::ChangeShop(shell::ShopKind kind) {
  // The shop takes a bool: Coins gives true and any other kind gives false.
  if (const ShopPart* p = Shop()) p->shop->ChangeShop(kind == shell::ShopKind::Coins);
}

bool EconomyShellPort::bookShop() const {
  const ShopPart* p = Shop();
  return p && p->shop->bookShop;
}

void EconomyShellPort::clearBookShop() {
  if (const ShopPart* p = Shop()) p->shop->bookShop = false;
}

void EconomyShellPort::SetLastOfferAdTimer(bool on) {
  const ShopPart* p = Shop();
  if (p && p->lastOffer) p->lastOffer->SetAdTimer(on);
}

void EconomyShellPort::SetLastOfferAdTimerText(const std::string& text) {
  const ShopPart* p = Shop();
  if (p && p->lastOffer) p->lastOffer->SetAdTimerText(text);
}

void EconomyShellPort::ReplaceCharacter() {
  if (const ShopPart* p = Shop()) p->characters->ReplaceCharacter();
}

void EconomyShellPort::RedressCharacter() {
  const ShopPart* p = Shop();
  if (!p) return;
  // The selected character, if there is one, puts on its equipped parts before the cosmetic shop
  // is rebuilt and the character replaced; keep this order.
  if (p->characters->selectedCharacter) p->characters->selectedCharacter->EquippedCosmeticParts();
  p->wardrobe->CreateAndUpdateCosmeticShop();
  p->characters->ReplaceCharacter();
}

void EconomyShellPort::CosmeticSave() {
  if (const ShopPart* p = Shop()) p->wardrobe->Save();
}

}  // namespace economy
