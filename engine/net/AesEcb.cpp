/*
 * Encrypts and decrypts whole buffers with AES in ECB mode through OpenSSL's EVP interface. Both
 * directions share Run, which picks the cipher from the key length and throws CipherError on a bad
 * size or a failed OpenSSL call.
 */
#include "engine/net/AesEcb.h"

#include <openssl/evp.h>

#include <memory>
#include <string>

namespace engine {
namespace {

const EVP_CIPHER* CipherForKey(std::string_view key) {
  switch (key.size()) {
    case 16: return EVP_aes_128_ecb();
    case 24: return EVP_aes_192_ecb();
    case 32: return EVP_aes_256_ecb();
    default:
      throw CipherError("AES key must be 16, 24 or 32 bytes, got " + std::to_string(key.size()));
  }
}

std::vector<std::uint8_t> Run(bool encrypt, std::string_view key, const std::vector<std::uint8_t>& in) {
  const EVP_CIPHER* cipher = CipherForKey(key);
  // Input must already be filled to whole blocks, for decryption too. The key was checked above,
  // so a wrong key length throws even when the input is empty.
  if (in.size() % AesEcb::kBlockSize != 0) {
    throw CipherError("AES-ECB input of " + std::to_string(in.size()) + " bytes is not a whole number of blocks");
  }
  std::vector<std::uint8_t> out(in.size());
  if (in.empty()) return out;

  // The deleter frees the context on every exit, including the throws below.
  std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
  if (!ctx) throw CipherError("EVP_CIPHER_CTX_new failed");
  const auto* keyBytes = reinterpret_cast<const unsigned char*>(key.data());
  if (EVP_CipherInit_ex(ctx.get(), cipher, nullptr, keyBytes, nullptr, encrypt ? 1 : 0) != 1) {
    throw CipherError("EVP_CipherInit_ex failed");
  }
  // The caller owns the fill scheme; OpenSSL must not add or strip PKCS#7 bytes.
  EVP_CIPHER_CTX_set_padding(ctx.get(), 0);
  int written = 0;
  if (EVP_CipherUpdate(ctx.get(), out.data(), &written, in.data(), static_cast<int>(in.size())) != 1) {
    throw CipherError("EVP_CipherUpdate failed");
  }
  // With padding off and whole blocks, the final step adds no bytes: 32 bytes in give 32 out, so a
  // buffer of the input's size is enough.
  int tail = 0;
  if (EVP_CipherFinal_ex(ctx.get(), out.data() + written, &tail) != 1) {
    throw CipherError("EVP_CipherFinal_ex failed");
  }
  out.resize(static_cast<std::size_t>(written + tail));
  return out;
}

}  // namespace

std::vector<std::uint8_t> AesEcb::Encrypt(std::string_view key, const std::vector<std::uint8_t>& plain) {
  return Run(true, key, plain);
}

std::vector<std::uint8_t> AesEcb::Decrypt(std::string_view key, const std::vector<std::uint8_t>& cipher) {
  return Run(false, key, cipher);
}

}  // namespace engine
