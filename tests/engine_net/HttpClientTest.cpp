/*
 * Runs HttpClient against an httplib server on the loopback, inside the test process. A request
 * finishes on another thread, its result is posted to TestQueue, and the callback runs only when
 * the test thread pumps that queue. Callbacks can therefore write to the test's locals without a
 * lock, while what the server's handlers record needs one. The fixture starts a fresh server for
 * each test; the TLS test builds its own.
 */
#include "engine/net/HttpClient.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <thread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;
using engine::HttpClient;
using engine::HttpRequest;
using engine::HttpResponse;

// Stands in for the game's main-thread queue: workers post, the test thread pumps.
class TestQueue {
 public:
  // The returned function holds a pointer to this queue, so the queue must outlive every client
  // that posts through it.
  HttpClient::Poster Poster() {
    return [this](HttpClient::Task t) {
      std::lock_guard lock(mutex_);
      tasks_.push_back(std::move(t));
    };
  }
  void Pump() {
    // The batch is swapped out under the lock and run after its release. A task that posts again
    // would otherwise lock the same non-recursive mutex twice; its new task now waits for the next
    // Pump.
    std::vector<HttpClient::Task> batch;
    {
      std::lock_guard lock(mutex_);
      batch.swap(tasks_);
    }
    for (auto& t : batch) t();
  }
  size_t Pending() {
    std::lock_guard lock(mutex_);
    return tasks_.size();
  }
  // Pumps before testing the predicate, so a result posted just before is seen in the same round.
  // Both tasks and predicate run on the calling thread. False means the limit passed first.
  template <class Pred>
  bool PumpUntil(Pred pred, std::chrono::milliseconds limit = 5000ms) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
      Pump();
      if (pred()) return true;
      std::this_thread::sleep_for(2ms);
    }
    return false;
  }

 private:
  std::mutex mutex_;
  std::vector<HttpClient::Task> tasks_;
};

// A loopback port that was free a moment ago: nothing listens there.
int FreePort() {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  // The zeroed port lets the kernel choose a free one; getsockname then reads the choice back. The
  // socket is bound but never listens.
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
  socklen_t len = sizeof addr;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
  ::close(fd);
  return ntohs(addr.sin_port);
}

// Runs a server it does not own on a thread of its own; the server must outlive this object.
class LocalServer {
 public:
  explicit LocalServer(httplib::Server& server) : server_(server) {
    // Binding before the thread starts means the port is known as soon as the constructor returns,
    // and Url() can be used at once.
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(1ms);
  }
  ~LocalServer() {
    // Stopping makes listen_after_bind return, which lets the join finish. Destroying a thread
    // that is still joinable would terminate the process.
    server_.stop();
    thread_.join();
  }
  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
  int Port() const { return port_; }

 private:
  httplib::Server& server_;
  int port_ = 0;
  std::thread thread_;
};

class HttpClientTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // All routes are registered before LocalServer starts listening, so no handler is added while
    // requests are being served.
    server.Get("/hello", [](const httplib::Request&, httplib::Response& res) { res.set_content("hi there", "text/plain"); });
    server.Put("/echo", [this](const httplib::Request& req, httplib::Response& res) {
      // This handler runs on a server thread while the test thread reads the same strings.
      std::lock_guard lock(seenMutex);
      seenMethod = req.method;
      seenType = req.get_header_value("Content-Type");
      res.set_content(req.body, "application/octet-stream");
    });
    server.Get("/fail", [](const httplib::Request&, httplib::Response& res) {
      res.status = 500;
      res.set_content("broken", "text/plain");
    });
    server.Get("/slow", [](const httplib::Request&, httplib::Response& res) {
      // Far longer than the 0.3 s time-out and the short sleeps in the tests below, so the
      // transfer is still open when they act.
      std::this_thread::sleep_for(1500ms);
      res.set_content("late", "text/plain");
    });
    local = std::make_unique<LocalServer>(server);
  }
  // Stops the server before any member goes away. Members are destroyed in reverse order, so
  // without this seenMutex and the strings would be gone while a handler could still use them.
  void TearDown() override { local.reset(); }

  HttpRequest Get(const std::string& path) {
    HttpRequest r;
    r.url = local->Url(path);
    return r;
  }

  httplib::Server server;
  std::unique_ptr<LocalServer> local;
  TestQueue queue;
  std::mutex seenMutex;
  std::string seenMethod, seenType;
};

