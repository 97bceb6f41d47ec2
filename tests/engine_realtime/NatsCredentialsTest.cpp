// A NATS server that knows who speaks: operator mode with the game's account, user tokens
// signed by the backend's account key for the key each game holds. A client without a valid
// token is refused; a token lets its holder publish only as itself; the streams the rooms use
// cannot be deleted by a player; two games with tokens still meet and talk.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "NatsServer.h"
#include "RawNats.h"
#include "RealtimeTestSupport.h"
#include "TempDir.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/realtime/NKeys.h"
#include "engine/realtime/NatsRealtime.h"
#include "tools/backend/RealtimeCredentials.h"

using namespace engine::realtime;
namespace nk = engine::realtime::nkeys;

namespace {

using realtime_test::PumpUntil;
using realtime_test::Recorder;

const Properties kLobby = {{"game_mode", "turn_base"}, {"level_mode", "GoldRoom"}, {"gameVersion", "1.0.0.1"}};
const std::vector<std::string> kLobbyNames = {"game_mode", "level_mode", "gameVersion"};

std::string SignNonce(const std::string& seed, const std::string& nonce) { return nk::Sign(seed, nonce); }

TEST(NKeysTest, KeysAndTokensReadBackAndCheck) {
  // The checksum of the encoding (CRC-16/XMODEM of "123456789" is 0x31C3).
  EXPECT_EQ(nk::Crc16("123456789"), 0x31C3);
  EXPECT_EQ(nk::Base32("foobar"), "MZXW6YTBOI");
  std::string back;
  ASSERT_TRUE(nk::FromBase32("MZXW6YTBOI", &back));
  EXPECT_EQ(back, "foobar");
  EXPECT_EQ(nk::Base64Url("\xfb\xff"), "-_8");
  struct Case {
    nk::Kind kind;
    char seedLetter, publicLetter;
  };
  for (const Case& c : {Case{nk::Kind::User, 'U', 'U'}, Case{nk::Kind::Account, 'A', 'A'}, Case{nk::Kind::Operator, 'O', 'O'}}) {
    auto pair = nk::Generate(c.kind);
    ASSERT_EQ(pair.seed.size(), 58u);
    EXPECT_EQ(pair.seed[0], 'S');
    EXPECT_EQ(pair.seed[1], c.seedLetter);
    ASSERT_EQ(pair.publicKey.size(), 56u);
    EXPECT_EQ(pair.publicKey[0], c.publicLetter);
    EXPECT_TRUE(nk::IsPublicKey(pair.publicKey, c.kind));
    std::string sig = nk::Sign(pair.seed, "nonce");
    EXPECT_EQ(sig.size(), 64u);
    EXPECT_TRUE(nk::Verify(pair.publicKey, "nonce", sig));
    EXPECT_FALSE(nk::Verify(pair.publicKey, "nonce!", sig));
  }
  auto user = nk::Generate(nk::Kind::User);
  std::string broken = user.publicKey;
  broken[10] = broken[10] == 'A' ? 'B' : 'A';
  EXPECT_FALSE(nk::IsPublicKey(broken, nk::Kind::User));
  EXPECT_FALSE(nk::IsPublicKey(user.publicKey, nk::Kind::Account));
  EXPECT_EQ(nk::PublicKeyOf("SUnotaseed"), "");

  TempDir dir;
  backend::RealtimeCredentials keys(dir.path.string());
  EXPECT_EQ(keys.UserJwt("not a key", "p"), "");
  EXPECT_EQ(keys.UserJwt(nk::Generate(nk::Kind::Account).publicKey, "p"), "");
  auto claims = nk::VerifiedClaims(keys.UserJwt(user.publicKey, "player-1"));
  ASSERT_TRUE(claims.is_object());
  EXPECT_EQ(claims["sub"], user.publicKey);
  EXPECT_EQ(claims["nats"]["issuer_account"], keys.accountPublicKey());
  // The keys are made once and kept: a second backend on the same folder signs for the same account.
  EXPECT_EQ(backend::RealtimeCredentials(dir.path.string()).accountPublicKey(), keys.accountPublicKey());
}

class NatsCredentialsTest : public ::testing::Test {
 protected:
  TempDir dir;
  backend::RealtimeCredentials keys{dir.path.string()};
  NatsServer server{keys.ServerConfig()};

