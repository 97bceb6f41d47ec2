#pragma once
// Whether the machine could reach a network: some interface other than the
// loopback is up, running and has an IPv4 or IPv6 address. No server is
// contacted, so this says "a network is there", not "the backend answers".
// A server on this machine (a URL on the loopback) needs no network: then an
// up loopback interface is enough.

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
  static bool AnyUsable(const std::vector<NetworkInterfaceInfo>& interfaces, bool serverOnLoopback);

  // The server the application talks to; empty for none. Main thread.
  static void SetServer(const std::string& url);
  static const std::string& Server();
  // Whether the URL's host is this machine: "localhost", 127.0.0.0/8 or [::1].
  static bool IsLoopbackUrl(const std::string& url);

  static std::vector<NetworkInterfaceInfo> ListInterfaces();
};

}  // namespace engine
