// The keys and tokens of a NATS server that knows who speaks (decentralized JWT
// authentication): Ed25519 key pairs written as nkeys (a type byte, the key and a CRC-16 in
// base32), and JWTs signed by them. The backend keeps the account's keys and signs user
// tokens; a game keeps its own user key and signs the server's connect nonce with it.
#pragma once
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

namespace engine::realtime::nkeys {

// The type byte of an encoded key (its first letter once in base32).
enum class Kind : std::uint8_t { Operator = 14 << 3, Account = 0, User = 20 << 3 };

struct KeyPair {
  std::string seed;       // "S" + type letter...: the private half; never logged
  std::string publicKey;  // "O...", "A..." or "U...", 56 letters
};

// A fresh key pair from the system's random source.
KeyPair Generate(Kind kind);
// The public key of an encoded seed; "" when the seed cannot be read.
std::string PublicKeyOf(const std::string& seed);
// True when `text` is a well-formed public key of that kind (type byte and checksum).
bool IsPublicKey(const std::string& text, Kind kind);
// The raw 64-byte Ed25519 signature of `data`; "" when the seed cannot be read.
std::string Sign(const std::string& seed, const std::string& data);
// Checks a raw signature against an encoded public key.
bool Verify(const std::string& publicKey, const std::string& data, const std::string& signature);

// The encodings, exposed for tests.
std::uint16_t Crc16(const std::string& bytes);
std::string Base32(const std::string& bytes);                 // RFC 4648 alphabet, no padding
bool FromBase32(const std::string& text, std::string* bytes);  // false on a letter outside it
std::string Base64Url(const std::string& bytes);              // no padding

// A JWT over `claims`, signed by `signerSeed`: "iss" is the signer's public key, "iat" now
// and "jti" the claims' digest are filled in.
std::string IssueJwt(const std::string& signerSeed, nlohmann::json claims);
// The claims of a JWT whose signature checks against its "iss"; null when it does not.
nlohmann::json VerifiedClaims(const std::string& jwt);

}  // namespace engine::realtime::nkeys
