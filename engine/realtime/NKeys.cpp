#include "engine/realtime/NKeys.h"

#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <ctime>
#include <memory>

namespace engine::realtime::nkeys {
namespace {

constexpr std::uint8_t kSeedByte = 18 << 3;  // "S"
constexpr const char* kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ234567";

using Pkey = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using MdCtx = std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)>;

std::string WithCrc(std::string raw) {
  std::uint16_t crc = Crc16(raw);
  raw += static_cast<char>(crc & 0xff);
  raw += static_cast<char>(crc >> 8);
  return raw;
}

// The payload of an encoded key after its checksum was checked; false when it does not check.
bool Unwrap(const std::string& text, std::string* payload) {
  std::string raw;
  if (!FromBase32(text, &raw) || raw.size() < 3) return false;
  std::string body = raw.substr(0, raw.size() - 2);
  std::uint16_t crc = static_cast<std::uint8_t>(raw[raw.size() - 2]) | (static_cast<std::uint8_t>(raw.back()) << 8);
  if (Crc16(body) != crc) return false;
  *payload = body;
  return true;
}

// The 32 private bytes and the type of an encoded seed.
bool ReadSeed(const std::string& seed, std::string* key, std::uint8_t* kind) {
  std::string body;
  if (!Unwrap(seed, &body) || body.size() != 34) return false;
  auto b0 = static_cast<std::uint8_t>(body[0]), b1 = static_cast<std::uint8_t>(body[1]);
  if ((b0 & 0xf8) != kSeedByte) return false;
  *kind = static_cast<std::uint8_t>(((b0 & 7) << 5) | ((b1 & 0xf8) >> 3));
  *key = body.substr(2);
  return true;
}

Pkey PrivateKey(const std::string& raw) {
  return Pkey(EVP_PKEY_new_raw_private_key(EVP_PKEY_ED25519, nullptr, reinterpret_cast<const unsigned char*>(raw.data()),
                                           raw.size()),
              EVP_PKEY_free);
}

std::string EncodePublic(std::uint8_t kind, const std::string& raw) { return Base32(WithCrc(std::string(1, static_cast<char>(kind)) + raw)); }

std::string FromBase64Url(const std::string& text) {
  std::string out;
  int bits = 0, value = 0;
  for (char c : text) {
    int v;
    if (c >= 'A' && c <= 'Z') v = c - 'A';
    else if (c >= 'a' && c <= 'z') v = c - 'a' + 26;
    else if (c >= '0' && c <= '9') v = c - '0' + 52;
    else if (c == '-') v = 62;
    else if (c == '_') v = 63;
    else return "";
    value = (value << 6) | v;
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      out += static_cast<char>((value >> bits) & 0xff);
    }
  }
  return out;
}

}  // namespace

std::uint16_t Crc16(const std::string& bytes) {
  // CRC-16/XMODEM: polynomial 0x1021, initial value 0.
  std::uint16_t crc = 0;
  for (unsigned char b : bytes) {
    crc ^= static_cast<std::uint16_t>(b) << 8;
    for (int i = 0; i < 8; ++i) crc = (crc & 0x8000) ? static_cast<std::uint16_t>((crc << 1) ^ 0x1021) : static_cast<std::uint16_t>(crc << 1);
  }
  return crc;
}

// Packs bytes into letters of 2^bits: base32 (5 bits) and base64 (6), without padding.
static std::string PackBits(const std::string& bytes, int bits, const char* alphabet) {
  std::string out;
  int have = 0;
  unsigned value = 0;
  const unsigned mask = (1u << bits) - 1;
  for (unsigned char b : bytes) {
    value = (value << 8) | b;
    have += 8;
    while (have >= bits) {
      have -= bits;
      out += alphabet[(value >> have) & mask];
    }
  }
  if (have > 0) out += alphabet[(value << (bits - have)) & mask];
  return out;
}

std::string Base32(const std::string& bytes) { return PackBits(bytes, 5, kAlphabet); }

bool FromBase32(const std::string& text, std::string* bytes) {
  bytes->clear();
  int bits = 0;
  unsigned value = 0;
  for (char c : text) {
    int v;
    if (c >= 'A' && c <= 'Z') v = c - 'A';
    else if (c >= '2' && c <= '7') v = c - '2' + 26;
    else return false;
    value = (value << 5) | static_cast<unsigned>(v);
    bits += 5;
    if (bits >= 8) {
      bits -= 8;
      *bytes += static_cast<char>((value >> bits) & 0xff);
    }
  }
  return true;
}

