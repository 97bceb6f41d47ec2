/*
 * Does the device plug-in's work on a Linux desktop. Timers live in one JSON file with a "timers"
 * list and a "done" list of names; each operation loads the file, changes the document and stores
 * it whole, and Expire moves ended timers between the lists. Tick drives the rest: it collects
 * finished child processes, expires timers once the service has been started, and polls for push
 * gifts. Notifications and links go to desktop programs through the spawner, which can be
 * replaced, as can the clock.
 */
#include "services/LinuxBridge.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>

#include "engine/core/DataDir.h"
#include "engine/core/FileReplace.h"
#include "engine/core/Log.h"
#include "services/Post.h"
#include "services/Social.h"

extern char** environ;

namespace services {

using engine::Json;
using engine::Log;
namespace fs = std::filesystem;

namespace {

bool OnPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  if (!path) return false;
  std::stringstream ss(path);
  std::string dir;
  while (std::getline(ss, dir, ':')) {
    // An empty PATH entry conventionally means the current directory; it is skipped, so a program
    // lying there is not found through it.
    if (dir.empty()) continue;
    if (::access((fs::path(dir) / program).c_str(), X_OK) == 0) return true;
  }
  return false;
}

std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

}  // namespace

LinuxBridge::LinuxBridge(std::string timerFile, Spawner spawner, Clock clock)
    : file_(std::move(timerFile)), spawn_(std::move(spawner)), clock_(std::move(clock)) {
  if (file_.empty()) file_ = engine::DataDir::PathOf("timers.json");
  // Without a spawner of the caller's own, real processes are started.
  if (!spawn_) spawn_ = &LinuxBridge::Spawn;
}

std::int64_t LinuxBridge::Now() const {
  if (clock_) return clock_();
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

namespace {
// Children started and not yet reaped. A frame never waits for one: they are collected
// without blocking at the next spawn or tick.
std::mutex& ChildrenMutex() {
  static std::mutex m;
  return m;
}
std::vector<pid_t>& Children() {
  static std::vector<pid_t> children;
  return children;
}
}  // namespace

bool LinuxBridge::Spawn(const std::vector<std::string>& argv) {
  ReapChildren();
  // Looked up beforehand because posix_spawnp may report success for a missing program and let
  // only the child fail.
  if (argv.empty() || !OnPath(argv[0])) return false;
  // The pointers borrow the strings of argv, which outlive the call, and the list must end with a
  // null pointer. The cast is needed only because the C interface takes non-const characters.
  std::vector<char*> args;
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ) != 0) return false;
  std::lock_guard lock(ChildrenMutex());
  Children().push_back(pid);
  // True means the program was started, not that it succeeded; its exit status is dropped when it
  // is reaped.
  return true;
}

int LinuxBridge::ReapChildren() {
  std::lock_guard lock(ChildrenMutex());
  auto& children = Children();
  children.erase(std::remove_if(children.begin(), children.end(),
                                [](pid_t pid) {
                                  int status = 0;
                                  const pid_t r = ::waitpid(pid, &status, WNOHANG);
                                  // waitpid gives 0 for a child that still runs, which stays
                                  // listed. ECHILD means there is no such child to wait for any
                                  // more, so the entry goes too, or it would stay in the list for
                                  // good.
                                  return r == pid || (r < 0 && errno == ECHILD);
                                }),
                 children.end());
  return static_cast<int>(children.size());
}

bool LinuxBridge::IsWebLink(const std::string& uri) {
  const std::string l = Lower(uri.substr(0, 8));
  const bool web = l.rfind("http://", 0) == 0 || l.rfind("https://", 0) == 0;
  if (!web) return false;
  // No control characters: the link travels as one argument, but keep it a plain link.
  return std::none_of(uri.begin(), uri.end(), [](unsigned char c) { return c < 0x20 || c == 0x7f; });
}

// ---- timers -----------------------------------------------------------------

