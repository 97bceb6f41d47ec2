/*
 * Publishes one services component and owns the cached settings that requests are built from. The
 * first call of setting() takes injected settings or the resource, applies the backend override,
 * caches the result and tells Reachability which server is in use. UseBackend works before or
 * after that load, because it stores the override and also changes settings already cached. The
 * Android bridge is built from the same settings on first access.
 */
#include "services/NuvekServices.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/net/Reachability.h"
#include "services/AndroidServices.h"

namespace services {
namespace {

NuvekServices* gInstance = nullptr;
std::string gBackendOverride;
// Settings given by a test, used instead of the resource.
std::optional<NuvekServicesSetting>& Injected() {
  static std::optional<NuvekServicesSetting> s;
  return s;
}
// The settings outlive the component between scene loads of tests that reset the engine.
std::unique_ptr<NuvekServicesSetting>& Loaded() {
  static std::unique_ptr<NuvekServicesSetting> s;
  return s;
}

}  // namespace

NuvekServices::NuvekServices() {
  Answers("Initial", [this] { Initial(); });
}

NuvekServices::~NuvekServices() {
  // Initial may have published another component since, and that one must not be cleared.
  if (gInstance == this) gInstance = nullptr;
}

void NuvekServices::OnDestroy() {
  if (gInstance == this) gInstance = nullptr;
}

NuvekServices* NuvekServices::instance() {
  if (!gInstance) {
    engine::GameObject* object = engine::GameObject::Create("NuvekServices");
    engine::GameObject::DontDestroyOnLoad(object);
    gInstance = object->AddComponent<NuvekServices>();
  }
  return gInstance;
}

// A component that receives this message replaces whichever instance was published before.
void NuvekServices::Initial() { gInstance = this; }

NuvekServicesSetting* NuvekServices::setting() {
  auto& loaded = Loaded();
  if (!loaded) {
    std::optional<NuvekServicesSetting> s = Injected() ? Injected() : NuvekServicesSetting::Load();
    // A failure is not cached, so the next call tries the load again.
    if (!s) return nullptr;
    if (!gBackendOverride.empty()) s->UseOnlineServer(gBackendOverride);
    loaded = std::make_unique<NuvekServicesSetting>(std::move(*s));
    // Reachability asks about the network only when the backend is not on this machine.
    engine::Reachability::SetServer(loaded->serverUse == NuvekServicesSetting::ServerType::online ? loaded->onlineUrl
                                                                                                   : loaded->offlineUrl);
  }
  return loaded.get();
}

void NuvekServices::UseBackend(const std::string& baseUrl) {
  gBackendOverride = baseUrl;
  if (Loaded()) Loaded()->UseOnlineServer(baseUrl);
  engine::Reachability::SetServer(baseUrl);
  engine::Log::Info("NuvekServices: backend requests go to " + baseUrl);
}

void NuvekServices::OverrideSetting(std::optional<NuvekServicesSetting> setting) {
  Injected() = std::move(setting);
  // Pointers obtained earlier from setting() dangle after this. The backend override is kept and
  // is applied again at the next load.
  Loaded().reset();
  engine::Reachability::SetServer(gBackendOverride);
}

AndroidServices* NuvekServices::androidServices() {
  // The bridge sits on an object of its own that may be destroyed first, so the raw pointer counts
  // only while its token is alive.
  if (!mAndroidServices || !engine::Alive(mAndroidServicesLifetime_)) {
    NuvekServicesSetting* s = setting();
    engine::GameObject* object = engine::GameObject::Create("AndroidServices");
    mAndroidServices = object->AddComponent<AndroidServices>();
    mAndroidServicesLifetime_ = mAndroidServices->lifetime();
    // The links are worked out once, when the bridge is created. "null" is also what GetApiLink
    // returns for a request type without a row, so missing settings look the same as a missing
    // link.
    mAndroidServices->Init(s ? s->GetApiLink(NuvekServicesSetting::RequestType::push) : "null",
                           s ? s->GetApiLink(NuvekServicesSetting::RequestType::pushConfirm) : "null",
                           s ? s->Get<int>("notificationTimeInterval") : 5);
  }
  return mAndroidServices;
}

}  // namespace services
