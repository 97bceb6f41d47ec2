// wordgame-backend: the game's backend for tests and local play, on loopback.
//   wordgame-backend --port N --data-dir DIR [--settings FILE] [--load SEED.json]
//                    [--ban CLIENT_ID] [--unban CLIENT_ID] [--advance SECONDS]
// Without --port, --load, --ban, --unban and --advance change the store and exit.

#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include <pthread.h>
#include <unistd.h>

#include "tools/backend/BackendServer.h"
#include "tools/backend/BackendStore.h"
#include "tools/backend/SeedLoader.h"

namespace {

// Returns 2, the exit code for a wrong command line, so that main can end with it directly;
// failures during the work give 1.
int Usage() {
  std::cerr << "usage: wordgame-backend --port N --data-dir DIR [--settings FILE] [--load SEED.json]\n"
               "                        [--ban CLIENT_ID] [--unban CLIENT_ID] [--advance SECONDS]\n"
               "       wordgame-backend --data-dir DIR --nats-auth   (the realtime server's operator settings)\n";
  return 2;
}

std::string DefaultSettingsPath() {
  std::error_code ec;
  // The running program's own folder is tried first, so a start from elsewhere still finds the
  // settings. The fallback is relative to the working directory.
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    const auto beside = exe.parent_path() / "resources" / "NuvekServicesSetting.json";
    if (std::filesystem::exists(beside)) return beside.string();
  }
  return "resources/NuvekServicesSetting.json";
}

}  // namespace

int main(int argc, char** argv) {
  // A value below zero means no port was asked for, which is how the steps below tell a run that
  // only changes the store from one that serves.
  int port = -1;
  bool natsAuth = false;
  std::string dataDir, settingsPath = DefaultSettingsPath(), seedPath, banId, unbanId, advance;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // Moves i past the value it hands out. At the end of the line it gives null, which fails the
    // branch's condition, so a trailing "--port" falls through to Usage.
    auto next = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
    const char* value = nullptr;
    if (arg == "--port" && (value = next())) {
      try {
        port = std::stoi(value);
      } catch (...) {
        return Usage();
      }
    } else if (arg == "--data-dir" && (value = next())) {
      dataDir = value;
    } else if (arg == "--settings" && (value = next())) {
      settingsPath = value;
    } else if (arg == "--load" && (value = next())) {
      seedPath = value;
    } else if (arg == "--ban" && (value = next())) {
      banId = value;
    } else if (arg == "--unban" && (value = next())) {
      unbanId = value;
    } else if (arg == "--nats-auth") {
      natsAuth = true;
    } else if (arg == "--advance" && (value = next())) {
      advance = value;
    } else {
      return Usage();
    }
  }
  if (dataDir.empty()) return Usage();

  try {
    if (natsAuth) {
      std::filesystem::create_directories(dataDir);
      std::cout << backend::RealtimeCredentials(dataDir).ServerConfig();
      return 0;
    }
    backend::BackendStore store(dataDir);
    // The changes run in a fixed order whatever the order of the options: seed, clock, ban. A
    // player brought in by --load can therefore be banned in the same run.
    if (!seedPath.empty()) {
      std::ifstream in(seedPath, std::ios::binary);
      if (!in) {
        std::cerr << "wordgame-backend: cannot read " << seedPath << "\n";
        return 1;
      }
      std::stringstream ss;
      ss << in.rdbuf();
      // Seed problems do not stop a run that has more to do; they make the exit code 1 only when
      // loading was the whole job.
      const auto problems = backend::LoadSeed(store, ss.str());
      for (const auto& problem : problems) std::cerr << "wordgame-backend: seed: " << problem << "\n";
      std::cout << "wordgame-backend: loaded " << seedPath << (problems.empty() ? "" : " (with problems)") << "\n";
      // Loaded and not asked to serve or do more: done.
      if (port < 0 && advance.empty() && banId.empty() && unbanId.empty()) return problems.empty() ? 0 : 1;
    }
    if (!advance.empty()) {
      long long seconds = 0;
      try {
        // Tells how far the number reached: for "60s" it is 2 of 3 characters, so the value is
        // refused instead of being read as 60.
        size_t used = 0;
        seconds = std::stoll(advance, &used);
        if (used != advance.size()) return Usage();
      } catch (...) {
        return Usage();
      }
      backend::AdvanceClock(store, seconds);
      std::cout << "wordgame-backend: clock moved ahead by " << seconds << " s\n";
      if (port < 0) return 0;
    }
    if (!banId.empty() || !unbanId.empty()) {
      const std::string id = banId.empty() ? unbanId : banId;
      if (!store.PlayerById(id)) {
        std::cerr << "wordgame-backend: no player " << id << "\n";
        return 1;
      }
      store.SetBanned(id, !banId.empty());
      return 0;
    }
    if (port < 0 || port > 65535) return Usage();

    const auto settings = backend::BackendSettings::FromFile(settingsPath);
    // Signals are taken by sigwait below, not by the server's threads.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    // Threads inherit the mask of the thread that starts them, so the block must come before the
    // server starts. An unblocked SIGTERM would end the process without reaching Stop.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    // Declared before the server, which is handed its address: locals are destroyed in reverse
    // order, so it outlives the server, as the store does.
    backend::RealtimeCredentials realtime(dataDir);
    backend::BackendServer server(store, settings);
    server.SetRealtimeCredentials(&realtime);
    const int bound = server.Start(port);
    if (bound < 0) {
      std::cerr << "wordgame-backend: cannot listen on 127.0.0.1:" << port << "\n";
      return 1;
    }
    // Prints the port Start returned, not the one asked for. std::endl flushes, so a program
    // reading through a pipe gets the line before sigwait blocks.
    std::cout << "wordgame-backend listening on http://127.0.0.1:" << bound << "/" << std::endl;
    int sig = 0;
    sigwait(&signals, &sig);
    server.Stop();
    return 0;
  } catch (const std::exception& e) {
    std::cerr << "wordgame-backend: " << e.what() << "\n";
    return 1;
  }
}