Json LinuxBridge::Load() {
  Json empty = {{"timers", Json::array()}, {"done", Json::array()}};
  std::ifstream in(file_, std::ios::binary);
  // A file that cannot be opened, as before the first timer is stored, gives empty lists without
  // an error in the log.
  if (!in) return empty;
  std::stringstream ss;
  ss << in.rdbuf();
  // With exceptions off, a broken text gives a discarded value, which is not an object, so the
  // check below catches bad syntax and a wrong shape alike.
  auto doc = Json::parse(ss.str(), nullptr, false);
  if (!doc.is_object() || !doc.contains("timers") || !doc["timers"].is_array() || !doc.contains("done") ||
      !doc["done"].is_array()) {
    // Tick loads the file again and again, so the error is logged once and the flag is cleared
    // only by a load that works.
    if (!unreadableTold_) Log::Error("LinuxBridge: the timer file " + file_ + " cannot be read; the timers start empty");
    unreadableTold_ = true;
    return empty;
  }
  unreadableTold_ = false;
  return doc;
}

void LinuxBridge::Store(const Json& doc) {
  std::error_code ec;
  fs::create_directories(fs::path(file_).parent_path(), ec);
  std::string error;
  if (!engine::ReplaceFile(file_, doc.dump(2), error))
    Log::Error("LinuxBridge: cannot write the timer file " + file_ + " (" + error + "); the old one is kept");
}

void LinuxBridge::Notify(const std::string& title, const std::string& message) {
  // A timer with neither title nor message ends silently.
  if (title.empty() && message.empty()) return;
  // The "--" ends the options, so a title beginning with a dash is still taken as text. If the
  // program cannot be started, the log carries the notification instead.
  if (!spawn_({"notify-send", "--app-name=wordgame", "--", title, message})) {
    Log::Info("notification: " + title + ": " + message);
  }
}

namespace {

// The first end after `now` of a looping timer that ended at `end`: whole periods spent away
// are skipped. The file can hold any numbers, so a step beyond the 64-bit range restarts the
// timer from now (and a period beyond the range never ends).
std::int64_t NextEnd(std::int64_t end, std::int64_t duration, std::int64_t now) {
  // With end 100, duration 60 and now 250, behind is 150, step is (150 / 60 + 1) * 60 = 180 and
  // the next end is 280. A timer ending exactly now moves on one full period, so the result lies
  // after now. The duration must be above zero, which Expire checks before calling.
  std::int64_t behind = 0, step = 0, next = 0;
  if (!__builtin_sub_overflow(now, end, &behind) && !__builtin_mul_overflow(behind / duration + 1, duration, &step) &&
      !__builtin_add_overflow(end, step, &next))
    return next;
  return __builtin_add_overflow(now, duration, &next) ? INT64_MAX : next;
}

}  // namespace

// Works on the document in memory only; the caller stores it. A timer is notified once per call,
// however many of its periods passed meanwhile.
void LinuxBridge::Expire(Json& doc) {
  const std::int64_t now = Now();
  Json kept = Json::array();
  for (auto& t : doc["timers"]) {
    // A record without an end time counts as ending now and so is expired at once.
    const std::int64_t end = engine::JsonInt(t, "endTime", now);
    if (end > now) {
      kept.push_back(t);
      continue;
    }
    Notify(engine::JsonText(t, "notifTitle"), engine::JsonText(t, "notifMsg"));
    const std::string name = engine::JsonText(t, "timerName");
    // A name is listed once, so a looping timer that ends several times before the list is cleared
    // still shows as one entry.
    if (std::find(doc["done"].begin(), doc["done"].end(), Json(name)) == doc["done"].end()) doc["done"].push_back(name);
    const std::int64_t duration = engine::JsonInt(t, "timerDuration", 0);
    if (engine::JsonBool(t, "loop", false) && duration > 0) {
      t["endTime"] = NextEnd(end, duration, now);
      kept.push_back(t);
    }
  }
  doc["timers"] = kept;
}

void LinuxBridge::StartTimerService() {
  running_ = true;
  // Timers that ended while the game was closed are settled here, before the first tick.
  Json doc = Load();
  Expire(doc);
  Store(doc);
}

bool LinuxBridge::isServiceRunning(const std::string& name) { return name == "TimerService" && running_; }

