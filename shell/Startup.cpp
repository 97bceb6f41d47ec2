/*
 * Runs the loader as two strands that meet at the scene load. After the first frame, one strand
 * gets the configuration, passes it through the version gate and logs in, while a one-second timer
 * starts the load without waiting for it. Whichever strand arrives first starts the load; the
 * scene is held inactive until the chain has ended without a ban. Network replies and button
 * presses come back as callbacks, so the outcome travels through onDone and result functions, and
 * a step that calls neither leaves the player on the loader.
 */
#include "shell/Startup.h"

#include <cmath>
#include <exception>
#include <random>

#include "core/AppConfig.h"
#include "core/PlayerData.h"
#include "core/Utils.h"
#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/AnalyticsLog.h"
#include "engine/text/Shaper.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"
#include "services/Analytics.h"
#include "services/AndroidServices.h"
#include "services/AppIdentity.h"
#include "services/NuvekServices.h"
#include "services/Social.h"
#include "shell/ShellTexts.h"
#include "shell/UIPopup.h"

namespace shell {

namespace {
std::string SinceLaunch() { return std::to_string(static_cast<long>(engine::App::MillisecondsSinceLaunch())) + " ms after launch"; }
}  // namespace

Startup* Startup::instance = nullptr;
Startup::Platform Startup::platform = Startup::Platform::Desktop;

namespace {

// Init sends this same value to the backend and ValidateConfig compares against it, so both must
// keep using one source.
std::string SettingsVersion() {
  auto* s = services::NuvekServices::setting();
  return s ? s->version : services::AppIdentity::version();
}

// Only a missing key gives the fallback. A key that is present with another type, even null or the
// text "true", throws, and FromData catches that.
bool ReadBool(const engine::Json& o, const char* key, bool fallback) {
  auto it = o.find(key);
  if (it == o.end()) return fallback;
  if (it->is_boolean()) return it->get<bool>();
  throw std::runtime_error(std::string("\"") + key + "\" is not a boolean");
}

}  // namespace

Startup::ActiveAndForce Startup::ActiveAndForce::FromData(const std::string& data) {
  ActiveAndForce r;
  auto parsed = engine::ParseJson(data.empty() ? "{}" : data, "appConfig.data");
  if (!parsed || !parsed->is_object()) return ActiveAndForce{};
  try {
    r.force_android = ReadBool(*parsed, "force_android", false);
    r.force_ios = ReadBool(*parsed, "force_ios", false);
    r.active_android = ReadBool(*parsed, "active_android", true);
    r.active_ios = ReadBool(*parsed, "active_ios", true);
  } catch (const std::exception& e) {
    engine::Log::Warning(std::string("appConfig.data: ") + e.what() + "; taking the defaults");
    // Returns a fresh object and not r, which may be half filled: with
    // {"force_android":true,"active_ios":1} the first flag has been read already and is dropped
    // along with the bad one.
    return ActiveAndForce{};
  }
  return r;
}

// Writes the same four keys FromData reads, so the text can be read back.
std::string Startup::ActiveAndForce::ToJson() const {
  engine::Json j = {{"force_android", force_android}, {"force_ios", force_ios}, {"active_android", active_android},
                    {"active_ios", active_ios}};
  return engine::ToCompactJson(j);
}

Startup::Startup() = default;

Startup::~Startup() {
  // The check matters when a second Startup has taken over the pointer in Awake: destroying the
  // first must not clear it.
  if (instance == this) instance = nullptr;
}

void Startup::Awake() {
  instance = this;
  engine::GameObject::DontDestroyOnLoad(&gameObject());
}

// The flag is kept as text, so only exactly "true" counts and a missing key means not banned.
bool Startup::Banned() { return engine::Prefs::GetString("banned", "false") == "true"; }

// The callback ignores which answer was given, so any answer quits. Without a box this only logs;
// the caller still has to stop the player from going on.
void Startup::ShowBan(UIPopup* popup) {
  std::string text = std::string(texts::kBanMessage) + engine::Prefs::GetString("client_id_tmp", "");
  if (!popup) {
    engine::Log::Error("Startup: banned, and no message box to say so");
    return;
  }
  popup->Show(engine::text::Shape(text), UIPopup::type::Ballon, [](bool) { engine::App::RequestQuit(); }, false,
              engine::text::Shape(texts::kExit));
}

// The analytics stand-in: dimensions and error events go to its log, and its remote values
// are the members of "analytics" in the remote tuning keys of the last configuration the
// backend served ({"analytics":{"shop":"g1"}}: the shop's test group). They have a member of
// their own because the tuning keys' own "shop" is the special offer.
void Startup::PlugInAnalytics() {
  services::Analytics::Hooks hooks;
  hooks.setCustomDimension = [](int index, const std::string& value) {
    engine::platform::AnalyticsLog::Dimension(index, value);
  };
  // Looks the value up again on each call, so a configuration stored later is seen without
  // plugging the hooks in again.
  hooks.remoteConfigValue = [](const std::string& key) -> std::optional<std::string> {
    auto data = core::AppConfig::Stored().DataObject();
    if (!data) return std::nullopt;
    auto values = data->find("analytics");
    if (values == data->end() || !values->is_object()) return std::nullopt;
    auto value = values->find(key);
    if (value == values->end()) return std::nullopt;
    if (value->is_string()) return value->get<std::string>();
    // A number goes out as its JSON text, so 3 is returned as "3".
    if (value->is_number()) return value->dump();
    engine::Log::Warning("analytics: the remote value \"" + key + "\" is neither a text nor a number");
    return std::nullopt;
  };
  hooks.errorEvent = [](services::Analytics::Severity severity, const std::string& text) {
    // Indexed by the severity's numeric value, so the names must stay in the order of the
    // enumerators.
    static const char* const names[] = {"Debug", "Info", "Warning", "Error", "Critical"};
    engine::platform::AnalyticsLog::Error(names[static_cast<int>(severity)], text);
  };
  services::Analytics::SetHooks(std::move(hooks));
}

void Startup::Start() {
  if (versionLbl) versionLbl->setText(services::AppIdentity::version());
  ShowTip();
  // The loader's picture goes on the screen first: nothing below shows in it.
  StartRoutine(AfterFirstFrame());
}

engine::Routine Startup::AfterFirstFrame() {
  co_await engine::EndOfFrame();
  auto* setting = services::NuvekServices::setting();
  if (setting && setting->publisher == services::NuvekServicesSetting::Publisher::cafebazaar) BazaarLogin();
  PlugInAnalytics();
  engine::Log::Info("Analytics: initialised");
  // A throw skips the remaining calls in this block, but the configuration chain and the timer
  // below still start.
  try {
    auto* android = services::NuvekServices::instance()->androidServices();
    android->StartNotificationListener();
    android->StartTimerService();
    android->SetGameRunning(true);
  } catch (const std::exception& e) {
    engine::Log::Info(std::string("Startup: the device plug-in did not start: ") + e.what());
  }
  // The chain can end after this component is destroyed; the token is tested before the captured
  // this is used.
  auto alive = lifetime();
  Init(popup.get(), [this, alive] {
    if (alive.expired()) return;
    AfterChain();
  });
  // Starts loading after a second even if the backend has not answered. The scene stays inactive,
  // so this saves waiting time without getting past the gate.
  core::Utils::TimerStart(this, 1.0f, [this] { LoadScene(); });
}

// Also reached when the configuration request or the login failed, so an unreachable backend does
// not lock the player out.
void Startup::AfterChain() {
  engine::Log::Info("Startup: the configuration and login chain ended " + SinceLaunch());
  LoadScene();
  // A ban the login found keeps the loaded scene from opening.
  if (!Banned() && asyncOperation) asyncOperation->allowSceneActivation = true;
}

bool Startup::activationAllowed() const { return asyncOperation && asyncOperation->allowSceneActivation; }

void Startup::BazaarLogin() {
  // No store games-services client exists on this platform.
  engine::Log::Info("SignedIn error ");
}

void Startup::ShowTip() {
  if (tips.empty() || !tipsLbl) return;
  static std::mt19937 random{std::random_device{}()};
  // Both ends are inclusive, hence size() - 1; the check for an empty list above keeps that from
  // wrapping round to a huge index.
  std::uniform_int_distribution<size_t> pick(0, tips.size() - 1);
  tipsLbl->setText(tips[pick(random)]);
}

// onDone follows a successful or failed login, a failed request and an exception. A gate that
// refuses ends the chain without calling it, which is what holds the player on the loader.
void Startup::Init(UIPopup* box, std::function<void()> onDone) {
  // The reply may arrive much later, so its callback asks this reference for the box at that time
  // and does not hold the raw pointer.
  SceneRef<UIPopup> boxRef(box);
  auto alive = lifetime();
  try {
    services::Post::Fields fields{{"version", services::JsonUtills::Text(SettingsVersion())},
                                  {"product_id", services::JsonUtills::Text(services::AppIdentity::identifier())}};
    if (core::Utils::IsConnected()) {
      engine::Log::Info("Startup: getConfig (logging on)");
      services::NuvekServices::social().GetAppConfig(
          [this, alive, boxRef, onDone](const services::Post::Respond& reply) {
            if (alive.expired()) return;
            appConfig_ = AppConfig::FromJsonText(reply.data, "getConfig");
            // Stored for later starts without a connection; an unreadable reply replaces the
            // earlier text with an empty one.
            engine::Prefs::SetString(AppConfig::kStoreKey, appConfig_ ? appConfig_->ToJsonText() : "");
            if (appConfig_) activeAndForce_ = ActiveAndForce::FromData(appConfig_->data);
            ValidateConfig(boxRef.get(), [onDone](bool ok) {
              if (!ok) return;
              services::NuvekServices::social().RegisterAndLogin(
                  [onDone] {
                    core::PlayerData::Save("banned", std::string("false"), true);
                    // Goes through instance because the login can answer after the loader object
                    // is gone, and the destructor clears that pointer.
                    if (engine::Prefs::GetInt("console", 0) == 1 && instance && instance->console)
                      instance->console->SetActive(true);
                    // Cleared on each successful login, so a request for the console lasts for one
                    // start.
                    engine::Prefs::SetInt("console", 0);
                    if (onDone) onDone();
                  },
                  [onDone] {
                    if (onDone) onDone();
                  });
            });
          },
          [onDone](const services::Post::Respond& error) {
            // The stored configuration is not consulted here: it serves only when no connection
            // was seen at the outset. The chain ends with no gate and no login.
            engine::Log::Info("Startup: getConfig failed: " + error.ToString());
            if (onDone) onDone();
          },
          fields);
      return;
    }
    // The throw lands in the catch below, which logs it and still calls onDone, so a first start
    // without a connection goes on ungated.
    if (!engine::Prefs::HasKey(AppConfig::kStoreKey))
      throw std::runtime_error("no stored configuration to start offline with");
    appConfig_ = AppConfig::FromJsonText(engine::Prefs::GetString(AppConfig::kStoreKey, ""));
    if (appConfig_) activeAndForce_ = ActiveAndForce::FromData(appConfig_->data);
    // Offline there is no login: passing the gate ends the chain directly.
    ValidateConfig(box, [onDone](bool ok) {
      if (ok && onDone) onDone();
    });
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("Startup.Init: ") + e.what());
    if (onDone) onDone();
  }
}

