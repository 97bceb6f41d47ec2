/*
 * Checks an address and hands it to an external opener program through the replaceable current
 * opener. Open refuses what IsWebAddress rejects, then spawns the program and leaves the waiting
 * to a detached thread.
 */
#include "shell/UrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <thread>
#include <vector>

#include "engine/core/Log.h"

extern char** environ;

namespace shell {
namespace {

// Not owned: an installed opener must outlive its use here.
UrlOpener* g_opener = nullptr;

// `prefix` must be lower case, since only `s` is folded. The cast keeps bytes above 0x7F from
// reaching tolower as negative values.
bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
  if (s.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
  return true;
}

}  // namespace

UrlOpener& UrlOpener::current() {
  static DesktopUrlOpener desktop;
  return g_opener ? *g_opener : desktop;
}

void UrlOpener::SetCurrent(UrlOpener* opener) { g_opener = opener; }

bool UrlOpener::IsWebAddress(std::string_view url) {
  size_t rest;
  if (StartsWithNoCase(url, "https://"))
    rest = 8;
  else if (StartsWithNoCase(url, "http://"))
    rest = 7;
  else
    return false;
  for (unsigned char c : url)
    if (c <= 0x20 || c == 0x7F) return false;
  // A host must follow the scheme.
  return rest < url.size() && url[rest] != '/' && url[rest] != '?' && url[rest] != '#';
}

bool DesktopUrlOpener::Open(const std::string& url) {
  if (!IsWebAddress(url)) {
    engine::Log::Error("not opening \"" + url + "\": only http and https addresses are opened");
    return false;
  }
  std::vector<char*> argv{const_cast<char*>(program_.c_str()), const_cast<char*>(url.c_str()), nullptr};
  pid_t pid = 0;
  const int rc = posix_spawnp(&pid, program_.c_str(), nullptr, nullptr, argv.data(), environ);
  if (rc != 0) {
    // posix_spawnp returns its error number, so the text comes from rc and not from errno.
    engine::Log::Warning("no URL opener (" + program_ + ": " + std::strerror(rc) + "); not opened: " + url);
    return false;
  }
  // The opener hands the address to the browser and exits; reap it without blocking the game.
  std::thread([pid] {
    int status = 0;
    // A wait interrupted by a signal is repeated, or the child would stay a zombie.
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }).detach();
  return true;
}

}  // namespace shell
