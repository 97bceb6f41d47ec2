/*
 * Runs the popup that offers the special offer and an ad side by side, greying out whichever is
 * not available. InitLastOffer colours the offer and opens the popup, SpecialOffer moves on to the
 * offer's own popup, and the two timer methods drive the ad side.
 */
#include "economy/LastOffer.h"

#include "core/AudioManager.h"
#include "core/GameManager.h"
#include "economy/ShopManager.h"
#include "economy/SpecialOffer.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "shell/PopupManager.h"
#include "shell/UIManager.h"

namespace economy {

namespace {
// A button's look that stays through its hover and its next showing.
void SetLook(engine::ui::Sprite* sprite, engine::Color c) {
  if (!sprite) return;
  sprite->setColor(c);
  if (auto* b = sprite->gameObject().GetComponent<engine::ui::Button>()) b->setDefaultColor(c);
}

// The shop's own offer button is the measure: the offer counts as available while that button is
// active, and a missing link on the way to it means no.
bool SpecialOfferShown() {
  auto* shop = ShopManager::instance;
  return shop && shop->specialOffer && shop->specialOffer->specialOfferBtn &&
         shop->specialOffer->specialOfferBtn->activeSelf();
}
}  // namespace

void LastOffer::InitLastOffer() {
  auto* ui = shell::UIManager::instance;
  // Without a UIManager this is true, which keeps the lines below from reading disableAdsColor
  // through a null pointer.
  const bool shown = SpecialOfferShown() || !ui;
  SetLook(offerSprite, shown ? engine::Color::White() : ui->disableAdsColor);
  if (offerLbl) offerLbl->setColor(shown ? offerLblColor : ui->disableAdsColor);
  if (ui && ui->popupManager) ui->popupManager->OpenPopup(shell::PopupType::lastOffer);
}

// Closes the top popup before opening the offer, so they do not stack. With no offer available
// only the click sound plays.
void LastOffer::SpecialOffer() {
  auto* ui = shell::UIManager::instance;
  if (SpecialOfferShown() && ui && ui->popupManager) {
    ui->popupManager->ClosePopup(true);
    ui->popupManager->OpenPopup(shell::PopupType::specialOffer);
  }
  if (auto* gm = core::GameManager::instance)
    if (gm->audioManager) gm->audioManager->PlayNormalSoundeffects(gm->audioManager->buttonClicked);
}

void LastOffer::SetAdTimer(bool limited) {
  auto* ui = shell::UIManager::instance;
  // The grey comes from the UIManager; without one the button stays white even when limited,
  // though the timer still shows.
  engine::Color c = limited && ui ? ui->disableAdsColor : engine::Color::White();
  SetLook(adsSprite, c);
  if (adsLbl) adsLbl->setColor(c);
  if (adsTimerObj) adsTimerObj->SetActive(limited);
}

void LastOffer::SetAdTimerText(const std::string& text) {
  if (adsTimerLbl) adsTimerLbl->setText(text);
}

}  // namespace economy
