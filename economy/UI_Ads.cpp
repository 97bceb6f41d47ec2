/*
 * Passes a cached native ad's response to the SDK held by PellmarPlusInit and fills the panel when
 * the SDK calls back with the ad. Without that instance or its SDK nothing is requested.
 */
#include "economy/UI_Ads.h"

#include "economy/PellmarPlusInit.h"
#include "engine/core/Log.h"
#include "engine/text/Shaper.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace economy {

void UI_Ads::InitAdsPopup(const std::string& response) {
  PellmarPlusInit* w = PellmarPlusInit::instance;
  if (!w || !w->sdk) return;
  // Lets the callback notice that the panel was destroyed before the ad came.
  auto alive = lifetime();
  w->sdk->ShowNativeBanner(
      response,
      [this, alive](const engine::platform::NativeAd& ad) {
        if (alive.expired()) return;
        engine::Log::Info("onOpenAd " + ad.zoneId);
        if (appName_lbl) appName_lbl->setText(engine::text::Shape(ad.title));
        if (install_Lbl) install_Lbl->setText(engine::text::Shape(ad.callToAction));
        if (description_lbl) description_lbl->setText(engine::text::Shape(ad.description));
        // An ad without an image name leaves the current sprite in place, whereas the texts above
        // are overwritten even when empty.
        if (appIcon_img && !ad.iconImage.empty()) appIcon_img->setSpriteName(ad.iconImage);
        if (appBanner_img && !ad.landscapeImage.empty()) appBanner_img->setSpriteName(ad.landscapeImage);
      },
      [](const std::string& message) { engine::Log::Info("onError " + message); });
}

}  // namespace economy
