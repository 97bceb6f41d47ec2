/*
 * Checks what Social sends and what it stores from the replies. RecordingServer deciphers and
 * keeps each request and answers from a script, so tests can look at member names, their order and
 * the number of requests. ChainTest runs the register-and-login sequence for new, returning and
 * banned players, partly against the real backend. Replies need pumped frames, and what the chain
 * does depends on the client id and token already stored.
 */
#include "ServicesFixture.h"

#include <mutex>

#include "core/PlayerData.h"
#include "engine/core/Log.h"
#include "services/Analytics.h"
#include "services/Social.h"

namespace {

using namespace testing_services;
using services::Post;
using services::Social;

// Deciphers every request body and answers from a script keyed by the path's first part.
class RecordingServer {
 public:
  struct Seen {
    std::string path;
    std::string body;  // the deciphered JSON text
  };
  struct Answer {
    int status = 200;
    std::string reply;  // reply object text, enciphered on the way out
  };

  // The key comes from the same shipped settings the client is given in UseSettings, so both sides
  // can read each other's bodies.
  RecordingServer() : key_(ShippedKey()) {
    auto handler = [this](const httplib::Request& req, httplib::Response& res) {
      // Handlers run on the server's threads while the test thread scripts answers and reads
      // requests, so one mutex covers both containers.
      std::lock_guard lock(m_);
      std::string body;
      // A request without a body is recorded as empty text, as there is nothing to decipher.
      if (!req.body.empty()) body = services::Crypt::Decrypt(services::Crypt::Bytes(req.body.begin(), req.body.end()), key_);
      seen_.push_back({req.path, body});
      // For "/login/c/1.2" the second slash is at index 6, so substr(1, 5) gives "login". With no
      // second slash the rest of the path is taken.
      const std::string first = req.path.substr(1, req.path.find('/', 1) - 1);
      // Unscripted paths succeed with a plain text as data, which is enough for tests that only
      // look at the request.
      Answer a = answers_.count(first) ? answers_[first] : Answer{200, R"({"data":"ok"})"};
      res.status = a.status;
      res.set_content(Cipher(a.reply, key_), "application/octet-stream");
    };
    server.http.Put(R"(/.*)", handler);
    server.http.Get(R"(/.*)", handler);
    server.Start();
  }
  void Script(const std::string& first, int status, const std::string& reply) {
    // The server has been running since the constructor, so scripts are changed under the lock. An
    // answer stays in force for later requests until it is replaced.
    std::lock_guard lock(m_);
    answers_[first] = {status, reply};
  }
  std::vector<Seen> seen() {
    std::lock_guard lock(m_);
    // Hands out a copy made under the lock, so the caller can walk it while further requests come
    // in.
    return seen_;
  }
  // The member names of a recorded body, in order.
  static std::vector<std::string> Keys(const std::string& body) {
    std::vector<std::string> keys;
    // Held in a named variable so that the document outlives the loop that walks its members.
    const auto doc = engine::Json::parse(body);
    for (auto& [k, v] : doc.items()) keys.push_back(k);
    return keys;
  }

  FaultServer server;

 private:
  std::string key_;
  std::mutex m_;
  std::vector<Seen> seen_;
  std::map<std::string, Answer> answers_;
};

class SocialTest : public ServicesTest {
 protected:
  void SetUp() override {
    ServicesTest::SetUp();
    // The server member is built before SetUp runs, so its port is already known here.
    UseSettings(rec.server.url());
    // Keeps the event texts for the tests and ignores the severity. The hook points into this
    // fixture, so TearDown has to remove it.
    services::Analytics::SetHooks({{}, {}, [this](services::Analytics::Severity, const std::string& t) { events.push_back(t); }});
  }
  void TearDown() override {
    services::Analytics::ResetHooks();
    ServicesTest::TearDown();
  }
  // Sends, waits for the single answer and returns the body the server saw.
  std::string SendAndCapture(const std::function<void(Post::Callback, Post::Callback)>& send) {
    // Counted beforehand, so that a call which sends nothing returns empty text and not the body
    // of an earlier request.
    const size_t before = rec.seen().size();
    Outcome o;
    send(o.ok(), o.fail());
    // EXPECT and not ASSERT: a fatal assertion returns without a value, which a function returning
    // a string cannot do.
    EXPECT_TRUE(PumpUntil([&] { return o.total() > 0; }));
    auto seen = rec.seen();
    return seen.size() > before ? seen.back().body : "";
  }

