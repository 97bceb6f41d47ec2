/*
 * Turns text into encrypted blocks and back, holding nothing but the key.
 */
#include "tools/backend/WireCodec.h"

#include "engine/net/AesEcb.h"

namespace backend {

std::vector<std::uint8_t> WireCodec::Encode(std::string_view text) const {
  std::vector<std::uint8_t> plain(text.begin(), text.end());
  // Rounds up to whole blocks: 17 bytes become 32, 16 stay 16 and 0 stay 0, so no extra padding
  // block is added.
  plain.resize((plain.size() + 15) / 16 * 16, 0);
  return engine::AesEcb::Encrypt(key_, plain);
}

std::string WireCodec::Decode(const std::vector<std::uint8_t>& body) const {
  auto plain = engine::AesEcb::Decrypt(key_, body);
  while (!plain.empty() && plain.back() == 0) plain.pop_back();
  return std::string(plain.begin(), plain.end());
}

std::string WireCodec::Decode(std::string_view body) const {
  return Decode(std::vector<std::uint8_t>(body.begin(), body.end()));
}

}  // namespace backend
