/*
 * Judges whether a network is available from the system's interface list, without sending
 * anything. ListInterfaces merges the raw entries, IsLoopbackUrl examines the stored server URL,
 * and AnyUsable combines both answers. The server URL is one process-wide string, read afresh by
 * each IsReachable call.
 */
#include "engine/net/Reachability.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include <algorithm>
#include <cctype>
#include <map>

namespace engine {
namespace {
std::string& ServerRef() {
  static std::string server;
  return server;
}
}  // namespace

void Reachability::SetServer(const std::string& url) { ServerRef() = url; }
const std::string& Reachability::Server() { return ServerRef(); }

// Peels the URL down to its host as text: after the scheme, user@localhost:80/x loses /x, then
// user@, then :80. The path goes first, so an @ inside it is not taken for the end of a user part.
// A URL without :// is never loopback.
bool Reachability::IsLoopbackUrl(const std::string& url) {
  std::string rest = url;
  const auto scheme = rest.find("://");
  if (scheme == std::string::npos) return false;
  rest = rest.substr(scheme + 3);
  rest = rest.substr(0, rest.find_first_of("/?#"));
  if (const auto at = rest.rfind('@'); at != std::string::npos) rest = rest.substr(at + 1);
  std::string host;
  if (!rest.empty() && rest.front() == '[') {
    const auto close = rest.find(']');
    if (close == std::string::npos) return false;
    host = rest.substr(1, close - 1);
  } else {
    host = rest.substr(0, rest.find(':'));
  }
  std::transform(host.begin(), host.end(), host.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (host == "localhost" || host == "::1") return true;
  // 127.a.b.c, all four parts decimal numbers.
  if (host.rfind("127.", 0) != 0) return false;
  int parts = 0;
  size_t i = 0;
  // The inclusive bound lets a trailing dot produce one more, empty part, which is rejected.
  // Capping a part at three digits before std::stoi keeps the conversion in range.
  while (i <= host.size()) {
    size_t j = host.find('.', i);
    if (j == std::string::npos) j = host.size();
    const std::string part = host.substr(i, j - i);
    if (part.empty() || part.size() > 3 || !std::all_of(part.begin(), part.end(), ::isdigit) || std::stoi(part) > 255) return false;
    ++parts;
    i = j + 1;
  }
  return parts == 4;
}

bool Reachability::AnyUsable(const std::vector<NetworkInterfaceInfo>& interfaces, bool serverOnLoopback) {
  if (AnyUsable(interfaces)) return true;
  if (!serverOnLoopback) return false;
  // Only the up flag counts for a loopback interface; running and an address are not asked for.
  return std::any_of(interfaces.begin(), interfaces.end(), [](const NetworkInterfaceInfo& itf) { return itf.up && itf.loopback; });
}

bool Reachability::AnyUsable(const std::vector<NetworkInterfaceInfo>& interfaces) {
  for (const auto& itf : interfaces) {
    if (itf.up && itf.running && !itf.loopback && itf.hasInetAddress) return true;
  }
  return false;
}

std::vector<NetworkInterfaceInfo> Reachability::ListInterfaces() {
  ifaddrs* list = nullptr;
  // A failed read gives an empty list, which AnyUsable answers with false even for a server on the
  // loopback.
  if (getifaddrs(&list) != 0) return {};
  // getifaddrs gives one entry per address; fold them into one per interface.
  std::map<std::string, NetworkInterfaceInfo> byName;
  for (ifaddrs* it = list; it != nullptr; it = it->ifa_next) {
    if (it->ifa_name == nullptr) continue;
    auto& info = byName[it->ifa_name];
    info.name = it->ifa_name;
    info.up = info.up || (it->ifa_flags & IFF_UP) != 0;
    info.running = info.running || (it->ifa_flags & IFF_RUNNING) != 0;
    info.loopback = info.loopback || (it->ifa_flags & IFF_LOOPBACK) != 0;
    if (it->ifa_addr != nullptr) {
      const int family = it->ifa_addr->sa_family;
      if (family == AF_INET || family == AF_INET6) info.hasInetAddress = true;
    }
  }
  freeifaddrs(list);
  std::vector<NetworkInterfaceInfo> out;
  out.reserve(byName.size());
  for (auto& [name, info] : byName) out.push_back(std::move(info));
  return out;
}

bool Reachability::IsReachable() { return AnyUsable(ListInterfaces(), IsLoopbackUrl(Server())); }

}  // namespace engine
