// Who the running application is, as the backend sees it: the application identifier
// ("com.nuvek.wordgame"), the application version and the device's unique identifier.
// Start-up may set them; tests set them to fixed values.
#pragma once
#include <string>

namespace services {

class AppIdentity {
 public:
  static std::string identifier();
  static std::string version();
  // Stable per data folder: a random id made once and kept with the player's data.
  static std::string deviceUniqueIdentifier();
  // The n-th part (from 1) of the identifier split at "."; empty when there is none.
  static std::string IdentifierPart(int n);

  static void SetIdentifier(std::string id);
  static void SetVersion(std::string version);
  static void SetDeviceUniqueIdentifier(std::string id);
  static void Reset();  // back to the defaults
};

}  // namespace services