std::string Base64Url(const std::string& bytes) {
  return PackBits(bytes, 6, "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_");
}

KeyPair Generate(Kind kind) {
  unsigned char raw[32];
  if (RAND_bytes(raw, sizeof raw) != 1) return {};
  std::string key(reinterpret_cast<char*>(raw), sizeof raw);
  auto k = static_cast<std::uint8_t>(kind);
  std::string body;
  body += static_cast<char>(kSeedByte | (k >> 5));
  body += static_cast<char>((k & 31) << 3);
  body += key;
  KeyPair pair;
  pair.seed = Base32(WithCrc(body));
  pair.publicKey = PublicKeyOf(pair.seed);
  OPENSSL_cleanse(raw, sizeof raw);
  return pair;
}

std::string PublicKeyOf(const std::string& seed) {
  std::string key;
  std::uint8_t kind = 0;
  if (!ReadSeed(seed, &key, &kind)) return "";
  Pkey pkey = PrivateKey(key);
  if (!pkey) return "";
  unsigned char pub[32];
  size_t len = sizeof pub;
  if (EVP_PKEY_get_raw_public_key(pkey.get(), pub, &len) != 1 || len != 32) return "";
  return EncodePublic(kind, std::string(reinterpret_cast<char*>(pub), len));
}

bool IsPublicKey(const std::string& text, Kind kind) {
  std::string body;
  return text.size() == 56 && Unwrap(text, &body) && body.size() == 33 && static_cast<std::uint8_t>(body[0]) == static_cast<std::uint8_t>(kind);
}

std::string Sign(const std::string& seed, const std::string& data) {
  std::string key;
  std::uint8_t kind = 0;
  if (!ReadSeed(seed, &key, &kind)) return "";
  Pkey pkey = PrivateKey(key);
  MdCtx ctx(EVP_MD_CTX_new(), EVP_MD_CTX_free);
  if (!pkey || !ctx || EVP_DigestSignInit(ctx.get(), nullptr, nullptr, nullptr, pkey.get()) != 1) return "";
  unsigned char sig[64];
  size_t len = sizeof sig;
  if (EVP_DigestSign(ctx.get(), sig, &len, reinterpret_cast<const unsigned char*>(data.data()), data.size()) != 1) return "";
  return std::string(reinterpret_cast<char*>(sig), len);
}

bool Verify(const std::string& publicKey, const std::string& data, const std::string& signature) {
  std::string body;
  if (!Unwrap(publicKey, &body) || body.size() != 33) return false;
  Pkey pkey(EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, reinterpret_cast<const unsigned char*>(body.data() + 1), 32),
            EVP_PKEY_free);
  MdCtx ctx(EVP_MD_CTX_new(), EVP_MD_CTX_free);
  if (!pkey || !ctx || EVP_DigestVerifyInit(ctx.get(), nullptr, nullptr, nullptr, pkey.get()) != 1) return false;
  return EVP_DigestVerify(ctx.get(), reinterpret_cast<const unsigned char*>(signature.data()), signature.size(),
                          reinterpret_cast<const unsigned char*>(data.data()), data.size()) == 1;
}

std::string IssueJwt(const std::string& signerSeed, nlohmann::json claims) {
  claims["iss"] = PublicKeyOf(signerSeed);
  claims["iat"] = static_cast<long long>(std::time(nullptr));
  claims.erase("jti");
  std::string text = claims.dump();
  unsigned char digest[SHA256_DIGEST_LENGTH];
  SHA256(reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest);
  claims["jti"] = Base32(std::string(reinterpret_cast<char*>(digest), sizeof digest));
  std::string signingInput = Base64Url(R"({"typ":"JWT","alg":"ed25519-nkey"})") + "." + Base64Url(claims.dump());
  std::string sig = Sign(signerSeed, signingInput);
  if (sig.empty()) return "";
  return signingInput + "." + Base64Url(sig);
}

nlohmann::json VerifiedClaims(const std::string& jwt) {
  auto first = jwt.find('.'), second = jwt.rfind('.');
  if (first == std::string::npos || second == first) return nullptr;
  nlohmann::json claims = nlohmann::json::parse(FromBase64Url(jwt.substr(first + 1, second - first - 1)), nullptr, false);
  if (!claims.is_object() || !claims.contains("iss") || !claims["iss"].is_string()) return nullptr;
  if (!Verify(claims["iss"].get<std::string>(), jwt.substr(0, second), FromBase64Url(jwt.substr(second + 1)))) return nullptr;
  return claims;
}

}  // namespace engine::realtime::nkeys
