/*
 * Turns three named button messages into one Open call with a page kind, which then picks its
 * route by the publisher in the services settings. One route looks up an address by key and hands
 * it to the URL opener; the other calls the matching method of the Android bridge. The settings
 * are read at each press, and without them the press ends in an error log.
 */
#include "shell/UIAndroidIntentController.h"

#include <string>

#include "engine/core/Log.h"
#include "services/AndroidServices.h"
#include "services/NuvekServices.h"
#include "services/NuvekServicesSetting.h"
#include "shell/UrlOpener.h"

namespace shell {

using Publisher = services::NuvekServicesSetting::Publisher;

UIAndroidIntentController::UIAndroidIntentController() {
  Answers("OpenCafebazaarPage", [this] { OpenCafebazaarPage(); });
  Answers("OpenDeveloperPage", [this] { OpenDeveloperPage(); });
  Answers("OpenCafebazaarSurveyPage", [this] { OpenCafebazaarSurveyPage(); });
}

void UIAndroidIntentController::OpenCafebazaarPage() { Open(Page::Product); }
void UIAndroidIntentController::OpenDeveloperPage() { Open(Page::Developer); }
void UIAndroidIntentController::OpenCafebazaarSurveyPage() { Open(Page::Vote); }

void UIAndroidIntentController::Open(Page page) {
  services::NuvekServicesSetting* s = services::NuvekServices::setting();
  if (!s) {
    engine::Log::Error("store page: no services settings");
    return;
  }
  // Takes its keys in the order product, developer, vote; a page that is neither of the first two
  // uses the third.
  auto address = [&](const char* product, const char* developer, const char* vote) {
    const char* key = page == Page::Product ? product : page == Page::Developer ? developer : vote;
    UrlOpener::current().Open(s->Get<std::string>(key));
  };
  auto bridge = [&] {
    services::AndroidServices* a = services::NuvekServices::instance()->androidServices();
    // Without a bridge the press has no effect.
    if (!a) return;
    if (page == Page::Product)
      a->OpenProductPage();
    else if (page == Page::Developer)
      a->OpenDeveloperPage();
    else
      a->OpenVotePage();
  };
  switch (s->publisher) {
    case Publisher::appStore:
      address("AppStoreProductUri", "AppStoreDeveloprtUri", "AppStoreVotePageUri");
      break;
    case Publisher::sibApp:
      address("SibAppProductUri", "SibAppDeveloprtUri", "SibAppVotePageUri");
      break;
    case Publisher::googlePlay:
    case Publisher::cafebazaar:
    case Publisher::myket:
    case Publisher::iranApps:
      bridge();
      break;
    default:
      break;  // an unknown store: nothing to open
  }
}

}  // namespace shell
