/*
 * Checks the local backend first through direct calls to its request handler, with a clock the
 * test moves by hand, and then through real processes and sockets. Each request is a numbered kind
 * plus JSON fields, and a player must be registered before a token exists to send along. The
 * process tests spawn the backend on a free port, read its address from its first line of output
 * and stop it with a signal. Where stored data is checked after a command or game run, the store
 * is opened once that run has ended.
 */
#include "ServicesFixture.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/net/HttpClient.h"
#include "core/PlayerData.h"
#include "tools/backend/SeedLoader.h"

// POSIX leaves it to the program to declare this. posix_spawn takes the environment as an
// argument, so passing it on gives each child the variables of the test process.
extern char** environ;

namespace {

using namespace testing_services;
using Json = nlohmann::ordered_json;

// The protocol of the local backend, without the transport.
class BackendProtocolTest : public ::testing::Test {
 protected:
  // The clock lambda captures the fixture and reads `now` on each call, so a test that adds to
  // `now` moves the server's time without waiting or building a new server.
  BackendProtocolTest()
      : store(dir.file("data")),
        server(store, backend::BackendSettings::FromJsonText(ShippedSettingsText()), [this] { return now; }) {}

  // Hands a request straight to the server as if it came from loopback. `uid` is the client id a
  // real request would name in its URL; left empty, the request names nobody there.
  backend::BackendReply Call(int kind, const Json& fields, const std::string& uid = "") {
    return server.Handle(kind, fields, uid, "127.0.0.1");
  }
  // Registers and logs in a player; returns {client id, token}.
  std::pair<std::string, std::string> NewPlayer(const std::string& device) {
    // A new device has no id yet, so it calls itself "guest". Kind 0 registers it and issues the
    // token; kind 1 then logs in with that token, and only the login reply is read for the client
    // id.
    auto reg = Call(0, {{"client_id", "guest"}, {"product_id", "p"}, {"version", "1"}, {"device_id", device}});
    auto login = Call(1, {{"token", reg.token}, {"product_id", "p"}, {"client_id", "guest"}, {"device_id", device}});
    return {Json::parse(login.data)["client_id"].get<std::string>(), reg.token};
  }

