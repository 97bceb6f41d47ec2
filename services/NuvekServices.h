// The one entry point of the backend services client, on an engine object of its own that
// survives scene changes: the settings (loaded once per running game), a new request facade
// at each access, and the Android bridge (created on first use).
#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "services/NuvekServicesSetting.h"
#include "services/Social.h"

namespace services {

class AndroidServices;

class NuvekServices : public engine::Component {
 public:
  NuvekServices();
  ~NuvekServices() override;

  // The published instance; created with its own kept object when none is live.
  static NuvekServices* instance();
  // The settings, loaded on first use; nullptr (and looked up again at the next read)
  // while the resource is missing or unreadable.
  static NuvekServicesSetting* setting();
  static Social social() { return Social(); }
  // The bridge to the device plug-in, created on first access.
  AndroidServices* androidServices();

  // Answers the game scene's start-up message: publishes this component.
  void Initial();

  // Points every later request at this backend (the online base URL, used as the online
  // server). Called by the app for `--backend URL`; may be called before anything else.
  static void UseBackend(const std::string& baseUrl);
  // Tests: use these settings instead of the resource (nullopt: back to the resource).
  static void OverrideSetting(std::optional<NuvekServicesSetting> setting);

  void OnDestroy() override;

 private:
  std::unique_ptr<NuvekServicesSetting> mSetting;
  services::AndroidServices* mAndroidServices = nullptr;
  std::weak_ptr<const void> mAndroidServicesLifetime_;
};

}  // namespace services