void LinuxBridge::AddTimer(const std::string& name, std::int64_t duration, std::int64_t remaining, const std::string& title,
                           const std::string& message, bool loop, const std::string& notifType) {
  // A timer of the same name is replaced, but a name already in the done list stays there. The end
  // is stored as a clock time, so the timer goes on running while the game is closed; a negative
  // remainder counts as zero and ends at the next expiry.
  Json doc = Load();
  Json kept = Json::array();
  for (auto& t : doc["timers"])
    if (engine::JsonText(t, "timerName") != name) kept.push_back(t);
  kept.push_back({{"timerName", name},
                  {"timerDuration", duration},
                  {"endTime", Now() + std::max<std::int64_t>(remaining, 0)},
                  {"notifTitle", title},
                  {"notifMsg", message},
                  {"loop", loop},
                  {"notifType", notifType}});
  doc["timers"] = kept;
  Store(doc);
}

void LinuxBridge::RemoveTimer(const std::string& name) {
  Json doc = Load();
  Json kept = Json::array(), done = Json::array();
  for (auto& t : doc["timers"])
    if (engine::JsonText(t, "timerName") != name) kept.push_back(t);
  // The name leaves the done list too, so a removed timer is no longer reported as finished.
  for (auto& d : doc["done"])
    if (!(d.is_string() && d.get<std::string>() == name)) done.push_back(d);
  doc["timers"] = kept;
  doc["done"] = done;
  Store(doc);
}

void LinuxBridge::ClearDoneTimers() {
  Json doc = Load();
  doc["done"] = Json::array();
  Store(doc);
}

void LinuxBridge::ClearTimers() {
  Json doc = Load();
  doc["timers"] = Json::array();
  Store(doc);
}

std::string LinuxBridge::GetDoneTimers() {
  Json doc = Load();
  Expire(doc);
  // Stored before answering, so a timer that has just ended is not notified again by the next
  // load. The names stay in the list until they are cleared or removed, and repeated calls return
  // them again.
  Store(doc);
  return doc["done"].dump();
}

std::string LinuxBridge::GetOngoingTimers() {
  Json doc = Load();
  Expire(doc);
  Store(doc);
  // The clock is read again after Expire, so a timer may have reached its end in between; the max
  // below then reports 0 rather than a negative time. An end of 280 at 250 gives 30.
  const std::int64_t now = Now();
  Json list = Json::array();
  for (const auto& t : doc["timers"]) {
    list.push_back({{"timerName", engine::JsonText(t, "timerName")},
                    {"timerDuration", engine::JsonInt(t, "timerDuration", 0)},
                    {"timeRemain", std::max<std::int64_t>(0, engine::JsonInt(t, "endTime", now) - now)},
                    {"notifTitle", engine::JsonText(t, "notifTitle")},
                    {"notifMsg", engine::JsonText(t, "notifMsg")},
                    {"loop", engine::JsonBool(t, "loop", false)},
                    {"notifType", engine::JsonText(t, "notifType")}});
  }
  return Json{{"timers", list}}.dump();
}

void LinuxBridge::SetGameRunning(bool running) { gameRunning_ = running; }

// ---- links and sharing ------------------------------------------------------------

void LinuxBridge::OpenIntent(const std::string& packageName, const std::string& installedAppUri, const std::string& appUrl,
                             const std::string& id) {
  // No other apps are installed here: open the app's web page.
  const std::string& link = IsWebLink(appUrl) ? appUrl : installedAppUri;
  OpenIntent(link, "view");
}

void LinuxBridge::OpenIntent(const std::string& uri, const std::string& action) {
  if (!IsWebLink(uri)) {
    Log::Warning("LinuxBridge: only http and https links are opened here; not opening " + uri);
    return;
  }
  if (!spawn_({"xdg-open", uri})) Log::Warning("LinuxBridge: no desktop opener could open " + uri);
}

void LinuxBridge::Share(const std::string& message, const std::string& imagePath) {
  // The desktop has no share sheet: keep the text (and the picture's path) where the
  // player can take them, and say so in the log.
  const std::string out = engine::DataDir::PathOf("shared_text.txt");
  // Each share replaces the text of the one before.
  std::ofstream file(out, std::ios::binary | std::ios::trunc);
  file << message << "\n";
  if (!imagePath.empty()) file << imagePath << "\n";
  Log::Info("share: the text was written to " + out + (imagePath.empty() ? "" : " with the picture " + imagePath));
}