  // Members are built in this order and destroyed in reverse. The folder must exist before the
  // store opens in it and outlive it, and the server holds on to the store, so reordering these
  // lines would break the fixture.
  TempDir dir;
  // Seconds since the epoch. It falls on a Monday with two more days of the month left, so adding
  // 86400 gives a new day in the same week and month. The prize pool test depends on that.
  std::int64_t now = 1767000000;  // a fixed moment
  backend::BackendStore store;
  backend::BackendServer server;
};

TEST_F(BackendProtocolTest, TokensAreCheckedOnEveryRequestThatCarriesOne) {
  auto [id, token] = NewPlayer("d1");
  struct Case {
    const char* name;
    int kind;
    Json fields;
    std::string uid;
    int status;
    std::string data;
  };
  // Login answers an unknown token with a text of its own, while the other kinds share "invalid
  // token". An empty token is treated like an unknown one, and a valid token still fails when the
  // URL names another client.
  const Case cases[] = {
      {"unknown token at login", 1, {{"token", "nope"}}, "", 401, "register_required_fixture"},
      {"unknown token elsewhere", 4, {{"token", "nope"}, {"type", "daily"}}, "", 401, "invalid token"},
      {"empty token", 19, {{"token", ""}}, "", 401, "invalid token"},
      {"someone else's URL", 12, {{"token", token}}, "other", 401, "token does not belong to this client"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto r = Call(c.kind, c.fields, c.uid);
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.responseType, std::to_string(c.status));
    EXPECT_EQ(r.data, c.data);
  }
  // The counterpart of the last row: the same kind and token pass once the URL names the token's
  // owner, so that refusal came from the mismatch and not from the request itself.
  EXPECT_EQ(Call(12, {{"token", token}}, id).status, 200);
}

TEST_F(BackendProtocolTest, BannedPlayersGetTheBanReply) {
  auto [id, token] = NewPlayer("d1");
  // The ban is set after login, so the token itself is good and the 401 can only come from the
  // ban. Unlike the plain texts of the other refusals, its data is JSON that names the player.
  store.SetBanned(id, true);
  auto r = Call(1, {{"token", token}});
  EXPECT_EQ(r.status, 401);
  const Json data = Json::parse(r.data);
  EXPECT_EQ(data["banned"], true);
  EXPECT_EQ(data["client_id"], id);
}

TEST_F(BackendProtocolTest, ReturningDeviceGetsItsProfileBackAndKeepsItsLogin) {
  auto [id, token] = NewPlayer("d1");
  // The upload copy carries the login token; the backend keeps the profile without it.
  Call(3, {{"data", Json{{"coin", "900"}, {"token", token}}}, {"product_id", "p"}, {"token", token}, {"version", "1"},
           {"exposed_data", Json{{"name", "Sara"}, {"cosmetics", Json::object()}}}});
  // Registering a known device again does not make a new player: the reply carries the stored
  // profile along with a fresh token.
  auto again = Call(0, {{"client_id", "guest"}, {"device_id", "d1"}});
  const Json restored = Json::parse(again.data);
  EXPECT_EQ(restored["coin"], "900");
  EXPECT_FALSE(restored.contains("token"));  // the only token in the reply is the one issued
  // Searches the whole reply text, since the check on the top-level member would miss a token
  // nested deeper in the profile.
  EXPECT_EQ(again.data.find(token), std::string::npos);
  EXPECT_NE(again.token, token);
  // Both logins stay live: the device that registered first is not locked out.
  EXPECT_EQ(Call(1, {{"token", token}}).status, 200);
  EXPECT_EQ(Json::parse(Call(1, {{"token", again.token}}).data)["client_id"], id);
  EXPECT_FALSE(Json::parse(Call(2, {{"token", token}}).data)["data"].contains("token"));
}

TEST_F(BackendProtocolTest, AnUnfitNameIsSentBackAsInvalid) {
  auto [id, token] = NewPlayer("d1");
  // A name of 30 letters is refused and the four-letter one below is accepted; the exact limit is
  // not pinned here. The refusal is not an error on the upload: it waits in the store and reaches
  // the player as "remote_data" in the next login.
  Call(3, {{"data", Json::object()}, {"token", token}, {"exposed_data", Json{{"name", std::string(30, 'x')}}}});
  const Json login = Json::parse(Call(1, {{"token", token}}).data);
  EXPECT_EQ(login["remote_data"]["name"], "Invalid Name");
  EXPECT_EQ(Json::parse(Call(1, {{"token", token}}).data)["remote_data"], "");  // delivered once
  Call(3, {{"data", Json::object()}, {"token", token}, {"exposed_data", Json{{"name", "Sara"}}}});
  EXPECT_EQ(Json::parse(Call(2, {{"token", token}}).data)["name"], "Sara");
}

TEST_F(BackendProtocolTest, LeaderboardShapeScoresAndPrizes) {
  auto [a, ta] = NewPlayer("da");
  auto [b, tb] = NewPlayer("db");
  // The score travels as text inside the profile. The boards are fed by how much it grew since the
  // player's last upload, not by the number itself.
  auto upload = [&](const std::string& token, int score, const std::string& name) {
    Call(3, {{"data", Json{{"score_online", std::to_string(score)}}}, {"token", token},
             {"exposed_data", Json{{"name", name}, {"cosmetics", Json::object()}}}});
  };
  // A's 120 followed by 150 counts as 120 + 30 = 150 on the board. Adding the uploads up would
  // give 270, still behind B, so it is the score check and not the order that would catch it.
  upload(ta, 120, "A");
  upload(tb, 300, "B");
  upload(ta, 150, "A");  // +30
  auto r = Call(4, {{"token", ta}, {"product_id", "p"}, {"count", "20"}, {"type", "daily"}, {"client_id", a}});
  ASSERT_EQ(r.status, 200);
  const Json data = Json::parse(r.data);
  for (const char* member : {"deposit_data", "board", "client_rewards", "reward_list", "client", "timeout", "pos", "expire"})
    EXPECT_TRUE(data.contains(member)) << member;
  ASSERT_EQ(data["board"].size(), 2u);
  EXPECT_EQ(data["board"][0]["score"], 300);
  EXPECT_EQ(data["board"][0]["data"]["name"], "B");
  EXPECT_EQ(data["board"][1]["score"], 150);
  // "pos" counts from 0: A is second behind B, so it reads 1. The "place" in the rewards below
  // counts from 1, where 1 is the winner.
  EXPECT_EQ(data["pos"], 1);
  EXPECT_EQ(data["client"]["scores"][0]["daily"], 150);
  EXPECT_GT(data["expire"].get<int>(), 0);
  EXPECT_TRUE(data["deposit_data"].contains("deposits"));
  // A day later the finished day pays its places once.
  now += 86400;
  // The first request after the day has changed settles the finished day. The list is taken from
  // the second request, so a payout repeated on each read would show as two rewards instead of
  // one.
  Call(4, {{"token", tb}, {"type", "daily"}});
  auto after = Json::parse(Call(4, {{"token", tb}, {"type", "daily"}}).data);
  ASSERT_EQ(after["client_rewards"].size(), 1u);
  EXPECT_EQ(after["client_rewards"][0]["place"], 1);
  // Kind 12 hands the coins over and clears them: the first call returns the listed reward and the
  // next returns 0.
  EXPECT_EQ(Json::parse(Call(12, {{"token", tb}}).data)["reward"], after["client_rewards"][0]["reward"]);
  EXPECT_EQ(Json::parse(Call(12, {{"token", tb}}).data)["reward"], 0);
}

TEST_F(BackendProtocolTest, OneUploadAddsAtMostItsCapToTheBoards) {
  auto [a, ta] = NewPlayer("da");
  auto [b, tb] = NewPlayer("db");
  auto upload = [&](const std::string& token, const std::string& score) {
    Call(3, {{"data", Json{{"score_online", score}}}, {"token", token},
             {"exposed_data", Json{{"name", "P"}, {"cosmetics", Json::object()}}}});
  };
  upload(tb, "300");
  // A forged or broken profile claims the largest score there is, twice.
  upload(ta, "9223372036854775767");
  // The claim is 40 below the largest signed 64-bit number, so adding it unchecked to an existing
  // total could overflow. The first upload counts as 100000, the cap. The second claims the same
  // score, so it must add nothing; another full cap would show as 200000.
  upload(ta, "9223372036854775767");
  // One upload feeds all three boards, so the cap has to hold on each of them.
  for (const char* type : {"daily", "weekly", "monthly"}) {
    SCOPED_TRACE(type);
    const Json data = Json::parse(Call(4, {{"token", tb}, {"type", type}}).data);
    ASSERT_EQ(data["board"].size(), 2u);
    EXPECT_EQ(data["board"][0]["score"], 100000);
    EXPECT_EQ(data["board"][1]["score"], 300);
  }
}

TEST_F(BackendProtocolTest, EachBoardShowsThePrizePoolOfItsOwnPeriod) {
  auto [id, token] = NewPlayer("d1");
  auto invest = [&](int coins) {
    Call(19, {{"token", token}, {"client_id", id}, {"type", "leaderboard"}, {"deposit_type", "daily"}, {"deposit", std::to_string(coins)}});
  };
  // Reading the board is enough to see its pool; the request invests nothing and leaves the amount
  // as it was.
  auto deposits = [&](const char* type) {
    return Json::parse(Call(4, {{"token", token}, {"type", type}}).data)["deposit_data"]["deposits"].get<int>();
  };
  invest(50);  // a Monday
  now += 86400;
  invest(30);  // the Tuesday of the same week and month
  // The new day starts its own pool with 30, while the week and the month hold 50 + 30 = 80. A
  // single pool shared by the boards would give the same number three times.
  EXPECT_EQ(deposits("daily"), 30);
  EXPECT_EQ(deposits("weekly"), 80);
  EXPECT_EQ(deposits("monthly"), 80);
}

TEST_F(BackendProtocolTest, GiftCodes) {
  auto [c1, t1] = NewPlayer("d-c1");
  auto [c2, t2] = NewPlayer("d-c2");
  // Client ids are made at run time, so the table below uses the short names "c1" and "c2" and
  // looks up the real id and device here.
  const std::map<std::string, std::pair<std::string, std::string>> players = {{"c1", {c1, "d-c1"}}, {"c2", {c2, "d-c2"}}};
  // After the code and its coins come the number of players who may use it and the moment it
  // expires. A 0 in either place means no limit: "G100" has neither, "ONCE" serves one player and
  // "OLD" ended a second ago.
  store.AddGiftCode("G100", 100, 0, 0);
  store.AddGiftCode("ONCE", 50, 1, 0);
  store.AddGiftCode("OLD", 10, 0, now - 1);
  struct Case {
    const char* code;
    const char* client;
    int status;
    std::string data;
  };
  // The rows build on each other, so their order matters: the second needs the first to have
  // redeemed "G100", and the fourth needs "ONCE" used up by the third. A repeat by the same player
  // is still a 200, told apart only by its text.
  const Case cases[] = {
      {"G100", "c1", 200, "100"}, {"G100", "c1", 200, "already owned"}, {"ONCE", "c1", 200, "50"},
      {"ONCE", "c2", 410, "limit reached"}, {"OLD", "c1", 410, "expired"}, {"NOPE", "c1", 404, "invalid code"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.code) + " " + c.client);
    const auto& [client, device] = players.at(c.client);
    auto r = Call(11, {{"gift_id", c.code}, {"product_id", "p"}, {"device_id", device}, {"client_id", client}});
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.data, c.data);
  }
}

