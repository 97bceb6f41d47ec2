// The loader scene's start-up, kept alive across the scene change: shows the version and a
// tip, starts the device plug-in's services, fetches the remote app configuration, runs the
// version gate, registers and logs in, and meanwhile loads the game scene in the background
// behind a percentage bar. The game scene is activated once the configuration-and-login chain
// has ended and the gate passed; a refusing gate or a ban keeps the player on the loader.
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/AppConfig.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "shell/SceneRef.h"

namespace engine {
class AsyncOperation;
}
namespace engine::ui {
class Label;
class Sprite;
class Widget;
}  // namespace engine::ui

namespace shell {

class UIPopup;

class Startup : public engine::Component {
 public:
  using AppConfig = core::AppConfig;

  // The per-platform flags read from the configuration's data.
  struct ActiveAndForce {
    bool force_android = false;
    bool force_ios = false;
    bool active_android = true;
    bool active_ios = true;
    static ActiveAndForce FromData(const std::string& data);
    std::string ToJson() const;
  };

  // Where this build runs. The desktop is a platform of its own: a forced update shows the
  // notice and sends the player to the store page, like a phone does.
  enum class Platform { Android, iOS, Desktop };
  static Platform platform;

  static constexpr const char* kGameScene = "Game";
  static Startup* instance;

  Startup();
  ~Startup() override;

  // ---- set in the scene ----
  engine::ui::Label* versionLbl = nullptr;
  engine::ui::Widget* slider = nullptr;       // the fill
  engine::ui::Widget* sliderPlace = nullptr;  // its full-width frame
  engine::ui::Label* sliderLable = nullptr;
  SceneRef<UIPopup> popup;
  engine::ui::Label* tipsLbl = nullptr;
  std::vector<std::string> tips;  // display texts
  engine::GameObject* console = nullptr;

  // ---- state ----
  std::shared_ptr<engine::AsyncOperation> asyncOperation;
  engine::RoutineId loadScene = 0;
  const std::optional<AppConfig>& appConfig() const { return appConfig_; }
  // Whether the loaded game scene may activate (chain ended, no ban, load started).
  bool activationAllowed() const;

  void Init(UIPopup* popup, std::function<void()> onDone);
  void ValidateConfig(UIPopup* popup, std::function<void(bool)> result);
  void LoadScene();
  void LoadScene(int levelIndexToLoad);
  engine::Routine LoadAsynchronously(int index);
  void ShowTip();
  void BazaarLogin();

  // The ban notice with its quit button.
  static void ShowBan(UIPopup* popup);
  static bool Banned();
  // Connects the services' analytics calls to the analytics stand-in (start-up, before the
  // game scene reads the shop's test group).
  static void PlugInAnalytics();

  void Awake() override;
  void Start() override;

 private:
  void AfterChain();
  // The device services, the analytics and the configuration chain: after the first frame.
  engine::Routine AfterFirstFrame();
  std::optional<AppConfig> appConfig_;
  ActiveAndForce activeAndForce_;
};

}  // namespace shell
