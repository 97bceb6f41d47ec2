// The desktop plug-in's timer file (timers.json in the data folder): any content is read,
// expired, listed and written back, and what was written reads again.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "services/LinuxBridge.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Built once per process; the process id in the name keeps parallel fuzz runs from overwriting
  // each other's file.
  static const std::string file = [] {
    engine::Log::SetEcho(false);
    return "/tmp/wordgame-fuzz-timers-" + std::to_string(::getpid()) + ".json";
  }();
  {
    // The enclosing block closes the stream, so the bytes are flushed before the bridge opens the
    // file.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  // The fixed clock makes expiry depend on the input alone, so a crashing input replays the same
  // way.
  services::LinuxBridge bridge(file, [](const std::vector<std::string>&) { return true; },
                               [] { return std::int64_t{1'800'000'000}; });
  bridge.StartTimerService();
  (void)bridge.isServiceRunning("TimerService");
  const std::string ongoing = bridge.GetOngoingTimers();
  const std::string done = bridge.GetDoneTimers();
  bridge.Tick();
  bridge.AddTimer("Fuzz", 60, 30, "t", "m", true, "def");
  bridge.RemoveTimer("Fuzz");
  bridge.ClearDoneTimers();
  for (const std::string& listed : {ongoing, done}) {
    // With exceptions off, bad text gives a discarded value, which the trap turns into a crash.
    auto parsed = engine::Json::parse(listed, nullptr, false);
    if (parsed.is_discarded()) __builtin_trap();
  }
  // The bridge is still alive here, so this reads what its calls wrote, not anything left to its
  // destructor.
  std::ifstream in(file, std::ios::binary);
  std::string back((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (engine::Json::parse(back, nullptr, false).is_discarded()) __builtin_trap();
  return 0;
}
