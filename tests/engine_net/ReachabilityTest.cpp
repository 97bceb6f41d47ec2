/*
 * Tests the reachability decision on hand-made interface lists, the recognition of loopback URLs,
 * and the live answer of the machine. AnyUsable works on the list it is given, so its cases do not
 * depend on the host. SetServer changes state that IsReachable uses later, so the test that sets
 * it also replaces it at the end.
 */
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
  // The flags after the name are up, running, loopback and has an address; each entry below fails
  // on a different one, except eth, which passes.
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
  // Shows that ListInterfaces also reports interfaces that AnyUsable would not count.
  EXPECT_TRUE(sawLoopback);
  (void)Reachability::IsReachable();  // must simply answer
}

}  // namespace

namespace {

TEST(Reachability, AServerOnTheLoopbackNeedsOnlyTheLoopback) {
  const NetworkInterfaceInfo lo{"lo", true, true, true, true};
  const NetworkInterfaceInfo loDown{"lo", false, false, true, true};
  // The same list gives opposite answers depending on the flag, but a loopback that is down fails
  // even for a loopback server.
  EXPECT_TRUE(Reachability::AnyUsable({lo}, /*serverOnLoopback=*/true));
  EXPECT_FALSE(Reachability::AnyUsable({lo}, false));
  EXPECT_FALSE(Reachability::AnyUsable({loDown}, true));

  struct Case {
    const char* url;
    bool loopback;
  };
  const Case cases[] = {
      {"http://127.0.0.1:8090/", true},     {"http://127.1.2.3/api/", true},   {"https://localhost/", true},
      {"http://LOCALHOST:80", true},        {"http://[::1]:8090/", true},      {"http://user@127.0.0.1/", true},
      {"https://api.example.org/", false},  {"http://127.0.0.1.evil.org/", false},
      {"http://10.0.0.1/", false},          {"http://127.0.0.256/", false},    {"", false},
      {"127.0.0.1", false},
  };
  for (const auto& c : cases) EXPECT_EQ(Reachability::IsLoopbackUrl(c.url), c.loopback) << c.url;

  // The live answer: a loopback server is reachable on every machine, which always has lo.
  Reachability::SetServer("http://127.0.0.1:8090/");
  EXPECT_TRUE(Reachability::IsReachable());
  // Keeps the loopback server from carrying over into tests that run later in this process.
  Reachability::SetServer("");
}

}  // namespace
