// The plug-in on a Linux desktop. Timers are kept with absolute end times in a JSON file
// of the data folder, so they run on while the game is closed: an ended timer is listed as
// done (and notified) the next time the service looks. Notifications go to `notify-send`
// when it is installed, otherwise to the log. Links open with `xdg-open`, started with an
// argument list (never a shell) and only for http and https. The push-gift poll asks the
// backend over the game's own request path.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "services/NuvekBridge.h"

namespace services {

class LinuxBridge : public NuvekBridge {
 public:
  // Runs an external program with its arguments; returns false when it could not start.
  using Spawner = std::function<bool(const std::vector<std::string>& argv)>;
  using Clock = std::function<std::int64_t()>;  // Unix seconds

  // `timerFile` holds the timers; empty means DataDir's "timers.json".
  explicit LinuxBridge(std::string timerFile = "", Spawner spawner = {}, Clock clock = {});

  void StartTimerService() override;
  bool isServiceRunning(const std::string& name) override;
  void OpenIntent(const std::string& packageName, const std::string& installedAppUri, const std::string& appUrl,
                  const std::string& id) override;
  void OpenIntent(const std::string& uri, const std::string& action) override;
  void AddTimer(const std::string& name, std::int64_t duration, std::int64_t remaining, const std::string& title,
                const std::string& message, bool loop, const std::string& notifType) override;
  void RemoveTimer(const std::string& name) override;
  void ClearDoneTimers() override;
  void ClearTimers() override;
  std::string GetDoneTimers() override;
  std::string GetOngoingTimers() override;
  void SetGameRunning(bool running) override;
  void StartPushListener(const std::string& pushUrl, const std::string& confirmUrl, const std::string& clientId,
                         std::int32_t intervalMillis) override;
  std::string GetGiftFromPush() override;
  void Share(const std::string& message, const std::string& imagePath) override;
  std::string GetTextFromDownloads(const std::string& fileName) override;
  void Tick() override;

  bool gameRunning() const { return gameRunning_; }
  // Whether a link may be handed to the desktop opener: http or https only.
  static bool IsWebLink(const std::string& uri);
  // The default spawner: posix_spawnp with the arguments, no shell; false when not found.
  // Never waits for the child: children are reaped later without blocking.
  static bool Spawn(const std::vector<std::string>& argv);
  // Collects the children that have ended; returns how many still run.
  static int ReapChildren();

 private:
  engine::Json Load();
  void Store(const engine::Json& doc);
  // Moves ended timers to the done list (restarting looping ones) and notifies them.
  void Expire(engine::Json& doc);
  void Notify(const std::string& title, const std::string& message);
  void PollPush();
  std::int64_t Now() const;

  std::string file_;
  bool unreadableTold_ = false;  // a timer file that cannot be read is reported once, not every frame
  Spawner spawn_;
  Clock clock_;
  bool running_ = false;
  bool gameRunning_ = false;
  std::string pushClientId_;
  std::int64_t pushIntervalSeconds_ = 0;
  std::int64_t nextPoll_ = 0;
  bool pollInFlight_ = false;
  std::weak_ptr<const void> pollCarrier_;  // the dispatcher that carries the poll in flight
  std::string lastGift_;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);  // replies check it before touching this
};

}  // namespace services
