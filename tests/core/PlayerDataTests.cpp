/*
 * Checks how PlayerData stores values and brings them back. Save writes a value to Prefs under its
 * own key and, when its last argument is true, also as text into one JSON copy kept under
 * "savedata". InitialPrefsFromJson goes the other way: it works out a kind for each text, stores
 * it and fills the copy again. The token takes a separate path through protected storage and joins
 * the data only in UploadCopy. Each test has its own in-memory Prefs and a temporary folder for
 * the protected store.
 */
#include <gtest/gtest.h>

#include "TempDir.h"
#include "core/PlayerData.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/SecureStore.h"

using core::PlayerData;
using engine::Json;
using engine::Prefs;

namespace {

class PlayerDataTest : public ::testing::Test {
 protected:
  TempDir dir;
  void SetUp() override {
    Prefs::OpenInMemory();
    engine::SecureStore::SetFolder(dir.file("secure"));
  }
  void TearDown() override { Prefs::Close(); }
  // The "{}" default lets a test look into the copy before anything was mirrored.
  static Json SaveData() { return Json::parse(Prefs::GetString("savedata", "{}")); }
};

TEST_F(PlayerDataTest, FirstWriteCreatesTheCopyWithOneMember) {
  EXPECT_FALSE(Prefs::HasKey("savedata"));
  PlayerData::Save("coin", 300, true);
  EXPECT_EQ(Prefs::GetInt("coin", 0), 300);
  // The exact text is compared, so indentation and the quotes around the number are part of what
  // must not change.
  EXPECT_EQ(Prefs::GetString("savedata"), "{\n  \"coin\": \"300\"\n}");
}

TEST_F(PlayerDataTest, MirrorKeepsFirstWrittenOrderAndTextValues) {
  PlayerData::Save("coin", 300, true);
  PlayerData::Save("name", "علی", true);
  PlayerData::Save("flag", true, true);
  PlayerData::Save("ratio", 2.5f, true);
  // A second write replaces the value in place, so "coin" stays first in the text below and does
  // not move to the end.
  PlayerData::Save("coin", 350, true);  // keeps its place
  PlayerData::Save("local", 1, false);  // not mirrored
  EXPECT_EQ(Prefs::GetString("savedata"),
            "{\n  \"coin\": \"350\",\n  \"name\": \"علی\",\n  \"flag\": \"True\",\n  \"ratio\": \"2.5\"\n}");
  // The same flag has two forms: 1 in Prefs and "True" in the copy.
  EXPECT_EQ(Prefs::GetInt("flag", -1), 1);
  EXPECT_FLOAT_EQ(Prefs::GetFloat("ratio", 0), 2.5f);
  EXPECT_EQ(Prefs::GetInt("local", 0), 1);
}

TEST_F(PlayerDataTest, DoubleIsStoredAsFloat) {
  PlayerData::Save("d", 0.25, true);
  // Prefs has no double, so the value is narrowed. 0.25 has an exact float form and loses nothing.
  EXPECT_EQ(Prefs::KindOf("d"), Prefs::Kind::Float);
  EXPECT_FLOAT_EQ(Prefs::GetFloat("d", 0), 0.25f);
}

TEST_F(PlayerDataTest, UnsupportedKindIsRefusedButMirrored) {
  engine::LogCapture log;
  // A 64-bit integer is none of the supported kinds. The refusal covers Prefs alone: the error is
  // logged, and the copy still receives the digits.
  PlayerData::Save("big", static_cast<long long>(5000000000LL), true);
  EXPECT_FALSE(Prefs::HasKey("big"));
  EXPECT_TRUE(log.Contains("save data : value must be <string>,<int>,<float>,<double>,<Boolean> : ",
                           engine::LogLevel::Error));
  EXPECT_EQ(SaveData()["big"], "5000000000");
}

TEST_F(PlayerDataTest, TokenGoesToProtectedStorageOnly) {
  PlayerData::Save("coin", 300, true);
  // Mirroring is asked for here, yet neither Prefs nor the copy may receive the token: the key
  // decides, not the argument.
  PlayerData::Save("token", "secret-token", true);
  EXPECT_FALSE(Prefs::HasKey("token"));
  EXPECT_EQ(PlayerData::ReadToken(), "secret-token");
  // The plain store's copy never holds it; the copy that leaves the device does.
  EXPECT_EQ(Prefs::GetString("savedata").find("secret-token"), std::string::npos);
  const Json upload = Json::parse(PlayerData::UploadCopy());
  EXPECT_EQ(upload["coin"], "300");
  EXPECT_EQ(upload["token"], "secret-token");
  // A copy written by an older version loses the token at the next write.
  Prefs::SetString("savedata", R"({"token":"old-token","coin":"300"})");
  // Writing an unrelated key is enough to drop the old token, because every mirrored write cleans
  // the copy as a whole.
  PlayerData::Save("magic", 5, true);
  EXPECT_EQ(Prefs::GetString("savedata").find("old-token"), std::string::npos);
  EXPECT_EQ(SaveData()["magic"], "5");
  // A restored profile's token goes to the protected storage alone.
  PlayerData::InitialPrefsFromJson(R"({"token":"restored-token","coin":"310"})");
  EXPECT_EQ(PlayerData::ReadToken(), "restored-token");
  EXPECT_FALSE(Prefs::HasKey("token"));
  EXPECT_EQ(Prefs::GetString("savedata").find("restored-token"), std::string::npos);
  EXPECT_EQ(Prefs::GetInt("coin", 0), 310);
}

TEST_F(PlayerDataTest, EachUploadCopyIsStampedLaterThanTheOneBefore) {
  PlayerData::Save("token", "secret-token", true);
  PlayerData::Save("coin", 300, true);
  // The stamp travels as text like the other members, hence the conversion. Each call makes a new
  // upload copy and so moves the stamp on.
  auto stamp = [] { return std::stoll(Json::parse(PlayerData::UploadCopy())["profile_saved_at"].get<std::string>()); };
  const long long first = stamp();
  EXPECT_GT(first, 1'600'000'000'000LL);  // milliseconds of the wall clock
  EXPECT_GT(stamp(), first);              // even within the same millisecond
  // A stamp from a clock that ran ahead is still outdone.
  Prefs::SetString(PlayerData::kSavedAtKey, std::to_string(first + 3'600'000));
  // The stored stamp is an hour ahead of the first one. The clock can't beat it, so the next is
  // the stored value plus one millisecond.
  EXPECT_EQ(stamp(), first + 3'600'001);
  EXPECT_EQ(SaveData().count("profile_saved_at"), 0u);  // the stamp goes out with the copy only
}

// One text and the kind it must be restored as. Of the last three members, only the one that
// belongs to that kind is compared.
struct RestoreCase {
  const char* text;
  Prefs::Kind kind;
  int i;
  float f;
  const char* s;
};

class RestoreKinds : public PlayerDataTest, public ::testing::WithParamInterface<RestoreCase> {};

TEST_P(RestoreKinds, MostSpecificKindWins) {
  const RestoreCase& c = GetParam();
  Json j;
  // The value goes in as a JSON string even when it looks like a number, which is the form the
  // savedata copy has.
  j["k"] = c.text;
  PlayerData::InitialPrefsFromJson(j.dump());
  EXPECT_EQ(Prefs::KindOf("k"), c.kind) << c.text;
  if (c.kind == Prefs::Kind::Int) EXPECT_EQ(Prefs::GetInt("k", -99), c.i);
  if (c.kind == Prefs::Kind::Float) EXPECT_FLOAT_EQ(Prefs::GetFloat("k", -99), c.f);
  if (c.kind == Prefs::Kind::String) EXPECT_EQ(Prefs::GetString("k", "?"), c.s);
}

// A whole number that fits an int wins, then a float, then True or False in either case as 1 or 0,
// and the rest stays text. 5000000000 is too large for an int and becomes the float 5e9; " 7"
// stays text because of its leading blank.
INSTANTIATE_TEST_SUITE_P(
    Table, RestoreKinds,
    ::testing::Values(RestoreCase{"300", Prefs::Kind::Int, 300, 0, ""},
                      RestoreCase{"-12", Prefs::Kind::Int, -12, 0, ""},
                      RestoreCase{"2.5", Prefs::Kind::Float, 0, 2.5f, ""},
                      RestoreCase{"True", Prefs::Kind::Int, 1, 0, ""},
                      RestoreCase{"false", Prefs::Kind::Int, 0, 0, ""},
                      RestoreCase{"5000000000", Prefs::Kind::Float, 0, 5e9f, ""},
                      RestoreCase{"hello", Prefs::Kind::String, 0, 0, "hello"},
                      RestoreCase{"", Prefs::Kind::String, 0, 0, ""},
                      RestoreCase{" 7", Prefs::Kind::String, 0, 0, " 7"}));

TEST_F(PlayerDataTest, RestoreMirrorsEveryMemberAgain) {
  PlayerData::InitialPrefsFromJson(R"({"coin":"300","flag":"True","lastLevel":"12"})");
  EXPECT_EQ(Prefs::GetInt("coin", 0), 300);
  Json copy = SaveData();
  EXPECT_EQ(copy["coin"], "300");
  // The flag is stored as 1, but its copy must read "True" again, so a restored boolean is
  // mirrored as a boolean and not as the number.
  EXPECT_EQ(copy["flag"], "True");
  EXPECT_EQ(copy["lastLevel"], "12");
}

TEST_F(PlayerDataTest, TextKeysStayText) {
  // A numeric name or client id must read back as text, not vanish into an integer key.
  PlayerData::InitialPrefsFromJson(
      R"({"name":"1234","client_id":"987","version":"1.2","iOS_lastGameTime":"638400000000000000","showNewFeaturePopup":"1.0"})");
  // Without the exception for text keys these digits, too many for an int, would become a float
  // and lose their last places. "1.0" below would turn into a number as well.
  EXPECT_EQ(Prefs::GetString("iOS_lastGameTime", "?"), "638400000000000000");
  EXPECT_EQ(Prefs::GetString("showNewFeaturePopup", "?"), "1.0");
  EXPECT_EQ(Prefs::GetString("name", "?"), "1234");
  EXPECT_EQ(Prefs::GetString("client_id", "?"), "987");
  EXPECT_EQ(Prefs::GetString("version", "?"), "1.2");
}

TEST_F(PlayerDataTest, EmptyOrBrokenRestoreChangesNothing) {
  PlayerData::Save("coin", 5, true);
  std::string before = Prefs::GetString("savedata");
  PlayerData::InitialPrefsFromJson("");
  // Capturing starts after the empty text, so the errors counted below come from the broken text
  // and the array.
  engine::LogCapture log;
  PlayerData::InitialPrefsFromJson("{not json");
  PlayerData::InitialPrefsFromJson("[1,2]");
  EXPECT_EQ(Prefs::GetString("savedata"), before);
  EXPECT_EQ(Prefs::GetInt("coin", 0), 5);
  EXPECT_GT(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(PlayerDataTest, ParsedFormTakesNaturalValues) {
  // This overload takes parsed JSON whose members have their own types, so the kind follows from
  // the value and no text has to be interpreted.
  PlayerData::InitialPrefsFromJson(Json::parse(R"({"a":3,"b":true,"c":"x","d":1.5})"));
  EXPECT_EQ(Prefs::GetInt("a", 0), 3);
  EXPECT_EQ(Prefs::GetInt("b", 0), 1);
  EXPECT_EQ(Prefs::GetString("c"), "x");
  EXPECT_FLOAT_EQ(Prefs::GetFloat("d", 0), 1.5f);
}

TEST_F(PlayerDataTest, BrokenCopyIsStartedAgainNotLost) {
  Prefs::SetString("savedata", "garbage");
  engine::LogCapture log;
  // The unreadable copy can't be added to, so a new one is begun with this member. The write
  // itself succeeds, and the loss of the old copy is logged.
  PlayerData::Save("coin", 1, true);
  EXPECT_EQ(SaveData()["coin"], "1");
  EXPECT_TRUE(log.Contains("savedata", engine::LogLevel::Error));
}

}  // namespace
