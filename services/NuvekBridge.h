// The device plug-in the game's Android bridge talks to: a timer service that keeps the
// game's timers (and posts their notifications) while the game is away, a push-gift poll,
// sharing and opening other apps and store pages. One interface; the Linux implementation
// is LinuxBridge, tests use a recording fake.
#pragma once
#include <cstdint>
#include <string>

namespace services {

class NuvekBridge {
 public:
  virtual ~NuvekBridge() = default;

  virtual void StartTimerService() = 0;
  virtual bool isServiceRunning(const std::string& name) = 0;
  // Opens another app when it is installed, else its page.
  virtual void OpenIntent(const std::string& packageName, const std::string& installedAppUri, const std::string& appUrl,
                          const std::string& id) = 0;
  // Opens a link; `action` is "view" or "edit".
  virtual void OpenIntent(const std::string& uri, const std::string& action) = 0;
  virtual void AddTimer(const std::string& name, std::int64_t duration, std::int64_t remaining, const std::string& title,
                        const std::string& message, bool loop, const std::string& notifType) = 0;
  virtual void RemoveTimer(const std::string& name) = 0;
  virtual void ClearDoneTimers() = 0;
  virtual void ClearTimers() = 0;
  // A JSON array of the names of timers that ended.
  virtual std::string GetDoneTimers() = 0;
  // {"timers":[{timerName, timerDuration, timeRemain, notifTitle, notifMsg, loop, notifType}]}
  virtual std::string GetOngoingTimers() = 0;
  virtual void SetGameRunning(bool running) = 0;
  virtual void StartPushListener(const std::string& pushUrl, const std::string& confirmUrl, const std::string& clientId,
                                 std::int32_t intervalMillis) = 0;
  // The last push gift as the JSON of a gift record, or "null"/"" when there is none.
  virtual std::string GetGiftFromPush() = 0;
  virtual void Share(const std::string& message, const std::string& imagePath) = 0;
  virtual std::string GetTextFromDownloads(const std::string& fileName) = 0;

  // Called once a second by the bridge's owner on the main thread: counts timers down,
  // posts notifications, polls for push gifts when due.
  virtual void Tick() {}
};

}  // namespace services
