/*
 * Sends each message through Write to stderr, the log file and the listeners. One mutex guards the
 * shared LogState, and listeners are called after it is released, so they may log or subscribe
 * themselves. LogCapture is such a listener, storing lines under a mutex of its own for later
 * queries.
 */
#include "engine/core/Log.h"

#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <ctime>
#include <fstream>
#include <algorithm>
#include <map>
#include <mutex>
#include <vector>

namespace engine {
namespace {

struct LogState {
  std::mutex mutex;
  std::map<int, Log::Listener> listeners;
  int nextId = 1;
  std::ofstream file;
  std::string path;
  std::uintmax_t written = 0;  // bytes in the current file
  std::uintmax_t cap = Log::kDefaultFileCap;
  bool echo = true;
  LogLevel echoLevel = LogLevel::Info;
};

LogState& State() {
  static LogState* state = new LogState();  // never destroyed: logging may happen during exit
  return *state;
}

const char* LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "?";
}

void OpenFile(LogState& s) {
  s.file.open(s.path, std::ios::app);
  ::chmod(s.path.c_str(), 0600);  // logs can name the player's ids
  std::error_code ec;
  auto size = std::filesystem::file_size(s.path, ec);
  // The file is opened for appending, so what it already holds counts towards the cap.
  s.written = ec ? 0 : size;
}

// The current file is full: it becomes "<path>.1" and a new one begins.
void Rotate(LogState& s) {
  // The rename takes the place of an earlier ".1", so older entries go and at most two files
  // remain.
  s.file.close();
  std::error_code ec;
  std::filesystem::rename(s.path, s.path + ".1", ec);
  OpenFile(s);
}

}  // namespace

void Log::Info(std::string_view m) { Write(LogLevel::Info, m); }
void Log::Warning(std::string_view m) { Write(LogLevel::Warning, m); }
void Log::Error(std::string_view m) { Write(LogLevel::Error, m); }

void Log::Write(LogLevel level, std::string_view message) {
  LogState& s = State();
  // A string_view need not end in a zero byte, which the %s below relies on.
  std::string line(message);
  std::vector<Listener> listeners;
  {
    std::lock_guard<std::mutex> lock(s.mutex);
    // The echo level limits stderr only; the file and the listeners get every level.
    if (s.echo && level >= s.echoLevel) {
      std::fprintf(stderr, "[%s] %s\n", LevelName(level), line.c_str());
    }
    if (s.file.is_open()) {
      std::time_t now = std::time(nullptr);
      char stamp[32];
      std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", std::localtime(&now));
      // Checked before writing, so the last entry may pass the cap: with a cap of 1024 and 1000
      // written, a 100-byte entry still goes in and the next one rotates.
      if (s.written >= s.cap) Rotate(s);
      std::string entry = std::string(stamp) + " [" + LevelName(level) + "] " + line + '\n';
      s.file << entry;
      s.file.flush();
      s.written += entry.size();
    }
    // Copied because a listener that logs would lock this mutex again, and one that subscribes
    // would change the map during the walk.
    for (auto& [id, l] : s.listeners) listeners.push_back(l);
  }
  for (auto& l : listeners) l(level, line);
}

int Log::Subscribe(Listener listener) {
  LogState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  // Ids start at 1 and are not handed out again after Unsubscribe.
  int id = s.nextId++;
  s.listeners[id] = std::move(listener);
  return id;
}

void Log::Unsubscribe(int id) {
  LogState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.listeners.erase(id);
}

bool Log::SetFile(const std::string& path) {
  LogState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  if (s.file.is_open()) s.file.close();
  s.path = path;
  // An empty path turns file logging off and counts as success.
  if (path.empty()) return true;
  OpenFile(s);
  return s.file.is_open();
}

void Log::SetFileCap(std::uintmax_t bytes) {
  std::lock_guard<std::mutex> lock(State().mutex);
  // A cap of 0 becomes 1024, so the file does not rotate at every line.
  State().cap = std::max<std::uintmax_t>(bytes, 1024);
}

void Log::SetEcho(bool toStderr) {
  std::lock_guard<std::mutex> lock(State().mutex);
  State().echo = toStderr;
}

void Log::SetEchoLevel(LogLevel minimum) {
  std::lock_guard<std::mutex> lock(State().mutex);
  State().echoLevel = minimum;
}

struct LogCapture::Impl {
  mutable std::mutex mutex;
  std::vector<std::pair<LogLevel, std::string>> lines;
  int id = 0;
};

LogCapture::LogCapture() : impl_(new Impl) {
  // The listener holds the Impl pointer rather than this, so it depends only on the heap block.
  Impl* impl = impl_;
  impl_->id = Log::Subscribe([impl](LogLevel level, const std::string& line) {
    std::lock_guard<std::mutex> lock(impl->mutex);
    impl->lines.emplace_back(level, line);
  });
}

LogCapture::~LogCapture() {
  // Unsubscribed before the delete, so later messages no longer reach the block.
  Log::Unsubscribe(impl_->id);
  delete impl_;
}

// Here level is a minimum, while Count takes exactly the level given.
bool LogCapture::Contains(std::string_view text, LogLevel level) const {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  for (auto& [l, line] : impl_->lines)
    if (l >= level && line.find(text) != std::string::npos) return true;
  return false;
}

int LogCapture::Count(LogLevel level) const {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  int n = 0;
  for (auto& [l, line] : impl_->lines)
    if (l == level) ++n;
  return n;
}

std::string LogCapture::All() const {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  std::string out;
  for (auto& [l, line] : impl_->lines) out += std::string(LevelName(l)) + ": " + line + "\n";
  return out;
}

}  // namespace engine
