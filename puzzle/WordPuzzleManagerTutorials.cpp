// The level's tutorial triggers: the set-up at a level's start, the create-word prompts of the
// first level and the free hint of the hint tutorial. The tutorials themselves show through
// the host (the game's tutorial overlay).
#include <algorithm>

#include "core/GameManager.h"
#include "engine/core/Prefs.h"
#include "engine/ui/Label.h"
#include "puzzle/BabyTuti.h"
#include "puzzle/GameplayHost.h"
#include "puzzle/MotherTuti.h"
#include "puzzle/TutorialManager.h"
#include "puzzle/WordButton.h"
#include "puzzle/WordPuzzleManager.h"

namespace puzzle {

using core::GameManager;

bool WordPuzzleManager::IsNextCampaignLevel() const {
  return currentLevel && gameTyp == GameTyp::designed && currentLevel->levelNumber == GameManager::lastLevel + 1;
}

bool WordPuzzleManager::HasBoardWord(const std::string& word) const {
  if (!currentLevel || word.empty()) return false;
  return std::any_of(currentLevel->boardWords.begin(), currentLevel->boardWords.end(),
                     [&word](const BoardWordPtr& w) { return w && w->word == word; });
}

void WordPuzzleManager::TutorialInit() {
  // The create-word level cannot be left until both of its words are made; every other
  // puzzle shows the back button again (also one started after leaving that level by the
  // back key).
  const bool holdBack = TutorialManager::enabled && IsNextCampaignLevel() && host &&
                        currentLevel->levelNumber == createWordTutorialLevel &&
                        !(host->TutorialDone("creatWord1TutorialIsDon") && host->TutorialDone("creatWord2TutorialIsDon"));
  if (BackButton) BackButton->SetActive(!holdBack);
  if (!TutorialManager::enabled || !IsNextCampaignLevel() || !host) return;
  const int level = currentLevel->levelNumber;
  if (level >= 1 && level < hintTutorialLevel && !host->TutorialDone("hintTutorialIsDon") && hintParent)
    hintParent->SetActive(false);
  if (!host->TutorialDone("hiddenWordButtonTutorialIsDone") && GameManager::allFindHidenWord == 1 && hidenWordButton)
    hidenWordButton->SetActive(false);
  if (level <= createWordTutorialLevel && rotationHandle) rotationHandle->SetActive(false);
  ShowCreatWordTutorial();
  if (motherTuti && level == motherTuti->unlockLevel) MotherHintTutorial();
  if (babyTuti && level == babyTuti->unlockLevel) BabyHintTutorial();
  if (level == 2) host->ShowTutorial(TutorialType::encourage);
}

int WordPuzzleManager::motherHintTutorial() { return engine::Prefs::GetInt("motherHintTutorial", 0); }
void WordPuzzleManager::setMotherHintTutorial(int v) { engine::Prefs::SetInt("motherHintTutorial", v); }
void WordPuzzleManager::setBabyHintTutrial(int v) { engine::Prefs::SetInt(kBabyHintTutrial, v); }

void WordPuzzleManager::ScoreTutorial() {
  if (!TutorialManager::enabled || !host || host->TutorialDone("scoreOnlineTutorialDone")) return;
  if (GameManager::score_online != 0) return;
  host->ShowTutorial(TutorialType::scoreOnline);
}

void WordPuzzleManager::MotherHintTutorial() {
  if (motherHintTutorial() == 1) return;
  setMotherHintTutorial(1);
  StartRoutine(BirdTutorialCard(motherHintEnableObjs, motherHintDisableObjs, PuzzlePopup::motherHint));
}

void WordPuzzleManager::BabyHintTutorial() {
  if (babyHintTutrial() == 1) return;
  setBabyHintTutrial(1);
  StartRoutine(BirdTutorialCard(babyHintEnableObjs, babyHintDisableObjs, PuzzlePopup::babyHint));
}

engine::Routine WordPuzzleManager::BirdTutorialCard(std::vector<engine::GameObject*> shown,
                                                    std::vector<engine::GameObject*> hidden, int popupKind) {
  for (engine::GameObject* o : shown)
    if (o) o->SetActive(true);
  for (engine::GameObject* o : hidden)
    if (o) o->SetActive(false);
  const int serial = puzzleSerial;
  co_await engine::Seconds(birdTutorialDelay);
  // The level was left meanwhile: the card waits for no one.
  if (serial != puzzleSerial || clearingBoard) co_return;
  if (host) host->OpenPopupKind(popupKind);
}

std::string WordPuzzleManager::ExpectedTutorialWord() const {
  if (!createWordTutorial) return std::string();
  return CheckWord(1) ? secondeWordTutorial : firstWordTutorial;
}

void WordPuzzleManager::ShowCreatWordTutorial() {
  if (!TutorialManager::enabled || !IsNextCampaignLevel() || currentLevel->levelNumber != createWordTutorialLevel ||
      creatWordTutorial || !host)
    return;
  // A level without the tutorial's words on its board (a changed level file) cannot teach
  // them: it plays as any other level rather than refusing every word.
  if (!HasBoardWord(firstWordTutorial) || !HasBoardWord(secondeWordTutorial)) {
    createWordTutorial = false;
    return;
  }
  const bool first = CheckWord(1), second = CheckWord(2);
  if (first) host->SetTutorialDone("creatWord1TutorialIsDon");
  if (second) host->SetTutorialDone("creatWord2TutorialIsDon");
  if (!first && !second) EnableDisableHoroofCollider(true, false);
  if (!(first && second)) {
    // The prompts name the letters in the level's own order.
    SetHoroofInOrder();
    createWordTutorial = true;
    creatWordTutorial = true;
    host->ShowTutorial(TutorialType::CreateWord);
  } else {
    createWordTutorial = false;
  }
}

void WordPuzzleManager::CreateWordTutorialWordLit() {
  if (!createWordTutorial) return;
  createWordTutorial = false;
  creatWordTutorial = false;
  if (host) host->OffTutorial();
  ShowCreatWordTutorial();
}

void WordPuzzleManager::ShowHintTutorial() {
  if (!TutorialManager::enabled || !host || host->TutorialDone("hintTutorialIsDon") || !currentLevel) return;
  if (currentLevel->levelNumber < hintTutorialLevel || GameManager::sink_hint_count != -1) return;
  hintTutorial = true;
  // The tutorial's hint is free.
  GameManager::hasHintDisCount = true;
  if (GameManager::instance) GameManager::instance->hintDiscountAmount = 1.0f;
  if (hintPriceCost) hintPriceCost->setText(PriceText(GameManager::hintPrice, true, 1.0f));
  if (hintParent) hintParent->SetActive(true);
  host->ShowTutorial(TutorialType::Hint);
}

}  // namespace puzzle
