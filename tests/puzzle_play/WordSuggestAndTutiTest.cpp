// The word-suggestion form in the real game scene, reached from the in-game settings and sent
// to the local backend; and the player's dressed bird on the game screen, read from the profile.
#include "GameSceneCommon.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/TweenPosition.h"
#include "puzzle/GameplayScreen.h"
#include "puzzle/TutiAppearance.h"
#include "puzzle/UIWordSuggest.h"
#include "shell/PopupManager.h"
#include "shell/UISetting.h"

namespace {

using core::GameManager;
using puzzle::TutiType;
using testing_frames::Tap;

class WordSuggestAndTutiTest : public GameSceneFixture {
 public:
  void PlayLevelOne() {
    ToMainMenu();
    engine::GameObject* play = FindActive("PlayButton");
    ASSERT_NE(play, nullptr);
    Tap(play);
    ASSERT_TRUE(PumpUntil([] { return shell::UIManager::instance->currentState == shell::UIState::InGame; }));
    engine::App::Advance(2);
  }
};

TEST_F(WordSuggestAndTutiTest, AWordOfTwoLettersOrMoreIsSentFromTheInGameSettings) {
  UseLocalBackend();
  PlayLevelOne();
  auto* ui = shell::UIManager::instance;
  Tap(FindActive("SettingsButton"));
  engine::App::Advance(1);
  Tap(&ui->uISetting->wordSuggestion->gameObject());
  engine::App::Advance(1);
  ASSERT_TRUE(ui->popupManager->IsOpen(shell::PopupType::wordSuggest));
  auto* form = engine::SceneManager::FindObjectOfType<puzzle::UIWordSuggest>();
  ASSERT_TRUE(form && form->form());
  engine::GameObject* send = FindActive("Send");
  ASSERT_EQ(send, &form->applyBtn->gameObject());
  EXPECT_FALSE(form->form()->sendEnabled());

  // Typed into the field: one letter is not a word, two are.
  Tap(&form->input->gameObject());
  engine::ui::UI::InjectText("\u0628");
  engine::App::Step();
  EXPECT_EQ(form->input->value(), "\u0628");
  EXPECT_FALSE(form->form()->sendEnabled());
  Tap(send);
  engine::App::Advance(0.5);
  EXPECT_EQ(form->input->value(), "\u0628") << "a disabled button sends nothing";
  Tap(&form->input->gameObject());
  engine::ui::UI::InjectText("\u0627");
  engine::App::Step();
  EXPECT_TRUE(form->form()->sendEnabled());
  EXPECT_EQ(form->input->value(), "\u0628\u0627");
  Tap(send);
  ASSERT_TRUE(PumpUntil([&] { return form->input->value() == puzzle::WordSuggestForm::kConfirmation; }));
  EXPECT_FALSE(form->form()->sendEnabled()) << "the shown answer is no word to send";
  EXPECT_FALSE(form->applyBtn->isEnabled());

  // With the backend gone the answer is the failure, and the button stays as it was.
  backendServer->Stop();
  form->input->setValue("\u0628\u0627\u0631");
  EXPECT_TRUE(form->form()->sendEnabled());
  Tap(send);
  ASSERT_TRUE(PumpUntil([&] { return form->input->value() == puzzle::WordSuggestForm::kFailure; }));
  EXPECT_TRUE(form->form()->sendEnabled());
  EXPECT_TRUE(form->applyBtn->isEnabled());
}

TEST_F(WordSuggestAndTutiTest, TheProfilesBirdStandsOnTheGameScreenDressedAndAChangeIsKept) {
  struct Case {
    int storedType;
    int storedHead;
    const char* shown;  // the look standing on the game screen, or null
  };
  const Case cases[] = {{0, 0, nullptr}, {1, 0, "Father"}, {2, 0, "Mother"}, {3, 0, "Baby"},
                        // a damaged or newer store: no look for an unknown bird, the default dress
                        {9, 0, nullptr}, {2, 4, "Mother"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.storedType);
    engine::Prefs::SetInt("TutiType", c.storedType);
    engine::Prefs::SetInt("headCosmetic", c.storedHead);
    PlayLevelOne();
    auto* tuti = engine::SceneManager::FindObjectOfType<puzzle::TutiAppearance>();
    ASSERT_NE(tuti, nullptr);
    for (puzzle::UITuti* look : {tuti->fatherTuti, tuti->motherTuti, tuti->babyTuti}) {
      const bool shown = c.shown && look->gameObject().name() == c.shown;
      EXPECT_EQ(look->gameObject().activeInHierarchy(), shown) << look->gameObject().name();
      EXPECT_TRUE(look->headPart1->activeSelf()) << "every part wears its default look";
      EXPECT_EQ(look->HeadCosmetic, puzzle::HeadCosmeticType::Defult);
    }
    Close();
    Open();
  }

  // A change of bird hides the old look, shows the new one and survives a restart.
  engine::Prefs::SetInt("TutiType", 2);
  PlayLevelOne();
  auto* tuti = engine::SceneManager::FindObjectOfType<puzzle::TutiAppearance>();
  tuti->ChangeCosmetics(TutiType::baby, puzzle::HeadCosmeticType::Defult, puzzle::EyeCosmeticType::Defult,
                        puzzle::FaceCosmeticType::Defult, puzzle::BodyCosmeticType::Defult);
  EXPECT_FALSE(tuti->motherTuti->gameObject().activeSelf());
  EXPECT_TRUE(tuti->babyTuti->gameObject().activeInHierarchy());
  Close();
  Open();
  EXPECT_EQ(engine::Prefs::GetInt("TutiType", 0), 3);
  PlayLevelOne();
  tuti = engine::SceneManager::FindObjectOfType<puzzle::TutiAppearance>();
  EXPECT_TRUE(tuti->babyTuti->gameObject().activeInHierarchy());
  EXPECT_FALSE(tuti->motherTuti->gameObject().activeInHierarchy());
}

}  // namespace
