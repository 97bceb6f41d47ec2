// The engine log: plain lines with a level, echoed to stderr and to a log file,
// with subscriptions for tests and the in-game console. Safe from any thread.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

class Log {
 public:
  using Listener = std::function<void(LogLevel, const std::string&)>;

  static void Info(std::string_view message);
  static void Warning(std::string_view message);
  static void Error(std::string_view message);
  static void Write(LogLevel level, std::string_view message);

  // Listeners run on the thread that logged; keep them short.
  static int Subscribe(Listener listener);
  static void Unsubscribe(int id);

  // Appends every later line to this file (created if missing). Empty path stops. A file
  // that reaches the cap is renamed to "<path>.1" (replacing the older one) and a new one
  // begun, so the log never holds more than about twice the cap on disk.
  static bool SetFile(const std::string& path);
  static void SetFileCap(std::uintmax_t bytes);
  static constexpr std::uintmax_t kDefaultFileCap = 8u << 20;
  static void SetEcho(bool toStderr);
  static void SetEchoLevel(LogLevel minimum);
};

// Collects log lines while alive; tests use it to check an error was reported.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;
  bool Contains(std::string_view text, LogLevel level = LogLevel::Info) const;  // level = minimum
  int Count(LogLevel level) const;
  std::string All() const;

 private:
  struct Impl;
  Impl* impl_;
};

}  // namespace engine