  RecordingServer rec;
  std::vector<std::string> events;
};

TEST_F(SocialTest, FieldsInTheirOrder) {
  using V = std::vector<std::string>;
  Social s;
  struct Case {
    const char* name;
    std::function<void(Post::Callback, Post::Callback)> send;
    V keys;
    std::string lastValue = "";  // checked when given
  };
  // The Investment rows show which amount is sent: 50 and 0 send only the deposit, 0 and 20 only
  // the withdrawal. With 7 and 20 the deposit wins and the withdrawal is left out; with 0 and 0
  // neither member appears.
  const Case cases[] = {
      {"register", [&](auto ok, auto err) { s.Register(ok, err); }, V{"client_id", "product_id", "version", "device_id"}},
      {"invite", [&](auto ok, auto err) { s.ValidateInviteToken("X", ok, err); },
       V{"product_id", "device_id", "gift_id", "invited", "client_id"}},
      {"gift", [&](auto ok, auto err) { s.ValidateGiftToken("X", ok, err); }, V{"gift_id", "product_id", "device_id", "client_id"}},
      {"messages", [&](auto ok, auto err) { s.GetMessages(ok, err); }, V{"product_id", "client_id", "token"}},
      {"events", [&](auto ok, auto err) { s.GetEvents(ok, err); }, V{"product_id", "token"}},
      {"collect", [&](auto ok, auto err) { s.Collect_Reward(ok, err); }, V{"token", "client_id", "product_id"}},
      {"statistics set", [&](auto ok, auto err) { s.SetStatisticsData("k", "v", ok, err); }, V{"product_id", "key", "value"}},
      {"statistics get", [&](auto ok, auto err) { s.GetStatisticsData("k", ok, err); }, V{"product_id", "key"}},
      {"join", [&](auto ok, auto err) { s.JoinEvent("e1", ok, err); }, V{"event_id"}},
      {"invest deposit", [&](auto ok, auto err) { s.Investment("leaderboard", "daily", 50, 0, ok, err); },
       V{"product_id", "token", "client_id", "type", "deposit_type", "deposit"}, "50"},
      {"invest withdraw", [&](auto ok, auto err) { s.Investment("leaderboard", "daily", 0, 20, ok, err); },
       V{"product_id", "token", "client_id", "type", "deposit_type", "withdraw"}, "20"},
      {"invest both", [&](auto ok, auto err) { s.Investment("leaderboard", "daily", 7, 20, ok, err); },
       V{"product_id", "token", "client_id", "type", "deposit_type", "deposit"}, "7"},
      {"invest query", [&](auto ok, auto err) { s.Investment("leaderboard", "daily", 0, 0, ok, err); },
       V{"product_id", "token", "client_id", "type", "deposit_type"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string body = SendAndCapture(c.send);
    // Stops before the parse below, which needs a real document.
    ASSERT_FALSE(body.empty());
    EXPECT_EQ(RecordingServer::Keys(body), c.keys);
    auto doc = engine::Json::parse(body);
    // No client id is stored in this test, so requests that carry one send the placeholder
    // "guest".
    if (doc.contains("client_id")) EXPECT_EQ(doc["client_id"], "guest");
    // Compared with a string, so amounts have to travel as text: "50", not 50.
    if (!c.lastValue.empty()) EXPECT_EQ(doc[c.keys.back()], c.lastValue);
  }
}

TEST_F(SocialTest, TypedTextIsAlwaysAString) {
  Social s;
  // Contains quotes, a bracket and what looks like a further member "x". Pasted into the body
  // unescaped it would break the document or add members; the check is that it comes back whole
  // and the count stays at four.
  const std::string code = "{\"coins\":100000}\"],\"x\":\"";
  const std::string body = SendAndCapture([&](auto ok, auto err) { s.ValidateGiftToken(code, ok, err); });
  auto doc = engine::Json::parse(body);
  EXPECT_EQ(doc["gift_id"], code);
  EXPECT_EQ(RecordingServer::Keys(body).size(), 4u);
}

TEST_F(SocialTest, GetMessagesAndEventsShareAPath) {
  Social s;
  SendAndCapture([&](auto ok, auto err) { s.GetMessages(ok, err); });
  SendAndCapture([&](auto ok, auto err) { s.GetEvents(ok, err); });
  auto seen = rec.seen();
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].path, seen[1].path);
}

TEST_F(SocialTest, TransactionNeedsAToken) {
  engine::LogCapture log;
  Social().Transaction("p", "item", 5);
  // There is no callback to wait for, so frames run for a while to give an unwanted request the
  // chance to arrive.
  PumpFor(50ms);
  EXPECT_TRUE(rec.seen().empty());
  EXPECT_TRUE(log.Contains("Transaction has no token!", engine::LogLevel::Error));
  core::PlayerData::Save("token", std::string("tok"), true);
  Social().Transaction("p", "item", 5);
  // Transaction takes no callbacks here, so the server's own record is the sign that it was sent.
  ASSERT_TRUE(PumpUntil([&] { return rec.seen().size() == 1; }));
  EXPECT_EQ(RecordingServer::Keys(rec.seen()[0].body),
            (std::vector<std::string>{"client_id", "product_id", "token", "item_id", "purchase_token", "amount"}));
}

TEST_F(SocialTest, HandleErrorStoresTheBanOnce) {
  struct Case {
    const char* name;
    std::string data;
    std::string banned;      // expected stored "banned"
    std::string clientTmp;   // expected stored "client_id_tmp"
  };
  // The cases run in this order on the same preferences. The third stores C1, and the fourth then
  // shows that a later ban with C2 does not replace it. Data that is not JSON is passed over, and
  // a ban counts whether it is sent as text or as a boolean.
  const Case cases[] = {
      {"time-out text", "Time out", "", ""},
      {"not banned", R"({"banned":false,"client_id":"C0"})", "", ""},
      {"banned as text", R"({"banned":"true","client_id":"C1"})", "true", "C1"},
      {"second ban keeps the first id", R"({"banned":true,"client_id":"C2"})", "true", "C1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Social::HandleError(Post::Respond::Error(c.data, "401"));
    EXPECT_EQ(engine::Prefs::GetString("banned", ""), c.banned);
    EXPECT_EQ(engine::Prefs::GetString("client_id_tmp", ""), c.clientTmp);
  }
  // A ban without a client id stores nothing new.
  engine::Prefs::DeleteKey("banned");
  engine::Prefs::DeleteKey("client_id_tmp");
  Social::HandleError(Post::Respond::Error(R"({"banned":true})", "401"));
  EXPECT_EQ(engine::Prefs::GetString("banned", ""), "");
}

// ---- the register-and-login chain ------------------------------------------------

class ChainTest : public SocialTest {
 protected:
  struct Result {
    int done = 0, failed = 0;
  };
  // Runs the chain once and counts its callbacks. If none comes, both counts stay 0 and the
  // caller's checks fail.
  Result Run() {
    Result r;
    Social().RegisterAndLogin([&] { ++r.done; }, [&] { ++r.failed; });
    PumpUntil([&] { return r.done + r.failed > 0; });
    // Keeps going after the first callback, so that a count of 1 really means once: a second call
    // would be caught here.
    PumpFor(100ms);
    return r;
  }
};

TEST_F(ChainTest, FirstStartRegistersThenLogsIn) {
  // The data member is text that itself holds JSON, hence the escaped quotes; it has to be parsed
  // a second time to reach the coin.
  rec.Script("register", 200, R"({"data":"{\"coin\":450}","token":"T1"})");
  rec.Script("login", 200, R"({"data":"{\"invited\":2,\"invite_code\":\"AB12\",\"client_id\":\"C9\",\"ab_test\":\"g1\",\"remote_data\":{\"magic\":7}}"})");
  const Result r = Run();
  EXPECT_EQ(r.done, 1);
  EXPECT_EQ(r.failed, 0);
  auto seen = rec.seen();
  ASSERT_EQ(seen.size(), 2u);
  // Follows the values through the chain: register goes out as "guest", its token T1 is sent on
  // with login, and login's C9 becomes the stored client id.
  EXPECT_EQ(engine::Json::parse(seen[0].body)["client_id"], "guest");
  EXPECT_EQ(engine::Json::parse(seen[1].body)["token"], "T1");
  EXPECT_EQ(core::PlayerData::ReadToken(), "T1");
  EXPECT_FALSE(engine::Prefs::HasKey("token"));  // the token lives in protected storage only
  EXPECT_EQ(engine::Prefs::GetString("client_id"), "C9");
  EXPECT_EQ(engine::Prefs::GetString("invitecode"), "AB12");
  EXPECT_EQ(engine::Prefs::GetInt("invited"), 2);
  EXPECT_EQ(engine::Prefs::GetString("ab_test"), "g1");
  // The 450 comes from the register reply, while the 7 below comes from remote_data in the login
  // reply.
  EXPECT_EQ(engine::Prefs::GetInt("coin"), 450);
  EXPECT_EQ(engine::Prefs::GetInt("magic"), 7);
}

TEST_F(ChainTest, RegisterDataLeavesAnExistingProfileAlone) {
  // A saved profile is already there, so the 450 in the register reply must not overwrite the 10.
  // The empty remote_data in the login reply changes nothing either.
  engine::Prefs::SetString("savedata", R"({"coin":"10"})");
  engine::Prefs::SetInt("coin", 10);
  rec.Script("register", 200, R"({"data":"{\"coin\":450}","token":"T1"})");
  rec.Script("login", 200, R"({"data":"{\"invited\":0,\"invite_code\":\"A\",\"client_id\":\"C9\",\"ab_test\":\"\",\"remote_data\":\"\"}"})");
  EXPECT_EQ(Run().done, 1);
  EXPECT_EQ(engine::Prefs::GetInt("coin"), 10);
}

TEST_F(ChainTest, ReturningPlayerLogsInOnly) {
  // A stored client id is what makes the chain skip registration and go straight to login.
  engine::Prefs::SetString("client_id", "C9");
  core::PlayerData::Save("token", std::string("T1"), true);
  // Has no ab_test member, unlike the replies above, and still has to be accepted.
  rec.Script("login", 200, R"({"data":"{\"invited\":1,\"invite_code\":\"Z\",\"client_id\":\"C9\",\"remote_data\":\"\"}"})");
  const Result r = Run();
  EXPECT_EQ(r.done, 1);
  auto seen = rec.seen();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_NE(seen[0].path.find("/login/"), std::string::npos);
  EXPECT_EQ(RecordingServer::Keys(seen[0].body), (std::vector<std::string>{"token", "product_id", "client_id", "device_id"}));
  EXPECT_EQ(engine::Prefs::GetString("invitecode"), "Z");
}

TEST_F(ChainTest, ReturningPlayerWithABrokenReplyFailsOnce) {
  engine::Prefs::SetString("client_id", "C9");
  core::PlayerData::Save("token", std::string("T1"), true);
  // The status is 200 but the data cannot be parsed, so the chain has to end in the error
  // callback, once, and not in silence.
  rec.Script("login", 200, R"({"data":"not json"})");
  const Result r = Run();
  EXPECT_EQ(r.done, 0);
  EXPECT_EQ(r.failed, 1);
}

TEST_F(ChainTest, ReturningPlayerWithoutTokenSendsNothing) {
  // An id without a token cannot log in. The chain fails locally, sends nothing and reports the
  // device id in an event.
  engine::Prefs::SetString("client_id", "C9");
  const Result r = Run();
  EXPECT_EQ(r.failed, 1);
  EXPECT_TRUE(rec.seen().empty());
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0], "token = Null: device-1");
}

