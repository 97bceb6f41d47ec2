/*
 * Checks the objective table with its remote tuning values, and the form through which a player
 * suggests a word. The ObjectiveTest fixture gives each test a controller with four known rows,
 * which the tests query, retune or replace by a loaded table. The form tests pass in their own
 * send function and keep its callbacks, so they decide when a reply arrives and whether it is a
 * success.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Json.h"
#include "engine/core/Resources.h"
#include "puzzle/ObjectiveController.h"
#include "puzzle/WordSuggestForm.h"
#include "Fixtures.h"

using namespace puzzle;

class ObjectiveTest : public FixtureResources {
 protected:
  ObjectiveController* controller = nullptr;
  void SetUp() override {
    // The base set-up runs first, before the controller is created.
    FixtureResources::SetUp();
    controller = engine::GameObject::Create("objectives")->AddComponent<ObjectiveController>();
    // Level 9 has two rows that differ in type and objectives, so a lookup shows which one it
    // took. A row with nullopt has no objective list at all, which is not the same as an empty
    // list.
    controller->objectives = {
        {4, false, LevelType::None, std::vector<Objective>{{ObjectiveType::CollectGem, 3}}},
        {9, true, LevelType::Hard, std::vector<Objective>{{ObjectiveType::Time, 90}}},
        {9, false, LevelType::Esay, std::nullopt},
        {12, true, LevelType::Medium, std::nullopt},
    };
  }
};

// CheckObjective gives the row's index or -1, and GetObjective answers an unknown level with a
// default row. Callers can tell that row by its level number 0.
TEST_F(ObjectiveTest, RowsByLevelNumber) {
  EXPECT_EQ(ObjectiveController::instance, controller);
  struct Case {
    int level, index;
    bool autoGenerate, hasObjectives;
  } cases[] = {{4, 0, false, true}, {9, 1, true, true}, {12, 3, true, false}, {5, -1, false, false}, {0, -1, false, false}};
  for (const auto& c : cases) {
    EXPECT_EQ(controller->CheckObjective(c.level), c.index) << c.level;
    LevelObjectives row = controller->GetObjective(c.level);
    EXPECT_EQ(row.autoGenerate, c.autoGenerate) << c.level;
    EXPECT_EQ(row.objectives.has_value(), c.hasObjectives) << c.level;
    if (c.index < 0) {
      EXPECT_EQ(row.levelNo, 0);
      EXPECT_EQ(row.levelType, LevelType::None);
    }
  }
  EXPECT_EQ(controller->GetObjective(9).levelType, LevelType::Hard) << "the first of two rows counts";
  EXPECT_FALSE(controller->DAI());
}

TEST_F(ObjectiveTest, StoredPropertiesWriteTheStoreDirectly) {
  EXPECT_EQ(controller->lastObjectiveLevel, 0);
  // The assignment must reach Prefs at once, with no separate save call, so the value is read back
  // by its key.
  controller->lastObjectiveLevel = 17;
  EXPECT_EQ(engine::Prefs::GetInt("lastObjectiveLevel"), 17);
  EXPECT_EQ(controller->DAI_Coin, 200);
}

// Either all four values are taken or all four go back to 0, 200, 50 and 5. In the second case
// only the offset is missing, yet the valid coin value 350 is given up too. Whole numbers in
// quotes are accepted, but 1.5 is not.
TEST_F(ObjectiveTest, RemoteTuningAllOrNothing) {
  struct Case {
    const char* data;
    int online, coin, level, offset;
    bool error;
  } cases[] = {
      {R"({"dai_online":1,"dai_coin":350,"dai_level":70,"dai_level_offset":8})", 1, 350, 70, 8, false},
      {R"({"dai_online":1,"dai_coin":350,"dai_level":70})", 0, 200, 50, 5, true},
      {R"({"dai_online":"2","dai_coin":"300","dai_level":"60","dai_level_offset":"4"})", 2, 300, 60, 4, false},
      {R"({"dai_online":1,"dai_coin":1.5,"dai_level":70,"dai_level_offset":8})", 0, 200, 50, 5, true},
      {"not json", 0, 200, 50, 5, true},
      {"", 0, 200, 50, 5, true},
  };
  for (const auto& c : cases) {
    // No case expects 9 or 99, so a refused text has to write the defaults and can't pass by
    // leaving the old values alone.
    controller->DAI_Online = 9;
    controller->DAI_Level = 99;
    engine::LogCapture log;
    controller->InitDAI(c.data);
    EXPECT_EQ(controller->DAI_Online, c.online) << c.data;
    EXPECT_EQ(controller->DAI_Coin, c.coin) << c.data;
    EXPECT_EQ(controller->DAI_Level, c.level) << c.data;
    EXPECT_EQ(controller->DAI_levelOffset, c.offset) << c.data;
    EXPECT_EQ(log.Contains("InitDAI=> ", engine::LogLevel::Error), c.error) << c.data;
  }
  // Without an argument InitDAI reads the stored appConfig. Its data member is itself JSON held in
  // a string, hence the escaped quotes and two rounds of parsing.
  engine::Prefs::SetString("appConfig", R"({"version":"1","data":"{\"dai_online\":3,\"dai_coin\":5,\"dai_level\":6,\"dai_level_offset\":7}"})");
  controller->InitDAI();
  EXPECT_EQ(controller->DAI_levelOffset, 7);
}

TEST(WordSuggest, SendButtonNeedsTwoLetters) {
  WordSuggestForm form([](auto&&...) {});
  form.Start();
  EXPECT_FALSE(form.sendEnabled());
  struct Case {
    std::string text;
    bool enabled;
  } cases[] = {{"", false}, {"\u0627", false}, {"\u0627\u0628", true}, {"ab", true}, {"a", false}, {"\u0627\u0628\u067E", true}};
  for (const auto& c : cases) {
    form.OnInput(c.text);
    EXPECT_EQ(form.sendEnabled(), c.enabled) << c.text;
  }
}

TEST(WordSuggest, SendReportsTheOutcome) {
  std::string sentKey, sentValue;
  std::function<void()> done, error;
  // The form is held by pointer so the test can destroy it while a reply is still pending.
  auto form = std::make_unique<WordSuggestForm>([&](const std::string& k, const std::string& v, std::function<void()> d,
                                                    std::function<void()> e) {
    sentKey = k;
    sentValue = v;
    done = std::move(d);
    error = std::move(e);
  });
  form->Start();
  form->OnInput("\u0627\u0628");
  form->Send();
  EXPECT_EQ(sentKey, "wordsuggest");
  EXPECT_EQ(sentValue, "\u0627\u0628");
  error();
  EXPECT_EQ(form->text(), WordSuggestForm::kFailure);
  EXPECT_TRUE(form->sendEnabled()) << "a failure leaves the button as it was";
  form->Send();
  done();
  EXPECT_EQ(form->text(), WordSuggestForm::kConfirmation);
  // Success switches the button off until the next input, so the same word can't be sent twice in
  // a row.
  EXPECT_FALSE(form->sendEnabled());
  form->OnInput("\u0627\u0628\u067E");
  EXPECT_TRUE(form->sendEnabled());
  // A reply after the form is gone is dropped.
  form->Send();
  form.reset();
  // The callback outlives the form here, so it must notice that the form is gone before touching
  // it.
  done();
}

TEST_F(ObjectiveTest, TheShippedTableReads) {
  engine::Resources::SetRoot(WG_RESOURCES_DIR);
  if (!engine::Resources::Exists("Campaign/Objectives")) GTEST_SKIP() << "no shipped table";
  ASSERT_TRUE(controller->LoadTable());
  ASSERT_FALSE(controller->objectives.empty());
  for (const auto& row : controller->objectives) {
    // The pointer difference is the row's own index, while CheckObjective returns the first row
    // with that level. If rows 2 and 5 shared a level, row 5 would get 2 back and fail.
    EXPECT_EQ(controller->CheckObjective(row.levelNo), &row - controller->objectives.data()) << "one row per level";
    ASSERT_TRUE(row.objectives.has_value());
  }
}

TEST_F(ObjectiveTest, ABadTableIsRefusedWhole) {
  const char* bad[] = {
      R"([])",
      R"({"rows":[]})",
      R"({"objectives":[{"levelNo":"3"}]})",
      R"({"objectives":[{"levelNo":3,"levelType":7}]})",
      R"({"objectives":[{"levelNo":3,"objectives":[{"objectiveType":9,"objectiveAmount":1}]}]})",
      R"({"objectives":[{"levelNo":3,"objectives":[{"objectiveType":1,"objectiveAmount":0}]}]})",
      R"({"objectives":[{"levelNo":3,"autoGenerate":1}]})",
  };
  for (const char* text : bad) {
    // One row is put in beforehand, so a refused table that cleared or extended the list would
    // change the size.
    std::vector<LevelObjectives> rows{LevelObjectives{}};
    std::string error;
    EXPECT_FALSE(ObjectiveController::TableFromJson(engine::Json::parse(text), rows, error)) << text;
    EXPECT_EQ(rows.size(), 1u) << "left as it was";
    EXPECT_FALSE(error.empty());
  }
  std::vector<LevelObjectives> rows;
  std::string error;
  ASSERT_TRUE(ObjectiveController::TableFromJson(
      engine::Json::parse(R"({"objectives":[{"levelNo":8,"autoGenerate":true,"levelType":2,"objectives":[]},{"levelNo":9}]})"),
      rows, error));
  ASSERT_EQ(rows.size(), 2u);
  // An empty list in the JSON stays a present but empty list, while a missing member gives no
  // value; only levelNo is needed for a row.
  EXPECT_TRUE(rows[0].autoGenerate && rows[0].objectives && rows[0].objectives->empty());
  EXPECT_EQ(rows[0].levelType, LevelType::Medium);
  EXPECT_FALSE(rows[1].objectives.has_value());
}