// Has three outcomes: true lets the chain go on, false refuses, and no report at all leaves it
// waiting. The checks run from the strongest to the weakest: a missing configuration passes, an
// inactive product is refused, then come the version, the optional update and the notice.
void Startup::ValidateConfig(UIPopup* box, std::function<void(bool)> result) {
  auto report = [result](bool ok) {
    if (result) result(ok);
  };
  if (!appConfig_) {
    report(true);
    return;
  }
  const AppConfig& c = *appConfig_;
  // The per-platform flags count only on their own phone platform. With active true and
  // active_android false, Android is refused while the desktop passes.
  bool inactive = !c.active || (platform == Platform::Android && !activeAndForce_.active_android) ||
                  (platform == Platform::iOS && !activeAndForce_.active_ios);
  if (inactive) {
    if (box)
      box->Show(engine::text::Shape(c.changes), UIPopup::type::Ballon, [](bool) { engine::App::RequestQuit(); }, false,
                engine::text::Shape(texts::kExit));
    report(false);
    return;
  }
  // Versions are compared for equality, not order, so a build at 1.3 does not match a configured
  // 1.2 either. Without a text to show the gate passes, even when force is set.
  if (c.version == SettingsVersion() || c.changes.empty()) {
    report(true);
    return;
  }
  bool option = false;
  std::string link;
  if (!c.data.empty()) {
    // An unreadable "option" (data that is no object, or an option that is no boolean) leaves
    // the link unread too; a missing one is simply false.
    auto object = c.DataObject();
    auto read = c.DataBool("option");
    if (object && (read || !object->contains("option"))) {
      option = read.value_or(false);
      link = c.DataText(platform == Platform::iOS ? "ios_link" : "android_link").value_or("");
    }
  }
  // Copies the link, since the button is pressed after this function has returned.
  auto openLink = [link] {
    if (link.empty()) return;  // no link, nothing to open
    auto* android = services::NuvekServices::instance()->androidServices();
    if (android && android->bridge()) android->bridge()->OpenIntent(link, "view");
  };
  if (option && !c.force) {
    if (!box) {
      report(true);
      return;
    }
    box->Show(engine::text::Shape(c.changes), UIPopup::type::Question,
              [report, openLink](bool ok) {
                if (ok) openLink();
                // The update is optional here, so both answers pass; accepting merely opens the
                // link first.
                report(true);
              },
              true, engine::text::Shape(texts::kLetsGo));
    return;
  }
  // A phone needs both the general force and its own flag, while the desktop has no flag and
  // follows force alone. With force true and force_android false, an Android player gets a notice
  // and then goes on.
  bool forcedHere = c.force && ((platform == Platform::Android && activeAndForce_.force_android) ||
                                (platform == Platform::iOS && activeAndForce_.force_ios) ||
                                platform == Platform::Desktop);
  if (!box) {
    // With no box, a forced update reports nothing, so neither the login nor onDone follows.
    if (!forcedHere) report(true);
    return;
  }
  box->Show(engine::text::Shape(c.changes), UIPopup::type::Ballon,
            [report, forcedHere, openLink](bool) {
              if (!forcedHere) {
                report(true);
                return;
              }
              // Forced here: the loader stays. A phone opens its store page each time; the
              // desktop has no store to send the player to, so the press does nothing.
              if (platform == Platform::Android) {
                if (auto* android = services::NuvekServices::instance()->androidServices()) android->OpenProductPage();
              } else if (platform == Platform::iOS) {
                openLink();
              }
            },
            !forcedHere, engine::text::Shape(texts::kVeryGood));
}