TEST_F(BackendProtocolTest, InvitesCountRegisteredPlayersOnce) {
  auto [inviter, ti] = NewPlayer("d-inviter");
  auto [friendId, tf] = NewPlayer("d-friend");
  const std::string code = Json::parse(Call(1, {{"token", ti}}).data)["invite_code"];
  // Invites use the same kind as gift codes. The "invited" field makes the server read "gift_id"
  // as another player's invite code.
  auto invite = [&](const std::string& device, const std::string& client) {
    return Call(11, {{"product_id", "p"}, {"device_id", device}, {"gift_id", code}, {"invited", "true"}, {"client_id", client}});
  };
  // Made-up devices are nobody: they count nothing.
  for (const char* device : {"fake-1", "fake-2", "fake-3", "fake-4", "fake-5"}) {
    SCOPED_TRACE(device);
    EXPECT_EQ(invite(device, "guest").status, 401);
    // Naming a registered player's id does not help an unknown device: the device has to be known
    // as well.
    EXPECT_EQ(invite(device, friendId).status, 401);
  }
  EXPECT_EQ(invite("d-inviter", inviter).status, 400);  // one's own code
  EXPECT_EQ(invite("d-friend", friendId).data, "ok");
  EXPECT_EQ(invite("d-friend", friendId).data, "already owned");
  EXPECT_EQ(invite("d-friend", "guest").data, "already owned");  // the same player without its id
  // Of all the tries above only the friend's first one counts, so the inviter hears of exactly 1.
  // Reading it at login clears it, which is why the same request then gives 0.
  EXPECT_EQ(Json::parse(Call(1, {{"token", ti}}).data)["invited"], 1);
  EXPECT_EQ(Json::parse(Call(1, {{"token", ti}}).data)["invited"], 0);  // told once
}

// Every request that reads or changes a player's data, sent for player B without B's token.
TEST_F(BackendProtocolTest, NobodyActsForAnotherPlayer) {
  auto [a, ta] = NewPlayer("d-a");
  auto [b, tb] = NewPlayer("d-b");
  // B needs something of its own for the loop to look for. "b-only", "pack1" and "p1" mark the
  // profile and message, the purchase and the push gift, and none of them may turn up in a reply
  // to someone else.
  ASSERT_EQ(Call(3, {{"data", Json{{"coin", "9000"}, {"secret", "b-only"}}}, {"token", tb},
                     {"exposed_data", Json{{"name", "B"}}}}).status, 200);
  ASSERT_EQ(Call(8, {{"client_id", b}, {"token", tb}, {"item_id", "pack1"}, {"purchase_token", "x"}, {"amount", "5"}}).status, 200);
  store.AddPushGift(b, R"({"id":"p1","amount":50})");
  store.AddMessage(Json{{"title", "to B"}, {"message", "b-only"}, {"clients", {b}}}.dump());
  store.AddGiftCode("G100", 100, 0, 0);
  store.AddEvent("e1", R"({"event_id":"e1"})");
  ASSERT_EQ(Call(19, {{"token", tb}, {"type", "leaderboard"}, {"deposit_type", "daily"}, {"deposit", "70"}}).status, 200);

  struct Case {
    const char* name;
    int kind;
    Json fields;  // the request for B, without a token
    // Covers only a missing token. A wrong token or another player's is refused with 401 even for
    // these kinds.
    bool publicWithoutToken = false;  // answered without a token, but nothing of B's
  };
  // Several kinds both read and write, depending on their fields: kind 8 without an "item_id"
  // lists purchases and with one records a purchase. Both forms get a row, since one could be
  // guarded and the other not.
  const Case cases[] = {
      {"profile read", 2, {{"client_id", b}}, true},
      {"profile upload", 3, {{"data", Json{{"coin", "1"}}}, {"client_id", b}, {"exposed_data", Json{{"name", "X"}}}}},
      {"leaderboard", 4, {{"client_id", b}, {"type", "daily"}}},
      {"friend list", 5, {{"client_id", b}}},
      {"adding a friend", 6, {{"client_id", b}, {"friend_id", a}}},
      {"purchases read", 8, {{"client_id", b}}},
      {"purchase forged", 8, {{"client_id", b}, {"item_id", "pack9"}, {"purchase_token", "y"}, {"amount", "9"}}},
      {"push gift", 9, {{"client_id", b}}},
      {"push gift confirmed", 17, {{"client_id", b}, {"gift_id", "p1"}}},
      {"remote upload", 10, {{"client_id", b}, {"remote_data", Json::object()}}},
      {"gift code", 11, {{"gift_id", "G100"}, {"device_id", "d-a"}, {"client_id", b}}},
      {"invite", 11, {{"gift_id", "X"}, {"device_id", "d-a"}, {"invited", "true"}, {"client_id", b}}},
      {"prizes collected", 12, {{"client_id", b}}},
      {"inbox", 14, {{"client_id", b}}, true},
      {"joining an event", 15, {{"event_id", "e1"}}, true},
      {"investment", 19, {{"client_id", b}, {"type", "leaderboard"}, {"deposit_type", "daily"}}},
  };
  // An empty optional means the field is left out altogether, which is a different case from
  // sending a token that matches nobody.
  const std::pair<const char*, std::optional<std::string>> credentials[] = {
      {"no token", std::nullopt}, {"a wrong token", std::string(32, '0')}, {"another player's token", ta}};
  for (const auto& c : cases) {
    for (const auto& [how, token] : credentials) {
      SCOPED_TRACE(std::string(c.name) + " with " + how);
      // A copy for each credential, so a token added in one pass is not still there in the next.
      Json fields = c.fields;
      if (token) fields["token"] = *token;
      // The URL names B each time, so A's token, though valid, fails because it belongs to another
      // client.
      const auto r = Call(c.kind, fields, b);
      if (c.publicWithoutToken && !token) {
        EXPECT_EQ(r.status, 200);
      } else {
        EXPECT_EQ(r.status, 401) << r.data;
      }
      EXPECT_EQ(r.data.find("b-only"), std::string::npos);
      EXPECT_EQ(r.data.find("pack1"), std::string::npos);
      EXPECT_EQ(r.data.find("p1"), std::string::npos);
    }
  }
  // B's data is as B left it, and B itself still gets everything.
  const Json profile = Json::parse(Call(2, {{"token", tb}}).data);
  EXPECT_EQ(profile["data"]["coin"], "9000");
  EXPECT_EQ(profile["exposed_data"]["name"], "B");
  const Json purchases = Json::parse(Call(8, {{"client_id", b}, {"token", tb}}).data);
  ASSERT_EQ(purchases.size(), 1u);
  EXPECT_EQ(purchases[0]["item_id"], "pack1");
  // An empty list shows that the refused "adding a friend" requests left no trace, beyond having
  // answered 401.
  EXPECT_EQ(Json::parse(Call(5, {{"token", tb}}).data)["friends"], Json::array());
  EXPECT_NE(Call(9, {{"client_id", b}, {"token", tb}}).data.find("p1"), std::string::npos);
  // "100" and not "already owned": the refused tries did not use up B's one chance at the code.
  EXPECT_EQ(Call(11, {{"gift_id", "G100"}, {"device_id", "d-b"}, {"client_id", b}}).data, "100");
  EXPECT_NE(Call(14, {{"client_id", b}, {"token", tb}}).data.find("b-only"), std::string::npos);
  EXPECT_EQ(Json::parse(Call(1, {{"token", ta}}).data)["invited"], 0);
  // Without a "deposit" field this kind only reports the pool, so 70 is B's own investment and
  // nothing more.
  EXPECT_EQ(Json::parse(Call(19, {{"token", tb}, {"type", "leaderboard"}, {"deposit_type", "daily"}}).data)["deposits"], 70);
}

