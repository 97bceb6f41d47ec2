// The only caller of the advertising SDK: initialises it with the application key of the
// running platform, keeps the game's zone identifiers, caches the last native ad, the
// interstitial and the standard banner, and hands the SDK's callbacks on as plain callbacks.
// The keys and zones are settings (the resource "Economy/Ads"); the SDK is the desktop one
// unless a test installs another through SetSdkFactory.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/platform/AdSdk.h"

namespace economy {

class UI_Ads;

class PellmarPlusInit : public engine::Component {
 public:
  static PellmarPlusInit* instance;

  // ---- settings ----
  std::string pellMarKey;
  std::vector<std::string> zoneIds;
  std::string bannerZoneId;
  std::string allScreenBanerZoneId;
  std::string adWithNoBannerZoneId;
  std::string adWithBannerZoneId;
  std::string ios_pellMarKey;
  std::vector<std::string> ios_zoneIds;
  bool isCached = false, available = false;

  // ---- state ----
  std::string nativeBannerAdResponse;
  bool nativeAdLoaded = false;
  std::string standardBannerResponse;
  bool allScreenBannerReady = false;
  std::string allScreenBannerResponseID;
  std::vector<std::string> zones;
  bool bannerShowed = false;

  engine::platform::AdSdk* sdk = nullptr;

  // Makes the SDK on `host` (the wrapper's object), its panels under `uiRoot`; the desktop SDK
  // when no factory is set.
  using SdkFactory = std::function<engine::platform::AdSdk*(engine::GameObject& host, engine::GameObject* uiRoot)>;
  static void SetSdkFactory(SdkFactory factory);
  static engine::platform::AdSdk* MakeSdk(engine::GameObject& host, engine::GameObject* uiRoot);

  // Reads the keys and zones from `resource`; a missing or broken one leaves them empty (logged).
  void LoadSettings(const std::string& resource = "Economy/Ads");

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  using Text = std::function<void(const std::string&)>;
  void requestAd(int zoneID, Text onResponse, Text onError);
  void ShowAd(const std::string& responseId, std::function<void()> onReward, std::function<void()> onError);
  void ShowAd(const std::string& ZoneId);  // the ready interstitial
  void RequestInterstitialAd();
  void RequestBannerAd(const std::string& bannerZoneId);
  void RequestNativeBannerAd(const std::string& naitiveBannerZoneId, std::function<void()> OnLoad);
  void ToggleShowBanner(bool show);

 private:
  bool started_ = false;
};

}  // namespace economy
