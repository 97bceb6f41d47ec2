// A thousand backend requests through the game's request path (the Social facade and the
// Post dispatcher, results delivered by the main-thread queue inside App::Step frames)
// against a loopback server that answers each with a random fault. Every request must end
// in exactly one callback, on the main thread, with the code its fault calls for; nothing
// may call back afterwards, and the sanitizer build checks that nothing leaks.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "FaultServer.h"
#include "engine/core/App.h"
#include "engine/core/DataDir.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Resources.h"
#include "engine/core/SecureStore.h"
#include "services/AppIdentity.h"
#include "services/NuvekServices.h"
#include "services/Post.h"
#include "services/Social.h"

namespace {

using namespace std::chrono_literals;
using reliability::Fault;
using services::Post;
using Clock = std::chrono::steady_clock;

constexpr int kRequests = 1000;
constexpr int kInFlight = 4;        // the transport runs four transfers at a time
constexpr float kTimeoutSeconds = 0.5f;

struct Expected {
  bool success;
  const char* code;
  bool dataIsId;  // the reply's data names the request
};

Expected ExpectedFor(Fault fault) {
  switch (fault) {
    case Fault::ok: return {true, "200", true};
    case Fault::error500Reply: return {false, "500", true};
    case Fault::error500Empty: return {false, "500", false};
    case Fault::garbage: return {false, "400", false};
    case Fault::truncated: return {false, "400", false};
    case Fault::reset: return {false, "500", false};
    case Fault::wrongKey: return {false, "400", false};
    case Fault::slow: return {false, "408", false};
    case Fault::silent: return {false, "408", false};
    case Fault::count: break;
  }
  return {false, "?", false};
}

struct Outcome {
  Fault fault = Fault::ok;
  int successes = 0, errors = 0;
  int offMainThread = 0;
  Post::Respond last;
  int total() const { return successes + errors; }
};

class RequestSoak : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = std::filesystem::temp_directory_path() / ("wordgame-soak-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(folder);
    engine::App::Reset();
    std::string error;
    ASSERT_TRUE(engine::DataDir::Use(folder.string(), error)) << error;
    engine::Prefs::OpenInMemory();
    engine::SecureStore::SetFolder((folder / "secure").string());
    services::AppIdentity::SetIdentifier("com.nuvek.wordgame");
    services::AppIdentity::SetVersion("1.2");
    services::AppIdentity::SetDeviceUniqueIdentifier("soak-device");
    engine::Log::SetEcho(false);  // a thousand error lines say nothing a failed check does not
  }
  void TearDown() override {
    engine::App::Reset();
    services::NuvekServices::OverrideSetting(std::nullopt);
    services::AppIdentity::Reset();
    engine::Prefs::Close();
    engine::Log::SetEcho(true);
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
  }

  // The shipped settings, pointed at `url`, with a short time-out and quiet logs.
  std::string UseServer(const std::string& url) {
    engine::Resources::SetRoot(WG_RESOURCES_DIR);
    std::string text;
    EXPECT_TRUE(engine::Resources::TryLoadText("NuvekServicesSetting", text));
    auto setting = services::NuvekServicesSetting::FromJsonText(text);
    EXPECT_TRUE(setting.has_value());
    setting->UseOnlineServer(url);
    setting->timeout = kTimeoutSeconds;
    setting->logLevel = 0;
    services::NuvekServices::OverrideSetting(*setting);
    return setting->Get<std::string>("cryptKey");
  }

  // One frame with game time following the real clock, as the window front-end steps.
  void Frame() {
    const auto now = Clock::now();
    const double dt = std::chrono::duration<double>(now - lastFrame).count();
    lastFrame = now;
    engine::App::Step(std::min(dt, 0.1));
    std::this_thread::sleep_for(1ms);
  }

  std::filesystem::path folder;
  Clock::time_point lastFrame = Clock::now();
};