TEST_F(HttpClientTest, GetDeliversBodyThroughThePoster) {
  HttpClient client(queue.Poster());
  std::optional<HttpResponse> got;
  client.Send(Get("/hello"), [&](HttpResponse r) { got = std::move(r); });
  ASSERT_TRUE(queue.PumpUntil([&] { return got.has_value(); }));
  EXPECT_EQ(got->status, 200);
  EXPECT_TRUE(got->error.empty());
  EXPECT_TRUE(got->hasBody);
  EXPECT_EQ(std::string(got->body.begin(), got->body.end()), "hi there");
}

TEST_F(HttpClientTest, PutSendsRawBytesUnchanged) {
  HttpClient client(queue.Poster());
  HttpRequest req;
  req.method = HttpRequest::Method::Put;
  req.url = local->Url("/echo");
  // Every byte value from 0 to 255 appears once, so any text conversion or cut at a zero byte
  // would show. No content type is set here, yet the server is expected to see
  // application/octet-stream.
  for (int i = 0; i < 256; ++i) req.body.push_back(static_cast<std::uint8_t>(i));  // zero bytes included
  const auto sent = req.body;
  std::optional<HttpResponse> got;
  client.Send(req, [&](HttpResponse r) { got = std::move(r); });
  ASSERT_TRUE(queue.PumpUntil([&] { return got.has_value(); }));
  EXPECT_EQ(got->body, sent);
  std::lock_guard lock(seenMutex);
  EXPECT_EQ(seenMethod, "PUT");
  EXPECT_EQ(seenType, "application/octet-stream");
}

