#pragma once
// Whether the machine could reach a network: some interface other than the
// loopback is up, running and has an IPv4 or IPv6 address. No server is
// contacted, so this says "a network is there", not "the backend answers".

#include <string>
#include <vector>

namespace engine {

struct NetworkInterfaceInfo {
  std::string name;
  bool up = false;
  bool running = false;
  bool loopback = false;
  bool hasInetAddress = false;  // AF_INET or AF_INET6
};

class Reachability {
 public:
  // Reads the live interface list (getifaddrs); false when it cannot be read.
  static bool IsReachable();

  // The decision itself, kept apart so it can be checked on a made-up list.
  static bool AnyUsable(const std::vector<NetworkInterfaceInfo>& interfaces);

  static std::vector<NetworkInterfaceInfo> ListInterfaces();
};

}  // namespace engine
