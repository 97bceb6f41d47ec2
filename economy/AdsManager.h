// The game's one entry to advertising: rewarded videos by zone with each zone's reward, the
// interstitial every few finished levels, the standard banner, the two native ad panels, and
// the wait overlay other parts also show while they wait for a server.
//
// One ad flow runs at a time. A flow ends ("settles") when its video rewarded or when it is
// known not to complete (offline, no ad, the video closed unrewarded); whatever the SDK reports
// for a settled flow afterwards (a response that arrives after its time-out gave up, a second
// provider's video) is dropped, so a flow pays at most once and never after "not complete".
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "shell/PopupType.h"

namespace engine::ui {
class TweenScale;
}

namespace economy {

class AdsTimer;
class UI_Ads;

enum class AdProviders : int { None = 0, PellmarPlus = 1 };

struct AdProvider {
  AdProviders type = AdProviders::None;
  int adCount = 0;
};

class AdsManager : public engine::Component {
 public:
  static AdsManager* instance;

  AdsManager();
  ~AdsManager() override;

  // ---- set in the scene ----
  std::vector<AdProvider> providers{{AdProviders::PellmarPlus, 0}};
  float adsTimeOut = 10;
  std::string waitForConnection, noConnection, noAds;  // logical texts (defaults from the texts)
  int zoneWithCoinReward = 0, zoneWithDubleCoinReward = 1, zoneWithMagicReward = 2, zoneWithWheelReward = 3;
  AdsTimer* adsTimer = nullptr;
  engine::ui::TweenScale* adsBtnTweenScale = nullptr;
  float adWithNoBannerDuration = 0.3f;
  UI_Ads* adWithBanner = nullptr;
  UI_Ads* adWithNoBanner = nullptr;

  // ---- state ----
  bool adIsPlaying = false;
  int levelCount = 0;
  int levelCountToShowAd = 10;
  int adsIndex = 0;

  void Init();
  // A rewarded video of `zoneId`; `onDone` runs when the wheel zone's video rewards.
  // `result` (optional) hears once how the flow ended: true rewarded, false not.
  void StartAd(int zoneId, std::function<void()> onDone = {}, std::function<void(bool)> result = {});
  void SetBackGroundOn(const std::string& title, shell::PopupType type);
  void SetBackGroundOff();
  void SetBackGroundOff(const std::string& input);
  bool overlayShown() const { return overlayOpen_; }
  void ShowAllScreenAd(bool force);
  void CheckAds();
  void ShowNativeBanner();
  void OpenNativeBanner();
  void ShowNativeSmallBanner(bool show);
  void SetAdsBtnUI(bool show);
  void ToggleShowBanner(bool show);

  // Whether a flow is running and not yet settled (tests, console).
  bool flowRunning() const { return flowLive_; }

 private:
  void ShowAd(int zoneId, int providerIndex, std::function<void()> onAdFinished);
  engine::Routine TimeOut(int flow, int zoneId, int providerIndex, std::string providerName);
  engine::Routine WaitForAd(int flow);
  engine::Routine DelayedOff(int overlay, std::string input);
  void Settle(int flow, bool rewarded);
  void StopFlow();
  void NotComplete(int flow, const std::string& text);

  std::function<void()> onfinished_;
  std::function<void(bool)> result_;
  int flow_ = 0;           // the current flow's number
  bool flowLive_ = false;  // it has not settled
  bool videoShown_ = false;
  bool adShowed_ = false, adNotShowed_ = false;
  engine::RoutineId timeout_c = 0, waitForAd_ = 0, offRoutine_ = 0;
  int overlay_ = 0;  // the number of the last overlay opened
  bool overlayOpen_ = false;
  shell::PopupType overlayType_ = shell::PopupType::ads;
};

// The daily number of coin videos (remote "ads_limite", 5 by default).
int AdsLimite();

}  // namespace economy