TEST_F(HttpClientTest, FailuresCarryAnErrorText) {
  HttpClient client(queue.Poster());
  struct Case {
    const char* name;
    HttpRequest request;
    long status;
    bool hasBody;
  };
  HttpRequest slow = Get("/slow");
  // 0.3 s against a handler that sleeps 1.5 s: the time-out comes first.
  slow.timeoutSeconds = 0.3;
  HttpRequest refused;
  refused.url = "http://127.0.0.1:" + std::to_string(FreePort()) + "/x";
  HttpRequest badScheme;
  badScheme.url = "file:///etc/hostname";
  // Status 0 stands for no HTTP answer at all. A 500 is an answer, so it keeps its status and body
  // and still carries an error text.
  const Case cases[] = {
      {"error status keeps its body", Get("/fail"), 500, true},
      {"transfer time-out", slow, 0, false},
      {"connection refused", refused, 0, false},
      {"scheme other than http(s)", badScheme, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::optional<HttpResponse> got;
    client.Send(c.request, [&](HttpResponse r) { got = std::move(r); });
    ASSERT_TRUE(queue.PumpUntil([&] { return got.has_value(); }));
    EXPECT_FALSE(got->error.empty());
    EXPECT_EQ(got->status, c.status);
    EXPECT_EQ(got->hasBody, c.hasBody);
  }
}

TEST_F(HttpClientTest, CancelledRequestNeverCallsBack) {
  HttpClient client(queue.Poster());
  int calls = 0;
  // Cancel after the result was posted but before the queue ran it.
  auto handle = client.Send(Get("/hello"), [&](HttpResponse) { ++calls; });
  const auto end = std::chrono::steady_clock::now() + 5s;
  while (queue.Pending() == 0 && std::chrono::steady_clock::now() < end) std::this_thread::sleep_for(1ms);
  // One pending task proves the result was already posted, so Cancel has to take effect when the
  // task runs, not only when it is posted.
  ASSERT_EQ(queue.Pending(), 1u);
  handle.Cancel();
  queue.Pump();
  // Cancel while the transfer is still running.
  auto slow = client.Send(Get("/slow"), [&](HttpResponse) { ++calls; });
  // Gives the transfer time to start; the handler still has well over a second to sleep.
  std::this_thread::sleep_for(50ms);
  slow.Cancel();
  // Leaves time for a cancelled transfer to post something, which the pump below would then run.
  std::this_thread::sleep_for(100ms);
  queue.Pump();
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(handle.Finished());
}

TEST_F(HttpClientTest, DestroyedClientDropsEverythingInFlight) {
  int calls = 0;
  {
    HttpClient client(queue.Poster());
    client.Send(Get("/hello"), [&](HttpResponse) { ++calls; });
    client.Send(Get("/slow"), [&](HttpResponse) { ++calls; });
    // Enough for /hello to finish while /slow is still sleeping, so the client is destroyed with
    // one request of each kind. The queue is pumped only afterwards.
    std::this_thread::sleep_for(100ms);
  }
  queue.Pump();
  EXPECT_EQ(calls, 0);
}

TEST_F(HttpClientTest, ManyRequestsEachCallBackOnce) {
  HttpClient client(queue.Poster(), 3);
  constexpr int kCount = 20;
  std::vector<int> calls(kCount, 0);
  for (int i = 0; i < kCount; ++i) client.Send(Get("/hello"), [&calls, i](HttpResponse) { ++calls[i]; });
  // Waits for at least one call each rather than exactly one; the extra sleep and pump then give a
  // second call the chance to show up before the counts are compared with 1.
  ASSERT_TRUE(queue.PumpUntil([&] { return std::all_of(calls.begin(), calls.end(), [](int c) { return c > 0; }); }));
  std::this_thread::sleep_for(50ms);
  queue.Pump();
  for (int c : calls) EXPECT_EQ(c, 1);
}

// A server with a self-signed certificate must be refused: peer checks are on.
TEST(HttpClientTls, SelfSignedCertificateIsRejected) {
  // The process id keeps test runs that overlap from sharing a folder.
  const auto dir = std::filesystem::temp_directory_path() / ("wg_tls_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const auto cert = (dir / "cert.pem").string();
  const auto key = (dir / "key.pem").string();
  // The -nodes option leaves the key unencrypted, so the server can load it without a passphrase.
  const std::string cmd = "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1 -keyout " + key +
                          " -out " + cert + " >/dev/null 2>&1";
  if (std::system(cmd.c_str()) != 0) {
    std::filesystem::remove_all(dir);
    GTEST_SKIP() << "openssl command not available";
  }
  httplib::SSLServer server(cert.c_str(), key.c_str());
  server.Get("/", [](const httplib::Request&, httplib::Response& res) { res.set_content("secret", "text/plain"); });
  const int port = server.bind_to_any_port("127.0.0.1");
  std::thread t([&] { server.listen_after_bind(); });
  while (!server.is_running()) std::this_thread::sleep_for(1ms);

  TestQueue queue;
  std::optional<HttpResponse> got;
  {
    // The client's scope closes before the server is stopped and the certificate files are
    // removed.
    HttpClient client(queue.Poster());
    HttpRequest req;
    req.url = "https://127.0.0.1:" + std::to_string(port) + "/";
    client.Send(req, [&](HttpResponse r) { got = std::move(r); });
    ASSERT_TRUE(queue.PumpUntil([&] { return got.has_value(); }));
  }
  server.stop();
  t.join();
  std::filesystem::remove_all(dir);
  EXPECT_FALSE(got->error.empty());
  EXPECT_FALSE(got->hasBody);
}

}  // namespace
