/*
 * Runs rewarded video flows, counted interstitials, native banners and the wait overlay, with
 * PellmarPlusInit making the SDK calls. StartAd builds the zone's reward, takes a new flow number
 * and calls ShowAd, which asks one provider for a video while TimeOut and WaitForAd run beside it.
 * When a provider stays silent, TimeOut calls ShowAd for the next index until the list runs out.
 * The video callbacks carry the flow number they were made for and compare it with flow_ before
 * they act. The overlay has a number of its own, so a delayed close cannot shut a newer one. Init
 * sets the provider order and the limits; until it runs the defaults hold.
 */
#include "economy/AdsManager.h"

#include <algorithm>

#include "core/GameManager.h"
#include "core/Utils.h"
#include "economy/AdsTimer.h"
#include "economy/EconomyTexts.h"
#include "economy/GiftsScr.h"
#include "economy/PellmarPlusInit.h"
#include "economy/UI_Ads.h"
#include "engine/core/Log.h"
#include "engine/platform/AnalyticsLog.h"
#include "engine/text/Shaper.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenScale.h"
#include "shell/PopupManager.h"
#include "shell/UIManager.h"

namespace economy {

using core::GameManager;
using engine::Log;

AdsManager* AdsManager::instance = nullptr;

namespace {
// Held in a function so that Init can write the limit and the free function AdsLimite can read it
// without an AdsManager; it is 5 until Init stores another.
int& Limit() {
  static int limit = 5;
  return limit;
}
shell::PopupManager* Stack() {
  auto* ui = shell::UIManager::instance;
  return ui ? ui->popupManager : nullptr;
}
const char* ProviderName(AdProviders p) { return p == AdProviders::PellmarPlus ? "PellmarPlus" : "None"; }
}  // namespace

int AdsLimite() { return Limit(); }

AdsManager::AdsManager()
    : waitForConnection(texts::kWaitForConnection), noConnection(texts::kNoConnection), noAds(texts::kNoAds) {
  instance = this;
  Answers("ShowNativeBanner", [this] { ShowNativeBanner(); });
  Answers("OpenNativeBanner", [this] { OpenNativeBanner(); });
}

AdsManager::~AdsManager() {
  // The pointer is cleared only by its current holder, so destroying an older manager leaves a
  // newer one registered.
  if (instance == this) instance = nullptr;
}

void AdsManager::Init() {
  GameManager* gm = GameManager::instance;
  auto a = gm ? gm->appConfig.DataInt("ads_priority") : std::nullopt;
  auto b = gm ? gm->appConfig.DataInt("ads_limite") : std::nullopt;
  auto c = gm ? gm->appConfig.DataInt("ads_fullbanner") : std::nullopt;
  // All three settings must be present and the priority must be a valid index, or none is used: a
  // good limit next to a missing priority still gives the defaults.
  if (a && b && c && *a >= 0 && *a < static_cast<long long>(providers.size())) {
    adsIndex = static_cast<int>(*a);
    Limit() = static_cast<int>(*b);
    levelCountToShowAd = static_cast<int>(*c);
    AdProvider preferred = providers[static_cast<size_t>(adsIndex)];
    // Moves the preferred provider to the front and keeps the order of the others: with priority
    // 2, A B C becomes C A B. ShowAd starts at index 0, so the preferred one is asked first.
    providers.erase(providers.begin() + adsIndex);
    providers.insert(providers.begin(), preferred);
  } else {
    Log::Error(std::string("AdsManager.Init: the remote ad settings cannot be read (") +
               (!a ? "ads_priority" : !b ? "ads_limite" : !c ? "ads_fullbanner" : "ads_priority out of range") +
               "); defaults 0, 5, 10");
    adsIndex = 0;
    Limit() = 5;
    levelCountToShowAd = 10;
  }
}

// ---- rewarded videos ----

void AdsManager::StopFlow() {
  if (timeout_c) StopRoutine(timeout_c);
  if (waitForAd_) StopRoutine(waitForAd_);
  timeout_c = waitForAd_ = 0;
}

// Ends a flow once: a stale number or a flow already settled returns at once. The overlay is left
// alone here.
void AdsManager::Settle(int flow, bool rewarded) {
  if (flow != flow_ || !flowLive_) return;
  flowLive_ = false;
  if (timeout_c) StopRoutine(timeout_c);
  timeout_c = 0;
  // The callback is moved out and flowLive_ is already false before it runs, so a result that
  // starts another flow neither settles this one again nor has its own callback overwritten.
  auto result = std::move(result_);
  result_ = nullptr;
  if (result) result(rewarded);
}

void AdsManager::NotComplete(int flow, const std::string& text) {
  // The overlay stays up with the reason as its text and closes after the delay in DelayedOff,
  // while the flow itself settles at once.
  SetBackGroundOff(text);
  Settle(flow, false);
  StopFlow();
}

void AdsManager::StartAd(int zoneId, std::function<void()> onDone, std::function<void(bool)> result) {
  // A flow still running ends here unpaid; its late reports will find it settled.
  if (flowLive_) Settle(flow_, false);
  // This happens before the zone and the limit are checked, so even a refused request ends the
  // flow that was running.
  StopFlow();
  std::function<void()> reward;
  auto mark = [this] { adShowed_ = true; };
  if (zoneId == zoneWithCoinReward) {
    // With a limit of 5, counts 0 to 4 may play and a count of 5 is refused before any overlay
    // opens.
    if (GameManager::showAdCount.get() >= AdsLimite()) {
      if (result) result(false);
      return;
    }
    reward = [this, mark] {
      GameManager::source_video_count += 1;
      // The count must rise before adsTimer->Init, which arms the timer only when the count equals
      // the limit: the fifth video takes it from 4 to 5 and Init then finds 5 == 5.
      GameManager::showAdCount += 1;
      if (adsTimer) adsTimer->Init();
      int amount = GiftsScr::instance ? GiftsScr::instance->adsGift.amount : 0;
      if (GameManager::instance) GameManager::instance->AddGoldCoin(amount);
      else GameManager::goldCoin += amount;
      GameManager::source_video_coin += amount;
      engine::platform::AnalyticsLog::Resource(true, "Coin", amount, "Video", "Video");
      // Setting adShowed_ releases WaitForAd, which closes the overlay, and keeps the closed
      // callback from settling the flow as unrewarded.
      mark();
    };
  } else if (zoneId == zoneWithDubleCoinReward || zoneId == zoneWithMagicReward) {
    reward = mark;  // the caller's result (the level end) pays the double coins
  } else if (zoneId == zoneWithWheelReward) {
    reward = [mark, onDone] {
      mark();
      if (onDone) onDone();
    };
  } else {
    Log::Error("StartAd: no zone " + std::to_string(zoneId));
    if (result) result(false);
    return;
  }
  // From here on closures made for earlier flows hold an old number, and their comparisons with
  // flow_ fail.
  ++flow_;
  flowLive_ = true;
  videoShown_ = false;
  result_ = std::move(result);
  const int flow = flow_;
  onfinished_ = [this, flow, reward] {
    if (flow != flow_ || !flowLive_) return;  // a settled flow pays nothing more
    reward();
    // The reward is paid first, so the caller's result already sees the new coins.
    Settle(flow, true);
  };
  ShowAd(zoneId, 0, onfinished_);
}

// Tries one provider. TimeOut calls it again with the next index and a null onAdFinished, which
// keeps the onfinished_ stored by the first call.
void AdsManager::ShowAd(int zoneId, int providerIndex, std::function<void()> onAdFinished) {
  Log::Info("ShowAd Method Called");
  if (onAdFinished) onfinished_ = std::move(onAdFinished);
  const int flow = flow_;
  // Opened before the checks below, so that their messages have an overlay to appear on.
  SetBackGroundOn(waitForConnection, shell::PopupType::ads);
  if (!core::Utils::IsConnected()) {
    NotComplete(flow, noConnection);
    return;
  }
  // Reached when each provider has timed out, or at once when the list is empty. With one
  // provider, index 1 ends the flow here.
  if (providerIndex >= static_cast<int>(providers.size())) {
    NotComplete(flow, noAds);
    Log::Info("No ad avaiable");
    return;
  }
  const AdProvider provider = providers[static_cast<size_t>(providerIndex)];
  Log::Info(std::string("select provider : ") + ProviderName(provider.type));
  adIsPlaying = false;
  if (timeout_c) StopRoutine(timeout_c);
  timeout_c = StartRoutine(TimeOut(flow, zoneId, providerIndex, ProviderName(provider.type)));
  if (provider.type != AdProviders::PellmarPlus) {
    Log::Info("AdProviders.None, Ad Provider is not set");
    // The time-out started above is left running, so an entry of type None costs adsTimeOut
    // seconds and then gives way to the next one.
    return;
  }
  Log::Info("pellmarPlus");
  adShowed_ = adNotShowed_ = false;
  if (waitForAd_) StopRoutine(waitForAd_);
  waitForAd_ = StartRoutine(WaitForAd(flow));
  PellmarPlusInit* w = PellmarPlusInit::instance;
  if (!w) return;  // the time-out moves on
  // The SDK may answer after this component is gone. The callbacks hold this token and test it
  // before they touch a member.
  auto alive = lifetime();
  w->requestAd(
      zoneId,
      [this, alive, flow](const std::string& response) {
        if (alive.expired()) return;
        Log::Info("Pellmar_plus Ad");
        // videoShown_ covers two providers answering within one flow: the first response is shown
        // and the second is dropped.
        if (flow != flow_ || !flowLive_ || videoShown_) {
          Log::Info("Pellmar_plus Ad: the flow has ended; the late response is not shown");
          return;
        }
        videoShown_ = true;
        PellmarPlusInit* wrapper = PellmarPlusInit::instance;
        if (!wrapper) return;
        wrapper->ShowAd(
            response,
            [this, alive, flow] {
              if (alive.expired() || flow != flow_) return;
              Log::Info("pellmar_plus Ad played");
              if (onfinished_) onfinished_();
            },
            [this, alive, flow] {
              if (alive.expired() || flow != flow_) return;
              adNotShowed_ = true;
              // A close after the reward changes nothing, because adShowed_ is then set; a close
              // without it settles the flow as unrewarded.
              if (!adShowed_) Settle(flow, false);
            });
        // Tells TimeOut that a video is up, so it does not move on to the next provider while the
        // player watches.
        adIsPlaying = true;
      },
      [](const std::string&) {});
}

engine::Routine AdsManager::TimeOut(int flow, int zoneId, int providerIndex, std::string providerName) {
  co_await engine::Seconds(adsTimeOut);
  // Cleared first because this routine is the one timeout_c names: ShowAd below would otherwise
  // stop the routine it is being called from.
  timeout_c = 0;
  if (adIsPlaying || flow != flow_ || !flowLive_) co_return;
  Log::Info("timeOut on " + providerName);
  SetBackGroundOff();
  if (waitForAd_) StopRoutine(waitForAd_);
  waitForAd_ = 0;
  ShowAd(zoneId, providerIndex + 1, nullptr);
}

engine::Routine AdsManager::WaitForAd(int flow) {
  // Both flags are reset in ShowAd before this starts, so a value from an earlier video cannot end
  // the wait.
  co_await engine::Until([this] { return adShowed_ || adNotShowed_; });
  waitForAd_ = 0;
  if (flow == flow_) SetBackGroundOff();
}

// ---- the wait overlay ----

void AdsManager::SetBackGroundOn(const std::string& title, shell::PopupType type) {
  // A delayed close still pending from the previous overlay is cancelled, and the new number below
  // makes it harmless in any case.
  if (offRoutine_) StopRoutine(offRoutine_);
  offRoutine_ = 0;
  ++overlay_;
  overlayOpen_ = true;
  overlayType_ = type;
  auto* ui = shell::UIManager::instance;
  if (!ui) return;
  if (ui->popupManager) ui->popupManager->OpenPopup(type);
  ui->SetBlackBgString(engine::text::Shape(title));
  ui->TurnOn_OffBlackBgSprite(true);
}

// Closes the overlay now; when none is open it only cancels a pending close. DelayedOff zeroes
// offRoutine_ before calling this, so the routine does not stop itself.
void AdsManager::SetBackGroundOff() {
  if (offRoutine_) StopRoutine(offRoutine_);
  offRoutine_ = 0;
  auto* ui = shell::UIManager::instance;
  if (!ui || !overlayOpen_) return;
  overlayOpen_ = false;
  ui->SetBlackBgString("");
  ui->TurnOn_OffBlackBgSprite(false);
  // Only the overlay's own popup: another one the player opened meanwhile stays.
  shell::PopupManager* stack = ui->popupManager;
  if (stack && stack->count() > 0 && stack->topType() == overlayType_) stack->ClosePopup(true);
  else if (stack && stack->IsOpen(overlayType_))
    Log::Warning("SetBackGroundOff: the wait overlay is under another popup; it stays until that one closes");
}

void AdsManager::SetBackGroundOff(const std::string& input) {
  if (auto* ui = shell::UIManager::instance) ui->SetBlackBgString(engine::text::Shape(input));
  if (offRoutine_) StopRoutine(offRoutine_);
  // Passes the current overlay number, so the close applies to the overlay that shows this text.
  offRoutine_ = StartRoutine(DelayedOff(overlay_, input));
}

engine::Routine AdsManager::DelayedOff(int overlay, std::string) {
  co_await engine::Seconds(3);
  offRoutine_ = 0;
  if (overlay == overlay_) SetBackGroundOff();  // a newer overlay is not this one's to close
}

// ---- interstitials and banners ----

void AdsManager::ShowAllScreenAd(bool force) {
  PellmarPlusInit* w = PellmarPlusInit::instance;
  if (!w) return;
  // A forced call skips the level counter and leaves it unchanged; if no ad is ready it only
  // requests one for a later call.
  if (force) {
    if (w->allScreenBannerReady) w->ShowAd(w->allScreenBanerZoneId);
    else w->RequestInterstitialAd();
    return;
  }
  if (levelCountToShowAd == 0) return;
  ++levelCount;
  // With levelCountToShowAd at 10, calls 1 to 9 only request an ad and call 10 shows it. If none
  // is ready then, the count is kept, so call 11 tries again instead of waiting ten more.
  if (!w->allScreenBannerReady || levelCount < levelCountToShowAd) {
    w->RequestInterstitialAd();
    return;
  }
  levelCount = 0;
  w->ShowAd(w->allScreenBanerZoneId);
}

void AdsManager::SetAdsBtnUI(bool show) {
  if (!adsBtnTweenScale) return;
  // Drops a hide handler left by an earlier shrink; otherwise it would deactivate the button at
  // the end of the grow animation.
  adsBtnTweenScale->onFinished.Clear();
  engine::GameObject* button = &adsBtnTweenScale->gameObject();
  if (show) {
    button->SetActive(true);
    adsBtnTweenScale->PlayForward();
    return;
  }
  // Shrunk away, and then gone: a button at scale zero would still take taps.
  if (!button->activeSelf()) return;
  // The token is the button's, not the manager's, since the handler touches only the button.
  auto alive = button->lifetime();
  adsBtnTweenScale->onFinished.Add([button, alive] {
    if (!alive.expired()) button->SetActive(false);
  });
  adsBtnTweenScale->PlayReverse();
}

void AdsManager::CheckAds() {
  PellmarPlusInit* w = PellmarPlusInit::instance;
  if (!core::Utils::IsConnected() || !w) {
    SetAdsBtnUI(false);
    return;
  }
  if (!w->nativeAdLoaded) {
    // The button stays away until the load callback brings it back, so it is not offered without
    // an ad behind it.
    SetAdsBtnUI(false);
    auto alive = lifetime();
    w->RequestNativeBannerAd(w->adWithBannerZoneId, [this, alive] {
      if (!alive.expired()) SetAdsBtnUI(true);
    });
  } else {
    SetAdsBtnUI(true);
  }
  w->RequestInterstitialAd();
}

void AdsManager::ShowNativeBanner() {
  PellmarPlusInit* w = PellmarPlusInit::instance;
  if (!w) return;
  if (!w->nativeAdLoaded) {
    auto alive = lifetime();
    w->RequestNativeBannerAd(w->adWithBannerZoneId, [this, alive] {
      if (!alive.expired()) SetAdsBtnUI(true);
    });
  } else {
    if (adWithBanner) adWithBanner->InitAdsPopup(w->nativeBannerAdResponse);
    if (auto* stack = Stack()) stack->OpenPopup(shell::PopupType::nativeAd);
  }
  // Hidden on both paths: either the ad is now on show, or the request above brings the button
  // back when it has loaded.
  SetAdsBtnUI(false);
}

void AdsManager::OpenNativeBanner() {
  PellmarPlusInit* w = PellmarPlusInit::instance;
  if (!w || !w->nativeAdLoaded) return;
  if (auto* stack = Stack()) stack->ClosePopup(true);
  // The response is used up once opened. Clearing the flag makes the next CheckAds or
  // ShowNativeBanner request a new one.
  w->nativeBannerAdResponse.clear();
  w->nativeAdLoaded = false;
}

void AdsManager::ShowNativeSmallBanner(bool show) {
  PellmarPlusInit* w = PellmarPlusInit::instance;
  engine::ui::TweenAlpha* fade = adWithNoBanner ? adWithNoBanner->adTweenAlpha : nullptr;
  const bool online = core::Utils::IsConnected();
  if (online && w && !w->nativeAdLoaded) {
    auto alive = lifetime();
    w->RequestNativeBannerAd(w->adWithNoBannerZoneId, [this, alive] {
      if (!alive.expired()) SetAdsBtnUI(true);
    });
    return;
  }
  if (online && w && show) {
    if (fade) fade->duration = adWithNoBannerDuration;
    if (adWithNoBanner) adWithNoBanner->InitAdsPopup(w->nativeBannerAdResponse);
    if (fade) fade->PlayForward();
    return;
  }
  if (fade) {
    // A duration of 0 hides the panel without a fade; the showing branch sets the duration again
    // before it plays.
    fade->duration = 0;
    fade->PlayReverse();
  }
}

void AdsManager::ToggleShowBanner(bool show) {
  if (PellmarPlusInit* w = PellmarPlusInit::instance) w->ToggleShowBanner(show);
}

}  // namespace economy
