// The game's side of the device plug-in (NuvekBridge): timers that run while the game is
// away, the push-gift poll, sharing, and opening store pages and other apps. Made once by
// NuvekServices::androidServices() on an object kept across scenes.
//
// The plug-in answers two calls by name into the game, "GetDoneTimers" and
// "GetOnGoingTimers", each with one text; they are broadcast to every loaded scene, so the
// time manager receives them wherever it lives.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "services/NuvekBridge.h"

namespace services {

struct AppData {
  std::string packageName, installedAppUri, appUrl, id;
};

enum class intentAction { edit = 0, view = 1 };

class AndroidServices : public engine::Component {
 public:
  static AndroidServices* instance;

  std::string notificationServerUrl, notificationConfirmUrl;
  std::int32_t notificationTimeInterval = 5;

  ~AndroidServices() override;

  // Which plug-in new bridges get; the Linux one unless a test sets another.
  static void SetBridgeFactory(std::function<std::unique_ptr<NuvekBridge>()> factory);

  AndroidServices* Init(std::string serverUrl, std::string confirmUrl, std::int32_t interval);
  void InitializeAndroidServices();
  void StartTimerService();
  void SetGameRunning(bool running);
  void StartNotificationListener();
  std::string GetPushGift();
  bool isServiceRunning(const std::string& name);

  void OpenApps(const AppData& app);
  void OpenVotePage();
  void OpenProductPage();
  void OpenDeveloperPage();
  void AddTimer(const std::string& name, std::int64_t duration, std::int64_t remaining, const std::string& title,
                const std::string& message, bool loop, const std::string& notifType);
  // Any timer record with the fields timerName, timerDuration, timeRemain, notifTitle,
  // notifMsg, loop and notifType.
  template <typename TimerRecord> void AddTimer(const TimerRecord& t) {
    AddTimer(t.timerName, t.timerDuration, t.timeRemain, t.notifTitle, t.notifMsg, t.loop, t.notifType);
  }
  void RemoveTimer(const std::string& name);
  void ClearDoneTimers();
  void ClearOnGoingTimers();
  std::string GetDoneTimers();
  std::string GetOngoingTimers();
  void Share(const std::string& msg, const std::string& path);
  // Shares with the settings' share image; an empty message uses "shareMessage".
  void Share(const std::string& msg = "");
  std::string GetTextFromDownloads(const std::string& fileName);

  NuvekBridge* bridge() const { return bridge_.get(); }

  void Update() override;

 private:
  // The call every timer and page operation goes through: restarts a stopped service first.
  bool Guarded();
  void OpenPage(const std::string& uri, intentAction action);
  void ReportTimersToGame();

  std::unique_ptr<NuvekBridge> bridge_;
  double nextTick_ = 0;
};

}  // namespace services