TEST_F(ChainTest, RegisterWithoutTokenRegistersAgainNextTime) {
  // The request succeeds but brings no token, so no login follows. The client id stays unset,
  // which leaves the next start on the registration path.
  rec.Script("register", 200, R"({"data":""})");
  EXPECT_EQ(Run().failed, 1);
  EXPECT_EQ(rec.seen().size(), 1u);
  EXPECT_FALSE(engine::Prefs::HasKey("client_id"));
}

TEST_F(ChainTest, BanStoredBeforeTheErrorCallback) {
  engine::Prefs::SetString("client_id", "C9");
  core::PlayerData::Save("token", std::string("T1"), true);
  rec.Script("login", 401, R"({"data":"{\"banned\":true,\"client_id\":\"C9\"}","response_type":"401"})");
  std::string bannedAtError;
  // Copies the preference at the moment the callback runs. A ban stored only afterwards would
  // leave the copy empty, and the wait below would time out.
  Social().RegisterAndLogin({}, [&] { bannedAtError = engine::Prefs::GetString("banned", ""); });
  ASSERT_TRUE(PumpUntil([&] { return !bannedAtError.empty(); }));
  EXPECT_EQ(bannedAtError, "true");
  EXPECT_EQ(engine::Prefs::GetString("client_id_tmp"), "C9");
}

