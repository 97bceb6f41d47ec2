// The body cipher of backend requests and replies: AES in ECB mode under the ASCII key
// from the settings, the plain text filled with zero bytes to a whole block, and every
// trailing zero byte taken as fill on the way back. Texts are UTF-8.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace services {

class Crypt {
 public:
  using Bytes = std::vector<std::uint8_t>;

  // Throws engine::CipherError for a key that is not 16, 24 or 32 characters.
  static Bytes Encrypt(std::string_view data, std::string_view secret);
  // Throws engine::CipherError for a key of the wrong size or data that is not whole blocks.
  static std::string Decrypt(const Bytes& data, std::string_view secret);

  static void Pad(Bytes& bytes);
  static void Unpad(Bytes& bytes);

  // 16 random decimal digits.
  static std::string GenerateKey();
  // The proposed key, filled with `fill` to 16 characters (a longer one comes back as it is).
  static std::string GenerateKey(std::string proposed, char fill);
};

}  // namespace services