TEST_F(BackendProtocolTest, TheEconomyIsNotDrainedByPlainRequests) {
  auto [id, token] = NewPlayer("d1");
  auto invest = [&](Json extra) {
    Json f = {{"product_id", "p"}, {"token", token}, {"client_id", id}, {"type", "leaderboard"}, {"deposit_type", "daily"}};
    // Adds the extra fields to the common ones and replaces those of the same name. An empty
    // object therefore sends a request that only reads the pool.
    f.update(extra);
    return Call(19, f);
  };
  ASSERT_EQ(invest({{"deposit", "500"}}).status, 200);
  // No Part lets a player take coins out of the prize pool.
  for (const char* amount : {"1000000000000", "80", "-5"}) {
    SCOPED_TRACE(amount);
    // Refused whatever the amount: more than the pool holds, less than it holds, or negative,
    // which would raise the pool if it were simply subtracted.
    EXPECT_EQ(invest({{"withdraw", amount}}).status, 403);
  }
  EXPECT_EQ(Json::parse(invest(Json::object()).data)["deposits"], 500);

  auto upload = [&](const Json& data) {
    return Call(3, {{"data", data}, {"product_id", "p"}, {"token", token}, {"version", "1"}, {"exposed_data", Json{{"name", "S"}}}});
  };
  ASSERT_EQ(upload({{"coin", "100"}, {"profile_saved_at", "1000"}}).status, 200);
  ASSERT_EQ(upload({{"coin", "9000"}, {"profile_saved_at", "2000"}}).status, 200);
  struct Refused {
    const char* name;
    Json data;
    int status;
  };
  // An upload must carry a later "profile_saved_at" than the stored copy, which is at 2000 here.
  // 1000 is older, 2000 is equal and a missing stamp cannot be compared, so all three conflict
  // with 409. Data that is no JSON object is refused earlier with 400. Other tests upload without
  // stamps because their stored profile has none.
  const Refused refused[] = {
      {"the old copy sent again", {{"coin", "100"}, {"profile_saved_at", "1000"}}, 409},
      {"the same copy twice", {{"coin", "100"}, {"profile_saved_at", "2000"}}, 409},
      {"a copy without its stamp", {{"coin", "100"}}, 409},
      {"data that is no JSON", "not json {", 400},
      {"data that is a JSON array", Json::array({1, 2}).dump(), 400},
  };
  for (const auto& r : refused) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(upload(r.data).status, r.status);
  }
  EXPECT_EQ(Json::parse(Call(2, {{"token", token}}).data)["data"]["coin"], "9000");
  // Refusals do not block the player: 3000 is later than 2000, so the next honest save goes
  // through.
  EXPECT_EQ(upload({{"coin", "9100"}, {"profile_saved_at", "3000"}}).status, 200);
  EXPECT_EQ(Json::parse(Call(2, {{"token", token}}).data)["data"]["coin"], "9100");
}