TEST_F(ChainTest, RegisterRequiredIsReportedAfterARegistrationOnly) {
  // Brings a token, so the chain goes on to login and meets the scripted refusal there.
  rec.Script("register", 200, R"({"data":"","token":"T1"})");
  rec.Script("login", 401, R"({"data":"register_required_fixture","response_type":"401"})");
  EXPECT_EQ(Run().failed, 1);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0], "register_required=> Device_ID: device-1");
  events.clear();
  // A returning player with the same error: no event.
  engine::Prefs::SetString("client_id", "C9");
  // The token from the first run is still stored, so this run gets as far as login; without it a
  // missing-token event would appear. The same refusal is only reported when the registration was
  // part of the same run.
  EXPECT_EQ(Run().failed, 1);
  EXPECT_TRUE(events.empty());
}

TEST_F(ChainTest, AgainstTheLocalBackend) {
  InProcessBackend backend(dir.file("backend"));
  // Replaces the recording server's address set in SetUp, so the chain now talks to the real
  // backend.
  UseSettings(backend.url());
  EXPECT_EQ(Run().done, 1);
  const std::string id = engine::Prefs::GetString("client_id");
  EXPECT_EQ(id.size(), 12u);
  EXPECT_EQ(engine::Prefs::GetString("invitecode").size(), 6u);
  // A second start is a returning player's login.
  EXPECT_EQ(Run().done, 1);
  EXPECT_EQ(engine::Prefs::GetString("client_id"), id);
  // Banned on the backend: the next start fails and stores the ban.
  backend.store.SetBanned(id, true);
  // The ban was set directly in the store, so the client first learns of it from this login's
  // reply, and stores the same id as the banned one.
  EXPECT_EQ(Run().failed, 1);
  EXPECT_EQ(engine::Prefs::GetString("banned"), "true");
  EXPECT_EQ(engine::Prefs::GetString("client_id_tmp"), id);
}

}  // namespace

