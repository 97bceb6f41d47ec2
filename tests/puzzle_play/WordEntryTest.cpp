// Word entry on the wheel and word judging: the drag-back rule, the two-letter minimum,
// correct, repeated and wrong words with the hint lamp, the wheel's places and the shuffle.
#include <cmath>

#include "PlayFixture.h"
#include "engine/text/Shaper.h"

namespace play {
namespace {

using puzzle::WordType;

class WordEntryTest : public PlayFixture {
 protected:
  void SetUp() override {
    PlayFixture::SetUp();
    Build();
    screen.storyManager->StartLastLevel();
    engine::App::Advance(2.0);
  }
  puzzle::WordButton* Button(Harf h) { return ButtonsFor({h})[0]; }
  // Lets the verdict go back to None (it does so in the frame after the release).
  void Settle() { engine::App::AdvanceFrames(2); }
};

TEST_F(WordEntryTest, DraggingBackOverTheLetterBeforeTheLastTakesTheLastOff) {
  puzzle::WordButton* beh = Button(Harf::Beh);
  puzzle::WordButton* alef = Button(Harf::Alef);
  Drag({beh, alef, beh}, /*release=*/false);
  EXPECT_EQ(wpm().builtWord, std::vector<Harf>{Harf::Beh});
  EXPECT_TRUE(beh->isTouched);
  EXPECT_FALSE(alef->isTouched);
  EXPECT_EQ(wpm().lineDrawer->lines.size(), 1u);
  EXPECT_EQ(wpm().builtWordString, " " + puzzle::HarfName(Harf::Beh));
  EXPECT_EQ(wpm().builtWordText->text(), engine::text::Shape(wpm().builtWordString)) << "the label shows the display form";
  // The free end follows the finger.
  engine::ui::UI::InjectPointerMove(10, -300);
  engine::App::Step();
  EXPECT_EQ(wpm().lineDrawer->lines.back()->GetPosition(1), (engine::Vec2{10, -300}));
  // The letter can be entered again in the same stroke.
  Drag({alef}, false);
  engine::Vec2 p = alef->gameObject().position();
  engine::ui::UI::InjectPointerMove(p.x, p.y);
  engine::App::Step();
  EXPECT_EQ(wpm().builtWord, (std::vector<Harf>{Harf::Beh, Harf::Alef}));
  engine::ui::UI::InjectPointerUp(p.x, p.y);
  engine::App::Step();
}

class TwinLettersTest : public PlayFixture {};

TEST_F(TwinLettersTest, GoingBackReleasesTheButtonThatGaveTheLastLetterAmongTwins) {
  // A wheel with two ا: entering ب ا ا and going back over the first ا takes off the second.
  WriteResource("LevelData/1.json",
                LevelText(1, 5, {Harf::Beh, Harf::Alef, Harf::Alef, Harf::Reh}, {{kBar, 4, 1, true, {}}}));
  Build();
  screen.storyManager->StartLastLevel();
  engine::App::Advance(1.0);
  auto path = ButtonsFor({Harf::Beh, Harf::Alef, Harf::Alef});
  ASSERT_EQ(path.size(), 3u);
  Drag(path, false);
  ASSERT_EQ(wpm().builtWord.size(), 3u);
  // Back over the first ا: the letter before the last is ا, so the last letter goes, from
  // the second ا's button.
  engine::Vec2 p = path[1]->gameObject().position();
  engine::ui::UI::InjectPointerMove(p.x + 1, p.y);
  engine::App::Step();
  EXPECT_EQ(wpm().builtWord, (std::vector<Harf>{Harf::Beh, Harf::Alef}));
  EXPECT_TRUE(path[1]->isTouched);
  EXPECT_FALSE(path[2]->isTouched);
  engine::ui::UI::InjectPointerUp(p.x, p.y);
  engine::App::Step();
}

TEST_F(WordEntryTest, FewerThanTwoLettersAreNeverJudged) {
  EXPECT_EQ(Drag({Button(Harf::Dal)}), WordType::Unvalid);
  EXPECT_EQ(wpm().wrongOrDuplicateWord, 0);
  EXPECT_EQ(wpm().checkCrossword, 0);
  engine::App::Step();
  EXPECT_EQ(wpm().wordType, WordType::None);
  EXPECT_EQ(wpm().resultWordString, " ");
  // Two letters are judged, even below the level's minimum word size.
  EXPECT_EQ(Enter({Harf::Dal, Harf::Reh}), WordType::Wrong);
}

TEST_F(WordEntryTest, VerdictsOfASequenceOfWordsAndTheHintLamp) {
  struct Step {
    std::vector<Harf> word;
    WordType verdict;
    int lampsAfter;
  };
  const std::vector<Harf> wrong1{Harf::Dal, Harf::Reh}, wrong2{Harf::Reh, Harf::Beh, Harf::Alef};
  const std::vector<Step> steps{
      {wrong1, WordType::Wrong, 0},  {wrong2, WordType::Wrong, 0},  {kBar, WordType::Correct, 0},
      {wrong1, WordType::Wrong, 0},  {wrong2, WordType::Wrong, 0},  {kBar, WordType::Repeat, 1},
      {wrong1, WordType::Wrong, 1},  {kRad, WordType::Correct, 1},  {kRad, WordType::Repeat, 1},
      {wrong2, WordType::Wrong, 1},  {wrong1, WordType::Wrong, 2},
  };
  const int coins = core::GameManager::goldCoin;
  for (size_t i = 0; i < steps.size(); ++i) {
    SCOPED_TRACE("step " + std::to_string(i));
    EXPECT_EQ(Enter(steps[i].word), steps[i].verdict);
    EXPECT_EQ(wpm().hintLampShown, steps[i].lampsAfter);
    engine::App::Advance(2.0);
  }
  EXPECT_EQ(wpm().currentLevel->findHidenWords, std::vector<std::string>{Text(kRad)});
  EXPECT_EQ(core::GameManager::findHidenWord, 1);
  EXPECT_EQ(core::GameManager::goldCoin, coins + 1) << "a repeated word pays no coin again";
  EXPECT_GE(wpm().duplicatePanelShown, 2);
  EXPECT_FALSE(wpm().endLevel);
}

TEST_F(WordEntryTest, APressWhileAVerdictIsPendingDoesNothing) {
  // The previous word's verdict is still pending: its clearing routine takes it back in the
  // next frame, after the press of this frame was refused.
  wpm().wordType = WordType::Wrong;
  wpm().StartRoutine(wpm().ClearWord());
  Drag({Button(Harf::Beh), Button(Harf::Alef)}, false);
  EXPECT_TRUE(wpm().builtWord.empty());
  EXPECT_EQ(wpm().wordType, WordType::None);
  engine::ui::UI::InjectPointerUp(0, -400);
  engine::App::Step();
  EXPECT_EQ(wpm().checkCrossword, 0) << "nothing was judged";
  EXPECT_EQ(wpm().wrongOrDuplicateWord, 0);
}

TEST(WheelPlaces, StepIsWholeDegreesFromTheLastPlace) {
  engine::App::Reset();
  puzzle::WordPuzzleManager wheel;  // no scene: the circle is computed
  struct Case {
    int count;
    std::vector<float> degrees;
  };
  for (const Case& c : std::vector<Case>{{4, {270, 360, 450, 540}}, {7, {306, 357, 408, 459, 510, 561, 612}}, {0, {}}}) {
    auto places = wheel.GetPlaceList(c.count);
    ASSERT_EQ(places.size(), c.degrees.size());
    for (size_t i = 0; i < places.size(); ++i) {
      float rad = c.degrees[i] * 3.14159265f / 180.0f;
      EXPECT_NEAR(places[i].x, -wheel.normalWordPlace * std::sin(rad), 0.01f);
      EXPECT_NEAR(places[i].y, wheel.normalWordPlace * std::cos(rad), 0.01f);
    }
  }
}

TEST_F(WordEntryTest, ButtonsSitOnTheWheelsPlacesAndAShuffleMovesThemBack) {
  const auto& places = wpm().wordButtonsPlaces;
  ASSERT_EQ(places.size(), 4u);
  for (size_t i = 0; i < places.size(); ++i) {
    engine::Vec2 p = wpm().wordButtons[i]->gameObject().localPosition();
    EXPECT_NEAR(engine::Vec2::Distance(p, places[i]), 0, 0.01f);
    EXPECT_NEAR(p.Length(), wpm().normalWordPlace, 0.5f);
  }
  std::vector<Harf> letters;
  for (auto* b : wpm().wordButtons) letters.push_back(b->harf);
  std::sort(letters.begin(), letters.end());
  std::vector<Harf> wheel = wpm().currentLevel->Horoof;
  std::sort(wheel.begin(), wheel.end());
  EXPECT_EQ(letters, wheel);

  Click(screen.shuffleButton);
  EXPECT_TRUE(wpm().isHoroofRotate);
  Click(screen.shuffleButton);  // ignored while the letters travel
  engine::App::Advance(wpm().rotationTime);
  for (auto* b : wpm().wordButtons) EXPECT_FALSE(b->collider->enabled());
  engine::App::Advance(2.0);
  EXPECT_FALSE(wpm().isHoroofRotate);
  std::vector<engine::Vec2> sortedPlaces = wpm().wordButtonsPlaces;
  for (size_t i = 0; i < wpm().wordButtons.size(); ++i) {
    EXPECT_TRUE(wpm().wordButtons[i]->collider->enabled());
    EXPECT_NEAR(engine::Vec2::Distance(wpm().wordButtons[i]->gameObject().localPosition(), wpm().wordButtonsPlaces[i]),
                0, 0.5f);
  }
  // The words still enter after a shuffle.
  EXPECT_EQ(Enter(kBar), WordType::Correct);
}

}  // namespace
}  // namespace play