  std::unique_ptr<NatsRealtime> Client(Recorder& rec, bool withToken = true) {
    NatsSettings s;
    s.url = server.url();
    auto c = std::make_unique<NatsRealtime>(s);
    c->SetListener(&rec);
    c->SetLocalProperties({{"gameVersion", "1.0.0.1"}});
    if (withToken) c->SetCredentials(keys.UserJwt(c->localId(), "player"));
    c->Connect();
    EXPECT_TRUE(PumpUntil([&] { return rec.connected + rec.disconnected == 1; }));
    if (withToken) EXPECT_EQ(rec.connected, 1) << "a client with a valid token was refused";
    return c;
  }
};

TEST_F(NatsCredentialsTest, WithoutAValidTokenTheServerRefusesTheClient) {
  ASSERT_TRUE(server.running());
  Recorder rec;
  auto anonymous = Client(rec, false);
  EXPECT_EQ(rec.connected, 0);
  EXPECT_EQ(rec.disconnected, 1);
  RawNats bare(server.url());
  EXPECT_FALSE(bare.connected());
  // A token for another key: the nonce signed with the wrong seed.
  auto mine = nk::Generate(nk::Kind::User), theirs = nk::Generate(nk::Kind::User);
  RawNats stolen(server.url(), keys.UserJwt(theirs.publicKey, "x"), mine.seed, SignNonce);
  EXPECT_FALSE(stolen.connected());
  // A token signed by a key the account does not know.
  nlohmann::json claims = nk::VerifiedClaims(keys.UserJwt(mine.publicKey, "x"));
  claims["nats"]["issuer_account"] = nk::Generate(nk::Kind::Account).publicKey;
  RawNats forged(server.url(), nk::IssueJwt(nk::Generate(nk::Kind::Account).seed, claims), mine.seed, SignNonce);
  EXPECT_FALSE(forged.connected());
  RawNats good(server.url(), keys.UserJwt(mine.publicKey, "x"), mine.seed, SignNonce);
  EXPECT_TRUE(good.connected());
}

TEST_F(NatsCredentialsTest, TwoGamesMeetAndTalkAndAForgerWithItsOwnTokenCannotSpeakForThem) {
  ASSERT_TRUE(server.running());
  Recorder ra, rb;
  auto a = Client(ra);
  auto b = Client(rb);
  ASSERT_EQ(ra.connected + rb.connected, 2);
  a->CreateRoom(2, kLobby, kLobbyNames);
  ASSERT_TRUE(PumpUntil([&] { return ra.joined == 1; }));
  b->JoinRandomRoom(kLobby, 2);
  ASSERT_TRUE(PumpUntil([&] { return rb.joined == 1 && ra.entered == 1; }));
  b->SendToOthers("UpdateGameStatus", "1");
  ASSERT_TRUE(PumpUntil([&] { return ra.calls.size() == 1; }));

  auto key = nk::Generate(nk::Kind::User);
  RawNats forger(server.url(), keys.UserJwt(key.publicKey, "forger"), key.seed, SignNonce);
  ASSERT_TRUE(forger.connected());
  const std::string room = a->roomName();
  // As B, and with a number far ahead: the server refuses the publish.
  EXPECT_FALSE(forger.Call(room, b->localId(), "EndGame", "", 1000000));
  EXPECT_FALSE(forger.Call(room, a->localId(), "EndGame", "", 1000000));
  forger.Publish("wghb." + room + "." + b->localId(), "bye");
  // As itself into their room: published, and ignored by the room's members.
  EXPECT_TRUE(forger.Call(room, key.publicKey, "EndGame", "", 1));
  // The calls stream and the room records cannot be deleted or purged by a player.
  forger.Api("$JS.API.STREAM.DELETE.WG_CALLS");
  forger.Api("$JS.API.STREAM.PURGE.WG_CALLS");
  forger.Api("$JS.API.STREAM.DELETE.KV_wg_rooms");
  b->SendToOthers("UpdateGameStatus", "2");
  a->SendToOthers("ChangeTurn", "");
  ASSERT_TRUE(PumpUntil([&] { return ra.calls.size() == 2 && rb.calls.size() == 1; }));
  PumpUntil([] { return false; }, 0.5);
  EXPECT_EQ(ra.calls, (std::vector<std::string>{"UpdateGameStatus:1", "UpdateGameStatus:2"}));
  EXPECT_EQ(rb.calls, (std::vector<std::string>{"ChangeTurn:"}));
  EXPECT_EQ(ra.others + rb.others + ra.left + rb.left, 0);
  RawNats reader(server.url(), keys.UserJwt(key.publicKey, "forger"), key.seed, SignNonce);
  EXPECT_NE(reader.Api("$JS.API.STREAM.INFO.WG_CALLS").find("\"config\""), std::string::npos);
}

// The server lets a player make a consumer of the room records that delivers onto another
// player's heartbeat subject, carrying the forger's text: the game takes only what was
// published on that subject itself, so the forged goodbye takes nobody out.
TEST_F(NatsCredentialsTest, AForgerCannotSayGoodbyeForAPlayerThroughAConsumerOfItsOwn) {
  ASSERT_TRUE(server.running());
  Recorder ra, rb;
  auto a = Client(ra);
  auto b = Client(rb);
  a->CreateRoom(2, kLobby, kLobbyNames);
  ASSERT_TRUE(PumpUntil([&] { return ra.joined == 1; }));
  b->JoinRandomRoom(kLobby, 2);
  ASSERT_TRUE(PumpUntil([&] { return rb.joined == 1 && ra.entered == 1; }));
  auto key = nk::Generate(nk::Kind::User);
  RawNats forger(server.url(), keys.UserJwt(key.publicKey, "forger"), key.seed, SignNonce);
  ASSERT_TRUE(forger.connected());
  const std::string room = a->roomName();
  ASSERT_TRUE(forger.JsPublish("$KV.wg_rooms.x." + b->localId(), "bye"));
  std::string reply = forger.Api("$JS.API.CONSUMER.CREATE.KV_wg_rooms",
                                 R"({"stream_name":"KV_wg_rooms","config":{"deliver_subject":"wghb.)" + room + "." +
                                     b->localId() + R"(","filter_subject":"$KV.wg_rooms.x.>","deliver_policy":"all","ack_policy":"none"}})");
  EXPECT_NE(reply.find("wghb."), std::string::npos) << "the server takes such a consumer: " << reply;
  PumpUntil([] { return false; }, 2.0);
  EXPECT_EQ(ra.others, 0);
  EXPECT_EQ(a->PlayerCount(), 2);
}

}  // namespace
