/*
 * Checks how saved puzzles are written to the preferences and which of them are resumed at the
 * next start. A fake puzzle source supplies what is to be saved and records each restore call, so
 * no board is needed. Initial reads the stored text, so anything a test wants to be found has to
 * be in the preferences before it runs; LoadlevelData then hands on what may be resumed.
 */
#include <gtest/gtest.h>

#include "core/GameData.h"
#include "core/GameManager.h"
#include "core/SaveLoadManager.h"
#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"

using core::GameData;
using core::SaveLoadManager;
using engine::Json;

namespace {

// An empty daily or challenge stands for no such puzzle, which the save writes as null. A restored
// campaign level is recorded with its hidden words, so a test can also see that their text came
// through unchanged.
struct FakePuzzles : GameData::Puzzles {
  Json campaign = Json::object();
  std::optional<Json> daily, challenge;
  std::vector<std::string> restored;
  Json CampaignLevel(const std::string& v) override {
    // Works on a copy, so the version is added to the answer only and the campaign set by the test
    // stays as it is.
    Json c = campaign;
    c["version"] = v;
    return c;
  }
  std::optional<Json> DailyCrossword(const std::string&) override { return daily; }
  std::optional<Json> ChallengeCrossword(const std::string&) override { return challenge; }
  void RestoreDailyCrossword(const Json&) override { restored.push_back("daily"); }
  void RestoreChallengeCrossword(const Json&) override { restored.push_back("challenge"); }
  void RestoreCampaignLevel(const Json& j) override { restored.push_back("campaign:" + j["hidenWord"].dump()); }
};

class SaveLoadTest : public ::testing::Test {
 protected:
  SaveLoadManager* slm = nullptr;
  GameData* gd = nullptr;
  FakePuzzles puzzles;
  void SetUp() override {
    engine::App::Reset();
    engine::Prefs::OpenInMemory();
    auto* go = engine::GameObject::Create("SaveLoad");
    slm = go->AddComponent<SaveLoadManager>();
    gd = go->AddComponent<GameData>();
    slm->gameData = gd;
    // The manager only borrows the fake, which lives in the fixture; TearDown resets the app
    // before the fixture goes away.
    gd->puzzles = &puzzles;
    gd->bundleVersion = "42";
  }
  void TearDown() override {
    engine::App::Reset();
    engine::Prefs::Close();
  }
};

}  // namespace

// True and False become lower case only outside quoted text. The escaped quotes inside "w" must
// not count as the end of the string, or the False between them would be changed.
TEST(SaveLoadText, BooleansAreReadInBothSpellingsAndTextsStayAsTheyAre) {
  EXPECT_EQ(SaveLoadManager::NormalizeBooleans(R"({"a":True,"b":False,"c":true,"w":"True false \"False\""})"),
            R"({"a":true,"b":false,"c":true,"w":"True false \"False\""})");
}

TEST_F(SaveLoadTest, FirstStartHasNothingAndStillCallsBack) {
  slm->Initial();
  EXPECT_EQ(SaveLoadManager::instance, slm);
  EXPECT_FALSE(gd->data.has_value());
  bool done = false;
  // There is nothing to restore, yet the callback must run, or a caller waiting for it would never
  // go on.
  gd->LoadlevelData([&] { done = true; });
  EXPECT_TRUE(done);
  EXPECT_TRUE(puzzles.restored.empty());
}

TEST_F(SaveLoadTest, SaveWritesTheThreeMembersAndOnlyPuzzlesWithLetters) {
  slm->Initial();
  puzzles.campaign = Json{{"levelNO", 3}, {"isDone", false}, {"boardWord", Json::array({Json::object()})}};
  gd->SaveCroswords();
  auto stored = engine::ParseJson(engine::Prefs::GetString("gameData"));
  ASSERT_TRUE(stored);
  // The version is the bundleVersion from SetUp, passed through CampaignLevel.
  EXPECT_EQ((*stored)["levelData"]["version"], "42");
  EXPECT_TRUE((*stored)["dailyCrossword"].is_null());
  EXPECT_TRUE((*stored)["challengeCrossword"].is_null());
  EXPECT_FALSE(engine::Prefs::GetString("savedata").find("gameData") != std::string::npos);
}

struct RestoreCase {
  const char* name;
  int lastLevel;
  const char* stored;
  std::vector<std::string> restored;
};

class RestoreTable : public SaveLoadTest, public ::testing::WithParamInterface<RestoreCase> {};

// lastLevel and the stored text are set before Initial reads them. Passing nullptr also shows that
// the callback may be left out.
TEST_P(RestoreTable, AppliesOnlyWhatMayBeResumed) {
  const RestoreCase& c = GetParam();
  core::GameManager::lastLevel = c.lastLevel;
  engine::Prefs::SetString("gameData", c.stored);
  slm->Initial();
  gd->LoadlevelData(nullptr);
  EXPECT_EQ(puzzles.restored, c.restored) << c.name;
}

// A campaign level resumes only if it follows the last one finished: level 5 does with lastLevel
// 4, but not with 5. The first row also has a capitalised False, which must be read, and the
// hidden word "true", which must remain a string.
INSTANTIATE_TEST_SUITE_P(
    GameData, RestoreTable,
    ::testing::Values(
        RestoreCase{"the next level resumes", 4,
                    R"({"levelData":{"levelNO":5,"isDone":False,"boardWord":[{}],"hidenWord":["true"]}})",
                    {"campaign:[\"true\"]"}},
        RestoreCase{"a finished level is ignored", 5, R"({"levelData":{"levelNO":5,"boardWord":[{}]}})", {}},
        RestoreCase{"an empty board-word list is not resumed", 4,
                    R"({"levelData":{"levelNO":5,"boardWord":[]},"dailyCrossword":{"boardWord":[]}})", {}},
        RestoreCase{"daily and challenge with words are resumed", 0,
                    R"({"levelData":null,"dailyCrossword":{"boardWord":[{}]},"challengeCrossword":{"boardWord":[{}]}})",
                    {"daily", "challenge"}},
        RestoreCase{"a broken text resumes nothing", 0, R"({"levelData":{"levelNO":1,)", {}}),
    [](const ::testing::TestParamInfo<RestoreCase>& i) { return "row" + std::to_string(i.index); });
