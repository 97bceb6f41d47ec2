// An advertising SDK driven by a script, for tests: each rewarded-video request takes the next
// scripted reply (or `defaultReply`): fill or no fill or an error after `delay` seconds (game
// time), and how the video then plays: rewarded then closed, closed alone, a show error, or
// never ends. Every call is recorded. The other kinds fill at once unless `fillOthers` is off.
// Callbacks arrive from the frame loop, as with a real SDK.
#pragma once
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "engine/platform/AdSdk.h"

namespace engine::platform {

class ScriptedAdSdk : public AdSdk {
 public:
  struct Reply {
    enum class Outcome { Fill, NoFill, Error };
    enum class Play { RewardThenClose, CloseOnly, ShowError, Never };
    Outcome outcome = Outcome::Fill;
    float delay = 0;        // seconds before the request answers
    Play play = Play::RewardThenClose;
    float playSeconds = 0;  // seconds the video plays before it reports
  };
  std::deque<Reply> replies;
  Reply defaultReply;
  bool fillOthers = true;
  NativeAd nativeAd{"", "Scripted app", "A scripted native ad", "Get", "", ""};

  // What the game asked for.
  std::vector<std::string> videoRequests;  // zone ids
  std::vector<std::string> videoShows;     // response ids
  int interstitialRequests = 0, interstitialShows = 0;
  int bannerRequests = 0, bannerShows = 0, nativeRequests = 0, nativeShows = 0;
  bool bannerVisible = false;
  std::string appKey;

  void Initialize(const std::string& appKey, Text onSuccess, Text onFailure) override;
  void RequestRewardedVideo(const std::string& zoneId, Text onResponse, Text onError) override;
  void ShowRewardedVideo(const std::string& responseId, ShowCallbacks callbacks) override;
  void RequestInterstitial(const std::string& zoneId, Text onResponse, Text onError) override;
  void ShowInterstitial(const std::string& responseId, ShowCallbacks callbacks) override;
  void RequestStandardBanner(const std::string& zoneId, int width, int height, Text onResponse, Text onError) override;
  void ShowStandardBanner(const std::string& responseId, AdGravity horizontal, AdGravity vertical, Text onOpened,
                          Text onShowError) override;
  void DisplayStandardBanner() override { bannerVisible = true; }
  void HideStandardBanner() override { bannerVisible = false; }
  void RequestNativeBanner(const std::string& zoneId, Text onResponse, Text onError) override;
  void ShowNativeBanner(const std::string& responseId, std::function<void(const NativeAd&)> onOpened,
                        Text onShowError) override;

 private:
  Routine After(float seconds, std::function<void()> work);
  void Other(const std::string& kind, const std::string& zoneId, Text onResponse, Text onError);
  std::map<std::string, std::pair<std::string, Reply>> videos_;  // response id -> zone, script
  int next_ = 1;
};

}  // namespace engine::platform
