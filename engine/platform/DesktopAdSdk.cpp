/*
 * Simulates an ad service with local panels and timers. Request hands out a response id and
 * remembers its zone; the show methods look that id up, and an unknown one ends in the error
 * callback. Full-screen ads go through ShowPanel, which builds the panel and starts Countdown, and
 * that closes the panel and reports the outcome. Only one such panel exists at a time, with panel_
 * as the busy mark, while the banner strip is kept separately. uiRoot must be set before a panel
 * or banner is shown.
 */
#include "engine/platform/DesktopAdSdk.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Collider.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UI.h"

namespace engine::platform {

namespace {

// Positions are relative to the parent: the title at y 250 inside the frame at y 60 sits 310 above
// the panel's centre.
GameObject* Child(GameObject* parent, const std::string& name, Vec2 at) {
  GameObject* o = GameObject::Create(name, parent);
  o->setLocalPosition(at);
  return o;
}

ui::Label* AddText(GameObject* parent, const std::string& name, const std::string& text, int size, Vec2 at, int depth) {
  GameObject* o = Child(parent, name, at);
  auto* l = o->AddComponent<ui::Label>(text, size);
  l->setDepth(depth);
  l->setOverflow(ui::Label::Overflow::ResizeFreely);
  return l;
}

}  // namespace

// Both parameters are taken by value because the coroutine outlives the call that started it.
// Without a positive delay it still waits for the next frame, so the work does not run inside the
// caller's own call.
Routine DesktopAdSdk::After(float seconds, std::function<void()> work) {
  if (seconds > 0) co_await Seconds(seconds);
  else co_await NextFrame();
  work();
}

void DesktopAdSdk::Later(std::function<void()> work) { StartRoutine(After(0, std::move(work))); }

void DesktopAdSdk::Initialize(const std::string& appKey, Text onSuccess, Text onFailure) {
  Later([appKey, onSuccess, onFailure] {
    if (appKey.empty()) {
      if (onFailure) onFailure("no application key");
    } else if (onSuccess) {
      onSuccess("DesktopAds");
    }
  });
}

void DesktopAdSdk::Request(const std::string& kind, const std::string& zoneId, Text onResponse, Text onError) {
  // The outcome is fixed here, so changing the options during the wait does not affect this
  // request. All kinds share one counter, giving "video-1" and then "interstitial-2", and a
  // request without a fill uses up a number too. The zone is stored before the wait, so the
  // response callback can show the ad at once.
  bool fills = options.fill && !zoneId.empty();
  std::string id = kind + "-" + std::to_string(next_++);
  if (fills) responses_[id] = zoneId;
  StartRoutine(After(options.fillSeconds, [fills, id, onResponse, onError] {
    if (fills) {
      if (onResponse) onResponse(id);
    } else if (onError) {
      onError("no fill");
    }
  }));
}

void DesktopAdSdk::RequestRewardedVideo(const std::string& zoneId, Text onResponse, Text onError) {
  Request("video", zoneId, std::move(onResponse), std::move(onError));
}
void DesktopAdSdk::RequestInterstitial(const std::string& zoneId, Text onResponse, Text onError) {
  Request("interstitial", zoneId, std::move(onResponse), std::move(onError));
}
void DesktopAdSdk::RequestStandardBanner(const std::string& zoneId, int, int, Text onResponse, Text onError) {
  Request("banner", zoneId, std::move(onResponse), std::move(onError));
}
void DesktopAdSdk::RequestNativeBanner(const std::string& zoneId, Text onResponse, Text onError) {
  Request("native", zoneId, std::move(onResponse), std::move(onError));
}

void DesktopAdSdk::ShowRewardedVideo(const std::string& responseId, ShowCallbacks callbacks) {
  ShowPanel(responseId, options.videoSeconds, true, std::move(callbacks));
}
void DesktopAdSdk::ShowInterstitial(const std::string& responseId, ShowCallbacks callbacks) {
  ShowPanel(responseId, options.interstitialSeconds, false, std::move(callbacks));
}

void DesktopAdSdk::ShowPanel(const std::string& responseId, int seconds, bool rewarded, ShowCallbacks cb) {
  auto it = responses_.find(responseId);
  // This refusal comes before the erase below, so a response turned down because another ad is
  // showing can still be used later.
  if (it == responses_.end() || panel_) {
    std::string why = it == responses_.end() ? "unknown or used response " + responseId : "another ad is showing";
    Later([cb, why] {
      if (cb.showError) cb.showError(why);
    });
    return;
  }
  // Copied first, because erasing the entry destroys the string.
  std::string zone = it->second;
  responses_.erase(it);
  panel_ = Child(uiRoot, "DesktopAd", {0, 0});
  panel_->AddComponent<ui::Panel>(options.panelDepth)->setSize({ui::UI::kDesignWidth, ui::UI::kDesignHeight});
  GameObject* back = Child(panel_, "Backdrop", {0, 0});
  auto* sheet = back->AddComponent<ui::Sprite>("dark", Vec2{ui::UI::kDesignWidth, ui::UI::kDesignHeight});
  sheet->setColor(Color{0.05f, 0.06f, 0.1f, 0.96f});
  back->AddComponent<ui::Collider>();  // the game beneath takes no taps
  GameObject* frame = Child(panel_, "Frame", {0, 60});
  auto* card = frame->AddComponent<ui::Sprite>("popup_card", Vec2{560, 700});
  card->setColor(Color{0.25f, 0.45f, 0.75f, 1});
  card->setDepth(1);
  AddText(frame, "Title", options.title, 48, {0, 250}, 3);
  count_ = AddText(frame, "Count", std::to_string(seconds), 120, {0, 20}, 3);
  skip_ = Child(panel_, "Skip", {0, -420});
  auto* skipLook = skip_->AddComponent<ui::Sprite>("button_red", Vec2{260, 96});
  skipLook->setColor(Color{0.85f, 0.3f, 0.3f, 1});
  skipLook->setDepth(4);
  skip_->AddComponent<ui::Collider>();
  auto* skipButton = skip_->AddComponent<ui::Button>();
  AddText(skip_, "Caption", options.skipText, 36, {0, 0}, 5);
  skipped_ = false;
  // The click only sets a flag; Countdown notices it on a later frame and does the closing, so the
  // panel is not destroyed from its own button's handler.
  skipButton->onClick.Add([this] { skipped_ = true; });
  if (cb.opened) cb.opened(zone);
  countdown_ = StartRoutine(Countdown(seconds, rewarded, zone, std::move(cb)));
}

Routine DesktopAdSdk::Countdown(int seconds, bool rewarded, std::string zone, ShowCallbacks cb) {
  // `opened` ran in the show call's own frame; the rest arrives from later frames.
  co_await NextFrame();
  // Each number stays up until at least one second of frame time has passed, and the excess is
  // dropped: with frames of 0.3 s a step takes four frames, or 1.2 s. A skip during the last
  // number still counts as skipped, and a count of 0 goes straight to watched.
  for (int left = seconds; left > 0 && !skipped_; --left) {
    if (count_) count_->setText(std::to_string(left));
    float waited = 0;
    while (waited < 1.0f && !skipped_) {
      co_await NextFrame();
      waited += Time::deltaTime();
    }
  }
  bool watched = !skipped_;
  // The panel goes before the callbacks run, so a callback may show the next ad without being
  // refused. That show resets skipped_, which is why the result is already held in a local.
  ClosePanel();
  if (watched && rewarded && cb.rewarded) cb.rewarded(zone);
  if (cb.closed) cb.closed(zone);
}

void DesktopAdSdk::ClosePanel() {
  // skip_ and count_ point into the panel's tree, so they are cleared along with it.
  if (panel_) GameObject::Destroy(panel_);
  panel_ = nullptr;
  skip_ = nullptr;
  count_ = nullptr;
  countdown_ = 0;
}

// Leaves the entry in place, unlike ShowPanel. The pointer refers into the map and is valid only
// until that entry is erased, so callers copy the zone at once.
const std::string* DesktopAdSdk::Known(const std::string& responseId, const Text& onShowError) {
  auto it = responses_.find(responseId);
  if (it != responses_.end()) return &it->second;
  Later([onShowError, responseId] {
    if (onShowError) onShowError("unknown response " + responseId);
  });
  return nullptr;
}

void DesktopAdSdk::ShowStandardBanner(const std::string& responseId, AdGravity, AdGravity vertical, Text onOpened,
                                      Text onShowError) {
  const std::string* zoneOf = Known(responseId, onShowError);
  if (!zoneOf) return;
  std::string zone = *zoneOf;
  if (!banner_) {
    // The strip is 100 high, so a centre 50 inside the edge puts it flush: for a design height of
    // 1280, the top position is 590 and covers 540 to 640. Any gravity other than Top means the
    // bottom.
    float y = vertical == AdGravity::Top ? ui::UI::kDesignHeight / 2 - 50 : -ui::UI::kDesignHeight / 2 + 50;
    banner_ = Child(uiRoot, "DesktopBanner", {0, y});
    // One below the full-screen panel's depth, 379 against 380 by default.
    banner_->AddComponent<ui::Panel>(options.panelDepth - 1);
    auto* strip = banner_->AddComponent<ui::Sprite>("rect", Vec2{640, 100});
    strip->setColor(Color{0.95f, 0.95f, 0.85f, 1});
    AddText(banner_, "Text", options.bannerText, 34, {0, 0}, 2)->setColor(Color{0.2f, 0.2f, 0.2f, 1});
  }
  Later([onOpened, zone] {
    if (onOpened) onOpened(zone);
  });
}

void DesktopAdSdk::DisplayStandardBanner() {
  if (banner_) banner_->SetActive(true);
}
// Hiding keeps the object, so DisplayStandardBanner can bring the same strip back without a new
// request.
void DesktopAdSdk::HideStandardBanner() {
  if (banner_) banner_->SetActive(false);
}

void DesktopAdSdk::ShowNativeBanner(const std::string& responseId, std::function<void(const NativeAd&)> onOpened,
                                    Text onShowError) {
  const std::string* zoneOf = Known(responseId, onShowError);
  if (!zoneOf) return;
  // Works on a copy, so the zone is filled in without altering the shared options, and later
  // changes to them do not reach this ad.
  NativeAd ad = options.nativeAd;
  ad.zoneId = *zoneOf;
  // A native ad may be shown again in the other panel: its response stays.
  Later([onOpened, ad] {
    if (onOpened) onOpened(ad);
  });
}

void DesktopAdSdk::OnDestroy() {
  panel_ = nullptr;
  banner_ = nullptr;
}

}  // namespace engine::platform
