// Both realtime implementations against the same expectations: meeting in a room by exact
// lobby properties, room and player properties, remote calls in order, leaving, and the
// race for one free place. The NATS ones run against a nats-server of the test's own.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <map>
#include <functional>
#include <memory>
#include <thread>

#include "NatsServer.h"
#include "RawNats.h"
#include "RealtimeTestSupport.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/realtime/InProcessRealtime.h"
#include "engine/realtime/NatsRealtime.h"

using namespace engine::realtime;

namespace {

using realtime_test::PumpUntil;
using realtime_test::Recorder;

const Properties kLobby = {{"game_mode", "real_time"}, {"level_mode", "GoldRoom"}, {"gameVersion", "1.0.0.1"}};
const std::vector<std::string> kLobbyNames = {"game_mode", "level_mode", "gameVersion"};

struct Side {
  std::unique_ptr<RealtimeClient> client;
  Recorder rec;
};

class RealtimeBoth : public ::testing::TestWithParam<std::string> {
 protected:
  void SetUp() override {
    if (GetParam() == "nats") {
      server_ = std::make_unique<NatsServer>();
      ASSERT_TRUE(server_->running()) << "nats-server did not start (is the package installed?)";
    } else {
      service_ = InProcessRealtime::NewService();
    }
  }
  std::unique_ptr<Side> NewSide(const std::string& nick) {
    auto s = std::make_unique<Side>();
    if (server_) {
      NatsSettings settings;
      settings.url = server_->url();
      // The client's own silence limit: a loaded machine can hold a heartbeat up a second or two.
      settings.presenceTimeout = 6.0;
      s->client = std::make_unique<NatsRealtime>(settings);
    } else {
      s->client = std::make_unique<InProcessRealtime>(service_);
    }
    s->client->SetListener(&s->rec);
    s->client->SetNickname(nick);
    s->client->SetLocalProperties({{"gameVersion", "1.0.0.1"}, {"cosmetic", "{}"}});
    s->client->Connect();
    Side* raw = s.get();
    EXPECT_TRUE(PumpUntil([raw] { return raw->rec.connected == 1; }));
    return s;
  }
  // `creator` makes the room, `joiner` finds it at random.
  void Meet(Side& creator, Side& joiner) {
    creator.client->JoinRandomRoom(kLobby, 2);
    ASSERT_TRUE(PumpUntil([&] { return creator.rec.joinFailed == 1; }));
    creator.client->CreateRoom(2, {{"game_mode", "real_time"}, {"level_mode", "GoldRoom"}, {"gameVersion", "1.0.0.1"}, {"Crossword", ""}},
                               kLobbyNames);
    ASSERT_TRUE(PumpUntil([&] { return creator.rec.joined == 1; }));
    joiner.client->JoinRandomRoom(kLobby, 2);
    ASSERT_TRUE(PumpUntil([&] { return joiner.rec.joined == 1 && creator.rec.entered == 1; }));
  }

