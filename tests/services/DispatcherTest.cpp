/*
 * Sends requests through Post to small servers on the loopback address, or to a dead port, and
 * checks that the caller gets the right callback, once, with the right code and data. Handlers on
 * server threads answer, delay or spoil the reply, while the test thread runs frames until a
 * callback has come, and often a little longer to catch a second one. Settings must be in place
 * before a request, as they carry the server address, the time-out and the key.
 */
#include "ServicesFixture.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>


#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"

namespace {

using namespace testing_services;
using services::Post;
using RT = services::NuvekServicesSetting::RequestType;

class DispatcherTest : public ServicesTest {};

// Uses a working backend instead of a canned reply, so both ends must agree on cipher and format.
// The dispatcher object is looked up only after the request, which is what creates it.
TEST_F(DispatcherTest, RegisterAgainstTheLocalBackend) {
  InProcessBackend backend(dir.file("backend"));
  ASSERT_GT(backend.port, 0);
  UseSettings(backend.url());
  Outcome o;
  Post::Request(RT::register_, o.ok(), o.fail(),
                {{"client_id", "guest"}, {"product_id", "com.nuvek.wordgame"}, {"version", "1.2"}, {"device_id", "d1"}});
  ASSERT_TRUE(PumpUntil([&] { return o.total() > 0; }));
  EXPECT_EQ(o.successes, 1);
  EXPECT_EQ(o.last.token.size(), 32u);
  EXPECT_EQ(o.last.response_type, "200");
  ASSERT_NE(Post::instance(), nullptr);
  EXPECT_EQ(Post::instance()->gameObject().name(), "Post");
}

// Every fault ends in exactly one callback with its code.
TEST_F(DispatcherTest, FaultsEndInOneCallbackEach) {
  const std::string key = ShippedKey();
  FaultServer fault;
  const std::string goodReply = R"({"data":"fine","redirect_uri":"","response_type":"500","scope":"","token":""})";
  fault.http.Put(R"(/register/.*)", [&](const httplib::Request&, httplib::Response& res) {  // 500 with a reply
    res.status = 500;
    res.set_content(Cipher(goodReply, key), "application/octet-stream");
  });
  fault.http.Put(R"(/login/.*)", [](const httplib::Request&, httplib::Response& res) { res.status = 500; });
  fault.http.Put(R"(/profile/.*)", [](const httplib::Request&, httplib::Response& res) {
    res.set_content("<html><body>Bad gateway</body></html>!!!!!!!!!!!!!!", "text/html");  // 48 bytes of plain text
  });
  fault.http.Put(R"(/sync/.*)", [&](const httplib::Request&, httplib::Response& res) {
    // This key has a usable length, so only its value is wrong: the client can decipher with its
    // own key but gets no reply out of it.
    res.set_content(Cipher(goodReply, "6543210987654321"), "application/octet-stream");  // another key
  });
  fault.http.Put(R"(/gift/.*)", [&](const httplib::Request&, httplib::Response& res) {
    res.set_content(Cipher("not a json object", key), "application/octet-stream");
  });
  fault.Start();
  UseSettings(fault.url());

  struct Case {
    const char* name;
    RT type;
    int successes, errors;
    std::string code;
  };
  // The codes have two sources. The last three replies arrive with HTTP status 200, and it is the
  // client that turns them into 400 because the body cannot be read as a reply object.
  const Case cases[] = {
      {"500 with a body goes to the error callback with the reply", RT::register_, 0, 1, "500"},
      {"500 without a body", RT::login, 0, 1, "500"},
      {"unenciphered HTML", RT::getUserProfile, 0, 1, "400"},
      {"wrong key", RT::getConfig, 0, 1, "400"},
      {"not a reply object", RT::gift, 0, 1, "400"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Outcome o;
    Post::Request(c.type, o.ok(), o.fail(), {{"k", "v"}});
    ASSERT_TRUE(PumpUntil([&] { return o.total() > 0; }));
    PumpFor(50ms);
    EXPECT_EQ(o.successes, c.successes);
    EXPECT_EQ(o.errors, c.errors);
    EXPECT_EQ(o.last.response_type, c.code);
  }
}

// A server that declares a longer body than it sends, then hangs up.
class TruncatingServer {
 public:
  explicit TruncatingServer(std::string partialBody) : body_(std::move(partialBody)) {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    ::listen(fd_, 4);
    // The address was bound with port 0, so the system picked a free port, and getsockname is how
    // the test learns which.
    socklen_t len = sizeof addr;
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
    port = ntohs(addr.sin_port);
    // Started after listen and after port is set: a client may connect at once and waits in the
    // backlog until accept takes it. One connection is served, then the thread ends.
    thread_ = std::thread([this] {
      const int client = ::accept(fd_, nullptr, nullptr);
      if (client < 0) return;
      char buf[4096];
      ::recv(client, buf, sizeof buf, 0);
      // Promises 64 bytes more than will follow: for a body of 32 bytes the header says 96.
      const std::string head = "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body_.size() + 64) + "\r\n\r\n";
      ::send(client, head.data(), head.size(), 0);
      ::send(client, body_.data(), body_.size(), 0);
      ::close(client);
    });
  }
  // If no client ever came, the thread still sits in accept. On Linux shutdown wakes it with an
  // error and it returns, so the join can finish; joining first would hang.
  ~TruncatingServer() {
    ::shutdown(fd_, SHUT_RDWR);
    ::close(fd_);
    thread_.join();
  }
  int port = 0;

 private:
  std::string body_;
  int fd_ = -1;
  std::thread thread_;
};

TEST_F(DispatcherTest, TruncatedBodyIsA400) {
  // Two whole blocks of a real reply: they decipher, but the JSON is cut short.
  const std::string reply = Cipher(R"({"data":"a long enough reply text","redirect_uri":"","response_type":"200"})", ShippedKey());
  TruncatingServer server(reply.substr(0, 32));
  UseSettings("http://127.0.0.1:" + std::to_string(server.port) + "/");
  Outcome o;
  Post::Request(RT::login, o.ok(), o.fail(), {{"k", "v"}});
  ASSERT_TRUE(PumpUntil([&] { return o.total() > 0; }));
  PumpFor(50ms);
  EXPECT_EQ(o.errors, 1);
  EXPECT_EQ(o.successes, 0);
  // The status line said 200 and the bytes that did arrive are genuine, yet a reply with its end
  // missing must not count as a success.
  EXPECT_EQ(o.last.response_type, "400");
}

TEST_F(DispatcherTest, NoServerMeansNotResponding) {
  // Nothing is expected to listen on port 1, so the connection is refused. The text and the code
  // checked below are therefore made by the client.
  UseSettings("http://127.0.0.1:1/");
  Outcome o;
  Post::Request(RT::login, o.ok(), o.fail(), {});
  ASSERT_TRUE(PumpUntil([&] { return o.total() > 0; }));
  EXPECT_EQ(o.errors, 1);
  EXPECT_EQ(o.last.data, "server not responding");
  EXPECT_EQ(o.last.response_type, "500");
}

TEST_F(DispatcherTest, MethodAndBodyOnTheWire) {
  FaultServer fault;
  std::mutex m;
  std::vector<std::pair<std::string, size_t>> seen;
  // Runs on server threads, perhaps for both requests at once, so seen is touched only under the
  // lock, here and in the checks below.
  auto record = [&](const httplib::Request& req, httplib::Response& res) {
    std::lock_guard lock(m);
    seen.push_back({req.method, req.body.size()});
    res.set_content(Cipher(R"({"data":"ok"})", ShippedKey()), "application/octet-stream");
  };
  fault.http.Put(R"(/.*)", record);
  fault.http.Get(R"(/.*)", record);
  fault.Start();
  UseSettings(fault.url());
  Outcome a, b;
  Post::Request(RT::login, a.ok(), a.fail(), {{"token", "t"}, {"x", std::string(20, 'y')}});
  Post::Request(RT::getConfig, b.ok(), b.fail(), {});
  ASSERT_TRUE(PumpUntil([&] { return a.total() + b.total() == 2; }));
  std::lock_guard lock(m);
  ASSERT_EQ(seen.size(), 2u);
  // The requests may arrive in either order, so each entry is judged by its own method: a PUT
  // carries enciphered parameters in whole 16-byte blocks, another method carries no body.
  for (const auto& [method, size] : seen) {
    if (method == "PUT") EXPECT_EQ(size % 16, 0u);
    else EXPECT_EQ(size, 0u);
  }
  EXPECT_EQ(a.last.data, "ok");
}

// The time-out settles the request. When the held reply is let go after the 408, it must be
// dropped and not reported as a second result.
TEST_F(DispatcherTest, LateReplyAfterTimeOutCallsBackOnce) {
  HeldReplies held;
  FaultServer fault;
  fault.http.Put(R"(/.*)", [&](const httplib::Request&, httplib::Response& res) {
    held.Wait();
    res.set_content(Cipher(R"({"data":"late"})", ShippedKey()), "application/octet-stream");
  });
  fault.Start();
  UseSettings(fault.url(), /*timeout=*/0.3f);
  Outcome o;
  Post::Request(RT::login, o.ok(), o.fail(), {{"k", "v"}});
  ASSERT_TRUE(PumpUntil([&] { return o.total() > 0; }));
  EXPECT_EQ(o.errors, 1);
  EXPECT_EQ(o.last.data, "Time out");
  EXPECT_EQ(o.last.response_type, "408");
  held.released = true;
  PumpFor(300ms);
  EXPECT_EQ(o.total(), 1);
}

TEST_F(DispatcherTest, TimeOutsCountRealTimeNotGameTime) {
  HeldReplies held;
  FaultServer fault;
  fault.http.Put(R"(/.*)", [&](const httplib::Request&, httplib::Response& res) {
    held.Wait();
    res.set_content(Cipher(R"({"data":"in time"})", ShippedKey()), "application/octet-stream");
  });
  fault.Start();
  // The limit is 6 seconds, and the 60 seconds of game time below are ten times that. If frames
  // counted toward it, the request would end before the reply is released.
  UseSettings(fault.url(), /*timeout=*/6);
  Outcome o;
  Post::Request(RT::login, o.ok(), o.fail(), {{"k", "v"}});
  // A headless run: a minute of game time in far less real time than the time-out.
  engine::App::Advance(60);
  EXPECT_EQ(o.total(), 0);
  held.released = true;
  ASSERT_TRUE(PumpUntil([&] { return o.total() > 0; }));
  EXPECT_EQ(o.successes, 1);
  EXPECT_EQ(o.last.data, "in time");
  EXPECT_EQ(Post::InFlight(), 0);
}

TEST_F(DispatcherTest, EveryRequestHasItsOwnTimeOut) {
  HeldReplies held;
  FaultServer fault;
  fault.http.Put(R"(/login/.*)", [&](const httplib::Request&, httplib::Response& res) {
    held.Wait();
    res.set_content(Cipher(R"({"data":"slow"})", ShippedKey()), "application/octet-stream");
  });
  fault.http.Put(R"(/sync/.*)", [](const httplib::Request&, httplib::Response& res) {
    res.set_content(Cipher(R"({"data":"quick"})", ShippedKey()), "application/octet-stream");
  });
  fault.Start();
  UseSettings(fault.url(), /*timeout=*/0.3f);
  Outcome slowA, slowB, quick;
  Post::Request(RT::login, slowA.ok(), slowA.fail(), {{"k", "a"}});
  Post::Request(RT::login, slowB.ok(), slowB.fail(), {{"k", "b"}});
  Post::Request(RT::getConfig, quick.ok(), quick.fail(), {{"k", "c"}});
  // The count goes up inside Request, before a single frame has run.
  EXPECT_EQ(Post::InFlight(), 3);
  // The quick reply must not have stopped the others' time-outs.
  ASSERT_TRUE(PumpUntil([&] { return quick.total() == 1 && slowA.total() == 1 && slowB.total() == 1; }));
  EXPECT_EQ(slowA.last.response_type, "408");
  EXPECT_EQ(slowB.last.response_type, "408");
  held.released = true;
  PumpFor(300ms);
  EXPECT_EQ(slowA.total(), 1);
  EXPECT_EQ(slowB.total(), 1);
  EXPECT_EQ(quick.successes, 1);
}

TEST_F(DispatcherTest, AnUnusableKeyIsAnErrorReplyNotSilence) {
  // AES takes keys of 16, 24 or 32 bytes. "123" has 3 and the last one has 34, so neither can be
  // used.
  for (const char* key : {"123", "", "a key that is far too long for AES"}) {
    SCOPED_TRACE(key);
    auto text = engine::Json::parse(ShippedSettingsText());
    text["cryptKey"] = key;
    auto s = services::NuvekServicesSetting::FromJsonText(text.dump());
    // The settings still load with such a key. It is refused later, when a request needs it, and
    // the caller must hear of that.
    ASSERT_TRUE(s);
    s->UseOnlineServer("http://127.0.0.1:1/");
    services::NuvekServices::OverrideSetting(*s);
    engine::LogCapture log;
    Outcome o;
    Post::Request(RT::login, o.ok(), o.fail(), {{"k", "v"}});
    PumpFor(50ms);
    EXPECT_EQ(o.errors, 1);
    EXPECT_EQ(o.successes, 0);
    EXPECT_EQ(o.last.response_type, "500");
    EXPECT_GT(log.Count(engine::LogLevel::Error), 0);
  }
}

TEST_F(DispatcherTest, SceneUnloadEndsRequestsSilently) {
  FaultServer fault;
  fault.http.Put(R"(/.*)", [](const httplib::Request&, httplib::Response& res) {
    // Keeps the reply on its way while the scene changes. The 400 ms of frames after the change
    // outlast this delay, so a stray callback would have time to show.
    std::this_thread::sleep_for(200ms);
    res.set_content(Cipher(R"({"data":"x"})", ShippedKey()), "application/octet-stream");
  });
  fault.Start();
  UseSettings(fault.url());
  engine::SceneManager::Register("Loader", [](engine::Scene&) {});
  engine::SceneManager::Register("Game", [](engine::Scene&) {});
  engine::SceneManager::LoadScene("Loader");
  engine::App::Step();
  // The callback owns memory that is gone once the scene is: it must never run.
  auto owned = std::make_unique<Outcome>();
  Outcome* raw = owned.get();
  Post::Request(RT::login, raw->ok(), raw->fail(), {{"k", "v"}});
  Post* first = Post::instance();
  ASSERT_NE(first, nullptr);
  engine::SceneManager::LoadScene("Game");
  engine::App::Step();
  engine::App::Step();
  // The dispatcher lives in the scene that was current at the first request and goes with it.
  EXPECT_EQ(Post::instance(), nullptr);
  owned.reset();
  PumpFor(400ms);
  // The next request gets a new dispatcher in the new scene.
  Outcome next;
  Post::Request(RT::login, next.ok(), next.fail(), {{"k", "v"}});
  ASSERT_NE(Post::instance(), nullptr);
  ASSERT_TRUE(PumpUntil([&] { return next.total() > 0; }));
  EXPECT_EQ(next.successes, 1);
}

TEST_F(DispatcherTest, MissingSettingsFailAtStart) {
  services::NuvekServices::OverrideSetting(std::nullopt);
  // With the override gone and no resources under this root, no settings can be found. The root is
  // shared by the whole process, so it is set back at the end.
  engine::Resources::SetRoot(dir.file("no-resources"));
  Outcome o;
  Post::Request(RT::login, o.ok(), o.fail(), {});
  EXPECT_EQ(o.errors, 1);  // at once, not through the queue
  EXPECT_EQ(o.last.response_type, "500");
  engine::Resources::SetRoot(WG_RESOURCES_DIR);
}

TEST_F(DispatcherTest, ThrowingCallbackIsContainedAndTokenNeverLogged) {
  FaultServer fault;
  fault.http.Put(R"(/.*)", [](const httplib::Request&, httplib::Response& res) {
    res.set_content(Cipher(R"({"data":"d","token":"SECRET-TOKEN-123"})", ShippedKey()), "application/octet-stream");
  });
  fault.Start();
  UseSettings(fault.url(), 6, /*logLevel: all*/ 8 | 4);
  engine::LogCapture log;
  int errors = 0, calls = 0;
  // The same token goes out with the request and comes back in the reply, so with the log at its
  // fullest both directions are checked for it.
  Post::Request(
      RT::register_, [&](const Post::Respond&) { ++calls; throw std::runtime_error("boom"); },
      [&](const Post::Respond&) { ++errors; }, {{"token", "SECRET-TOKEN-123"}});
  ASSERT_TRUE(PumpUntil([&] { return calls > 0; }));
  PumpFor(50ms);
  EXPECT_EQ(calls, 1);
  // An exception from the success callback is logged, but it is not a failed request, so the error
  // callback must stay silent.
  EXPECT_EQ(errors, 0);
  EXPECT_TRUE(log.Contains("boom", engine::LogLevel::Error));
  EXPECT_TRUE(log.Contains("Request =>RequestType = register"));
  EXPECT_FALSE(log.Contains("SECRET-TOKEN-123"));
}

}  // namespace
