// The advertising SDK as the game sees it: initialise with an application key, then request
// an ad for a zone identifier and show it by the response identifier the request returned.
// Four kinds: rewarded video, interstitial, standard banner, native banner.
//
// Contract of every implementation:
//  - Every callback runs on the main thread, from the frame loop, never inside the call that
//    asked for it.
//  - A request calls exactly one of its two callbacks (response or error, "no fill" being an
//    error).
//  - Showing a rewarded video calls opened, then for a watched video rewarded and then closed
//    (always in that order), for a skipped one closed alone; a video that cannot be shown
//    calls showError alone.
//  - A response identifier can be shown once.
// The implementations are components: they live on an object of the scene and their timers
// run on its routines (game time).
#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"

namespace engine::platform {

struct NativeAd {
  std::string zoneId, title, description, callToAction, iconImage, landscapeImage;
};

enum class AdGravity { Top, Center, Bottom, Left, Right };

class AdSdk : public Component {
 public:
  using Text = std::function<void(const std::string&)>;
  struct ShowCallbacks {
    Text opened;      // zone identifier
    Text rewarded;    // zone identifier (rewarded videos only)
    Text closed;      // zone identifier
    Text showError;   // error message
  };

  virtual void Initialize(const std::string& appKey, Text onSuccess, Text onFailure) = 0;

  virtual void RequestRewardedVideo(const std::string& zoneId, Text onResponse, Text onError) = 0;
  virtual void ShowRewardedVideo(const std::string& responseId, ShowCallbacks callbacks) = 0;

  virtual void RequestInterstitial(const std::string& zoneId, Text onResponse, Text onError) = 0;
  virtual void ShowInterstitial(const std::string& responseId, ShowCallbacks callbacks) = 0;

  virtual void RequestStandardBanner(const std::string& zoneId, int width, int height, Text onResponse,
                                     Text onError) = 0;
  virtual void ShowStandardBanner(const std::string& responseId, AdGravity horizontal, AdGravity vertical,
                                  Text onOpened, Text onShowError) = 0;
  virtual void DisplayStandardBanner() = 0;
  virtual void HideStandardBanner() = 0;

  virtual void RequestNativeBanner(const std::string& zoneId, Text onResponse, Text onError) = 0;
  virtual void ShowNativeBanner(const std::string& responseId, std::function<void(const NativeAd&)> onOpened,
                                Text onShowError) = 0;
};

}  // namespace engine::platform
