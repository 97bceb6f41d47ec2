/*
 * Drives the UnitTest component against a real backend on a loopback port and judges it by its
 * reply counter, its log lines and the stored preferences. One test makes calls that need a token
 * before there is one; the other registers twice, logs in, and sends the profile and leaderboard
 * requests beside a player's own saved token. The calls return before their replies are in, so
 * frames have to be pumped before the counter is read.
 */
#include "ServicesFixture.h"

#include "core/PlayerData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "tools/backend/harness/UnitTest.h"

namespace {

using namespace testing_services;
using harness::UnitTest;

class HarnessTest : public ServicesTest {};

TEST_F(HarnessTest, WithoutATokenNothingIsSent) {
  InProcessBackend backend(dir.file("backend"));
  UseSettings(backend.url());
  auto* h = engine::GameObject::Create("UnitTest")->AddComponent<UnitTest>();
  engine::LogCapture log;
  h->Login();
  h->UpdateProfile();
  h->Leaderboard("daily");
  PumpFor(100ms);
  EXPECT_EQ(h->replies, 0);
  EXPECT_EQ(services::Post::instance(), nullptr);  // no request was started
  EXPECT_TRUE(log.Contains("register first"));
  EXPECT_TRUE(log.Contains("Login first"));
}

TEST_F(HarnessTest, TestAccountKeepsItsOwnIdAndToken) {
  InProcessBackend backend(dir.file("backend"));
  UseSettings(backend.url());
  // Saved before the first Register, so that a test account written into the player's slot would
  // show up as a changed value.
  core::PlayerData::Save("token", std::string("PLAYER-TOKEN"), true);
  auto* h = engine::GameObject::Create("UnitTest")->AddComponent<UnitTest>();
  h->Register();
  ASSERT_TRUE(PumpUntil([&] { return h->replies == 1; }));
  const std::string firstId = engine::Prefs::GetString(UnitTest::kClientIdKey, "");
  ASSERT_EQ(firstId.size(), 8u);
  EXPECT_EQ(UnitTest::TestToken().size(), 32u);
  EXPECT_EQ(core::PlayerData::ReadToken(), "PLAYER-TOKEN");  // the player's token is untouched
  h->Register();
  // The counter runs on over the whole test: two registrations, then three more calls make 5.
  ASSERT_TRUE(PumpUntil([&] { return h->replies == 2; }));
  EXPECT_EQ(engine::Prefs::GetString(UnitTest::kClientIdKey, ""), firstId);
  h->Login();
  h->UpdateProfile();
  h->Leaderboard("weekly");
  ASSERT_TRUE(PumpUntil([&] { return h->replies == 5; }));
  EXPECT_FALSE(h->user.client_id.empty());
  EXPECT_TRUE(engine::Json::parse(h->leaderboard).contains("board"));
  EXPECT_EQ(core::PlayerData::ReadToken(), "PLAYER-TOKEN");
}

}  // namespace