std::string LinuxBridge::GetTextFromDownloads(const std::string& fileName) {
  // Only a bare name is accepted, since a slash or ".." would lead out of the downloads folder.
  if (fileName.empty() || fileName.find('/') != std::string::npos || fileName == "." || fileName == "..") {
    Log::Warning("LinuxBridge: not a plain file name: " + fileName);
    return "";
  }
  const char* xdg = std::getenv("XDG_DOWNLOAD_DIR");
  const char* home = std::getenv("HOME");
  // A non-empty XDG_DOWNLOAD_DIR wins, then Downloads under HOME, then Downloads under the current
  // directory.
  fs::path dir = xdg && *xdg ? fs::path(xdg) : fs::path(home ? home : ".") / "Downloads";
  std::ifstream in(dir / fileName, std::ios::binary);
  if (!in) return "";
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// ---- push gifts ---------------------------------------------------------------

void LinuxBridge::StartPushListener(const std::string& pushUrl, const std::string& confirmUrl, const std::string& clientId,
                                    std::int32_t intervalMillis) {
  pushClientId_ = clientId;
  // 5000 milliseconds give 5 seconds; 400 would give 0, which PollPush takes as polling switched
  // off, so the least is 1.
  pushIntervalSeconds_ = std::max<std::int64_t>(1, intervalMillis / 1000);
  // Due at once, so the next tick can already poll.
  nextPoll_ = Now();
}

std::string LinuxBridge::GetGiftFromPush() {
  std::string gift;
  gift.swap(lastGift_);  // each gift is handed over once
  return gift;
}

void LinuxBridge::PollPush() {
  // A poll whose dispatcher went with its scene will never answer: it is over.
  if (pollInFlight_ && pollCarrier_.expired()) pollInFlight_ = false;
  if (pushIntervalSeconds_ <= 0 || pollInFlight_ || pushClientId_.empty() || Now() < nextPoll_) return;
  // Set before the request goes out, so a failed poll also waits the full interval.
  nextPoll_ = Now() + pushIntervalSeconds_;
  pollInFlight_ = true;
  // The answer may come after this bridge is gone. The callbacks hold only a weak pointer and test
  // it before they touch any member.
  std::weak_ptr<int> alive = alive_;
  auto done = [this, alive](const Post::Respond&) {
    if (alive.expired()) return;
    pollInFlight_ = false;
  };
  Post::Request(
      NuvekServicesSetting::RequestType::push,
      [this, alive, done](const Post::Respond& reply) {
        if (alive.expired()) return;
        done(reply);
        // An empty body or the text "null" means there is no gift, so nothing is kept or
        // confirmed.
        if (reply.data.empty() || reply.data == "null") return;
        lastGift_ = reply.data;
        auto gift = engine::ParseJson(reply.data, "push gift");
        const std::string id = gift && gift->is_object() ? engine::JsonText(*gift, "id") : "";
        Post::Request(NuvekServicesSetting::RequestType::pushConfirm, {}, {},
                      {{"client_id", JsonUtills::Text(pushClientId_)}, {"token", JsonUtills::Text(Social::Token())},
                       {"gift_id", JsonUtills::Text(id)}});
      },
      // The backend hands a player's gifts only to that player's login token.
      done, {{"client_id", JsonUtills::Text(pushClientId_)}, {"token", JsonUtills::Text(Social::Token())}});
  // If the request was answered before it returned, done has already cleared the flag and there is
  // nothing to watch. Otherwise the dispatcher's lifetime is remembered, so that a poll lost with
  // it does not block later ones.
  if (pollInFlight_ && Post::instance()) pollCarrier_ = Post::instance()->lifetime();
}

void LinuxBridge::Tick() {
  ReapChildren();
  if (running_) {
    Json doc = Load();
    // Comparing the text before and after means the file is written only when a timer has ended,
    // not on every tick.
    const std::string before = doc.dump();
    Expire(doc);
    if (doc.dump() != before) Store(doc);
  }
  // Gifts are polled even if the timer service was never started.
  PollPush();
}

}  // namespace services
