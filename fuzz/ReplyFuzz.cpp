// A backend reply body: deciphered, read as a Respond, then the ban check every error reply
// goes through. Only the errors the dispatcher catches (std::exception) may come out.
//
// First byte: 0 = the rest is a reply body as it came off the wire; 1 = the rest is the plain
// reply text, enciphered first (so the reader sees structured text); 2 = a key of the first
// data byte's length (wrong sizes included) deciphering the remainder.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "services/Crypt.h"
#include "services/Post.h"
#include "services/Social.h"

namespace {
constexpr const char* kKey = "1234567890123456";

void Read(const services::Crypt::Bytes& body, const std::string& key) {
  services::Post::Respond reply;
  try {
    reply = services::Post::Respond::FromJson(services::Crypt::Decrypt(body, key));
  } catch (const std::exception&) {
    return;  // the dispatcher's "400"
  }
  (void)reply.ToString();
  services::Social::HandleError(reply);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool init = [] {
    engine::Log::SetEcho(false);
    engine::Prefs::OpenInMemory();
    return true;
  }();
  (void)init;
  if (size < 1) return 0;
  engine::Prefs::DeleteAll();
  const uint8_t mode = data[0] % 3;
  ++data, --size;
  if (mode == 0) {
    Read(services::Crypt::Bytes(data, data + size), kKey);
  } else if (mode == 1) {
    const std::string plain(reinterpret_cast<const char*>(data), size);
    Read(services::Crypt::Encrypt(plain, kKey), kKey);
  } else if (size >= 1) {
    const size_t keyLength = std::min<size_t>(data[0] % 40, size - 1);
    const std::string key(reinterpret_cast<const char*>(data + 1), keyLength);
    Read(services::Crypt::Bytes(data + 1 + keyLength, data + size), key);
  }
  return 0;
}
