#pragma once
// The server side of the body cipher: AES-ECB under the shared key with a
// zero fill to the block size, trailing zero bytes stripped on the way back.
// It must agree byte for byte with the game's client.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace backend {

class WireCodec {
 public:
  explicit WireCodec(std::string key) : key_(std::move(key)) {}

  std::vector<std::uint8_t> Encode(std::string_view text) const;
  // Throws engine::CipherError for a body that is not whole blocks.
  std::string Decode(const std::vector<std::uint8_t>& body) const;
  std::string Decode(std::string_view body) const;

 private:
  std::string key_;
};

}  // namespace backend
