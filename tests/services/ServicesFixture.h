// Shared set-up of the services tests: a temporary data folder, an in-memory store, a
// fixed application identity, the shipped settings pointed at a loopback server, and
// helpers that run frames until a condition holds.
#pragma once
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/App.h"
#include "engine/core/DataDir.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Prefs.h"
#include "engine/core/Resources.h"
#include "engine/core/SecureStore.h"
#include "services/AppIdentity.h"
#include "services/Crypt.h"
#include "services/NuvekServices.h"
#include "services/Post.h"
#include "tools/backend/BackendServer.h"
#include "tools/backend/BackendStore.h"

namespace testing_services {

using namespace std::chrono_literals;

struct TempDir {
  std::filesystem::path path;
  TempDir() {
    std::random_device rd;
    path = std::filesystem::temp_directory_path() / ("wordgame-services-" + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::create_directories(path);
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
  std::string file(const std::string& name) const { return (path / name).string(); }
};

inline std::string ShippedSettingsText() {
  engine::Resources::SetRoot(WG_RESOURCES_DIR);
  std::string text;
  engine::Resources::TryLoadText("NuvekServicesSetting", text);
  return text;
}

inline std::string ShippedKey() {
  return services::NuvekServicesSetting::FromJsonText(ShippedSettingsText())->Get<std::string>("cryptKey");
}

// Runs frames (1/60 s of game time each) until `done` holds or `limit` of real time passed.
inline bool PumpUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = 5000ms) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < end) {
    engine::App::Step();
    if (done()) return true;
    std::this_thread::sleep_for(1ms);
  }
  return done();
}

// Runs frames for a stretch of real time, so that late replies have their chance.
inline void PumpFor(std::chrono::milliseconds span) {
  const auto end = std::chrono::steady_clock::now() + span;
  while (std::chrono::steady_clock::now() < end) {
    engine::App::Step();
    std::this_thread::sleep_for(1ms);
  }
}

// What one request ended with.
struct Outcome {
  int successes = 0;
  int errors = 0;
  services::Post::Respond last;
  int total() const { return successes + errors; }
  services::Post::Callback ok() {
    return [this](const services::Post::Respond& r) {
      ++successes;
      last = r;
    };
  }
  services::Post::Callback fail() {
    return [this](const services::Post::Respond& r) {
      ++errors;
      last = r;
    };
  }
};

class ServicesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::App::Reset();
    std::string error;
    ASSERT_TRUE(engine::DataDir::Use(dir.path.string(), error)) << error;
    engine::Prefs::OpenInMemory();
    engine::SecureStore::SetFolder(dir.file("secure"));
    services::AppIdentity::SetIdentifier("com.nuvek.wordgame");
    services::AppIdentity::SetVersion("1.2");
    services::AppIdentity::SetDeviceUniqueIdentifier("device-1");
  }
  void TearDown() override {
    engine::App::Reset();
    services::NuvekServices::OverrideSetting(std::nullopt);
    services::AppIdentity::Reset();
    engine::Prefs::Close();
  }

  // The shipped settings with requests going to `baseUrl` and the given time-out.
  void UseSettings(const std::string& baseUrl, float timeout = 6, int logLevel = 2) {
    auto s = services::NuvekServicesSetting::FromJsonText(ShippedSettingsText());
    ASSERT_TRUE(s.has_value());
    s->UseOnlineServer(baseUrl);
    s->timeout = timeout;
    s->logLevel = logLevel;
    services::NuvekServices::OverrideSetting(*s);
  }

  TempDir dir;
};

// The real backend in this process, on a free loopback port.
class InProcessBackend {
 public:
  explicit InProcessBackend(const std::string& dataDir, backend::BackendServer::Clock clock = {})
      : store(dataDir), server(store, backend::BackendSettings::FromJsonText(ShippedSettingsText()), std::move(clock)) {
    port = server.Start(0);
  }
  std::string url() const { return "http://127.0.0.1:" + std::to_string(port) + "/"; }

  backend::BackendStore store;
  backend::BackendServer server;
  int port = -1;
};

// A loopback server whose handlers a test writes itself.
class FaultServer {
 public:
  FaultServer() = default;
  void Start() {
    port = http.bind_to_any_port("127.0.0.1");
    thread = std::thread([this] { http.listen_after_bind(); });
    while (!http.is_running()) std::this_thread::sleep_for(1ms);
  }
  ~FaultServer() {
    http.stop();
    if (thread.joinable()) thread.join();
  }
  std::string url() const { return "http://127.0.0.1:" + std::to_string(port) + "/"; }

  httplib::Server http;
  int port = 0;
  std::thread thread;
};

// A server whose replies wait until the test lets them go (or a few seconds pass).
struct HeldReplies {
  std::atomic<bool> released{false};
  void Wait() const {
    for (int i = 0; i < 500 && !released.load(); ++i) std::this_thread::sleep_for(10ms);
  }
};

inline std::string Cipher(const std::string& text, const std::string& key) {
  auto bytes = services::Crypt::Encrypt(text, key);
  return std::string(bytes.begin(), bytes.end());
}

}  // namespace testing_services
