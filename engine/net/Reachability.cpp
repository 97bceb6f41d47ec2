#include "engine/net/Reachability.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include <map>

namespace engine {

bool Reachability::AnyUsable(const std::vector<NetworkInterfaceInfo>& interfaces) {
  for (const auto& itf : interfaces) {
    if (itf.up && itf.running && !itf.loopback && itf.hasInetAddress) return true;
  }
  return false;
}

std::vector<NetworkInterfaceInfo> Reachability::ListInterfaces() {
  ifaddrs* list = nullptr;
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

bool Reachability::IsReachable() { return AnyUsable(ListInterfaces()); }

}  // namespace engine
