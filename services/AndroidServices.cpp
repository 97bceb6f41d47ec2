/*
 * Passes the game's requests for timers, push messages, store pages and sharing to a platform
 * bridge. Init creates the bridge, then starts the timer service and broadcasts the timers to the
 * loaded scenes; Update afterwards drives the bridge's clock. Without a bridge, requests do
 * nothing and queries return false or an empty string. Timer and page requests first check the
 * timer service and restart it when it is down.
 */
#include "services/AndroidServices.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <filesystem>

#include "engine/core/App.h"
#include "engine/core/DataDir.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "services/AppIdentity.h"
#include "services/LinuxBridge.h"
#include "services/NuvekServices.h"

namespace services {

using engine::Log;
using Publisher = NuvekServicesSetting::Publisher;

AndroidServices* AndroidServices::instance = nullptr;

namespace {
std::function<std::unique_ptr<NuvekBridge>()>& Factory() {
  static std::function<std::unique_ptr<NuvekBridge>()> f;
  return f;
}
}  // namespace

// Has to be called before Init, which is where the factory is asked for a bridge; a later change
// does not replace one already made.
void AndroidServices::SetBridgeFactory(std::function<std::unique_ptr<NuvekBridge>()> factory) {
  Factory() = std::move(factory);
}

AndroidServices::~AndroidServices() {
  // A newer object may have taken over `instance`, and its pointer must survive the end of this
  // one.
  if (instance == this) instance = nullptr;
}

AndroidServices* AndroidServices::Init(std::string serverUrl, std::string confirmUrl, std::int32_t interval) {
  notificationServerUrl = std::move(serverUrl);
  notificationConfirmUrl = std::move(confirmUrl);
  notificationTimeInterval = interval;
  engine::GameObject::DontDestroyOnLoad(&gameObject());
  InitializeAndroidServices();
  StartTimerService();
  return this;
}

void AndroidServices::InitializeAndroidServices() {
  instance = this;
  // LinuxBridge stands in only when no factory is set. A factory that returns null leaves the
  // service without a bridge, which the other methods check for.
  bridge_ = Factory() ? Factory()() : std::make_unique<LinuxBridge>();
}

void AndroidServices::StartTimerService() {
  if (!bridge_) return;
  bridge_->StartTimerService();
  ReportTimersToGame();
}

void AndroidServices::ReportTimersToGame() {
  // The plug-in's two calls into the game, by name; nobody answering is fine.
  const std::string done = bridge_->GetDoneTimers();
  const std::string ongoing = bridge_->GetOngoingTimers();
  // Both lists were read before this loop, so every object gets the same state even if a handler
  // changes the timers on the way.
  for (engine::Scene* scene : engine::SceneManager::LoadedScenes()) {
    for (int i = 0; i < scene->rootCount(); ++i) {
      scene->root(i)->BroadcastMessage("GetDoneTimers", done);
      scene->root(i)->BroadcastMessage("GetOnGoingTimers", ongoing);
    }
  }
}

void AndroidServices::SetGameRunning(bool running) {
  if (bridge_) bridge_->SetGameRunning(running);
}

// The interval is in seconds and is multiplied in 64 bits before clamping: 5 gives 5000, 0 is
// raised to 1000, and 3,000,000 is cut to 2,147,483,647 instead of overflowing.
void AndroidServices::StartNotificationListener() {
  if (!bridge_) return;
  // The interval is a setting: in milliseconds it must still fit the plug-in's 32 bits.
  const long long millis = std::clamp<long long>(static_cast<long long>(notificationTimeInterval) * 1000, 1000, INT32_MAX);
  bridge_->StartPushListener(notificationServerUrl, notificationConfirmUrl, engine::Prefs::GetString("client_id", ""),
                             static_cast<std::int32_t>(millis));
}

std::string AndroidServices::GetPushGift() { return bridge_ ? bridge_->GetGiftFromPush() : ""; }

// More than a query: when the answer is false, the timer service has just been started and the
// timers broadcast again. The result tells the state found, not the state after the restart.
bool AndroidServices::isServiceRunning(const std::string& name) {
  if (!bridge_) return false;
  if (bridge_->isServiceRunning(name)) return true;
  StartTimerService();
  return false;
}

// Only a missing bridge blocks the caller. A stopped service is logged, but the call goes on,
// because the check has already restarted it.
bool AndroidServices::Guarded() {
  if (!bridge_) return false;
  if (!isServiceRunning("TimerService")) Log::Error("Service TimerService is not running");
  return true;
}

void AndroidServices::OpenApps(const AppData& app) {
  if (Guarded()) bridge_->OpenIntent(app.packageName, app.installedAppUri, app.appUrl, app.id);
}

void AndroidServices::OpenPage(const std::string& uri, intentAction action) {
  if (Guarded()) bridge_->OpenIntent(uri, action == intentAction::edit ? "edit" : "view");
}

// Builds the address from the publisher's setting and the app's identifier; for iranApps the
// identifier stands between two settings. Two publishers have no page here, and nothing opens for
// them.
void AndroidServices::OpenVotePage() {
  NuvekServicesSetting* s = NuvekServices::setting();
  if (!s) return;
  const std::string id = AppIdentity::identifier();
  switch (s->publisher) {
    case Publisher::googlePlay: OpenPage(s->Get<std::string>("googleVotePageUri") + id, intentAction::view); break;
    case Publisher::cafebazaar: OpenPage(s->Get<std::string>("bazaarVotePageUri") + id, intentAction::edit); break;
    case Publisher::myket: OpenPage(s->Get<std::string>("myketVotePageUri") + id, intentAction::edit); break;
    case Publisher::iranApps:
      OpenPage(s->Get<std::string>("iranAppsProductUri") + id + s->Get<std::string>("iranAppsVotePageUri"), intentAction::edit);
      break;
    case Publisher::appStore:
    case Publisher::sibApp: break;
  }
}

void AndroidServices::OpenProductPage() {
  NuvekServicesSetting* s = NuvekServices::setting();
  if (!s) return;
  const std::string id = AppIdentity::identifier();
  switch (s->publisher) {
    case Publisher::googlePlay: OpenPage(s->Get<std::string>("googleProductUri") + id, intentAction::view); break;
    case Publisher::cafebazaar: OpenPage(s->Get<std::string>("bazaarProductUri") + id, intentAction::view); break;
    case Publisher::myket: OpenPage(s->Get<std::string>("myketProductUri") + id, intentAction::view); break;
    case Publisher::iranApps: OpenPage(s->Get<std::string>("iranAppsProductUri") + id, intentAction::view); break;
    case Publisher::appStore:
    case Publisher::sibApp: break;
  }
}

void AndroidServices::OpenDeveloperPage() {
  NuvekServicesSetting* s = NuvekServices::setting();
  if (!s) return;
  const std::string id = AppIdentity::identifier();
  switch (s->publisher) {
    case Publisher::googlePlay: OpenPage(s->Get<std::string>("googleDeveloprtUri"), intentAction::view); break;
    case Publisher::cafebazaar: OpenPage(s->Get<std::string>("bazaarDeveloprtUri"), intentAction::view); break;
    // The only case here that appends the app's identifier; the others open the setting as it is.
    case Publisher::myket: OpenPage(s->Get<std::string>("myketDeveloprtUri") + id, intentAction::view); break;
    case Publisher::iranApps: OpenPage(s->Get<std::string>("iranAppsDeveloprtUri"), intentAction::view); break;
    case Publisher::appStore:
    case Publisher::sibApp: break;
  }
}

void AndroidServices::AddTimer(const std::string& name, std::int64_t duration, std::int64_t remaining,
                               const std::string& title, const std::string& message, bool loop,
                               const std::string& notifType) {
  if (Guarded()) bridge_->AddTimer(name, duration, remaining, title, message, loop, notifType);
}

void AndroidServices::RemoveTimer(const std::string& name) {
  if (Guarded()) bridge_->RemoveTimer(name);
}

void AndroidServices::ClearDoneTimers() {
  if (Guarded()) bridge_->ClearDoneTimers();
}

void AndroidServices::ClearOnGoingTimers() {
  if (Guarded()) bridge_->ClearTimers();
}

// Unlike the Guarded calls, a stopped service yields an empty string for this call. The restart
// has by then broadcast the lists to the scenes.
std::string AndroidServices::GetDoneTimers() {
  if (!bridge_) return "";
  if (!isServiceRunning("TimerService")) {
    Log::Error("Service TimerService is not running");
    return "";
  }
  return bridge_->GetDoneTimers();
}

std::string AndroidServices::GetOngoingTimers() {
  if (!bridge_) return "";
  if (!isServiceRunning("TimerService")) {
    Log::Error("Service TimerService is not running");
    return "";
  }
  return bridge_->GetOngoingTimers();
}

void AndroidServices::Share(const std::string& msg, const std::string& path) {
  // Sharing does not depend on the timer service, so only the bridge is checked.
  if (bridge_) bridge_->Share(msg, path);
}

// Fills in what the caller left out: the configured picture, and the configured message when msg
// is empty.
void AndroidServices::Share(const std::string& msg) {
  NuvekServicesSetting* s = NuvekServices::setting();
  std::string image;
  if (s && !s->shareImage.empty()) {
    // The picture is a resource; the plug-in wants a file of the data folder.
    const std::string source = engine::Resources::PathOf(s->shareImage, ".png");
    if (!source.empty()) {
      // Only the file name is kept, so a resource "ui/card" becomes "card.png" directly in the
      // data folder.
      image = engine::DataDir::PathOf(std::filesystem::path(s->shareImage).filename().string() + ".png");
      std::error_code ec;
      std::filesystem::copy_file(source, image, std::filesystem::copy_options::overwrite_existing, ec);
      if (ec) {
        Log::Error("AndroidServices.Share: cannot copy the share image: " + ec.message());
        // A failed copy drops the picture, and the message is still shared without one.
        image.clear();
      }
    }
  }
  Share(msg.empty() && s ? s->Get<std::string>("shareMessage") : msg, image);
}

std::string AndroidServices::GetTextFromDownloads(const std::string& fileName) {
  return bridge_ ? bridge_->GetTextFromDownloads(fileName) : "";
}

void AndroidServices::Update() {
  // The plug-in's own clock: once a real second.
  if (!bridge_) return;
  if (engine::Time::realtimeSinceStartup() >= nextTick_) {
    // Counted from now and not from the missed time, so a long pause is followed by one tick and
    // not by a burst.
    nextTick_ = engine::Time::realtimeSinceStartup() + 1.0;
    bridge_->Tick();
  }
  // Requested every frame, so that an app that would otherwise sleep wakes in time for the next
  // tick.
  engine::App::WakeIn(nextTick_ - engine::Time::realtimeSinceStartup());
}

}  // namespace services
