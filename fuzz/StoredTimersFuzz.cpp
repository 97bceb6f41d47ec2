// The timer lists the game reads back: its own stored copy "iosTimers" (with the stored last
// time "iOS_lastGameTime"), and the device plug-in's running and ended lists. Timers are
// rebuilt, counted down and stored again; the stored copy must read back.
//
// Input: up to four texts separated by a 0x00 byte: the stored timers, the stored last time,
// the plug-in's running list, the plug-in's ended list.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/TimeManager.h"
#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool init = [] {
    engine::Log::SetEcho(false);
    engine::Prefs::OpenInMemory();
    core::TimeManager::SetClock([] { return std::chrono::system_clock::from_time_t(1'800'000'000); });
    return true;
  }();
  (void)init;
  std::vector<std::string> parts(1);
  for (size_t i = 0; i < size; ++i) {
    if (data[i] == 0 && parts.size() < 4) parts.emplace_back();
    else parts.back() += static_cast<char>(data[i]);
  }
  parts.resize(4);

  engine::App::Reset();
  engine::Prefs::DeleteAll();
  engine::Prefs::SetString(core::TimeManager::kStoreKey, parts[0]);
  if (!parts[1].empty()) engine::Prefs::SetString(core::TimeManager::kLastGameTimeKey, parts[1]);

  auto* tm = engine::GameObject::Create("TimeManager")->AddComponent<core::TimeManager>();
  tm->persistence = core::TimeManager::Persistence::Store;
  tm->Init();
  engine::App::Advance(1.5);
  tm->OnApplicationPause(true);
  tm->OnApplicationPause(false);
  engine::App::Advance(1.0);
  tm->SaveTimers();
  auto stored = engine::ParseJson(engine::Prefs::GetString(core::TimeManager::kStoreKey, ""), "fuzz");
  if (!stored || !stored->is_object() || !(*stored)["activeTimers"].is_array()) __builtin_trap();

  // The plug-in's lists, at start and as later reports.
  tm->InitiateTimerFromService(parts[2].empty() ? std::nullopt : std::optional<std::string>(parts[2]),
                               parts[3].empty() ? std::nullopt : std::optional<std::string>(parts[3]));
  tm->GetOnGoingTimers(parts[2]);
  tm->GetDoneTimers(parts[3]);
  engine::App::Advance(1.0);
  for (const auto& t : tm->timers) (void)core::TimeManager::FormatRemain(t->timeRemain);
  (void)core::TimeManager::ParseInvariant(parts[1]);
  engine::App::Reset();
  return 0;
}
