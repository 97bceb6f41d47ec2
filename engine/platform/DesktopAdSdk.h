// The advertising SDK on the desktop: ads are local. A request fills after `fillSeconds`
// (or reports "no fill" when `fill` is off or the zone is empty); a rewarded video or an
// interstitial is a panel over the whole window that counts down `videoSeconds` (or
// `interstitialSeconds`) with a skip button: the end of the count reports rewarded and then
// closed, the skip button closed alone. The standard banner is a strip at the bottom of the
// window; a native banner delivers the `nativeAd` texts. The panel's texts are the caller's
// (already shaped for display); the panel is built under `uiRoot` at `panelDepth`.
#pragma once
#include <map>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/platform/AdSdk.h"

namespace engine::ui {
class Label;
}

namespace engine::platform {

class DesktopAdSdk : public AdSdk {
 public:
  struct Options {
    bool fill = true;
    float fillSeconds = 0.6f;
    int videoSeconds = 5;
    int interstitialSeconds = 3;
    int panelDepth = 380;
    std::string title = "Ad";       // the panel's heading
    std::string skipText = "Skip";  // the skip button's caption
    std::string bannerText = "Ad";  // the standard banner's text
    NativeAd nativeAd{"", "Sample app", "A local sample ad", "Install", "", ""};
  };
  Options options;
  GameObject* uiRoot = nullptr;

  void Initialize(const std::string& appKey, Text onSuccess, Text onFailure) override;
  void RequestRewardedVideo(const std::string& zoneId, Text onResponse, Text onError) override;
  void ShowRewardedVideo(const std::string& responseId, ShowCallbacks callbacks) override;
  void RequestInterstitial(const std::string& zoneId, Text onResponse, Text onError) override;
  void ShowInterstitial(const std::string& responseId, ShowCallbacks callbacks) override;
  void RequestStandardBanner(const std::string& zoneId, int width, int height, Text onResponse, Text onError) override;
  void ShowStandardBanner(const std::string& responseId, AdGravity horizontal, AdGravity vertical, Text onOpened,
                          Text onShowError) override;
  void DisplayStandardBanner() override;
  void HideStandardBanner() override;
  void RequestNativeBanner(const std::string& zoneId, Text onResponse, Text onError) override;
  void ShowNativeBanner(const std::string& responseId, std::function<void(const NativeAd&)> onOpened,
                        Text onShowError) override;

  // The panel on screen (null when none shows), its skip button and countdown (tests, console).
  GameObject* panel() const { return panel_; }
  GameObject* skipButton() const { return skip_; }
  GameObject* banner() const { return banner_; }
  bool showing() const { return panel_ != nullptr; }

  void OnDestroy() override;

 private:
  void Request(const std::string& kind, const std::string& zoneId, Text onResponse, Text onError);
  void ShowPanel(const std::string& responseId, int seconds, bool rewarded, ShowCallbacks callbacks);
  Routine Countdown(int seconds, bool rewarded, std::string zoneId, ShowCallbacks callbacks);
  void ClosePanel();
  // The zone of a response shown so far, or null after reporting the show error.
  const std::string* Known(const std::string& responseId, const Text& onShowError);
  void Later(std::function<void()> work);
  Routine After(float seconds, std::function<void()> work);

  std::map<std::string, std::string> responses_;  // response id -> zone id
  int next_ = 1;
  GameObject* panel_ = nullptr;
  GameObject* skip_ = nullptr;
  GameObject* banner_ = nullptr;
  ui::Label* count_ = nullptr;
  RoutineId countdown_ = 0;
  bool skipped_ = false;
};

}  // namespace engine::platform
