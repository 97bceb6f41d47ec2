#include "services/AppIdentity.h"

#include <openssl/evp.h>

#include <fstream>
#include <mutex>
#include <random>
#include <sstream>
#include <vector>

#include "engine/core/Prefs.h"

namespace services {
namespace {

constexpr const char* kDefaultIdentifier = "com.nuvek.wordgame";
constexpr const char* kDefaultVersion = "1.0.0";
constexpr const char* kDeviceIdKey = "device_unique_identifier";

struct State {
  std::mutex mutex;
  std::string identifier = kDefaultIdentifier;
  std::string version = kDefaultVersion;
  std::string deviceId;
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

std::string MachineDigest() {
  std::ifstream in("/etc/machine-id");
  std::string id;
  if (!in || !std::getline(in, id) || id.empty()) return "";
  // Never hand out the machine id itself: a digest salted with the game's name.
  const std::string salted = "wordgame:" + id;
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int len = 0;
  if (EVP_Digest(salted.data(), salted.size(), digest, &len, EVP_sha1(), nullptr) != 1) return "";
  return Hex(digest, len);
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
  if (S().deviceId.empty()) {
    std::string id = MachineDigest();
    if (id.empty()) {
      id = engine::Prefs::GetString(kDeviceIdKey, "");
      if (id.empty()) {
        id = RandomId();
        engine::Prefs::SetString(kDeviceIdKey, id);
      }
    }
    S().deviceId = id;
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
  S().deviceId = std::move(id);
}

void AppIdentity::Reset() {
  std::lock_guard lock(S().mutex);
  S().identifier = kDefaultIdentifier;
  S().version = kDefaultVersion;
  S().deviceId.clear();
}

}  // namespace services
