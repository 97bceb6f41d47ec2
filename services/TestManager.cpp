#include "services/TestManager.h"

#include "engine/core/Prefs.h"
#include "services/Analytics.h"
#include "services/NuvekServices.h"

namespace services {

TestManager* TestManager::instance = nullptr;

TestManager::TestManager() { instance = this; }

TestManager::~TestManager() {
  if (instance == this) instance = nullptr;
}

void TestManager::GetTestKeys() {
  if (NuvekServicesSetting* s = NuvekServices::setting()) {
    Analytics::SetCustomDimension(1, NuvekServicesSetting::PublisherName(s->publisher));
  }
  const std::string value = Analytics::RemoteConfigValue("shop").value_or("control");
  // Written straight to the store: the group is this device's, not part of the profile.
  engine::Prefs::SetString("shop_test", "shop_" + value);
  Analytics::SetCustomDimension(2, value == "control" ? "shop_a" : "shop_b");
}

}  // namespace services