  std::unique_ptr<NatsServer> server_;
  std::shared_ptr<InProcessService> service_;
};

TEST_P(RealtimeBoth, TwoPlayersMeetTalkInOrderAndPartWays) {
  auto a = NewSide("Ali");
  auto b = NewSide("Sara");
  Meet(*a, *b);

  EXPECT_TRUE(a->client->IsMasterClient());
  EXPECT_FALSE(b->client->IsMasterClient());
  EXPECT_EQ(b->client->PlayerCount(), 2);
  EXPECT_EQ(b->client->MaxPlayers(), 2);
  ASSERT_EQ(b->client->OtherPlayers().size(), 1u);
  EXPECT_EQ(b->client->OtherPlayers()[0].nickname, "Ali");
  EXPECT_EQ(b->client->OtherPlayers()[0].properties.at("gameVersion"), "1.0.0.1");
  EXPECT_EQ(b->client->RoomProperties().at("level_mode"), "GoldRoom");

  // A room property set by one side reaches the other.
  b->client->SetOpen(false);
  b->client->SetRoomProperties({{"Crossword", "{\"levelNumber\":-2}"}});
  ASSERT_TRUE(PumpUntil([&] { return a->client->RoomProperties().count("Crossword") &&
                                     a->client->RoomProperties().at("Crossword") == "{\"levelNumber\":-2}"; }));
  ASSERT_TRUE(PumpUntil([&] { return !a->client->IsOpen(); }));

  // Calls arrive in the order sent, none to the sender itself.
  for (int i = 0; i < 20; ++i) b->client->SendToOthers("UpdateGameStatus", std::to_string(i));
  a->client->SendToOthers("ChangeTurn", "");
  ASSERT_TRUE(PumpUntil([&] { return a->rec.calls.size() == 20 && b->rec.calls.size() == 1; }));
  for (int i = 0; i < 20; ++i) EXPECT_EQ(a->rec.calls[i], "UpdateGameStatus:" + std::to_string(i));
  EXPECT_EQ(b->rec.calls[0], "ChangeTurn:");

  // A closed room takes nobody else.
  auto c = NewSide("Reza");
  c->client->JoinRandomRoom(kLobby, 2);
  ASSERT_TRUE(PumpUntil([&] { return c->rec.joinFailed == 1; }));

  b->client->LeaveRoom();
  ASSERT_TRUE(PumpUntil([&] { return b->rec.left == 1 && a->rec.others == 1; }));
  EXPECT_FALSE(b->client->InRoom());
  EXPECT_EQ(a->client->PlayerCount(), 1);
  b->client->SendToOthers("EndGame", "");  // not in a room: nothing
  a->client->Disconnect();
  ASSERT_TRUE(PumpUntil([&] { return a->rec.disconnected == 1; }));
  EXPECT_FALSE(a->client->IsConnected());
}

TEST_P(RealtimeBoth, RandomJoinNeedsTheExactLobbyPropertiesAndSize) {
  auto a = NewSide("Ali");
  a->client->CreateRoom(2, kLobby, kLobbyNames);
  ASSERT_TRUE(PumpUntil([&] { return a->rec.joined == 1; }));
  struct Case {
    Properties expected;
    int size;
  };
  const Case misses[] = {
      {{{"game_mode", "turn_base"}, {"level_mode", "GoldRoom"}, {"gameVersion", "1.0.0.1"}}, 2},
      {{{"game_mode", "real_time"}, {"level_mode", "GoldRoom"}, {"gameVersion", "1.0.0.2"}}, 2},
      {{{"game_mode", "real_time"}, {"level_mode", "GoldRoom"}}, 2},
      {kLobby, 3},
  };
  auto b = NewSide("Sara");
  int fails = 0;
  for (const auto& m : misses) {
    b->client->JoinRandomRoom(m.expected, m.size);
    ++fails;
    ASSERT_TRUE(PumpUntil([&] { return b->rec.joinFailed == fails; }));
    EXPECT_EQ(b->rec.joined, 0);
  }
  b->client->JoinRandomRoom(kLobby, 2);
  ASSERT_TRUE(PumpUntil([&] { return b->rec.joined == 1; }));
}

TEST_P(RealtimeBoth, TwoJoinersRacingForOneFreePlaceOnlyOneWins) {
  auto a = NewSide("Ali");
  a->client->CreateRoom(2, kLobby, kLobbyNames);
  ASSERT_TRUE(PumpUntil([&] { return a->rec.joined == 1; }));
  auto b = NewSide("Sara");
  auto c = NewSide("Reza");
  b->client->JoinRandomRoom(kLobby, 2);
  c->client->JoinRandomRoom(kLobby, 2);
  ASSERT_TRUE(PumpUntil([&] { return b->rec.joined + b->rec.joinFailed == 1 && c->rec.joined + c->rec.joinFailed == 1; }));
  EXPECT_EQ(b->rec.joined + c->rec.joined, 1);
  ASSERT_TRUE(PumpUntil([&] { return a->client->PlayerCount() == 2; }));
  EXPECT_EQ(a->rec.entered, 1);
}

INSTANTIATE_TEST_SUITE_P(Implementations, RealtimeBoth, ::testing::Values("inprocess", "nats"));

// ---- NATS only ----

class NatsRealtimeTest : public ::testing::Test {
 protected:
  NatsServer server;
  // The client's own silence limit unless a test is about silence: a loaded machine can hold a
  // heartbeat up a second or two, which a shorter limit takes for a player gone.
  std::unique_ptr<NatsRealtime> Client(Recorder& rec, double presence = 6.0, double grace = 5.0,
                                       const std::function<void(NatsSettings&)>& tune = nullptr) {
    NatsSettings s;
    s.url = server.url();
    s.presenceTimeout = presence;
    s.connectionGrace = grace;
    if (tune) tune(s);
    auto c = std::make_unique<NatsRealtime>(s);
    c->SetListener(&rec);
    c->SetLocalProperties({{"gameVersion", "1.0.0.1"}});
    c->Connect();
    EXPECT_TRUE(PumpUntil([&] { return rec.connected == 1; }));
    return c;
  }
  void Meet(NatsRealtime& a, Recorder& ra, NatsRealtime& b, Recorder& rb) {
    a.CreateRoom(2, kLobby, kLobbyNames);
    ASSERT_TRUE(PumpUntil([&] { return ra.joined == 1; }));
    b.JoinRandomRoom(kLobby, 2);
    ASSERT_TRUE(PumpUntil([&] { return rb.joined == 1 && ra.entered == 1; }));
  }
};

TEST_F(NatsRealtimeTest, NoServerIsReportedAsDisconnected) {
  Recorder rec;
  NatsSettings s;
  s.url = "nats://127.0.0.1:" + std::to_string(NatsServer::FreePort());
  s.connectTimeout = 0.5;
  NatsRealtime c(s);
  c.SetListener(&rec);
  c.Connect();
  ASSERT_TRUE(PumpUntil([&] { return rec.disconnected == 1; }));
  EXPECT_EQ(rec.connected, 0);
  EXPECT_FALSE(c.IsConnected());
}

TEST_F(NatsRealtimeTest, AShortServerOutageLosesNoCallAndKeepsTheRoom) {
  Recorder ra, rb;
  // The game's own presence window, and a grace for the connection that a server restart on a
  // busy machine (its JetStream store read back) stays well within.
  auto a = Client(ra, 6.0, 30.0);
  auto b = Client(rb, 6.0, 30.0);
  Meet(*a, ra, *b, rb);
  b->SendToOthers("UpdateGameStatus", "before");
  ASSERT_TRUE(PumpUntil([&] { return ra.calls.size() == 1; }));

  server.Stop();
  b->SendToOthers("UpdateGameStatus", "during-1");
  b->SendToOthers("UpdateGameStatus", "during-2");
  // Longer than the presence window: neither side heard the other meanwhile, and neither may
  // take that silence for the other having left.
  PumpUntil([] { return false; }, 6.5);
  server.Restart();
  ASSERT_TRUE(server.running());
  b->SendToOthers("ChangeTurn", "after");
  ASSERT_TRUE(PumpUntil([&] { return ra.calls.size() == 4; }, 30));
  EXPECT_EQ(ra.calls, (std::vector<std::string>{"UpdateGameStatus:before", "UpdateGameStatus:during-1",
                                                 "UpdateGameStatus:during-2", "ChangeTurn:after"}));
  EXPECT_EQ(ra.disconnected + rb.disconnected, 0);
  EXPECT_EQ(ra.others + rb.others, 0);
  EXPECT_TRUE(a->InRoom());
  EXPECT_TRUE(b->InRoom());
  // And the room goes on: a call after the outage travels the other way too.
  a->SendToOthers("ChangeTurn", "back");
  ASSERT_TRUE(PumpUntil([&] { return rb.calls.size() == 1; }, 30));
  EXPECT_EQ(rb.calls.front(), "ChangeTurn:back");
  EXPECT_EQ(a->PlayerCount(), 2);
}

// Players who found no room at the same moment each made one: with the looking on, they pair
// up, two by two, one of each pair moving into the other's room; an odd one waits alone.
TEST_F(NatsRealtimeTest, PlayersWaitingInRoomsOfTheirOwnPairUp) {
  for (int n : {2, 5}) {
    SCOPED_TRACE(n);
    std::vector<std::unique_ptr<Recorder>> recs;
    std::vector<std::unique_ptr<NatsRealtime>> clients;
    for (int i = 0; i < n; ++i) {
      recs.push_back(std::make_unique<Recorder>());
      clients.push_back(Client(*recs.back()));
      clients.back()->SetNickname("P" + std::to_string(i));
    }
    for (auto& c : clients) c->CreateRoom(2, kLobby, kLobbyNames);
    ASSERT_TRUE(PumpUntil([&] {
      return std::all_of(recs.begin(), recs.end(), [](const auto& r) { return r->joined == 1; });
    }));
    for (auto& c : clients) c->SeekWaitingPartner(kLobby);
    auto paired = [&] {
      int in = 0;
      for (auto& c : clients) in += c->PlayerCount() == 2;
      return in;
    };
    ASSERT_TRUE(PumpUntil([&] { return paired() == n / 2 * 2; }, 20)) << paired();
    PumpUntil([] { return false; }, 2.5);  // nobody moves on
    EXPECT_EQ(paired(), n / 2 * 2);
    std::map<std::string, std::vector<int>> rooms;
    for (int i = 0; i < n; ++i) rooms[clients[i]->roomName()].push_back(i);
    int masters = 0, moved = 0;
    for (int i = 0; i < n; ++i) {
      masters += clients[i]->IsMasterClient();
      moved += recs[i]->joined == 2;
      EXPECT_EQ(recs[i]->left, 0) << i;
    }
    EXPECT_EQ(rooms.size(), static_cast<size_t>(n - n / 2)) << "each pair in one room";
    EXPECT_EQ(masters, n - n / 2);
    EXPECT_EQ(moved, n / 2) << "one of each pair gave way";
    // The pairs talk in their rooms.
    for (int i = 0; i < n; ++i)
      if (clients[i]->PlayerCount() == 2 && !clients[i]->IsMasterClient()) clients[i]->SendToOthers("PlayerReady", "");
    ASSERT_TRUE(PumpUntil([&] {
      int heard = 0;
      for (auto& r : recs) heard += r->calls.size() == 1;
      return heard == n / 2;
    }));
  }
}

// The record's last writer wins no race: between the moment a player reads its room and the
// moment it writes it, another may come in. The leaver's delete and the computer fall-back's
// close then find the record changed and leave the newcomer its room.
TEST_F(NatsRealtimeTest, TheLastLeaveAndTheCloseForTheComputerKeepAJoinerWhoCameInMeanwhile) {
  for (const char* step : {"leave", "close"}) {
    SCOPED_TRACE(step);
    Recorder ra, rb;
    std::atomic<bool> armed{false}, entered{false}, joinerIn{false};
    auto a = Client(ra, 2.0, 5.0, [&](NatsSettings& s) {
      s.beforeRecordWrite = [&](const std::string&) {
        if (!armed.exchange(false)) return;
        entered = true;
        for (int i = 0; i < 1000 && !joinerIn; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
      };
    });
    auto b = Client(rb);
    a->CreateRoom(2, kLobby, kLobbyNames);
    ASSERT_TRUE(PumpUntil([&] { return ra.joined == 1; }));
    int closed = -1;
    armed = true;
    if (std::string(step) == "leave") a->LeaveRoom();
    else a->CloseIfAlone([&](bool c) { closed = c; });
    ASSERT_TRUE(PumpUntil([&] { return entered.load(); }));
    b->JoinRandomRoom(kLobby, 2);
    ASSERT_TRUE(PumpUntil([&] { return rb.joined == 1; }));
    joinerIn = true;
    if (std::string(step) == "leave") {
      ASSERT_TRUE(PumpUntil([&] { return ra.left == 1 && rb.others == 1; }));
    } else {
      ASSERT_TRUE(PumpUntil([&] { return closed != -1; }));
      EXPECT_EQ(closed, 0) << "a player came in: not closed for the computer";
      EXPECT_TRUE(a->IsOpen());
      ASSERT_TRUE(PumpUntil([&] { return a->PlayerCount() == 2; }));
    }
    PumpUntil([] { return false; }, 1.5);
    EXPECT_EQ(rb.left, 0) << "the joiner's room was taken away";
    EXPECT_TRUE(b->InRoom());
    if (std::string(step) == "leave") {
      // The joiner's room is still listed: the next player comes into it.
      Recorder rc;
      auto c = Client(rc);
      c->JoinRandomRoom(kLobby, 2);
      ASSERT_TRUE(PumpUntil([&] { return rc.joined + rc.joinFailed == 1; }));
      EXPECT_EQ(rc.joined, 1) << "the room's record was deleted under the joiner";
      EXPECT_EQ(c->roomName(), b->roomName());
    }
  }
}

// A server that stops answering for a while (a loaded machine) is waited for: a join asked
// meanwhile gets into the room that waits for it instead of reporting that there is none.
TEST_F(NatsRealtimeTest, AJoinAskedWhileTheServerStallsGetsIntoTheWaitingRoom) {
  Recorder ra, rb;
  auto a = Client(ra, 6.0);
  auto b = Client(rb, 6.0);
  a->CreateRoom(2, kLobby, kLobbyNames);
  ASSERT_TRUE(PumpUntil([&] { return ra.joined == 1; }));
  server.Stall(3.0);
  b->JoinRandomRoom(kLobby, 2);
  ASSERT_TRUE(PumpUntil([&] { return rb.joined + rb.joinFailed > 0; }));
  EXPECT_EQ(rb.joinFailed, 0) << "the slow answer was taken for no room";
  ASSERT_EQ(rb.joined, 1);
  EXPECT_EQ(b->roomName(), a->roomName());
  EXPECT_TRUE(PumpUntil([&] { return ra.entered == 1; }));
}

TEST_F(NatsRealtimeTest, APlayerThatGoesSilentIsReportedAsLeft) {
  Recorder ra, rb;
  auto a = Client(ra, 2.0);
  auto b = Client(rb, 2.0);
  Meet(*a, ra, *b, rb);
  b->Vanish();
  ASSERT_TRUE(PumpUntil([&] { return ra.others == 1; }));
  EXPECT_EQ(a->PlayerCount(), 1);
  EXPECT_TRUE(a->InRoom());
}

// Anyone who reaches an open server can publish into the calls stream under any name. A call
// from outside the room is ignored, a forged number far ahead of the real sender's hides none
// of the real sender's calls, and an oversize call is dropped unread.
TEST_F(NatsRealtimeTest, ForgedCallsNeitherSpeakFromOutsideTheRoomNorHideTheRealSendersCalls) {
  Recorder ra, rb;
  auto a = Client(ra);
  auto b = Client(rb);
  Meet(*a, ra, *b, rb);
  RawNats forger(server.url());
  ASSERT_TRUE(forger.connected());
  const std::string room = a->roomName();
  ASSERT_TRUE(forger.Call(room, "intruder", "EndGame", "", 1));
  ASSERT_TRUE(forger.Call(room, b->localId(), "UpdateGameStatus", "forged", 1000000));
  // Far longer than any call of a match: dropped before it is read.
  ASSERT_TRUE(forger.Call(room, b->localId(), "UpdateGameStatus", std::string(20000, 'x'), 999999));
  for (int i = 1; i <= 3; ++i) b->SendToOthers("UpdateGameStatus", "real-" + std::to_string(i));
  ASSERT_TRUE(PumpUntil([&] { return ra.calls.size() >= 4; }));
  PumpUntil([] { return false; }, 0.3);
  EXPECT_EQ(ra.calls, (std::vector<std::string>{"UpdateGameStatus:forged", "UpdateGameStatus:real-1",
                                                 "UpdateGameStatus:real-2", "UpdateGameStatus:real-3"}));
}

// The room records are shared by every client of the server. Once a room is full its members
// are fixed: a record rewritten without a member, or deleted, takes nobody out; a member
// leaves by its own word or its silence.
TEST_F(NatsRealtimeTest, ARewrittenOrDeletedRoomRecordTakesNobodyOutOfAFullRoom) {
  Recorder ra, rb;
  auto a = Client(ra);
  auto b = Client(rb);
  Meet(*a, ra, *b, rb);
  RawNats forger(server.url());
  ASSERT_TRUE(forger.connected());
  const std::string room = a->roomName();
  const std::string alone = "{\"max\":2,\"open\":true,\"props\":{},\"lobby\":[],\"players\":[{\"id\":\"" +
                            a->localId() + "\",\"nick\":\"Ali\",\"props\":{}},{\"id\":\"intruder\",\"nick\":\"X\",\"props\":{}}],\"touch\":0}";
  ASSERT_TRUE(forger.JsPublish("$KV.wg_rooms.r." + room, alone));
  PumpUntil([] { return false; }, 1.0);
  forger.Call(room, "intruder", "EndGame", "", 1);
  ASSERT_TRUE(forger.KvDelete("wg_rooms", "r." + room));
  PumpUntil([] { return false; }, 1.0);
  EXPECT_EQ(ra.others + rb.others + ra.left + rb.left, 0);
  EXPECT_EQ(a->PlayerCount(), 2);
  EXPECT_EQ(b->PlayerCount(), 2);
  b->SendToOthers("ChangeTurn", "b");
  a->SendToOthers("ChangeTurn", "a");
  ASSERT_TRUE(PumpUntil([&] { return ra.calls.size() == 1 && rb.calls.size() == 1; }));
  EXPECT_EQ(ra.calls[0], "ChangeTurn:b");
  // A member's own leave still counts.
  b->LeaveRoom();
  ASSERT_TRUE(PumpUntil([&] { return ra.others == 1 && rb.left == 1; }));
  EXPECT_EQ(a->PlayerCount(), 1);
}

// A joiner announces itself at once: its first calls can reach the room's creator before the
// record that shows the joiner in, and they still count (they wait for that record).
TEST_F(NatsRealtimeTest, AJoinersFirstCallsSentAtOnceAreNotLost) {
  for (int round = 0; round < 3; ++round) {
    Recorder ra, rb;
    auto a = Client(ra);
    auto b = Client(rb);
    a->CreateRoom(2, kLobby, kLobbyNames);
    ASSERT_TRUE(PumpUntil([&] { return ra.joined == 1; }));
    b->JoinRandomRoom(kLobby, 2);
    // The join and the calls leave in one go: nothing reaches the main thread between them.
    while (!b->InRoom()) {
      engine::MainThreadQueue::Drain();
      if (b->InRoom()) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    b->SendToOthers("PlayerReady", "");
    b->SendToOthers("UpdateGameStatus", "1");
    ASSERT_TRUE(PumpUntil([&] { return ra.calls.size() == 2; })) << "round " << round;
    EXPECT_EQ(ra.calls, (std::vector<std::string>{"PlayerReady:", "UpdateGameStatus:1"}));
  }
}

// An open server lets anyone delete the calls stream under a running match: the clients make
// it again and the calls go on both ways, those sent meanwhile included.
TEST_F(NatsRealtimeTest, ADeletedCallsStreamIsMadeAgainAndTheCallsGoOn) {
  Recorder ra, rb;
  auto a = Client(ra);
  auto b = Client(rb);
  Meet(*a, ra, *b, rb);
  b->SendToOthers("UpdateGameStatus", "before");
  ASSERT_TRUE(PumpUntil([&] { return ra.calls.size() == 1; }));
  RawNats vandal(server.url());
  ASSERT_TRUE(vandal.connected());
  ASSERT_NE(vandal.Api("$JS.API.STREAM.DELETE.WG_CALLS").find("\"success\":true"), std::string::npos);
  b->SendToOthers("UpdateGameStatus", "after");
  a->SendToOthers("ChangeTurn", "back");
  ASSERT_TRUE(PumpUntil([&] { return ra.calls.size() == 2 && rb.calls.size() == 1; }, 20));
  EXPECT_EQ(ra.calls.back(), "UpdateGameStatus:after");
  EXPECT_EQ(rb.calls.back(), "ChangeTurn:back");
  EXPECT_EQ(ra.others + rb.others, 0);
}

}  // namespace
