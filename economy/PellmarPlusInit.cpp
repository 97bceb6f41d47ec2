/*
 * Wraps the advertising SDK so that callers deal in zone numbers, response ids and plain
 * callbacks. LoadSettings must run before Start, because Start initialises the SDK with the
 * platform's key, copies that platform's zone list into zones and requests the two native ads.
 * Each ad is requested first and shown later by the response id the SDK returned; the native,
 * interstitial and standard banner ids are kept here, while a rewarded video's id goes back to the
 * caller. Callbacks that touch this object first check that it is still alive.
 */
#include "economy/PellmarPlusInit.h"

#include "core/GameManager.h"
#include "economy/EconomyTexts.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/platform/DesktopAdSdk.h"
#include "engine/text/Shaper.h"

namespace economy {

using engine::Log;

PellmarPlusInit* PellmarPlusInit::instance = nullptr;

namespace {
// A static inside the function is built on first use, so a factory can be installed during
// start-up regardless of the order in which source files initialise their globals.
PellmarPlusInit::SdkFactory& Factory() {
  static PellmarPlusInit::SdkFactory f;
  return f;
}
}  // namespace

void PellmarPlusInit::SetSdkFactory(SdkFactory factory) { Factory() = std::move(factory); }

// An installed factory takes over completely, and none of the desktop options below are applied to
// its SDK. Setting an empty factory brings the desktop SDK back.
engine::platform::AdSdk* PellmarPlusInit::MakeSdk(engine::GameObject& host, engine::GameObject* uiRoot) {
  if (Factory()) return Factory()(host, uiRoot);
  auto* desktop = host.AddComponent<engine::platform::DesktopAdSdk>();
  desktop->uiRoot = uiRoot;
  desktop->options.title = engine::text::Shape(texts::kAdTitle);
  desktop->options.skipText = engine::text::Shape(texts::kAdSkip);
  desktop->options.bannerText = engine::text::Shape(texts::kAdBanner);
  desktop->options.nativeAd = {"", texts::kNativeTitle, texts::kNativeDescription, texts::kNativeInstall, "", ""};
  return desktop;
}

// On a failed read the method returns before touching any field, so values set earlier stay as
// they are.
void PellmarPlusInit::LoadSettings(const std::string& resource) {
  std::string text;
  auto parsed = engine::Resources::TryLoadText(resource, text) ? engine::ParseJson(text, resource) : std::nullopt;
  if (!parsed || !parsed->is_object()) {
    Log::Error("PellmarPlusInit: the ad settings \"" + resource + "\" are missing or unreadable; no ad zones");
    return;
  }
  const engine::Json& o = *parsed;
  // A non-string entry becomes an empty string instead of being dropped, because requestAd finds
  // zones by position: in ["a", 5, "c"], "c" must remain zone 2.
  auto list = [&o](const char* key) {
    std::vector<std::string> out;
    if (o.contains(key) && o[key].is_array())
      for (const auto& z : o[key]) out.push_back(z.is_string() ? z.get<std::string>() : std::string());
    return out;
  };
  pellMarKey = engine::JsonText(o, "pellMarKey");
  zoneIds = list("zoneIds");
  bannerZoneId = engine::JsonText(o, "bannerZoneId");
  allScreenBanerZoneId = engine::JsonText(o, "allScreenBanerZoneId");
  adWithNoBannerZoneId = engine::JsonText(o, "adWithNoBannerZoneId");
  adWithBannerZoneId = engine::JsonText(o, "adWithBannerZoneId");
  ios_pellMarKey = engine::JsonText(o, "ios_pellMarKey");
  ios_zoneIds = list("ios_zoneIds");
}

void PellmarPlusInit::Awake() { instance = this; }

void PellmarPlusInit::OnDestroy() {
  // Clears the pointer only if it still names this object, so a newer instance that has taken over
  // in Awake is left in place.
  if (instance == this) instance = nullptr;
}

void PellmarPlusInit::Start() {
  // An SDK assigned before Start is kept; otherwise one is made on this object with no UI root.
  if (!sdk) sdk = MakeSdk(gameObject(), nullptr);
  const bool android = core::GameManager::onAndroid;
  sdk->Initialize(
      android ? pellMarKey : ios_pellMarKey,
      [](const std::string& network) { Log::Info(network + " Initialized Successfully."); },
      [](const std::string& error) { Log::Error(error); });
  // Until this copy is made zones is empty, and requestAd refuses every number with "no zone".
  zones = android ? zoneIds : ios_zoneIds;
  started_ = true;
  RequestNativeBannerAd(adWithNoBannerZoneId, nullptr);
  // Both native requests write the same two fields, so the answer that arrives last decides
  // nativeAdLoaded and the kept id.
  RequestNativeBannerAd(adWithBannerZoneId, nullptr);
}

void PellmarPlusInit::RequestNativeBannerAd(const std::string& zone, std::function<void()> OnLoad) {
  if (!sdk) return;
  // The SDK may answer after this component is gone. The expired check must come before any member
  // is used, and it also holds back the caller's OnLoad.
  auto alive = lifetime();
  sdk->RequestNativeBanner(
      zone,
      [this, alive, OnLoad](const std::string& id) {
        if (alive.expired()) return;
        Log::Info("On Response " + id);
        nativeAdLoaded = true;
        nativeBannerAdResponse = id;
        if (OnLoad) OnLoad();
      },
      [this, alive](const std::string& message) {
        if (alive.expired()) return;
        nativeAdLoaded = false;
        nativeBannerAdResponse.clear();
        Log::Info("Error " + message);
      });
}

// The zone is an index into the running platform's list: with 3 zones, 0 to 2 are accepted, while
// -1 and 3 report "no zone" at once. The callbacks do not use this object, so they need no
// lifetime check here; a caller must guard whatever its own callbacks capture.
void PellmarPlusInit::requestAd(int zoneID, Text onResponse, Text onError) {
  if (!sdk || zoneID < 0 || zoneID >= static_cast<int>(zones.size())) {
    Log::Error("requestAd: no zone " + std::to_string(zoneID));
    if (onError) onError("no zone");
    return;
  }
  sdk->RequestRewardedVideo(
      zones[static_cast<size_t>(zoneID)],
      [onResponse](const std::string& id) {
        Log::Info("on response " + id);
        if (onResponse) onResponse(id);
      },
      [onError](const std::string& message) {
        Log::Info("Error " + message);
        if (onError) onError(message);
      });
}

// A watched video calls onReward and then onError when it closes, so onError must be harmless
// after a reward.
void PellmarPlusInit::ShowAd(const std::string& responseId, std::function<void()> onReward,
                             std::function<void()> onError) {
  if (!sdk) {
    if (onError) onError();
    return;
  }
  engine::platform::AdSdk::ShowCallbacks cb;
  cb.opened = [](const std::string& zone) { Log::Info("onOpenAd " + zone); };
  cb.rewarded = [onReward](const std::string& zone) {
    Log::Info("onReward " + zone);
    if (onReward) onReward();
  };
  // The close reaches the ads manager as its not-rewarded call every time; a watched video
  // has reported its reward already (the SDK stand-ins keep that order).
  cb.closed = [onError](const std::string& zone) {
    Log::Info("onCloseAd " + zone);
    if (onError) onError();
  };
  cb.showError = [onError](const std::string& message) {
    Log::Info("onError " + message);
    if (onError) onError();
  };
  sdk->ShowRewardedVideo(responseId, std::move(cb));
}

// The argument is ignored: what is shown is the response id stored by RequestInterstitialAd.
void PellmarPlusInit::ShowAd(const std::string&) {
  if (!sdk || allScreenBanerZoneId.empty()) return;
  engine::platform::AdSdk::ShowCallbacks cb;
  cb.opened = [](const std::string& zone) { Log::Info("onOpenAd " + zone); };
  cb.closed = [](const std::string& zone) { Log::Info("onCloseAd " + zone); };
  cb.showError = [](const std::string& message) { Log::Info("onError " + message); };
  sdk->ShowInterstitial(allScreenBannerResponseID, std::move(cb));
}

void PellmarPlusInit::RequestInterstitialAd() {
  if (!sdk) return;
  auto alive = lifetime();
  sdk->RequestInterstitial(
      allScreenBanerZoneId,
      [this, alive](const std::string& id) {
        if (alive.expired()) return;
        Log::Info("on response " + id);
        allScreenBannerReady = true;
        allScreenBannerResponseID = id;
      },
      [this, alive](const std::string& message) {
        if (alive.expired()) return;
        Log::Info("Error " + message);
        allScreenBannerReady = false;
        allScreenBannerResponseID.clear();
      });
}

// Loading and showing are two steps: the load answer stores the id and asks for the banner to be
// shown, and the opened callback then settles its visibility from bannerShowed.
void PellmarPlusInit::RequestBannerAd(const std::string& zone) {
  if (!sdk) return;
  auto alive = lifetime();
  sdk->RequestStandardBanner(
      zone, 320, 50,
      [this, alive](const std::string& id) {
        if (alive.expired()) return;
        Log::Info("on response " + id);
        standardBannerResponse = id;
        sdk->ShowStandardBanner(
            id, engine::platform::AdGravity::Bottom, engine::platform::AdGravity::Bottom,
            [this, alive](const std::string& z) {
              if (alive.expired()) return;
              // The player may have left the screen while the banner loaded.
              if (bannerShowed) sdk->DisplayStandardBanner();
              else sdk->HideStandardBanner();
              Log::Info("onOpenAd " + z);
            },
            [](const std::string& message) { Log::Info("onError " + message); });
        Log::Info("on response " + id + " === > bannerShowed = " + (bannerShowed ? "True" : "False"));
      },
      [this, alive](const std::string& message) {
        if (alive.expired()) return;
        // Resetting both fields lets a later ToggleShowBanner(true) get past its early return and
        // request a new banner.
        bannerShowed = false;
        standardBannerResponse.clear();
        Log::Info("Error " + message);
      });
}

void PellmarPlusInit::ToggleShowBanner(bool show) {
  if (show == bannerShowed || !sdk) return;
  if (show) {
    // The first show has to request a banner; once an id is stored, later shows only make the
    // loaded banner visible again.
    if (standardBannerResponse.empty()) RequestBannerAd(bannerZoneId);
    else sdk->DisplayStandardBanner();
    // Records what the player should see, even while the banner is still loading; the opened
    // callback reads it.
    bannerShowed = true;
  } else {
    sdk->HideStandardBanner();
    bannerShowed = false;
  }
}

}  // namespace economy
