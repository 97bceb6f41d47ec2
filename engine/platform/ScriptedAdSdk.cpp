#include "engine/platform/ScriptedAdSdk.h"

namespace engine::platform {

Routine ScriptedAdSdk::After(float seconds, std::function<void()> work) {
  if (seconds > 0) co_await Seconds(seconds);
  else co_await NextFrame();
  work();
}

void ScriptedAdSdk::Initialize(const std::string& key, Text onSuccess, Text) {
  appKey = key;
  StartRoutine(After(0, [onSuccess] {
    if (onSuccess) onSuccess("ScriptedAds");
  }));
}

void ScriptedAdSdk::RequestRewardedVideo(const std::string& zoneId, Text onResponse, Text onError) {
  videoRequests.push_back(zoneId);
  Reply r = defaultReply;
  if (!replies.empty()) {
    r = replies.front();
    replies.pop_front();
  }
  std::string id = "video-" + std::to_string(next_++);
  if (r.outcome == Reply::Outcome::Fill) videos_[id] = {zoneId, r};
  StartRoutine(After(r.delay, [r, id, onResponse, onError] {
    switch (r.outcome) {
      case Reply::Outcome::Fill:
        if (onResponse) onResponse(id);
        break;
      case Reply::Outcome::NoFill:
        if (onError) onError("no fill");
        break;
      case Reply::Outcome::Error:
        if (onError) onError("scripted request error");
        break;
    }
  }));
}

void ScriptedAdSdk::ShowRewardedVideo(const std::string& responseId, ShowCallbacks cb) {
  videoShows.push_back(responseId);
  auto it = videos_.find(responseId);
  if (it == videos_.end()) {
    StartRoutine(After(0, [cb] {
      if (cb.showError) cb.showError("unknown or used response");
    }));
    return;
  }
  auto [zone, r] = it->second;
  videos_.erase(it);
  if (r.play == Reply::Play::ShowError) {
    StartRoutine(After(0, [cb] {
      if (cb.showError) cb.showError("scripted show error");
    }));
    return;
  }
  StartRoutine(After(0, [cb, zone] {
    if (cb.opened) cb.opened(zone);
  }));
  if (r.play == Reply::Play::Never) return;
  StartRoutine(After(r.playSeconds, [cb, zone, r] {
    if (r.play == Reply::Play::RewardThenClose && cb.rewarded) cb.rewarded(zone);
    if (cb.closed) cb.closed(zone);
  }));
}

void ScriptedAdSdk::Other(const std::string& kind, const std::string&, Text onResponse, Text onError) {
  bool fills = fillOthers;
  std::string id = kind + "-" + std::to_string(next_++);
  StartRoutine(After(0, [fills, id, onResponse, onError] {
    if (fills) {
      if (onResponse) onResponse(id);
    } else if (onError) {
      onError("no fill");
    }
  }));
}

void ScriptedAdSdk::RequestInterstitial(const std::string& zoneId, Text onResponse, Text onError) {
  ++interstitialRequests;
  Other("interstitial", zoneId, std::move(onResponse), std::move(onError));
}

void ScriptedAdSdk::ShowInterstitial(const std::string&, ShowCallbacks cb) {
  ++interstitialShows;
  StartRoutine(After(0, [cb] {
    if (cb.opened) cb.opened("interstitial");
    if (cb.closed) cb.closed("interstitial");
  }));
}

void ScriptedAdSdk::RequestStandardBanner(const std::string& zoneId, int, int, Text onResponse, Text onError) {
  ++bannerRequests;
  Other("banner", zoneId, std::move(onResponse), std::move(onError));
}

void ScriptedAdSdk::ShowStandardBanner(const std::string&, AdGravity, AdGravity, Text onOpened, Text) {
  ++bannerShows;
  StartRoutine(After(0, [onOpened] {
    if (onOpened) onOpened("banner");
  }));
}

void ScriptedAdSdk::RequestNativeBanner(const std::string& zoneId, Text onResponse, Text onError) {
  ++nativeRequests;
  Other("native", zoneId, std::move(onResponse), std::move(onError));
}

void ScriptedAdSdk::ShowNativeBanner(const std::string&, std::function<void(const NativeAd&)> onOpened, Text) {
  ++nativeShows;
  NativeAd ad = nativeAd;
  StartRoutine(After(0, [onOpened, ad] {
    if (onOpened) onOpened(ad);
  }));
}

}  // namespace engine::platform
