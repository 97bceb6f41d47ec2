#pragma once
// AES in ECB mode over OpenSSL's EVP interface, with no padding of its own:
// the input must already be a whole number of 16-byte blocks. Callers that
// need a fill scheme apply it themselves.

#include <cstdint>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace engine {

// Raised for a key that is not 16, 24 or 32 bytes, for input that is not a
// multiple of the block size, and for a failure inside OpenSSL.
class CipherError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class AesEcb {
 public:
  static constexpr std::size_t kBlockSize = 16;

  // The key's bytes are used as given; their count picks AES-128, -192 or -256.
  static std::vector<std::uint8_t> Encrypt(std::string_view key, const std::vector<std::uint8_t>& plain);
  static std::vector<std::uint8_t> Decrypt(std::string_view key, const std::vector<std::uint8_t>& cipher);
};

}  // namespace engine
