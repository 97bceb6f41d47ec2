#include "engine/net/Reachability.h"

#include <gtest/gtest.h>

namespace {

using engine::NetworkInterfaceInfo;
using engine::Reachability;

TEST(Reachability, OnlyAnUpRunningNonLoopbackInterfaceWithAnAddressCounts) {
  struct Case {
    const char* name;
    std::vector<NetworkInterfaceInfo> interfaces;
    bool expected;
  };
  const NetworkInterfaceInfo lo{"lo", true, true, true, true};
  const NetworkInterfaceInfo eth{"eth0", true, true, false, true};
  const NetworkInterfaceInfo down{"eth1", false, false, false, true};
  const NetworkInterfaceInfo noCarrier{"wlan0", true, false, false, true};
  const NetworkInterfaceInfo noAddress{"eth2", true, true, false, false};
  const Case cases[] = {
      {"nothing", {}, false},
      {"loopback only", {lo}, false},
      {"loopback and ethernet", {lo, eth}, true},
      {"interface down", {lo, down}, false},
      {"up without carrier", {noCarrier}, false},
      {"up without address", {noAddress}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Reachability::AnyUsable(c.interfaces), c.expected);
  }
}

TEST(Reachability, LiveListAlwaysHoldsTheLoopback) {
  bool sawLoopback = false;
  for (const auto& itf : Reachability::ListInterfaces()) sawLoopback = sawLoopback || itf.loopback;
  EXPECT_TRUE(sawLoopback);
  (void)Reachability::IsReachable();  // must simply answer
}

}  // namespace
