/*
 * Checks how NuvekServicesSetting turns JSON text into settings, how it builds request links from
 * them, and what it falls back to when a value is missing, of the wrong kind or out of range. Some
 * tests use the default table or small hand-written texts, others the shipped settings file. The
 * last ones cover the shared NuvekServices object and a save-and-reload round trip.
 */
#include "ServicesFixture.h"

#include "engine/core/GameObject.h"
#include "services/NuvekServicesSetting.h"

namespace {

using namespace testing_services;
using services::NuvekServicesSetting;
using RT = NuvekServicesSetting::RequestType;
using LL = NuvekServicesSetting::LogLevel;

class SettingsTest : public ServicesTest {};

TEST_F(SettingsTest, ApiLinkTable) {
  // Only the last part of the identifier goes into a link. With version 1.2 from the fixture and
  // id 77, login becomes "B/" + "login/" + "c/" + "1.2/" + "77".
  services::AppIdentity::SetIdentifier("a.b.c");
  NuvekServicesSetting s;  // the default table
  s.offlineUrl = "B/";
  s.onlineUrl = "O/";
  // This row names its own server, so its link starts with "S/" even while the online base is
  // selected.
  s.api.emplace_back(RT::gift, "S/", "gift/");
  struct Case {
    const char* name;
    RT type;
    const char* clientId;  // nullptr: nothing stored
    NuvekServicesSetting::ServerType use;
    std::string expected;
  };
  const Case cases[] = {
      {"register leaves the id off", RT::register_, "77", NuvekServicesSetting::ServerType::offline, "B/register/c/1.2"},
      {"login with a stored id", RT::login, "77", NuvekServicesSetting::ServerType::offline, "B/login/c/1.2/77"},
      {"login without an id", RT::login, nullptr, NuvekServicesSetting::ServerType::offline, "B/login/c/1.2/none"},
      {"online base", RT::getConfig, "77", NuvekServicesSetting::ServerType::online, "O/sync/c/1.2/77"},
      {"a row's own server wins", RT::gift, "77", NuvekServicesSetting::ServerType::online, "S/gift/c/1.2/77"},
      {"push", RT::push, "77", NuvekServicesSetting::ServerType::offline, "B/push/c/1.2/77"},
      {"no row", RT::pushConfirm, "77", NuvekServicesSetting::ServerType::offline, "null"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Preferences carry over from one case to the next, so each case has to either set the id or
    // remove it.
    if (c.clientId) engine::Prefs::SetString("client_id", c.clientId);
    else engine::Prefs::DeleteKey("client_id");
    s.serverUse = c.use;
    // A kind without a row gives the text "null", not an empty string. A missing id gives "none"
    // as the last part, while register ends after the version.
    EXPECT_EQ(s.GetApiLink(c.type), c.expected);
  }
}

TEST_F(SettingsTest, IsLogMask) {
  struct Case {
    int mask;
    bool errors, results;
  };
  // Bit 2 turns on errors alone and bit 4 turns on both errors and results. Bits 1 and 8 add
  // nothing, so 3 acts like 2 and 8 like 0.
  const Case cases[] = {{0, false, false}, {1, false, false}, {2, true, false}, {3, true, false},
                        {4, true, true},   {6, true, true},   {8, false, false}, {15, true, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mask);
    NuvekServicesSetting s;
    s.logLevel = c.mask;
    EXPECT_EQ(s.IsLog(LL::errors), c.errors);
    EXPECT_EQ(s.IsLog(LL::results), c.results);
  }
}

TEST_F(SettingsTest, ShippedSettingsCoverEveryKind) {
  auto s = NuvekServicesSetting::FromJsonText(ShippedSettingsText());
  ASSERT_TRUE(s.has_value());
  const RT kinds[] = {RT::register_, RT::login, RT::getUserProfile, RT::setUserProfile, RT::getLeaderboard,
                      RT::getFriends, RT::setFriend, RT::getConfig, RT::buy, RT::push, RT::remote, RT::gift,
                      RT::collectReward, RT::getMessages, RT::joinEvent, RT::getEventData, RT::pushConfirm,
                      RT::statistics, RT::investment, RT::referral};
  for (RT k : kinds) {
    SCOPED_TRACE(NuvekServicesSetting::RequestTypeName(k));
    const std::string url = s->GetApiLink(k);
    EXPECT_NE(url, "null");
    bool found = false;
    // Goes on after a match, so that each row of this kind is checked. A link has to end in a
    // slash because the next part is appended directly to it.
    for (const auto& row : s->api)
      if (row.requestType == k) {
        found = true;
        EXPECT_EQ(row.link.back(), '/');
      }
    EXPECT_TRUE(found);
  }
  EXPECT_EQ(s->Get<std::string>("cryptKey").size(), 16u);
  EXPECT_EQ(s->Get<int>("notificationTimeInterval"), 5);
  EXPECT_EQ(s->Get<int>("helpTimerDuration"), 10800);
  EXPECT_EQ(s->Get<std::string>("missing-key"), "");
  EXPECT_EQ(s->Get<int>("cryptKey") , 0);  // not a 32-bit number: the fallback
  EXPECT_FALSE(s->Get<std::string>("HelpNotifTitle").empty());
}

TEST_F(SettingsTest, BrokenTextAndBackendOverride) {
  EXPECT_FALSE(NuvekServicesSetting::FromJsonText("not json").has_value());
  // The text parses, so a value comes back. The two members of the wrong kind each keep their
  // default, and the valid version beside them is still taken.
  auto s = NuvekServicesSetting::FromJsonText(R"({"api": 5, "timeout": "x", "version": "2"})");
  ASSERT_TRUE(s.has_value());
  EXPECT_EQ(s->api.size(), 9u);  // the default table stays
  EXPECT_EQ(s->timeout, 6.0f);
  EXPECT_EQ(s->version, "2");
  // Given without a closing slash; one is added so that links can be appended, and the online
  // server becomes the one in use.
  s->UseOnlineServer("http://127.0.0.1:9");
  EXPECT_EQ(s->onlineUrl, "http://127.0.0.1:9/");
  EXPECT_EQ(s->serverUse, NuvekServicesSetting::ServerType::online);
}

TEST_F(SettingsTest, WholeNumbersBeyondTheirRangeKeepTheDefault) {
  // Apart from 42, these numbers do not fit a 32-bit int, whose largest value is 2147483647. They
  // must not be cut down to some other number: fields keep their defaults and Get<int> gives 0.
  auto s = NuvekServicesSetting::FromJsonText(
      R"({"notificationTimeInterval": 5000000000, "logLevel": -9000000000, "big": 1e12, "small": -3e10, "fine": 42})");
  ASSERT_TRUE(s.has_value());
  EXPECT_EQ(s->notificationTimeInterval, 5);
  EXPECT_EQ(s->logLevel, NuvekServicesSetting().logLevel);
  EXPECT_EQ(s->Get<int>("big"), 0);
  EXPECT_EQ(s->Get<int>("small"), 0);
  // Get works from the loaded text, not from the typed field, so the same name gives 0 here while
  // the field above holds 5.
  EXPECT_EQ(s->Get<int>("notificationTimeInterval"), 0);
  EXPECT_EQ(s->Get<int>("fine"), 42);
}

TEST_F(SettingsTest, EntryPoint) {
  // Asking twice has to give the same object, and the same goes for its bridge below.
  auto* a = services::NuvekServices::instance();
  EXPECT_EQ(a, services::NuvekServices::instance());
  EXPECT_EQ(a->gameObject().name(), "NuvekServices");
  auto* bridge = a->androidServices();
  EXPECT_EQ(bridge, a->androidServices());
  services::NuvekServices::OverrideSetting(NuvekServicesSetting::FromJsonText(R"({"cryptKey":"1234567890123456"})"));
  EXPECT_NE(services::NuvekServices::setting(), nullptr);
}

}  // namespace

namespace {

TEST_F(SettingsTest, SavedSettingsReadBackTheSame) {
  auto shipped = services::NuvekServicesSetting::FromJsonText(ShippedSettingsText());
  ASSERT_TRUE(shipped.has_value());
  auto again = services::NuvekServicesSetting::FromJsonText(shipped->SaveSetting());
  ASSERT_TRUE(again.has_value());
  // Compared as text: loading a saved copy and saving it again must change nothing.
  EXPECT_EQ(again->SaveSetting(), shipped->SaveSetting());
  // Compared as parsed JSON, so white space in the shipped file does not count, but a lost or
  // altered member does.
  EXPECT_EQ(engine::Json::parse(shipped->SaveSetting()), engine::Json::parse(ShippedSettingsText()));
}

}  // namespace
