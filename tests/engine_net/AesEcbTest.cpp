/*
 * Checks engine::AesEcb against published vectors in both directions, then pins its size rules:
 * output is as long as input, and a wrong data or key length throws CipherError. Keys travel as
 * std::string and data as byte vectors, so the vectors are kept as hex and converted just before
 * each call.
 */
#include "engine/net/AesEcb.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::uint8_t> FromHex(const std::string& hex) {
  std::vector<std::uint8_t> out;
  // Takes two digits per byte, so "69c4" gives 0x69, 0xc4. A leftover single digit is dropped, and
  // std::stoi throws if a pair does not start with a hex digit.
  for (size_t i = 0; i + 1 < hex.size(); i += 2) out.push_back(static_cast<std::uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
  return out;
}

std::string KeyFromHex(const std::string& hex) {
  auto bytes = FromHex(hex);
  // The iterator pair keeps zero bytes; the FIPS keys begin with 00, where a C string would end.
  return std::string(bytes.begin(), bytes.end());
}

struct KnownAnswer {
  const char* name;
  const char* keyHex;
  const char* plainHex;
  const char* cipherHex;
};

// FIPS-197 appendix C and SP 800-38A F.1 vectors.
const KnownAnswer kVectors[] = {
    {"fips197_c1", "000102030405060708090a0b0c0d0e0f", "00112233445566778899aabbccddeeff", "69c4e0d86a7b0430d8cdb78070b4c55a"},
    {"sp800_38a_f11_two_blocks", "2b7e151628aed2a6abf7158809cf4f3c",
     "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51",
     "3ad77bb40d7a3660a89ecaf32466ef97f5d3d58503b9699de785895a96fdbaaf"},
    {"fips197_c3_aes256", "000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f",
     "00112233445566778899aabbccddeeff", "8ea2b7ca516745bfeafc49904b496089"},
};

TEST(AesEcb, KnownAnswersBothDirections) {
  for (const auto& v : kVectors) {
    SCOPED_TRACE(v.name);
    const auto key = KeyFromHex(v.keyHex);
    EXPECT_EQ(engine::AesEcb::Encrypt(key, FromHex(v.plainHex)), FromHex(v.cipherHex));
    EXPECT_EQ(engine::AesEcb::Decrypt(key, FromHex(v.cipherHex)), FromHex(v.plainHex));
  }
}

TEST(AesEcb, AddsNoPaddingOfItsOwn) {
  const std::string key = "1234567890123456";
  EXPECT_TRUE(engine::AesEcb::Encrypt(key, {}).empty());
  // 32 bytes are exactly two blocks; PKCS#7 padding would grow them to 48.
  EXPECT_EQ(engine::AesEcb::Encrypt(key, std::vector<std::uint8_t>(32, 'x')).size(), 32u);
}

TEST(AesEcb, RejectsBadSizes) {
  const std::string key = "1234567890123456";
  // Lengths on both sides of the 16-byte block, and one short of two blocks.
  for (size_t n : {1u, 15u, 17u, 31u}) {
    SCOPED_TRACE(n);
    EXPECT_THROW(engine::AesEcb::Encrypt(key, std::vector<std::uint8_t>(n, 1)), engine::CipherError);
    EXPECT_THROW(engine::AesEcb::Decrypt(key, std::vector<std::uint8_t>(n, 1)), engine::CipherError);
  }
  for (const std::string badKey : {"", "short", "12345678901234567"}) {
    EXPECT_THROW(engine::AesEcb::Encrypt(badKey, std::vector<std::uint8_t>(16, 1)), engine::CipherError);
  }
}

}  // namespace