void Startup::LoadScene() {
  // Checked on both ways in: a ban stored earlier stops the load from starting, and one found
  // during login is shown when AfterChain comes here.
  if (Banned()) {
    ShowBan(popup.get());
    return;
  }
  LoadScene(1);
}

void Startup::LoadScene(int levelIndexToLoad) {
  // The timer and the end of the chain both arrive here; the second finds the routine's id set and
  // leaves the running load alone.
  if (loadScene != 0) return;
  loadScene = StartRoutine(LoadAsynchronously(levelIndexToLoad));
}

engine::Routine Startup::LoadAsynchronously(int) {
  if (!asyncOperation) {
    engine::Log::Info("Startup: the game scene starts loading " + SinceLaunch());
    asyncOperation = engine::SceneManager::LoadSceneAsync(kGameScene);
  }
  if (!asyncOperation) co_return;
  asyncOperation->allowSceneActivation = false;
  // A shared copy keeps the operation alive across the waits, whatever happens to the member.
  auto op = asyncOperation;
  while (!op->isDone()) {
    // Counts a progress of 0.9 as full: 0.45 shows 50%, and anything from 0.9 up is clamped to
    // 100%.
    float p = std::clamp(op->progress() / 0.9f, 0.0f, 1.0f);
    if (sliderLable) sliderLable->setText(std::to_string(static_cast<int>(std::lround(p * 100))) + "%");
    if (slider && sliderPlace) {
      // Cut to whole units, with the label at half the fill so that it rides in the middle: a
      // 300-wide frame at 50% gives a fill of 150 and a label at 75.
      int fill = static_cast<int>(p * sliderPlace->width());
      slider->setWidth(static_cast<float>(fill));
      if (sliderLable)
        sliderLable->gameObject().setLocalPosition({static_cast<float>(fill / 2), sliderLable->localPosition().y});
    }
    co_await engine::NextFrame();
  }
}

}  // namespace shell