TEST_F(RequestSoak, EveryRequestEndsInOneCallbackWithItsCode) {
  // The key is read before the server exists: the server deciphers requests with it.
  std::unique_ptr<reliability::FaultServer> server;
  {
    const std::string key = UseServer("http://127.0.0.1:1/");
    server = std::make_unique<reliability::FaultServer>(key);
    UseServer(server->url());
  }
  const std::thread::id mainThread = std::this_thread::get_id();

  std::mt19937 random(9);  // the same faults in the same order on every run
  std::vector<Outcome> outcomes(kRequests);
  for (auto& o : outcomes) o.fault = static_cast<Fault>(random() % static_cast<unsigned>(Fault::count));

  // The ways into the request path: the facade's request kinds and the dispatcher itself.
  using Send = std::function<void(Post::Callback, Post::Callback, Post::Fields)>;
  services::Social social = services::NuvekServices::social();
  const std::vector<Send> paths = {
      [&](auto ok, auto fail, auto f) { social.GetProfile(ok, fail, f); },
      [&](auto ok, auto fail, auto f) { social.UpdateProfile(ok, fail, f); },
      [&](auto ok, auto fail, auto f) { social.Leaderboard(ok, fail, f); },
      [&](auto ok, auto fail, auto f) { social.Login(ok, fail, f); },
      [&](auto ok, auto fail, auto f) { social.GetAppConfig(ok, fail, f); },
      [&](auto ok, auto fail, auto f) { Post::Request(Post::RequestType::register_, ok, fail, f); },
  };

  const auto started = Clock::now();
  int next = 0, finished = 0;
  std::vector<bool> counted(kRequests, false);
  while (finished < kRequests && Clock::now() - started < 120s) {
    while (next < kRequests && next - finished < kInFlight) {
      const int i = next++;
      const std::string id = std::to_string(i);
      auto ended = [&, i, mainThread](bool success) {
        return [&, i, success, mainThread](const Post::Respond& reply) {
          Outcome& o = outcomes[i];
          (success ? o.successes : o.errors)++;
          if (std::this_thread::get_id() != mainThread) ++o.offMainThread;
          o.last = reply;
          // The client gave up on a held reply: the server may let it go now.
          if (reply.response_type == "408") server->Release(std::to_string(i));
        };
      };
      paths[static_cast<size_t>(i) % paths.size()](
          ended(true), ended(false),
          {{"soak_id", services::JsonUtills::Text(id)},
           {"fault", services::JsonUtills::Text(std::to_string(static_cast<int>(outcomes[i].fault)))}});
    }
    Frame();
    for (int i = 0; i < next; ++i)
      if (!counted[i] && outcomes[i].total() > 0) {
        counted[i] = true;
        ++finished;
      }
  }
  const double seconds = std::chrono::duration<double>(Clock::now() - started).count();
  ASSERT_EQ(finished, kRequests) << "requests left without an answer after " << seconds << " s";

  // Late replies, cancelled transfers and anything else still on its way get their chance.
  const auto settle = Clock::now() + 300ms;
  while (Clock::now() < settle) Frame();

  std::map<Fault, int> seen;
  for (int i = 0; i < kRequests; ++i) {
    const Outcome& o = outcomes[i];
    const Expected want = ExpectedFor(o.fault);
    ++seen[o.fault];
    SCOPED_TRACE("request " + std::to_string(i) + ": " + reliability::FaultName(o.fault));
    EXPECT_EQ(o.total(), 1);
    EXPECT_EQ(o.successes, want.success ? 1 : 0);
    EXPECT_EQ(o.last.response_type, want.code) << o.last.data;
    if (want.dataIsId) EXPECT_EQ(o.last.data, std::to_string(i));
    EXPECT_EQ(o.offMainThread, 0);
  }
  for (int f = 0; f < static_cast<int>(Fault::count); ++f)
    EXPECT_GT(seen[static_cast<Fault>(f)], 50) << reliability::FaultName(static_cast<Fault>(f));
  EXPECT_EQ(server->served(), kRequests) << "every request reached the server once";
  ASSERT_NE(Post::instance(), nullptr);
  EXPECT_EQ(Post::instance()->pendingCount(), 0);
  std::printf("soak: %d requests in %.1f s\n", kRequests, seconds);
}

}  // namespace
