/*
 * Turns the argument list into an Options value in one pass from left to right, and holds the
 * usage text that main prints for --help and after a failed parse. An option with a value takes
 * the argument after it; the numbers and addresses among these values are checked on the spot. The
 * first argument that does not fit ends the parse with nullopt and a one-line reason in `error`,
 * so main starts nothing on half-read options.
 */
#include "app/Options.h"

#include <cmath>
#include <cstdlib>

namespace app {

const char* Usage() {
  return "usage: wordgame [--data-dir DIR] [--headless] [--seconds N] [--backend URL] [--screenshot FILE.png]\n"
         "                [--realtime URL] [--online-bot MODE [--online-matches N]]\n"
         "  --data-dir DIR   where the player's store and logs live (default: the XDG data folder)\n"
         "  --headless       run without a window, on a fixed 1/60 s clock\n"
         "  --seconds N      run N seconds of game time, print a summary line and exit\n"
         "  --backend URL    use the backend at URL (for example a local wordgame-backend)\n"
         "  --screenshot F   save a PNG of the window to F when the run ends\n"
         "  --realtime URL   the online mode's server (nats://host:port; default nats://127.0.0.1:4222)\n"
         "                   and play through it unless the remote switch \"connection\" is false\n"
         "  --online-bot M   play the online mode M unattended (prints one result line per match)\n"
         "  --online-matches N   with --online-bot: matches before quitting (default 1)\n"
         "  --online-word-delay S   with --online-bot: game seconds between two words (default 1)\n"
         "  --online-quit-at-end    with --online-bot: quit while the first end panel shows\n"
         "  --online-shots DIR      with --online-bot in a window: a PNG of each stage of a match in DIR\n";
}

// A repeated option overwrites its earlier value: "--seconds 5 --seconds 9" runs for 9. On success
// `error` is left as it came in.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error) {
  Options o;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Moves the loop's own `i` onto the value, so the loop's ++i then steps past it. The next
    // argument is taken whatever it looks like: "--data-dir --headless" names a folder
    // "--headless".
    auto value = [&](const char* what) -> std::optional<std::string> {
      if (i + 1 >= args.size()) {
        error = a + " needs " + what;
        return std::nullopt;
      }
      return args[++i];
    };
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--help" || a == "-h") {
      // Parsing goes on after --help, so a bad argument behind it still fails the parse.
      o.help = true;
    } else if (a == "--data-dir") {
      auto v = value("a folder");
      if (!v) return std::nullopt;
      if (v->empty()) {
        error = "--data-dir needs a folder";
        return std::nullopt;
      }
      o.dataDir = *v;
    } else if (a == "--seconds") {
      auto v = value("a number of seconds");
      if (!v) return std::nullopt;
      char* end = nullptr;
      double s = std::strtod(v->c_str(), &end);
      // strtod stops at the first character it cannot use, so "5s" leaves *end at 's' and is
      // refused. An empty text leaves *end at the terminator and needs its own test; isfinite
      // refuses "inf", "nan" and an overflow such as "1e999". Zero passes.
      if (v->empty() || *end != '\0' || !std::isfinite(s) || s < 0) {
        error = "--seconds needs a number of seconds, not '" + *v + "'";
        return std::nullopt;
      }
      o.seconds = s;
    } else if (a == "--backend") {
      auto v = value("a URL");
      if (!v) return std::nullopt;
      // rfind with position 0 can match at the start alone, which makes this a prefix test; it is
      // case-sensitive.
      if (v->rfind("http://", 0) != 0 && v->rfind("https://", 0) != 0) {
        error = "--backend needs an http:// or https:// URL";
        return std::nullopt;
      }
      o.backend = *v;
    } else if (a == "--realtime") {
      auto v = value("a nats:// address");
      if (!v) return std::nullopt;
      // "local" is the one value that is no address: main turns it into ForceConnection(false).
      if (v->rfind("nats://", 0) != 0 && *v != "local") {
        error = "--realtime needs a nats://host:port address or local";
        return std::nullopt;
      }
      o.realtime = *v;
    } else if (a == "--online-bot") {
      auto v = value("a mode name");
      if (!v) return std::nullopt;
      o.onlineBot = *v;
    } else if (a == "--online-matches") {
      auto v = value("a number of matches");
      if (!v) return std::nullopt;
      char* end = nullptr;
      long n = std::strtol(v->c_str(), &end, 10);
      // strtol saturates on overflow, so a huge number falls outside the range too, and what
      // passes fits the int below.
      if (v->empty() || *end != '\0' || n < 1 || n > 100) {
        error = "--online-matches needs a number from 1 to 100";
        return std::nullopt;
      }
      o.onlineMatches = static_cast<int>(n);
    } else if (a == "--online-shots") {
      auto v = value("a folder");
      if (!v) return std::nullopt;
      o.onlineShots = *v;
    } else if (a == "--online-quit-at-end") {
      o.onlineQuitAtEnd = true;
    } else if (a == "--online-word-delay") {
      auto v = value("a number of seconds");
      if (!v) return std::nullopt;
      char* end = nullptr;
      double s = std::strtod(v->c_str(), &end);
      if (v->empty() || *end != '\0' || !std::isfinite(s) || s < 0 || s > 3600) {
        error = "--online-word-delay needs a number of seconds";
        return std::nullopt;
      }
      o.onlineWordDelay = s;
    } else if (a == "--screenshot") {
      auto v = value("a file name");
      if (!v) return std::nullopt;
      o.screenshot = *v;
    } else {
      error = "unknown option '" + a + "'";
      return std::nullopt;
    }
  }
  return o;
}

}  // namespace app
