// A restored profile copy comes from the backend: any text must leave a readable store.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/PlayerData.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool init = [] {
    engine::Log::SetEcho(false);
    engine::Prefs::OpenInMemory();
    return true;
  }();
  (void)init;
  engine::Prefs::DeleteAll();
  std::string text(reinterpret_cast<const char*>(data), size);
  core::PlayerData::InitialPrefsFromJson(text);
  // The mirror must stay a JSON object whatever came in.
  auto copy = engine::Json::parse(engine::Prefs::GetString("savedata", "{}"), nullptr, false);
  if (copy.is_discarded() || !copy.is_object()) __builtin_trap();
  return 0;
}
