// Opens a web address in the desktop's browser. Only http and https addresses are opened;
// the opener program is started with an argument list (never through a shell), and a
// machine without one logs a line and carries on. Tests install a recording opener.
#pragma once
#include <string>
#include <string_view>

namespace shell {

class UrlOpener {
 public:
  virtual ~UrlOpener() = default;
  // True when the address was handed to an opener; refused and failed opens are logged.
  virtual bool Open(const std::string& url) = 0;

  // The installed opener: the desktop one unless SetCurrent gave another.
  static UrlOpener& current();
  // nullptr puts the desktop opener back.
  static void SetCurrent(UrlOpener* opener);

  // An http or https address with a host and no blanks or control characters.
  static bool IsWebAddress(std::string_view url);
};

// Starts `xdg-open <url>` and reaps it in the background.
class DesktopUrlOpener : public UrlOpener {
 public:
  explicit DesktopUrlOpener(std::string program = "xdg-open") : program_(std::move(program)) {}
  bool Open(const std::string& url) override;

 private:
  std::string program_;
};

}  // namespace shell