TEST_F(BackendProtocolTest, InboxEventsAndTheRest) {
  // The members "bad" and "messages2" are not part of a seed. They are passed over without being
  // reported, so the list of problems stays empty.
  auto problems = backend::LoadSeed(store, R"({
    "messages": [{"title": "t", "message": "m", "date": "d", "gift": "", "uri": "", "clients": []}],
    "events": [{"event_id": "e1", "name": "n", "active": true, "data": {"fee": 5, "rewards": []}}],
    "config": {"data": {"dc_onoff": 1}, "version": "9.9"},
    "gift_codes": [{"code": "S", "coins": 1}],
    "bad": 1, "messages2": "x"})");
  EXPECT_TRUE(problems.empty());
  auto [id, token] = NewPlayer("d1");
  const Json inbox = Json::parse(Call(14, {{"product_id", "p"}, {"client_id", id}, {"token", token}}).data);
  ASSERT_EQ(inbox["messages"].size(), 1u);
  EXPECT_EQ(inbox["messages"][0]["id"], "1");
  EXPECT_EQ(Call(15, {{"event_id", "e1"}}).data, "joined");
  EXPECT_EQ(Call(15, {{"event_id", "e9"}}).status, 404);
  const Json events = Json::parse(Call(14, {{"product_id", "p"}, {"token", token}}).data);
  // Joining needed no token, yet it is counted: the event now lists one player.
  EXPECT_EQ(events["data"][0]["players"], 1);
  const Json config = Json::parse(Call(7, {{"version", "1.0"}, {"product_id", "p"}}).data);
  EXPECT_EQ(config["version"], "9.9");
  // The configuration comes as JSON text inside the JSON reply, so it has to be parsed a second
  // time. Its version is the seed's "9.9", not the "1.0" the request sent.
  EXPECT_EQ(Json::parse(config["data"].get<std::string>())["dc_onoff"], 1);
  EXPECT_EQ(config["active"], true);
  EXPECT_EQ(Call(18, {{"product_id", "p"}, {"key", "book1"}}).data, "{}");
  Call(18, {{"product_id", "p"}, {"key", "book1"}, {"value", "1"}});
  Call(18, {{"product_id", "p"}, {"key", "book1"}, {"value", "0"}});
  // Two votes, "1" and "0", give a count of 2 and a like total of 1: a 0 is counted as a vote but
  // adds no like. The request without a "value" only reads.
  EXPECT_EQ(Json::parse(Call(18, {{"product_id", "p"}, {"key", "book1"}}).data), Json::parse(R"({"count":2,"Like":1})"));
  auto pool = [&](Json extra) {
    Json f = {{"product_id", "p"}, {"token", token}, {"client_id", id}, {"type", "leaderboard"}, {"deposit_type", "daily"}};
    // update() throws when given anything but an object, so other values add nothing and the call
    // just reads the pool.
    if (extra.is_object()) f.update(extra);
    return Json::parse(Call(19, f).data)["deposits"].get<int>();
  };
  EXPECT_EQ(pool(Json::object()), 0);
  EXPECT_EQ(pool({{"deposit", "50"}}), 50);
  EXPECT_EQ(Call(19, {{"token", token}, {"type", "leaderboard"}, {"deposit_type", "daily"}, {"withdraw", "80"}}).status, 403);
  EXPECT_EQ(pool(Json::object()), 50);
  EXPECT_EQ(Call(8, {{"client_id", id}, {"product_id", "p"}, {"token", token}}).data, "[]");
  Call(8, {{"client_id", id}, {"product_id", "p"}, {"token", token}, {"item_id", "pack1"}, {"purchase_token", "x"}, {"amount", "5"}});
  EXPECT_EQ(Json::parse(Call(8, {{"client_id", id}, {"token", token}}).data)[0]["item_id"], "pack1");
  EXPECT_EQ(Call(20, {{"referral", id}}).data, id);  // nobody's link was opened here
}