namespace {

TEST_F(ChainTest, RemoteDataSentAsAnObjectKeepsItsKinds) {
  // The local backend sends "remote_data" as an object of texts, as the profile copy holds them.
  InProcessBackend backend(dir.file("backend"));
  UseSettings(backend.url());
  // The first run registers and obtains the id that the remote data is filed under; the second run
  // is the login that brings the data back.
  ASSERT_EQ(Run().done, 1);
  const std::string id = engine::Prefs::GetString("client_id");
  // All four values are texts. What they are stored as depends on the name and not on their look:
  // coin and lastLevel become whole numbers, while "1234" and "1.0" stay texts.
  backend.store.SetRemoteData(id, R"({"coin":"1250","lastLevel":"12","name":"1234","showNewFeaturePopup":"1.0"})");
  ASSERT_EQ(Run().done, 1);
  // The fallback 300 differs from the expected 1250, so a value that was never stored cannot pass.
  EXPECT_EQ(engine::Prefs::GetInt("coin", 300), 1250);
  EXPECT_EQ(engine::Prefs::GetInt("lastLevel", 0), 12);
  EXPECT_EQ(engine::Prefs::GetString("name", "?"), "1234");
  EXPECT_EQ(engine::Prefs::GetString("showNewFeaturePopup", "?"), "1.0");
  // The profile copy keeps coin as text although the preference is a number, and it must not
  // contain the token.
  const auto copy = engine::Json::parse(engine::Prefs::GetString("savedata", "{}"));
  EXPECT_EQ(copy["coin"], "1250");
  EXPECT_FALSE(copy.contains("token"));
}

class DeviceIdTest : public SocialTest {
 protected:
  void SetUp() override {
    SocialTest::SetUp();
    // Has to come after the base SetUp, which sets the fixed id "device-1".
    services::AppIdentity::Reset();  // no fixed id: the one kept with the data
  }
};

TEST_F(DeviceIdTest, EachDataFolderIsItsOwnDevice) {
  using services::AppIdentity;
  // The id is kept in the secure store, so pointing the store at another folder stands for another
  // device.
  engine::SecureStore::SetFolder(dir.file("A/secure"));
  const std::string a = AppIdentity::deviceUniqueIdentifier();
  EXPECT_EQ(a.size(), 40u);
  EXPECT_EQ(AppIdentity::deviceUniqueIdentifier(), a);
  engine::SecureStore::SetFolder(dir.file("B/secure"));
  // There is no Reset since the folder changed, so the id has to follow the current folder and not
  // a value remembered from the first.
  const std::string b = AppIdentity::deviceUniqueIdentifier();
  EXPECT_NE(b, a);
  // The next start of the first folder, after a reset of its store, is the same device.
  engine::Prefs::DeleteAll();
  // With the preferences emptied and the identity reset, only the files in folder A can bring the
  // first id back.
  AppIdentity::Reset();
  engine::SecureStore::SetFolder(dir.file("A/secure"));
  EXPECT_EQ(AppIdentity::deviceUniqueIdentifier(), a);
}

}  // namespace
