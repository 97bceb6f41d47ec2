// wordgame-backend-harness: runs the harness's requests against a backend, one after the
// other, and prints what came back. A developer tool; it keeps its own data folder.
//   wordgame-backend-harness --backend URL --data-dir DIR [STEP...]
// Steps: register login profile leaderboard[:TYPE] invest referral json (default: all).

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/App.h"
#include "engine/core/DataDir.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/SecureStore.h"
#include "services/NuvekServices.h"
#include "tools/backend/harness/UnitTest.h"

// Exits with 2 on bad usage or an unusable data folder, 1 when some step failed and 0 otherwise. A
// failed step does not stop the ones after it.
int main(int argc, char** argv) {
  std::string backend, dataDir;
  std::vector<std::string> steps;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    // An option counts only with a value after it. Whatever else stands on the line is taken as a
    // step, and a wrong name is noticed only when its turn comes.
    if (a == "--backend" && i + 1 < argc) backend = argv[++i];
    else if (a == "--data-dir" && i + 1 < argc) dataDir = argv[++i];
    else steps.push_back(a);
  }
  if (backend.empty() || dataDir.empty()) {
    std::fprintf(stderr, "usage: wordgame-backend-harness --backend URL --data-dir DIR [STEP...]\n");
    return 2;
  }
  // The order matters in a fresh data folder: login, profile and leaderboard wait for a reply only
  // once a test token is stored.
  if (steps.empty()) steps = {"register", "login", "profile", "leaderboard:daily", "invest", "referral", "json"};
  std::string error;
  if (!engine::DataDir::Use(dataDir, error)) {
    std::fprintf(stderr, "wordgame-backend-harness: %s\n", error.c_str());
    return 2;
  }
  engine::Log::SetEchoLevel(engine::LogLevel::Info);
  engine::Prefs::Open(engine::DataDir::PathOf("prefs.db"));
  engine::SecureStore::SetFolder(engine::DataDir::PathOf("secure"));
  services::NuvekServices::UseBackend(backend);

  auto* harness = engine::GameObject::Create("UnitTest")->AddComponent<harness::UnitTest>();
  // No other loop runs the app here, so the wait steps it itself until the count moves on from
  // before or 15 seconds have passed.
  auto waitForReply = [&](int before) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    while (harness->replies == before && std::chrono::steady_clock::now() < end) {
      engine::App::Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return harness->replies > before;
  };
  int failures = 0;
  for (const auto& step : steps) {
    // Taken before the request is made, so that a reply arriving during the call itself is counted
    // too.
    const int before = harness->replies;
    bool expectsReply = true;
    // The comma expressions look at the token before the request is made; without one, no reply is
    // awaited and the step is reported done at once.
    if (step == "register") harness->Register();
    else if (step == "login") expectsReply = !harness::UnitTest::TestToken().empty(), harness->Login();
    else if (step == "profile") expectsReply = !harness::UnitTest::TestToken().empty(), harness->UpdateProfile();
    else if (step.rfind("leaderboard", 0) == 0) {
      expectsReply = !harness::UnitTest::TestToken().empty();
      // The prefix with its colon is 12 characters, so "leaderboard:weekly" asks for "weekly",
      // while a bare "leaderboard" or "leaderboard:" falls back to "daily".
      harness->Leaderboard(step.size() > 12 ? step.substr(12) : "daily");
    } else if (step == "invest") harness->Invest();
    else if (step == "referral") harness->ReferralTest();
    else if (step == "json") expectsReply = false, std::printf("%s\n", harness->createTestJson().c_str());
    else {
      std::fprintf(stderr, "unknown step %s\n", step.c_str());
      ++failures;
      continue;
    }
    if (expectsReply && !waitForReply(before)) {
      std::fprintf(stderr, "step %s: no reply\n", step.c_str());
      ++failures;
    } else {
      std::printf("step %s: done\n", step.c_str());
    }
  }
  engine::App::Quit();
  engine::Prefs::Close();
  return failures == 0 ? 0 : 1;
}
