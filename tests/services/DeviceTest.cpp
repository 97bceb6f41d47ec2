/*
 * Checks the device side of the services: desktop timers and notifications, the calls made on the
 * platform bridge, the network watcher, test groups and remote fields. LinuxBridge runs for real
 * on a timer file in the fixture's folder, mostly with a hand-driven clock and a recording spawner
 * in place of time and child processes. AndroidServices runs against a fake bridge handed over by
 * a factory, whose recorded calls are compared as strings. Some hooks are static and refer to test
 * locals or the fixture, so they are cleared again at the end of the test.
 */
#include "ServicesFixture.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Log.h"
#include <atomic>
#include <fstream>
#include <csignal>
#include <sys/resource.h>
#include "services/Analytics.h"
#include "services/AndroidServices.h"
#include "services/LinuxBridge.h"
#include "services/NetworkListener.h"
#include "services/RemoteClient.h"
#include "services/TestManager.h"

namespace {

using namespace testing_services;
using services::LinuxBridge;
using Json = engine::Json;

class DeviceTest : public ServicesTest {};

// The returned function reads this object each time, so raising now moves the bridge's time at
// once. The clock must outlive the bridges that use it. Values are whole seconds.
struct FakeClock {
  std::int64_t now = 1'000'000;
  LinuxBridge::Clock fn() {
    return [this] { return now; };
  }
};

struct Spawned {
  std::vector<std::vector<std::string>> calls;
  bool available = true;
  LinuxBridge::Spawner fn() {
    return [this](const std::vector<std::string>& argv) {
      calls.push_back(argv);
      return available;
    };
  }
};

// The remaining time sets the first end and the duration sets the later ones: DailyGift ends at
// +120, not at +3600, while Loop ends at +50 and then every 100 seconds.
TEST_F(DeviceTest, TimersKeepAbsoluteEndsAcrossRestarts) {
  FakeClock clock;
  Spawned spawned;
  const std::string file = dir.file("timers.json");
  {
    LinuxBridge bridge(file, spawned.fn(), clock.fn());
    bridge.StartTimerService();
    bridge.AddTimer("DailyGift", 3600, 120, "title", "msg", false, "");
    bridge.AddTimer("Loop", 100, 50, "", "", true, "t");
    const Json ongoing = Json::parse(bridge.GetOngoingTimers());
    ASSERT_EQ(ongoing["timers"].size(), 2u);
    EXPECT_EQ(ongoing["timers"][0]["timerDuration"], 3600);
    EXPECT_EQ(ongoing["timers"][0]["timeRemain"], 120);
    EXPECT_EQ(ongoing["timers"][0]["loop"], false);
  }
  // The game was closed for 200 seconds: a new bridge reads the same file.
  clock.now += 200;
  LinuxBridge bridge(file, spawned.fn(), clock.fn());
  bridge.StartTimerService();
  // Loop passed two ends while no bridge was alive, at +50 and +150, yet it is listed once.
  EXPECT_EQ(Json::parse(bridge.GetDoneTimers()), Json::parse(R"(["DailyGift","Loop"])"));
  const Json ongoing = Json::parse(bridge.GetOngoingTimers());
  ASSERT_EQ(ongoing["timers"].size(), 1u);  // the looping one runs on
  EXPECT_EQ(ongoing["timers"][0]["timerName"], "Loop");
  EXPECT_EQ(ongoing["timers"][0]["timeRemain"], 50);  // ended at +50, +150; next end at +250
  // The one-shot timer was notified through the desktop notifier; the looping one has no text.
  ASSERT_EQ(spawned.calls.size(), 1u);
  EXPECT_EQ(spawned.calls[0][0], "notify-send");
  EXPECT_EQ(spawned.calls[0].back(), "msg");
  bridge.RemoveTimer("DailyGift");
  EXPECT_EQ(Json::parse(bridge.GetDoneTimers()), Json::parse(R"(["Loop"])"));
  bridge.ClearDoneTimers();
  bridge.ClearTimers();
  EXPECT_EQ(bridge.GetDoneTimers(), "[]");
  EXPECT_EQ(Json::parse(bridge.GetOngoingTimers())["timers"].size(), 0u);
}

TEST_F(DeviceTest, BrokenTimerFileStartsEmpty) {
  const std::string file = dir.file("timers.json");
  { std::ofstream(file) << "{garbage"; }
  LinuxBridge bridge(file, Spawned().fn());
  bridge.StartTimerService();
  EXPECT_EQ(bridge.GetDoneTimers(), "[]");
}

// Files may grow to 10 bytes only while alive: writes run out of room part way.
struct FullDisk {
  // The limit and the signal action belong to the whole process, so the old values are kept here
  // for the destructor. Keep the scope of such an object small: other file writes in the process
  // are cut short too while it lives.
  struct rlimit old {};
  void (*previous)(int) = nullptr;
  FullDisk() {
    ::getrlimit(RLIMIT_FSIZE, &old);
    // A write past the limit raises SIGXFSZ, whose default action ends the process. With the
    // signal ignored the write fails with EFBIG, and the bridge sees an ordinary write error.
    previous = ::signal(SIGXFSZ, SIG_IGN);
    struct rlimit tight = old;
    // Only the soft limit goes down. The hard limit stays as it was, so the destructor can raise
    // the soft one again without privileges.
    tight.rlim_cur = 10;
    EXPECT_EQ(::setrlimit(RLIMIT_FSIZE, &tight), 0);
  }
  ~FullDisk() {
    ::setrlimit(RLIMIT_FSIZE, &old);
    ::signal(SIGXFSZ, previous);
  }
};

// A disk that fills up while the timer file is replaced leaves the old file as it was.
TEST_F(DeviceTest, AFullDiskKeepsTheOldTimerFile) {
  FakeClock clock;
  const std::string file = dir.file("timers.json");
  LinuxBridge bridge(file, Spawned().fn(), clock.fn());
  bridge.StartTimerService();
  bridge.AddTimer("DailyGift", 3600, 3600, "title", "msg", false, "");
  std::string before;
  {
    std::ifstream in(file);
    before.assign(std::istreambuf_iterator<char>(in), {});
  }
  ASSERT_NE(before.find("DailyGift"), std::string::npos);
  {
    engine::LogCapture log;
    {
      FullDisk full;
      bridge.AddTimer("Help", 600, 600, "t", "m", false, "");
    }
    EXPECT_TRUE(log.Contains("cannot write the timer file", engine::LogLevel::Error));
  }
  std::string after;
  {
    std::ifstream in(file);
    after.assign(std::istreambuf_iterator<char>(in), {});
  }
  EXPECT_EQ(after, before);
  // After the failed write neither the real file may change nor a part-written copy stay behind
  // beside it.
  EXPECT_FALSE(std::filesystem::exists(file + ".tmp"));
  LinuxBridge restarted(file, Spawned().fn(), clock.fn());
  restarted.StartTimerService();
  EXPECT_EQ(Json::parse(restarted.GetOngoingTimers())["timers"][0]["timerName"], "DailyGift");
}

// A timer file that cannot be read (and cannot be written over, the disk being full) is
// reported once, not at every frame.
TEST_F(DeviceTest, AnUnreadableTimerFileIsReportedOnce) {
  const std::string file = dir.file("timers.json");
  { std::ofstream(file) << "{garbage"; }
  engine::LogCapture log;
  {
    FullDisk full;
    LinuxBridge bridge(file, Spawned().fn());
    bridge.StartTimerService();
    bridge.AddTimer("Help", 600, 600, "t", "m", false, "");
    for (int frame = 0; frame < 40; ++frame) bridge.Tick();
  }
  const std::string all = log.All();
  int told = 0;
  // Counts the message by searching on from one character past the last hit. Contains would not do
  // here, as it cannot tell one report from forty.
  for (auto at = all.find("cannot be read"); at != std::string::npos; at = all.find("cannot be read", at + 1)) ++told;
  EXPECT_EQ(told, 1);
}

// The address must begin with a web scheme, in small or capital letters. Other schemes are
// dropped, and so is text with a leading dash, which a command-line program could take for an
// option. A line break rules an address out even after a good prefix.
TEST_F(DeviceTest, OnlyWebLinksReachTheOpener) {
  struct Case {
    const char* uri;
    bool opened;
  };
  const Case cases[] = {
      {"https://example.org/x?id=1", true}, {"HTTP://example.org", true},  {"bazaar://details?id=a", false},
      {"file:///etc/passwd", false},        {"-x https://a", false},        {"https://a\nb", false},
      {"", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.uri);
    Spawned spawned;
    LinuxBridge bridge(dir.file("t.json"), spawned.fn());
    bridge.OpenIntent(c.uri, "view");
    ASSERT_EQ(spawned.calls.size(), c.opened ? 1u : 0u);
    // The address travels unchanged as one argument of its own, so characters such as ? and = need
    // no quoting.
    if (c.opened) EXPECT_EQ(spawned.calls[0], (std::vector<std::string>{"xdg-open", c.uri}));
  }
}

TEST_F(DeviceTest, NotificationsFallBackToTheLog) {
  Spawned spawned;
  spawned.available = false;
  FakeClock clock;
  LinuxBridge bridge(dir.file("t.json"), spawned.fn(), clock.fn());
  bridge.StartTimerService();
  bridge.AddTimer("T", 10, 1, "Title", "Body", false, "");
  clock.now += 5;
  engine::LogCapture log;
  bridge.Tick();
  EXPECT_TRUE(log.Contains("notification: Title: Body"));
}

// Records what the game asks of the plug-in.
class FakeBridge : public services::NuvekBridge {
 public:
  // One string for each recorded call, the name first and then the arguments the tests look at, so
  // a whole sequence can be compared at once. The clear and get methods leave no entry.
  std::vector<std::string> calls;
  bool running = false;
  void StartTimerService() override {
    calls.push_back("StartTimerService");
    running = true;
  }
  bool isServiceRunning(const std::string& name) override {
    calls.push_back("isServiceRunning " + name);
    return running;
  }
  // Recorded as OpenApp, so that a search for entries starting with "Open " and its space finds
  // the two-argument form and skips this one.
  void OpenIntent(const std::string& p, const std::string&, const std::string& url, const std::string&) override {
    calls.push_back("OpenApp " + p + " " + url);
  }
  void OpenIntent(const std::string& uri, const std::string& action) override { calls.push_back("Open " + uri + " " + action); }
  void AddTimer(const std::string& n, std::int64_t d, std::int64_t r, const std::string&, const std::string&, bool loop,
                const std::string&) override {
    calls.push_back("AddTimer " + n + " " + std::to_string(d) + " " + std::to_string(r) + (loop ? " loop" : " once"));
  }
  void RemoveTimer(const std::string& n) override { calls.push_back("RemoveTimer " + n); }
  void ClearDoneTimers() override {}
  void ClearTimers() override {}
  std::string GetDoneTimers() override { return R"(["a"])"; }
  std::string GetOngoingTimers() override { return R"({"timers":[]})"; }
  void SetGameRunning(bool r) override { calls.push_back(std::string("SetGameRunning ") + (r ? "1" : "0")); }
  void StartPushListener(const std::string&, const std::string&, const std::string& id, std::int32_t ms) override {
    calls.push_back("StartPushListener " + id + " " + std::to_string(ms));
  }
  std::string GetGiftFromPush() override { return ""; }
  void Share(const std::string& m, const std::string& p) override { calls.push_back("Share " + m + "|" + p); }
  std::string GetTextFromDownloads(const std::string&) override { return ""; }
};

// Keeps the text of the two timer messages. The second message is spelled GetOnGoingTimers, unlike
// the bridge's method GetOngoingTimers.
class TimerListener : public engine::Component {
 public:
  std::string done, ongoing;
  TimerListener() {
    Answers("GetDoneTimers", [this](const engine::MessageArg& a) { done = std::get<std::string>(a); });
    Answers("GetOnGoingTimers", [this](const engine::MessageArg& a) { ongoing = std::get<std::string>(a); });
  }
};

class BridgeTest : public ServicesTest {
 protected:
  void SetUp() override {
    ServicesTest::SetUp();
    UseSettings("http://127.0.0.1:1/");
    // The factory runs when the services create their bridge, not here, so fake is null until a
    // test asks for them. Ownership leaves with the returned pointer; fake is only a view, valid
    // while the services keep the bridge.
    services::AndroidServices::SetBridgeFactory([this] {
      auto b = std::make_unique<FakeBridge>();
      fake = b.get();
      return b;
    });
  }
  void TearDown() override {
    services::AndroidServices::SetBridgeFactory({});
    ServicesTest::TearDown();
  }
  FakeBridge* fake = nullptr;
};

TEST_F(BridgeTest, CreationStartsTheServiceAndReportsTimersByName) {
  // The listener has to exist before the services do, because the timer lists are sent while they
  // are created, to the object of this name.
  auto* listener = engine::GameObject::Create("TimeManager")->AddComponent<TimerListener>();
  auto* a = services::NuvekServices::instance()->androidServices();
  ASSERT_NE(fake, nullptr);
  EXPECT_EQ(fake->calls.front(), "StartTimerService");
  EXPECT_EQ(listener->done, R"(["a"])");
  EXPECT_EQ(listener->ongoing, R"({"timers":[]})");
  EXPECT_EQ(a->notificationTimeInterval, 5);
  engine::Prefs::SetString("client_id", "C1");
  a->StartNotificationListener();
  EXPECT_EQ(fake->calls.back(), "StartPushListener C1 5000");
  // An interval whose milliseconds do not fit 32 bits stops at the top instead of wrapping.
  a->notificationTimeInterval = 3000000;
  a->StartNotificationListener();
  EXPECT_EQ(fake->calls.back(), "StartPushListener C1 2147483647");
}

TEST_F(BridgeTest, StoppedServiceIsRestartedBeforeTheCall) {
  auto* a = services::NuvekServices::instance()->androidServices();
  fake->running = false;
  // Creation has already started the service once. Dropping that entry leaves only the calls that
  // AddTimer causes.
  fake->calls.clear();
  engine::LogCapture log;
  struct Timer {
    std::string timerName = "X";
    int timerDuration = 3600, timeRemain = 120;
    std::string notifTitle, notifMsg;
    bool loop = false;
    std::string notifType;
  } timer;
  a->AddTimer(timer);
  EXPECT_EQ(fake->calls, (std::vector<std::string>{"isServiceRunning TimerService", "StartTimerService", "AddTimer X 3600 120 once"}));
  EXPECT_TRUE(log.Contains("Service TimerService is not running", engine::LogLevel::Error));
}

// For googlePlay a page address is a prefix followed by the application's id. For iranApps the
// vote page is the product address with a suffix, opened with edit instead of view. For appStore
// nothing is opened.
TEST_F(BridgeTest, StorePagesFollowThePublisher) {
  using P = services::NuvekServicesSetting::Publisher;
  auto* a = services::NuvekServices::instance()->androidServices();
  auto* s = services::NuvekServices::setting();
  const std::string id = services::AppIdentity::identifier();
  struct Case {
    P publisher;
    std::string vote, product;  // expected calls; empty: none
  };
  const Case cases[] = {
      {P::googlePlay, "Open " + s->Get<std::string>("googleVotePageUri") + id + " view",
       "Open " + s->Get<std::string>("googleProductUri") + id + " view"},
      {P::iranApps, "Open " + s->Get<std::string>("iranAppsProductUri") + id + s->Get<std::string>("iranAppsVotePageUri") + " edit",
       "Open " + s->Get<std::string>("iranAppsProductUri") + id + " view"},
      {P::appStore, "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.publisher));
    s->publisher = c.publisher;
    fake->calls.clear();
    a->OpenVotePage();
    a->OpenProductPage();
    std::vector<std::string> opens;
    for (auto& call : fake->calls)
      if (call.rfind("Open ", 0) == 0) opens.push_back(call);
    std::vector<std::string> expected;
    if (!c.vote.empty()) expected = {c.vote, c.product};
    EXPECT_EQ(opens, expected);
  }
}

TEST_F(DeviceTest, WatcherReportsAtOnceThenEverySecond) {
  bool reachable = true;
  services::NetworkListener::OverrideReachability([&] { return reachable; });
  auto* owner = engine::GameObject::Create("Hub")->AddComponent<TimerListener>();
  std::vector<bool> seen;
  services::NetworkListener::AddListener([&](bool c) { seen.push_back(c); }, owner->lifetime());
  auto* watcher = services::NetworkListener::instance();
  EXPECT_EQ(watcher->gameObject().name(), "Network Listener");
  watcher->StartWebConnectionListener(1);
  EXPECT_EQ(seen.size(), 1u);
  watcher->StartWebConnectionListener(1);  // replaces the loop
  EXPECT_EQ(seen.size(), 2u);
  reachable = false;
  // Passes fall at 1, 2 and 3 seconds, and the extra 0.05 leaves room for rounding. Had the first
  // loop survived beside the second, seen would hold 8 entries.
  engine::App::Advance(3.05);
  EXPECT_EQ(seen.size(), 5u);  // one loop only: three more passes
  EXPECT_FALSE(seen.back());
  engine::GameObject::Destroy(&owner->gameObject());
  engine::App::Step();
  engine::App::Advance(1.05);
  EXPECT_EQ(seen.size(), 5u);  // a listener that is gone is not called
  // The override and the listener list are static, while their lambdas refer to reachable and seen
  // on this stack, so both are emptied before the test returns.
  services::NetworkListener::OverrideReachability({});
  services::NetworkListener::ClearListeners();
}

TEST_F(DeviceTest, ProbeFetchesAPage) {
  FaultServer server;
  server.http.Get("/", [](const httplib::Request&, httplib::Response& res) { res.set_content("up", "text/plain"); });
  server.Start();
  auto* watcher = services::NetworkListener::instance();
  std::vector<bool> answers;
  watcher->StartRoutine(watcher->IsConnected([&](bool ok) { answers.push_back(ok); }, server.url()));
  watcher->StartRoutine(watcher->IsConnected([&](bool ok) { answers.push_back(ok); }, "http://127.0.0.1:1/"));
  ASSERT_TRUE(PumpUntil([&] { return answers.size() == 2; }));
  // The probes run side by side and may answer in either order, so the answers are counted. With
  // two of them in, one true means the dead port gave false.
  EXPECT_EQ(std::count(answers.begin(), answers.end(), true), 1);
}

TEST_F(DeviceTest, TestKeyGroups) {
  UseSettings("http://127.0.0.1:1/");
  std::map<int, std::string> dims;
  std::optional<std::string> remote;
  // The hooks refer to dims and remote themselves, so setting remote in the loop below changes
  // what the next GetTestKeys call is told.
  services::Analytics::SetHooks({[&](int i, const std::string& v) { dims[i] = v; },
                                 [&](const std::string&) { return remote; }, {}});
  auto* tm = engine::GameObject::Create("Tests")->AddComponent<services::TestManager>();
  EXPECT_EQ(services::TestManager::instance, tm);
  struct Case {
    std::optional<std::string> remote;
    std::string stored, group;
  };
  // Without a remote value the key is stored as shop_control and reported as shop_a. With one, the
  // value follows "shop_" in the stored key and the report is shop_b, whatever the value: "zz" is
  // treated like "g1".
  const Case cases[] = {{std::nullopt, "shop_control", "shop_a"}, {"g1", "shop_g1", "shop_b"}, {"zz", "shop_zz", "shop_b"}};
  for (const auto& c : cases) {
    remote = c.remote;
    tm->GetTestKeys();
    EXPECT_EQ(engine::Prefs::GetString("shop_test"), c.stored);
    EXPECT_EQ(dims[1], "googlePlay");
    EXPECT_EQ(dims[2], c.group);
  }
  services::Analytics::ResetHooks();
}

struct Tuning : engine::Component {
  float speed = 1.5f;
  // Begins like a JSON object but is not one. It must come out as plain text, where code that
  // parses whatever starts with a brace would fail.
  std::string label = "{not json";
  std::vector<int> steps = {1, 2};
};
struct Empty : engine::Component {};

TEST_F(DeviceTest, RemoteFieldsAsOneObject) {
  using services::RemoteClient;
  RemoteClient::RegisterFields<Tuning>({RemoteClient::Field("speed", &Tuning::speed), RemoteClient::Field("label", &Tuning::label),
                                        RemoteClient::Field("steps", &Tuning::steps)});
  RemoteClient::RegisterFields<Empty>({});
  auto* tuning = engine::GameObject::Create("Tuner")->AddComponent<Tuning>();
  auto* empty = engine::GameObject::Create("Nothing")->AddComponent<Empty>();
  auto* client = engine::GameObject::Create("Remote")->AddComponent<RemoteClient>();
  client->remotes = {{tuning, {}}, {empty, {}}};
  client->Initial();
  EXPECT_EQ(client->remotes[0].variables, (std::vector<std::string>{"speed", "label", "steps"}));
  const Json data = Json::parse(client->RemoteData());
  // A number is sent as text, while the list below becomes a real JSON array.
  EXPECT_EQ(data["Tuner"]["speed"], "1.5");
  EXPECT_EQ(data["Tuner"]["label"], "{not json");
  EXPECT_EQ(data["Tuner"]["steps"], Json::parse("[1,2]"));
  EXPECT_EQ(data["Nothing"], Json::object());
}

}  // namespace

namespace {

// The answer to a poll goes to the scene's dispatcher, so a scene change can mean that it never
// arrives. The bridge must not wait for it for ever: once the interval has passed, it has to poll
// again through the new scene.
TEST_F(DeviceTest, APollLostWithItsSceneDoesNotStopTheNextOnes) {
  // The counter and the gate are declared before the server, so they are destroyed after it: its
  // handler refers to both. The counter is atomic because the handler runs on a server thread.
  std::atomic<int> polls{0};
  HeldReplies held;
  FaultServer server;
  server.http.Put(R"(/push/.*)", [&](const httplib::Request&, httplib::Response& res) {
    ++polls;
    held.Wait();
    res.set_content(Cipher(R"({"data":"null"})", ShippedKey()), "application/octet-stream");
  });
  server.Start();
  UseSettings(server.url());
  engine::SceneManager::Register("Loader", [](engine::Scene&) {});
  engine::SceneManager::Register("Game", [](engine::Scene&) {});
  engine::SceneManager::LoadScene("Loader");
  engine::App::Step();
  FakeClock clock;
  Spawned spawned;
  LinuxBridge bridge(dir.file("timers.json"), spawned.fn(), clock.fn());
  bridge.StartPushListener(server.url() + "push/", "", "C1", 5000);
  bridge.Tick();  // the first poll, carried by the loader's dispatcher
  ASSERT_TRUE(PumpUntil([&] { return polls.load() == 1; }));
  engine::SceneManager::LoadScene("Game");  // the loader goes, and the poll's answer with it
  engine::App::Step();
  engine::App::Step();
  held.released = true;
  PumpFor(100ms);
  clock.now += 6;
  bridge.Tick();
  EXPECT_TRUE(PumpUntil([&] { return polls.load() == 2; })) << "no poll after the scene change";
}

}  // namespace

namespace {

TEST_F(DeviceTest, ADesktopHelperNeverHoldsUpTheFrame) {
  // The call returns while the helper still runs; the helper is collected later.
  ASSERT_TRUE(LinuxBridge::Spawn({"sleep", "2"}));
  // The helper sleeps for 2 seconds, so if Spawn had waited for it, no child would be left to
  // count here.
  EXPECT_GE(LinuxBridge::ReapChildren(), 1);
  // A program that cannot be started must be known at the call, since a false result is what sends
  // a notification to the log instead.
  EXPECT_FALSE(LinuxBridge::Spawn({"no-such-program-here"}));
  // Waits at most 400 times 10 ms, about 4 seconds, which is twice the helper's run, and stops as
  // soon as none is left.
  for (int i = 0; i < 400 && LinuxBridge::ReapChildren() > 0; ++i) std::this_thread::sleep_for(10ms);
  EXPECT_EQ(LinuxBridge::ReapChildren(), 0);
}

}  // namespace