// The executable, started as a player would start it.
class BackendProcess {
 public:
  // Port 0 lets the system pick a free port, so tests can run side by side. The constructor then
  // blocks until the backend has printed the line with its address or has ended; when it returns
  // with a `url`, the port is known.
  BackendProcess(const std::string& dataDir) {
    int out[2];
    EXPECT_EQ(::pipe(out), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // In the child, standard output becomes the write end of the pipe, and the read end, which
    // only the parent needs, is closed.
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::vector<std::string> args = {WG_BACKEND_EXE, "--port", "0", "--data-dir", dataDir};
    // posix_spawn wants writable C strings and a closing null pointer. The pointers lead into
    // `args`, which must stay alive and unchanged until the call returns.
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    EXPECT_EQ(posix_spawn(&pid, WG_BACKEND_EXE, &actions, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    // "wordgame-backend listening on http://127.0.0.1:PORT/"
    std::string line;
    // Reads byte by byte up to the newline. If the backend dies first, the read returns 0 and the
    // loop ends, which works only because the parent has closed its own copy of the write end.
    char c;
    while (::read(out[0], &c, 1) == 1 && c != '\n') line += c;
    ::close(out[0]);
    // Without an address in the line `url` stays empty, and the tests check for that before they
    // use it.
    const auto at = line.find("http://");
    if (at != std::string::npos) url = line.substr(at);
  }
  int Stop() {
    ::kill(pid, SIGTERM);
    int status = 0;
    ::waitpid(pid, &status, 0);
    // A process ended by the signal itself has no exit status and gives -1. A 0 therefore means
    // the backend caught SIGTERM and left on its own terms.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  pid_t pid = 0;
  std::string url;
};

class BackendExecutableTest : public ServicesTest {};

TEST_F(BackendExecutableTest, ServesTheGameOnLoopbackAndStopsCleanly) {
  BackendProcess process(dir.file("backend-data"));
  ASSERT_EQ(process.url.rfind("http://127.0.0.1:", 0), 0u) << process.url;
  UseSettings(process.url);
  int done = 0, failed = 0;
  services::Social().RegisterAndLogin([&] { ++done; }, [&] { ++failed; });
  // Waits for either callback, so a failed login ends the wait at once and shows up in the check
  // on `done` instead of as a timeout.
  EXPECT_TRUE(PumpUntil([&] { return done + failed > 0; }));
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(engine::Prefs::GetString("client_id").empty());
  EXPECT_EQ(process.Stop(), 0);
  EXPECT_TRUE(std::filesystem::exists(dir.file("backend-data/backend.sqlite3")));
}

// Runs `args` (its program first) to its end, its output thrown away; its exit status.
int RunToEnd(std::vector<std::string> args) {
  // The arguments are taken by value because posix_spawn needs writable pointers to them; they
  // live until the child has been started.
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // -1 stands both for a program that could not be started and, below, for one ended by a signal.
  // Neither can be mistaken for an exit status, which runs from 0 to 255.
  if (spawned != 0) return -1;
  int status = 0;
  ::waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// One run of the backend executable with `args`.
int RunBackend(const std::vector<std::string>& args) {
  std::vector<std::string> all = {WG_BACKEND_EXE};
  all.insert(all.end(), args.begin(), args.end());
  return RunToEnd(std::move(all));
}

// Every operator command the backend's README shows, run as written (its seed loaded twice): each
// exits cleanly and does what the README says; a load adds nothing the second time and merges the
// configuration's "data" into what is stored.
TEST_F(BackendExecutableTest, EveryOperatorCommandOfTheReadmeRunsAndALoadIsIdempotent) {
  const std::filesystem::path source = std::filesystem::path(WG_RESOURCES_DIR).parent_path();
  std::ifstream readme(source / "tools/backend/README.md");
  ASSERT_TRUE(readme);
  const std::string data = dir.file("operator");
  std::vector<std::vector<std::string>> commands;
  for (std::string line; std::getline(readme, line);) {
    const std::string prefix = "    wordgame-backend --data-dir DIR ";
    if (line.rfind(prefix, 0) != 0) continue;
    // The prefix is 36 characters long and "--data-dir DIR " takes 15, so the cut is at 21, just
    // after the program name. Each list thus starts with "--data-dir" and the folder, and args[2]
    // is the command's own switch, which the checks below rely on.
    std::istringstream words(line.substr(prefix.size() - std::string("--data-dir DIR ").size()));
    std::vector<std::string> args;
    // Stops at "#", so a remark at the end of a README line is not passed as arguments.
    for (std::string w; words >> w && w != "#";) args.push_back(w == "DIR" ? data : w);
    commands.push_back(args);
  }
  ASSERT_EQ(commands.size(), 5u) << "the README's operator commands changed: this test runs each";
  // The seed first, to have a player to ban.
  std::stable_partition(commands.begin(), commands.end(),
                        [](const auto& a) { return std::find(a.begin(), a.end(), "--load") != a.end(); });
  // The configuration holds a member the seed does not name.
  {
    // The braces close this store again before the executable opens the same folder.
    backend::BackendStore store(data);
    store.SetConfig("data", R"({"online_fee":300})");
  }
  std::string clientId;
  for (auto args : commands) {
    const bool load = std::find(args.begin(), args.end(), "--load") != args.end();
    // The README writes paths from the source folder, while the test may run elsewhere, so they
    // are made absolute. "CLIENT_ID" becomes the seeded player's id, which is known only because
    // the load command was moved to the front.
    for (auto& a : args) {
      if (a.rfind("tools/", 0) == 0) a = (source / a).string();
      if (a == "CLIENT_ID") a = clientId;
    }
    SCOPED_TRACE(args[2]);
    for (int run = 0; run < (load ? 2 : 1); ++run) ASSERT_EQ(RunBackend(args), 0) << "run " << run;
    backend::BackendStore store(data);
    if (load) {
      // Still one message after two loads; a load that simply appended would leave two.
      EXPECT_EQ(store.Messages().size(), 1u);
      EXPECT_EQ(store.Events().size(), 1u);
      auto ava = store.PlayerByDevice("seed-Ava");
      ASSERT_TRUE(ava);
      clientId = ava->clientId;
      backend::BackendServer server(store, backend::BackendSettings::FromJsonText(ShippedSettingsText()));
      // The board can only be read with a token, so a new device registers first.
      auto reg = server.Handle(0, {{"client_id", "guest"}, {"device_id", "reader"}}, "", "127.0.0.1");
      const Json board = Json::parse(server.Handle(4, {{"token", reg.token}, {"type", "daily"}}, "", "127.0.0.1").data);
      ASSERT_EQ(board["board"].size(), 3u);
      EXPECT_EQ(board["board"][0]["score"], 180);
      const Json config = Json::parse(store.Config("data").value_or("{}"));
      // 300 was stored before the load and the next member comes from the seed. Both being there
      // shows a merge; replacing the whole value would lose the first.
      EXPECT_EQ(config["online_fee"], 300);
      EXPECT_EQ(config["dc_onoff"], 1);
    } else if (args[2] == "--nats-auth") {
      // The realtime server's keys are made once, readable by the owner only.
      const auto keys = std::filesystem::path(data) / "realtime-keys.json";
      ASSERT_TRUE(std::filesystem::exists(keys));
      // Masking with all permission bits and comparing for equality also fails on an extra bit,
      // such as read access for the group.
      EXPECT_EQ(std::filesystem::status(keys).permissions() & std::filesystem::perms::all, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    } else if (args[2] == "--ban" || args[2] == "--unban") {
      EXPECT_EQ(store.PlayerById(clientId)->banned, args[2] == "--ban");
    } else {
      EXPECT_EQ(store.Config("clock_offset").value_or(""), "86400");
    }
  }
  // A seed that adds only a challenge keeps the rest of the stored data.
  const std::string seed = dir.file("challenge-seed.json");
  // The unnamed stream is destroyed at the end of this statement, which writes and closes the file
  // before the backend reads it.
  std::ofstream(seed) << R"({"config":{"data":{"challenges":{"challenges":[]}}}})";
  ASSERT_EQ(RunBackend({"--data-dir", data, "--load", seed}), 0);
  backend::BackendStore store(data);
  const Json config = Json::parse(store.Config("data").value_or("{}"));
  EXPECT_TRUE(config.contains("challenges"));
  EXPECT_EQ(config["dc_onoff"], 1);
  EXPECT_EQ(config["lb_updatetime"], 30);
  EXPECT_TRUE(config.contains("shop"));
  // An unreadable seed is a failure, not a success.
  std::ofstream(seed) << "not json";
  EXPECT_NE(RunBackend({"--data-dir", data, "--load", seed}), 0);
}

// The game itself, as a player starts it: headless, against a backend, in its own data folder.
int RunGame(const std::string& dataDir, const std::string& backendUrl) {
  // The game ends by itself after three seconds, so waiting for its exit status cannot hang on a
  // game that is running normally.
  return RunToEnd({WG_GAME_EXE, "--headless", "--seconds", "3", "--data-dir", dataDir, "--backend", backendUrl});
}

// What a finished run left in its store.
struct StoreOf {
  // The preferences are one store for the whole process, so the test's own must be closed before a
  // run's file can be opened in its place.
  explicit StoreOf(const std::string& dataDir) {
    engine::Prefs::Close();
    engine::Prefs::Open(dataDir + "/prefs.db");
  }
  // Goes back to an empty store in memory, so later code in this process does not write into the
  // run's folder. Each use sits in its own braces so that the file is released before the game
  // starts on it again.
  ~StoreOf() {
    engine::Prefs::Close();
    engine::Prefs::OpenInMemory();
  }
  std::string Text(const char* key) const { return engine::Prefs::GetString(key, ""); }
};

TEST_F(BackendExecutableTest, TwoDataFoldersAreTwoPlayersAndTheFirstStillLogsIn) {
  BackendProcess backend(dir.file("backend-data"));
  ASSERT_FALSE(backend.url.empty());
  const std::string a = dir.file("A"), b = dir.file("B");
  ASSERT_EQ(RunGame(a, backend.url), 0);
  std::string idA;
  {
    StoreOf store(a);
    idA = store.Text("client_id");
    EXPECT_EQ(store.Text("banned"), "false");  // written by a successful login
    // Looks for the quoted member name, so any token in the saved profile is found, whatever its
    // value.
    EXPECT_EQ(store.Text("savedata").find("\"token\""), std::string::npos);
  }
  ASSERT_FALSE(idA.empty());
  EXPECT_TRUE(std::filesystem::exists(a + "/secure/token"));
  namespace fs = std::filesystem;
  // Keeps only the bits for the group and for others; none of them may be set, while the owner's
  // bits are left open.
  EXPECT_EQ(fs::status(a).permissions() & (fs::perms::group_all | fs::perms::others_all), fs::perms::none);
  EXPECT_EQ(fs::status(a + "/prefs.db").permissions() & (fs::perms::group_all | fs::perms::others_all), fs::perms::none);

  ASSERT_EQ(RunGame(b, backend.url), 0);
  {
    StoreOf store(b);
    EXPECT_FALSE(store.Text("client_id").empty());
    EXPECT_NE(store.Text("client_id"), idA);
    EXPECT_EQ(store.Text("banned"), "false");
  }
  // The first player comes back: still the same player, still logged in.
  {
    StoreOf store(a);
    // Removes what the first run left behind. The "false" checked after the next run must then
    // come from a new login and not from the old one.
    engine::Prefs::DeleteKey("banned");
  }
  ASSERT_EQ(RunGame(a, backend.url), 0);
  {
    StoreOf store(a);
    EXPECT_EQ(store.Text("client_id"), idA);
    EXPECT_EQ(store.Text("banned"), "false");
  }
  EXPECT_EQ(backend.Stop(), 0);
}

TEST_F(BackendExecutableTest, UnreadableBodiesAndUnknownPaths) {
  InProcessBackend backend(dir.file("b"));
  engine::HttpClient client(engine::HttpClient::Immediate());
  std::mutex m;
  std::vector<engine::HttpResponse> got;
  auto send = [&](engine::HttpRequest r) {
    client.Send(std::move(r), [&](engine::HttpResponse res) {
      // Replies may arrive on another thread, so both this callback and the waiting loop take the
      // lock before touching `got`.
      std::lock_guard lock(m);
      got.push_back(std::move(res));
    });
  };
  engine::HttpRequest garbage;
  garbage.method = engine::HttpRequest::Method::Put;
  garbage.url = backend.url() + "login/wordgame/1.2/x";
  garbage.body = {1, 2, 3};
  send(garbage);
  engine::HttpRequest unknown;
  unknown.url = backend.url() + "nothing/here";
  send(unknown);
  engine::HttpRequest link;  // the game's own empty referral request: an enciphered reply
  link.url = backend.url() + "referral/wordgame/1.2/someone";
  send(link);
  const auto end = std::chrono::steady_clock::now() + 5s;
  while (std::chrono::steady_clock::now() < end) {
    {
      std::lock_guard lock(m);
      // The lock is held only for this look and released before the sleep; holding it longer would
      // keep the callbacks from adding their replies.
      if (got.size() == 3) break;
    }
    std::this_thread::sleep_for(5ms);
  }
  std::lock_guard lock(m);
  ASSERT_EQ(got.size(), 3u);
  // The three replies can come in any order, so they are counted by status instead of matched by
  // position: 400 for the garbage body, 404 for the unknown path and 200 for the referral.
  std::map<long, int> statuses;
  for (auto& r : got) ++statuses[r.status];
  EXPECT_EQ(statuses[400], 1);
  EXPECT_EQ(statuses[404], 1);
  EXPECT_EQ(statuses[200], 1);
}

// A loopback connection that sends `bytes` and then nothing.
int Connect(int port, const std::string& bytes = "") {
  // The caller owns the descriptor and must close it. SOCK_CLOEXEC keeps programs started later
  // from inheriting it, which would hold the connection open after the test closes its end.
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_port = htons(static_cast<uint16_t>(port));
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
    ::close(fd);
    return -1;
  }
  // MSG_NOSIGNAL turns a send on a closed connection into an error; the default signal would end
  // the whole test program.
  if (!bytes.empty()) EXPECT_EQ(::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL), static_cast<ssize_t>(bytes.size()));
  return fd;
}

// True once the server has closed the connection (within `limit`).
bool ClosedByServer(int fd, std::chrono::milliseconds limit) {
  // A closed connection counts as readable, so poll wakes for it as it does for data. recv then
  // tells them apart: 0 or an error means closed, a byte means the server answered. That byte is
  // consumed. A descriptor of -1 is ignored by poll, so it waits out the limit and gives false.
  pollfd p{fd, POLLIN, 0};
  if (::poll(&p, 1, static_cast<int>(limit.count())) <= 0) return false;
  char c;
  return ::recv(fd, &c, 1, MSG_DONTWAIT) <= 0;
}

TEST_F(BackendExecutableTest, IdleAndTricklingConnectionsHoldUpNobody) {
  BackendProcess process(dir.file("backend-data"));
  const auto colon = process.url.rfind(':');
  ASSERT_NE(colon, std::string::npos) << process.url;
  // The address ends in "PORT/"; stoi stops at the slash.
  const int port = std::stoi(process.url.substr(colon + 1));
  std::vector<int> idle;
  // Half of the connections say nothing and half send a request line without the rest, so both
  // ways of stalling are covered.
  for (int i = 0; i < 32; ++i) idle.push_back(Connect(port, i % 2 ? "PUT /login/wordgame/1.2/x HTTP/1.1\r\n" : ""));
  // One more feeds its request a byte at a time, never finishing.
  std::atomic<bool> trickleClosed{false};
  std::thread trickler([&] {
    const int fd = Connect(port);
    // The blank line that would end the headers is missing, so the request never becomes complete.
    // It has over 200 bytes with up to 150 ms after each, more than 30 s in all, so an end within
    // 6 s has to come from the server.
    const std::string request = "GET /referral/wordgame/1.2/someone HTTP/1.1\r\nHost: x\r\nX-Pad: " + std::string(200, 'a');
    const auto start = std::chrono::steady_clock::now();
    for (char c : request) {
      if (::send(fd, &c, 1, MSG_NOSIGNAL) != 1 || ClosedByServer(fd, 150ms)) {
        trickleClosed = std::chrono::steady_clock::now() - start < 6s;
        break;
      }
    }
    ::close(fd);
  });
  // A player's request is still answered at once, several times over.
  httplib::Client client("127.0.0.1", port);
  for (int i = 0; i < 3; ++i) {
    const auto start = std::chrono::steady_clock::now();
    auto reply = client.Get("/referral/wordgame/1.2/someone");
    const auto took = std::chrono::steady_clock::now() - start;
    ASSERT_TRUE(reply) << i;
    EXPECT_EQ(reply->status, 200);
    EXPECT_LT(took, 1s) << std::chrono::duration_cast<std::chrono::milliseconds>(took).count() << " ms";
  }
  // The idle ones are closed once their time to send a request is over.
  const auto closedBy = std::chrono::steady_clock::now() + 4s;
  for (int fd : idle) {
    // All idle connections share one deadline of 4 s; they do not get 4 s each. Once it has passed
    // the rest is negative, and poll would take that as waiting forever, so it is raised to 0.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(closedBy - std::chrono::steady_clock::now());
    EXPECT_TRUE(ClosedByServer(fd, std::max(left, 0ms)));
    ::close(fd);
  }
  // The flag is final only after the thread has ended, and the thread uses local variables by
  // reference, so it must be joined here.
  trickler.join();
  EXPECT_TRUE(trickleClosed);
  // One address holds only so many connections: the ones past its share are closed at once.
  std::vector<int> many;
  for (int i = 0; i < 80; ++i) many.push_back(Connect(port));
  int refused = 0;
  for (int fd : many) refused += ClosedByServer(fd, 300ms) ? 1 : 0;
  // At least 16 of the 80 must be turned away, so no more than 64 may stay open for one address.
  EXPECT_GE(refused, 16);
  for (int fd : many) ::close(fd);
  // With those connections closed the address has room again, so the limit must not go on shutting
  // out an ordinary request.
  auto after = client.Get("/referral/wordgame/1.2/someone");
  ASSERT_TRUE(after);
  EXPECT_EQ(after->status, 200);
  EXPECT_EQ(process.Stop(), 0);
}

TEST_F(BackendExecutableTest, InviteLinkOpenedInABrowserReachesTheNewPlayer) {
  InProcessBackend backend(dir.file("b"));
  auto inviter = backend.store.CreatePlayer("d-inviter");
  httplib::Client browser("127.0.0.1", backend.port);
  // Asking for text/html is what marks this as a browser, which gets a page to look at.
  auto page = browser.Get(("/referral/wordgame/1.2/" + inviter.clientId).c_str(), {{"Accept", "text/html"}});
  ASSERT_TRUE(page);
  EXPECT_NE(page->body.find("<html>"), std::string::npos);
  // The friend installs the game; its first referral request names its own client id.
  auto reply = backend.server.Handle(20, {{"referral", "friend-id"}}, "friend-id", "127.0.0.1");
  // The browser's visit and the friend's request share only the loopback address, and that is
  // enough to hand the inviter's code to the friend. Asked again, the server just returns the
  // friend's own id.
  EXPECT_EQ(reply.data, inviter.inviteCode);
  // The click is used once.
  EXPECT_EQ(backend.server.Handle(20, {{"referral", "friend-id"}}, "friend-id", "127.0.0.1").data, "friend-id");
}

}  // namespace


namespace {
using namespace testing_services;

class BackendProfilePathTest : public ServicesTest {};

// Reading and uploading the profile share the path "profile/": the upload must be stored.
TEST_F(BackendProfilePathTest, AnUploadOverTheSharedPathIsStoredAndReadBack) {
  InProcessBackend backend(dir.file("b"));
  UseSettings(backend.url());
  int done = 0, failed = 0;
  services::Social().RegisterAndLogin([&] { ++done; }, [&] { ++failed; });
  ASSERT_TRUE(PumpUntil([&] { return done + failed > 0; }));
  ASSERT_EQ(done, 1);
  std::string token = core::PlayerData::ReadToken();
  ASSERT_FALSE(token.empty());
  std::string uploaded;
  // The "ok:" and "error:" prefixes keep the string from being empty whatever the reply holds, so
  // the wait below ends on either outcome and the check can tell which it was.
  services::Social().UpdateProfile([&](const services::Post::Respond& r) { uploaded = "ok:" + r.data; },
                                   [&](const services::Post::Respond& r) { uploaded = "error:" + r.response_type; },
                                   {{"data", R"({"coin":"777"})"}, {"product_id", "p"}, {"token", token},
                                    {"version", "1"}, {"exposed_data", R"({"name":"x"})"}});
  ASSERT_TRUE(PumpUntil([&] { return !uploaded.empty(); }));
  ASSERT_EQ(uploaded.rfind("ok:", 0), 0u) << uploaded;
  std::string read;
  services::Social().GetProfile([&](const services::Post::Respond& r) { read = r.data; },
                                [&](const services::Post::Respond& r) { read = "error:" + r.response_type; },
                                {{"token", token}, {"client_id", engine::Prefs::GetString("client_id")}});
  ASSERT_TRUE(PumpUntil([&] { return !read.empty(); }));
  // With exceptions switched off, unreadable text gives a value that is not an object. The next
  // check then fails and prints what was received, such as an "error:" text from the callback.
  auto profile = Json::parse(read, nullptr, false);
  ASSERT_TRUE(profile.is_object()) << read;
  EXPECT_EQ(profile["data"]["coin"], "777");
}
}  // namespace

namespace {

TEST_F(BackendExecutableTest, AddingAFriendIsToldApartFromTheFriendList) {
  // Both requests share one path; only adding a friend names one.
  InProcessBackend backend(dir.file("b"));
  UseSettings(backend.url());
  auto first = backend.store.CreatePlayer("d1");
  auto second = backend.store.CreatePlayer("d2");
  Outcome added, listed;
  services::Social().SetFriend(added.ok(), added.fail(),
                               {{"client_id", services::JsonUtills::Text(first.clientId)},
                                {"token", services::JsonUtills::Text(first.token)},
                                {"friend_id", services::JsonUtills::Text(second.clientId)}});
  ASSERT_TRUE(PumpUntil([&] { return added.total() > 0; }));
  EXPECT_EQ(added.successes, 1) << added.last.data;
  EXPECT_EQ(added.last.data, "ok");
  // The same client and token as before, but no "friend_id", which is what makes this a request
  // for the list.
  services::Social().GetFriends(listed.ok(), listed.fail(), {{"client_id", services::JsonUtills::Text(first.clientId)},
                                                              {"token", services::JsonUtills::Text(first.token)}});
  ASSERT_TRUE(PumpUntil([&] { return listed.total() > 0; }));
  EXPECT_NE(listed.last.data.find(second.clientId), std::string::npos) << listed.last.data;
}

}  // namespace
