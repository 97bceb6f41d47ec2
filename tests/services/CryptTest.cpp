/*
 * Checks the text encryption helpers and the two JSON writers by comparing their results with
 * fixed expected values. The cipher tests go from known ciphertext to round trips, then to the
 * fill step and key generation on their own. The JSON tests compare exact strings, so member order
 * and spacing are part of what they pin down. Tests share only a constant key and a hex formatter,
 * so they can run in any order.
 */
#include <gtest/gtest.h>

#include "engine/net/AesEcb.h"
#include "services/Crypt.h"
#include "services/JsonHelper.h"
#include "services/JsonUtills.h"

namespace {

using services::Crypt;
using services::JsonUtills;

// Writes two digits per byte, high half first: 0xe8 gives e then 8.
std::string Hex(const Crypt::Bytes& b) {
  static const char* d = "0123456789abcdef";
  std::string s;
  for (auto c : b) {
    s += d[c >> 4];
    s += d[c & 15];
  }
  return s;
}

const std::string kKey = "1234567890123456";

TEST(Crypt, KnownAnswers) {
  // Worked out with the openssl command line (aes-128-ecb, no padding, zero fill by hand).
  EXPECT_EQ(Hex(Crypt::Encrypt("0123456789abcdef", kKey)), "e8e1d7876194b0ae439d5e83943da284");
  // Nine bytes of text, so seven zero bytes complete the block before encryption.
  EXPECT_EQ(Hex(Crypt::Encrypt("{\"a\":\"b\"}", kKey)), "4ee41e6abbe95830a093f9de927373c3");
}

TEST(Crypt, ZeroFillLengths) {
  // Persian letters are two UTF-8 bytes each: five letters are ten bytes, one block.
  const std::string persian = "\xd8\xb3\xd9\x84\xd8\xa7\xd9\x85\x20\xd8\xaf\xd9\x88\xd8\xb3\xd8\xaa";  // 17 bytes
  struct Case {
    std::string text;
    size_t cipherBytes;
  };
  // Text that already fills a block gets no extra one: 16 bytes stay 16, while 17 grow to 32.
  const Case cases[] = {
      {"", 0}, {std::string(15, 'a'), 16}, {std::string(16, 'a'), 16}, {std::string(17, 'a'), 32}, {persian, 32},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text.size());
    const auto cipher = Crypt::Encrypt(c.text, kKey);
    EXPECT_EQ(cipher.size(), c.cipherBytes);
    EXPECT_EQ(Crypt::Decrypt(cipher, kKey), c.text);
  }
}

TEST(Crypt, FillIsStrippedAndBadInputRaises) {
  // Calling AesEcb directly skips the fill step, so this shows that stripping zeros can cross a
  // block boundary.
  EXPECT_EQ(Crypt::Decrypt(engine::AesEcb::Encrypt(kKey, Crypt::Bytes(32, 0)), kKey), "");
  // 20 bytes is not a multiple of the 16-byte block.
  EXPECT_THROW(Crypt::Decrypt(Crypt::Bytes(20, 1), kKey), engine::CipherError);
  EXPECT_THROW(Crypt::Encrypt("x", "short"), engine::CipherError);
  Crypt::Bytes b = {1, 2, 0, 0};
  // Unpad and Pad change the vector in place, so the two remaining bytes are what Pad then extends
  // to 16.
  Crypt::Unpad(b);
  EXPECT_EQ(b, (Crypt::Bytes{1, 2}));
  Crypt::Pad(b);
  EXPECT_EQ(b.size(), 16u);
}

TEST(Crypt, GeneratedKeys) {
  const std::string k = Crypt::GenerateKey();
  ASSERT_EQ(k.size(), 16u);
  for (char c : k) EXPECT_TRUE(c >= '0' && c <= '9');
  // Short input is filled on the right: three letters plus thirteen zeros. Input over 16
  // characters comes back uncut.
  EXPECT_EQ(Crypt::GenerateKey("abc", '0'), "abc0000000000000");
  EXPECT_EQ(Crypt::GenerateKey(std::string(20, 'x'), '0'), std::string(20, 'x'));
}

TEST(JsonUtills, MembersInOrderWithJsonEmbedded) {
  struct Case {
    const char* name;
    JsonUtills::Members members;
    std::string expected;
  };
  // A value is embedded raw only if it parses as an object or array. Hence "1" keeps its quotes
  // although it is valid JSON, and {oops} stays a string. Wrapping a value in Text turns embedding
  // off.
  const Case cases[] = {
      {"empty", {}, "{}"},
      {"string and object", {{"a", "1"}, {"b", "{\"x\":2}"}}, R"({"a":"1","b":{"x":2}})"},
      {"array embedded", {{"l", "[1,2]"}}, R"({"l":[1,2]})"},
      {"empty value", {{"e", ""}}, R"({"e":""})"},
      {"quote escaped", {{"q", "say \"hi\""}}, R"({"q":"say \"hi\""})"},
      {"looks like JSON but is not", {{"v", "{oops}"}}, R"({"v":"{oops}"})"},
      {"typed text never embedded", {{"code", JsonUtills::Text("{\"coins\":1000}")}}, R"({"code":"{\"coins\":1000}"})"},
      {"control characters", {{"c", "a\nb\\"}}, R"({"c":"a\nb\\"})"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(JsonUtills::ToJson(c.members), c.expected);
    EXPECT_TRUE(nlohmann::json::accept(JsonUtills::ToJson(c.members)));
  }
}

TEST(JsonUtills, ListsQuoteEveryElement) {
  EXPECT_EQ(JsonUtills::ToJson(std::vector<std::string>{}), "[]");
  // Unlike member values, list elements that look like JSON stay quoted, and duplicates are kept.
  EXPECT_EQ(JsonUtills::ToJson(std::vector<std::string>{"a", "a", "{}"}), R"(["a","a","{}"])");
  EXPECT_EQ(JsonUtills::ToJson(std::vector<std::pair<std::string, std::vector<std::string>>>{{"k", {"x"}}}), R"({"k":["x"]})");
  EXPECT_EQ(JsonUtills::ToJson(std::pair<std::string, std::string>{"k", "v"}), R"({"k":"v"})");
}

TEST(JsonHelper, WrapsAndUnwrapsArrays) {
  EXPECT_EQ(services::JsonHelper::ToJson(std::vector<int>{1, 2}), R"({"Items":[1,2]})");
  // A bare array is accepted too, without the wrapping object.
  EXPECT_EQ(services::JsonHelper::FromJson<std::string>(R"(["a","b"])", "Items"), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(services::JsonHelper::FromJson<std::string>(R"({"Items":["x"]})", ""), (std::vector<std::string>{"x"}));
  EXPECT_TRUE(services::JsonHelper::FromJson<int>("not json", "Items").empty());
  // An element of the wrong type gives an empty list, as unparsable text does, so callers see no
  // exception.
  EXPECT_TRUE(services::JsonHelper::FromJson<int>(R"(["a"])", "Items").empty());
}

}  // namespace
