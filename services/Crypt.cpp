/*
 * Turns text into cipher bytes and back, with Pad before encryption and Unpad after decryption,
 * and makes 16-character keys.
 */
#include "services/Crypt.h"

#include <mutex>
#include <random>

#include "engine/net/AesEcb.h"

namespace services {

void Crypt::Pad(Bytes& bytes) {
  const size_t block = engine::AesEcb::kBlockSize;
  // Rounds up to whole blocks: with 16-byte blocks, 17 bytes become (17 + 15) / 16 * 16 = 32,
  // while 16 stay 16 and none stay none.
  bytes.resize((bytes.size() + block - 1) / block * block, 0);
}

void Crypt::Unpad(Bytes& bytes) {
  while (!bytes.empty() && bytes.back() == 0) bytes.pop_back();
}

Crypt::Bytes Crypt::Encrypt(std::string_view data, std::string_view secret) {
  Bytes plain(data.begin(), data.end());
  Pad(plain);
  return engine::AesEcb::Encrypt(secret, plain);
}

std::string Crypt::Decrypt(const Bytes& data, std::string_view secret) {
  Bytes plain = engine::AesEcb::Decrypt(secret, data);
  Unpad(plain);
  return std::string(plain.begin(), plain.end());
}

std::string Crypt::GenerateKey() {
  // One generator for the process, seeded once with its default seed.
  static std::mutex mutex;
  static std::mt19937 rng;
  std::lock_guard lock(mutex);
  std::uniform_real_distribution<double> fraction(0.0, 1.0);
  std::string key;
  // A fraction of 0.73 gives the digit 7; the % 10 keeps the result a digit even if rounding
  // yields 1.0.
  for (int i = 0; i < 16; ++i) key += static_cast<char>('0' + static_cast<int>(fraction(rng) * 10) % 10);
  return key;
}

std::string Crypt::GenerateKey(std::string proposed, char fill) {
  if (proposed.size() < 16) proposed.append(16 - proposed.size(), fill);
  return proposed;
}

}  // namespace services
