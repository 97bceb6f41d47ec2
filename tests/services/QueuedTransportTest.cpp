/*
 * Checks how request results come back: through Network::Post, whose callbacks run on a worker
 * thread, through the WWW2 routine, whose callbacks arrive while frames are stepped, and through
 * the bridge's push poll. The Network tests collect into a locked Results and sleep while they
 * wait; the others pump frames. Servers range from the real backend to scripted handlers and a raw
 * socket that breaks off its reply.
 */
#include "ServicesFixture.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <mutex>

#include "engine/core/GameObject.h"
#include "services/AndroidServices.h"
#include "services/LinuxBridge.h"
#include "services/Network.h"
#include "services/NetworkListener.h"

namespace {

using namespace testing_services;
using services::Network;
using services::Response;

class QueuedTransportTest : public ServicesTest {
 protected:
  void SetUp() override {
    ServicesTest::SetUp();
    // Pins reachability to true, so that the loopback requests do not depend on the network state
    // of the machine running the tests.
    services::NetworkListener::OverrideReachability([] { return true; });
  }
  void TearDown() override {
    // The override is static and would outlast this fixture, so it is taken back before the base
    // class tears down.
    services::NetworkListener::OverrideReachability({});
    ServicesTest::TearDown();
  }
  // Results arrive on the worker thread.
  struct Results {
    std::mutex m;
    std::vector<Response> list;
    std::vector<std::thread::id> threads;
    // The callback keeps a pointer to this Results, so the object has to stay alive until its last
    // request has been answered.
    Network::Callback callback() {
      return [this](const Response& r) {
        std::lock_guard lock(m);
        list.push_back(r);
        threads.push_back(std::this_thread::get_id());
      };
    }
    size_t size() {
      std::lock_guard lock(m);
      return list.size();
    }
    // Sleeps instead of stepping frames, because the worker delivers without them. It gives up
    // after 5 seconds and then reports whether the count was reached.
    bool WaitFor(size_t n) {
      const auto end = std::chrono::steady_clock::now() + 5s;
      while (size() < n && std::chrono::steady_clock::now() < end) std::this_thread::sleep_for(2ms);
      return size() >= n;
    }
  };
};

TEST_F(QueuedTransportTest, OfflineResolvesAtOnce) {
  services::NetworkListener::OverrideReachability([] { return false; });
  Results results;
  Network::Post(results.callback(), "http://127.0.0.1:1/", {1, 2}, "Application/Text", std::string("tag"));
  // Read with no wait at all: an offline result has to be delivered inside the Post call, on the
  // caller's own thread.
  ASSERT_EQ(results.size(), 1u);  // before Post returned
  const Response& r = results.list[0];
  EXPECT_EQ(r.StatusCode(), 0);
  EXPECT_FALSE(r.Body().has_value());
  EXPECT_FALSE(r.Exception().has_value());
  EXPECT_EQ(std::any_cast<std::string>(r.Tag()), "tag");
}

TEST_F(QueuedTransportTest, ErrorStatusKeepsItsBodyAndOrderHolds) {
  FaultServer server;
  std::atomic<int> counter{0};
  std::mutex m;
  std::vector<std::string> order;
  server.http.Post(R"(/fail)", [](const httplib::Request&, httplib::Response& res) {
    res.status = 500;
    res.set_content("broken", "text/plain");
  });
  // The handler runs on the server's threads, so the order it notes has its own mutex, apart from
  // the one in Results.
  server.http.Post(R"(/n/(\d+))", [&](const httplib::Request& req, httplib::Response& res) {
    std::lock_guard lock(m);
    order.push_back(req.matches[1]);
    res.set_content(std::to_string(counter++), "text/plain");
  });
  server.Start();
  Results results;
  // Posted first, so that list[0] is the failing request. Its 500 must not stop the five requests
  // queued behind it.
  Network::Post(results.callback(), server.url() + "fail", {}, "Application/Text");
  for (int i = 0; i < 5; ++i) Network::Post(results.callback(), server.url() + "n/" + std::to_string(i), {}, "Application/Text");
  ASSERT_TRUE(results.WaitFor(6));
  std::lock_guard lock(results.m);
  EXPECT_EQ(results.list[0].StatusCode(), 500);
  EXPECT_EQ(std::string(results.list[0].Body()->begin(), results.list[0].Body()->end()), "broken");
  // An HTTP error status counts as an answer: status and body are filled in and there is no
  // exception, unlike the truncated reply below.
  EXPECT_FALSE(results.list[0].Exception().has_value());
  std::lock_guard lock2(m);
  EXPECT_EQ(order, (std::vector<std::string>{"0", "1", "2", "3", "4"}));
  for (auto& id : results.threads) EXPECT_EQ(id, results.threads[0]);  // one worker
  EXPECT_NE(results.threads[0], std::this_thread::get_id());
}

TEST_F(QueuedTransportTest, TruncatedReplyIsOneFailure) {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
  ::listen(fd, 1);
  // Port 0 was bound, so the system picked a free port; getsockname writes it back into addr for
  // the URL.
  socklen_t len = sizeof addr;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
  std::thread server([fd] {
    const int c = ::accept(fd, nullptr, nullptr);
    char buf[2048];
    ::recv(c, buf, sizeof buf, 0);
    // Announces 100 bytes, sends 10 and then closes the connection. The expected message carries
    // both numbers.
    const std::string reply = "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n0123456789";
    ::send(c, reply.data(), reply.size(), 0);
    ::close(c);
  });
  Results results;
  Network::Post(results.callback(), "http://127.0.0.1:" + std::to_string(ntohs(addr.sin_port)) + "/", {7}, "Application/Text");
  ASSERT_TRUE(results.WaitFor(1));
  // The thread still uses the listening descriptor in accept, so it is joined before the
  // descriptor is closed.
  server.join();
  ::close(fd);
  // Leaves time for a second callback of the same request to turn up before the count is checked
  // to be exactly one.
  std::this_thread::sleep_for(50ms);
  std::lock_guard lock(results.m);
  ASSERT_EQ(results.list.size(), 1u);
  EXPECT_EQ(results.list[0].StatusCode(), 0);
  ASSERT_TRUE(results.list[0].Exception().has_value());
  EXPECT_EQ(*results.list[0].Exception(), "Input truncated at 10 while expecting 100");
}

TEST_F(QueuedTransportTest, AlternativeRoutineDeliversOnTheMainThread) {
  InProcessBackend backend(dir.file("backend"));
  UseSettings(backend.url());
  auto* post = engine::GameObject::Create("Post")->AddComponent<services::Post>();
  // Outcome has no lock. That is enough here because its callbacks run inside the frames that
  // PumpUntil steps on this thread.
  Outcome o;
  post->StartRoutine(post->WWW2(services::NuvekServices::setting()->GetApiLink(services::NuvekServicesSetting::RequestType::register_),
                                o.ok(), o.fail(), {{"client_id", "guest"}, {"device_id", "d"}}));
  ASSERT_TRUE(PumpUntil([&] { return o.total() > 0; }));
  EXPECT_EQ(o.successes, 1);
  EXPECT_EQ(o.last.token.size(), 32u);
}

TEST_F(QueuedTransportTest, PushGiftPollAsksTheBackend) {
  InProcessBackend backend(dir.file("backend"));
  UseSettings(backend.url());
  auto player = backend.store.CreatePlayer("d1");
  backend.store.AddPushGift(player.clientId, R"({"id":"PUSH1","giftType":1,"amount":50})");
  engine::SecureStore::Write("token", player.token);  // the player's gifts go to its login alone
  services::LinuxBridge bridge(dir.file("timers.json"), [](const std::vector<std::string>&) { return true; });
  bridge.StartPushListener("", "", player.clientId, 1000);
  bridge.Tick();
  // Waits on the backend's side: once the store has no gift left for this player, the bridge is
  // expected to hold it.
  ASSERT_TRUE(PumpUntil([&] { return backend.store.NextPushGift(player.clientId) == std::nullopt; }));
  EXPECT_EQ(engine::Json::parse(bridge.GetGiftFromPush())["id"], "PUSH1");
  EXPECT_EQ(bridge.GetGiftFromPush(), "");  // handed over once
}

}  // namespace
