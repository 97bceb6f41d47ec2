// The remote configuration: the getConfig reply's data as the end-of-day timer takes it
// (stored under "appConfig"), then every tuning key the game reads from its data object
// (prices, weather, the online switch, the computer player's values). Whatever the text,
// the game keeps running on sound values, and the stored copy reads back the same.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "core/AppConfig.h"
#include "core/GameManager.h"
#include "core/TimeManager.h"
#include "core/TimerServices.h"
#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "puzzle/ObjectiveController.h"
#include "puzzle/WordPuzzleManager.h"

namespace {

struct ReplyingServices : core::TimerServices {
  std::string reply;
  void GetAppConfig(std::function<void(const std::string&)> onReply, std::function<void(const ErrorReply&)>) override {
    onReply(reply);
  }
  std::string SettingText(std::string_view) override { return ""; }
  long long SettingNumber(std::string_view) override { return 0; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool init = [] {
    engine::Log::SetEcho(false);
    engine::Prefs::OpenInMemory();
    return true;
  }();
  (void)init;
  engine::App::Reset();
  engine::Prefs::DeleteAll();
  const std::string text(reinterpret_cast<const char*>(data), size);

  // Straight from the reader.
  if (auto config = core::AppConfig::FromJsonText(text, "fuzz")) {
    auto again = core::AppConfig::FromJsonText(config->ToJsonText(), "fuzz copy");
    if (!again || again->data != config->data || again->server_time != config->server_time ||
        again->active != config->active)
      __builtin_trap();
    for (const char* key : {"online_onoff", "option", "ios_link", "android_link", "buy_time", "weather"}) {
      (void)config->DataInt(key);
      (void)config->DataBool(key);
      (void)config->DataText(key);
    }
  }

  // Through the game: the end-of-day timer stores the reply, the level controller and the
  // objectives read their keys from it.
  auto* object = engine::GameObject::Create("GameManager");
  auto* gm = object->AddComponent<core::GameManager>();
  core::GameManager::instance = gm;
  ReplyingServices services;
  services.reply = text;
  auto* tm = object->AddComponent<core::TimeManager>();
  tm->persistence = core::TimeManager::Persistence::None;
  tm->services = &services;
  tm->SetEndOfDayTimer();
  (void)tm->SetServerTime();

  auto* manager = object->AddComponent<puzzle::WordPuzzleManager>();
  manager->InitGameFromBackEnd();
  auto* objectives = object->AddComponent<puzzle::ObjectiveController>();
  objectives->InitDAI();
  engine::App::Advance(2.0);  // the daily timer ticks, whatever midnight the reply gave
  engine::App::Reset();
  core::GameManager::instance = nullptr;
  return 0;
}
