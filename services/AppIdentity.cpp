#include "services/AppIdentity.h"

#include <fstream>
#include <mutex>
#include <random>
#include <sstream>
#include <vector>

#include "engine/core/Prefs.h"
#include "engine/core/SecureStore.h"

namespace services {
namespace {

constexpr const char* kDefaultIdentifier = "com.nuvek.wordgame";
constexpr const char* kDefaultVersion = "1.0.0";
constexpr const char* kDeviceIdKey = "device_unique_identifier";

struct State {
  std::mutex mutex;
  std::string identifier = kDefaultIdentifier;
  std::string version = kDefaultVersion;
  std::string fixedDeviceId;  // set by start-up or a test; wins over the stored one
  std::string deviceId;       // the one read or made for `deviceIdFolder`
  std::string deviceIdFolder;
};

State& S() {
  static State s;
  return s;
}

std::string Hex(const unsigned char* bytes, size_t n) {
  static const char* digits = "0123456789abcdef";
  std::string out;
  for (size_t i = 0; i < n; ++i) {
    out += digits[bytes[i] >> 4];
    out += digits[bytes[i] & 15];
  }
  return out;
}

std::string RandomId() {
  std::random_device rd;
  unsigned char bytes[20];
  for (auto& b : bytes) b = static_cast<unsigned char>(rd());
  return Hex(bytes, sizeof bytes);
}

}  // namespace

std::string AppIdentity::identifier() {
  std::lock_guard lock(S().mutex);
  return S().identifier;
}

std::string AppIdentity::version() {
  std::lock_guard lock(S().mutex);
  return S().version;
}

std::string AppIdentity::deviceUniqueIdentifier() {
  std::lock_guard lock(S().mutex);
  if (!S().fixedDeviceId.empty()) return S().fixedDeviceId;
  // One id per data folder, not per machine: two players sharing a computer are two devices
  // to the backend, or the second registration would take over the first one's account.
  // It lives beside the token in the player's protected folder, so a reset of the store
  // keeps it; without that folder the store holds it.
  const std::string folder = engine::SecureStore::Folder();
  if (S().deviceId.empty() || S().deviceIdFolder != folder) {
    std::string id = folder.empty() ? "" : engine::SecureStore::Read(kDeviceIdKey, "");
    if (id.empty()) id = engine::Prefs::GetString(kDeviceIdKey, "");
    if (id.empty()) {
      id = RandomId();
      if (folder.empty() || !engine::SecureStore::Write(kDeviceIdKey, id)) engine::Prefs::SetString(kDeviceIdKey, id);
    }
    S().deviceId = id;
    S().deviceIdFolder = folder;
  }
  return S().deviceId;
}

std::string AppIdentity::IdentifierPart(int n) {
  std::stringstream ss(identifier());
  std::string part;
  for (int i = 1; std::getline(ss, part, '.'); ++i) {
    if (i == n) return part;
  }
  return "";
}

void AppIdentity::SetIdentifier(std::string id) {
  std::lock_guard lock(S().mutex);
  S().identifier = std::move(id);
}

void AppIdentity::SetVersion(std::string version) {
  std::lock_guard lock(S().mutex);
  S().version = std::move(version);
}

void AppIdentity::SetDeviceUniqueIdentifier(std::string id) {
  std::lock_guard lock(S().mutex);
  S().fixedDeviceId = std::move(id);
}

void AppIdentity::Reset() {
  std::lock_guard lock(S().mutex);
  S().identifier = kDefaultIdentifier;
  S().version = kDefaultVersion;
  S().fixedDeviceId.clear();
  S().deviceId.clear();
  S().deviceIdFolder.clear();
}

}  // namespace services
