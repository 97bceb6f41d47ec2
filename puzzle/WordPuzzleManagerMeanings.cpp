// Hidden words (the star that flies to the hidden-word button, the shake of a repeated one, the
// button's popup) and the meanings of board words shown at a tap on a cell.
#include <algorithm>

#include "core/GameManager.h"
#include "engine/core/Log.h"
#include "engine/text/Shaper.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Label.h"
#include "engine/ui/ParticleEffect.h"
#include "engine/ui/TweenColor.h"
#include "engine/ui/TweenPosition.h"
#include "puzzle/Board.h"
#include "puzzle/BoardTile.h"
#include "puzzle/WordDictionary.h"
#include "puzzle/WordPuzzleManager.h"

namespace puzzle {

using core::GameManager;

namespace {
constexpr const char* kHiddenWordButtonDone = "hiddenWordButtonTutorialIsDone";
// Ends in "IsDon", unlike the key above. The host is asked with exactly this text, so changing the
// spelling would ask for another key.
constexpr const char* kMeaningDone = "meaningTutorialIsDon";
}  // namespace

// ---- hidden words ----

void WordPuzzleManager::AddWordToFindHideWord(const std::string& word) {
  if (hidenWordButton) hidenWordButton->SetActive(true);
  // Relies on CheckHidenWord having tested currentLevel. This entry is also what turns the next
  // entry of the same word into a repeat.
  currentLevel->findHidenWords.push_back(word);
  // Raised before firstEver is worked out below, which is why the first word is recognised by a
  // count of 1 and not 0.
  GameManager::allFindHidenWord += 1;
  GameManager::findHidenWord += 1;
  engine::GameObject* star = nullptr;
  if (hidenWordStar.valid() && hidenWordStarInstansiatPos) {
    star = hidenWordStar.Instantiate(hidenWordStarInstansiatPos);
    if (star && hidenWordStarInstansiatPos->parent()) star->SetParent(hidenWordStarInstansiatPos->parent(), true);
  }
  // The player's first hidden word holds the letters while its star flies (the tutorial
  // then points at the button); without a star nothing would give them back.
  const bool firstEver = !(host && host->TutorialDone(kHiddenWordButtonDone)) && GameManager::allFindHidenWord == 1;
  if (firstEver && star) EnableDisableHoroofCollider(false, false);
  if (star) StartRoutine(HiddenStar(star));
}

engine::Routine WordPuzzleManager::HiddenStar(engine::GameObject* star) {
  // Kept in a local because the count and the tutorial state can change during the waits, and the
  // end must act on the same answer as the start.
  const bool firstEver = !(host && host->TutorialDone(kHiddenWordButtonDone)) && GameManager::allFindHidenWord == 1;
  const std::weak_ptr<const void> alive = star->lifetime();
  if (firstEver) ingameBackEnable = false;
  auto* animator = star->GetComponent<engine::ui::Animator>();
  if (animator) animator->Play("Appear");
  if (host) host->PlaySound("hiddenWord");
  co_await engine::Seconds(animator ? animator->ClipLength("Appear") : 0.0f);
  if (!engine::Alive(alive)) co_return;
  auto* flight = star->GetComponent<engine::ui::TweenPosition>();
  if (flight && hidenWordButton) {
    // Both ends are local positions, so they fit together only when the star and the button share
    // one parent space.
    flight->from = star->localPosition();
    flight->to = hidenWordButton->localPosition();
    flight->ResetToBeginning();
    flight->PlayForward();
    // Ends when the tween stops or when the star is destroyed. The lifetime is asked first because
    // the tween belongs to the star.
    co_await engine::Until([alive, flight] { return !engine::Alive(alive) || !flight->running(); });
    if (!engine::Alive(alive)) co_return;
  }
  if (firstEver) {
    HiddenWordTutorial();
    // Gives back the letters that AddWordToFindHideWord locked before the flight.
    EnableDisableHoroofCollider(true, false);
  }
  if (host) host->PlaySound("hiddenWordStarHitButton");
  if (hidenWordButtonParticle) {
    hidenWordButtonParticle->gameObject().SetActive(true);
    hidenWordButtonParticle->Play();
  }
  ++starsLanded;
  engine::GameObject::Destroy(star);
}

void WordPuzzleManager::HiddenWordTutorial() {
  if (host && host->TutorialDone(kHiddenWordButtonDone)) return;
  // OpenAndCloseHidenWordPanel reads this flag to know that there is a tutorial to close.
  hiddenWordTutorial = true;
  if (host) host->ShowTutorial(TutorialType::HiddenWordButton);
}

void WordPuzzleManager::ShakeHidenWordIcon() {
  if (BirdState() == "BirdIdel") {
    if (host) host->PlaySound("repeatedWord");
    BirdTrigger("Reapet");
  }
  wordType = WordType::Repeat;
  StartRoutine(ShowDuplicatePanelPanel(duplicateWordPanel));
  if (hidenWordButtonAnimator) hidenWordButtonAnimator->Play("Shake");
}

void WordPuzzleManager::OpenAndCloseHidenWordPanel() {
  // Both flags stay set once set: opening the panel always closes a hidden-word tutorial.
  if (hiddenWordTutorial || activeHiddenWordTutorial) {
    if (host) host->OffTutorial();
    ingameBackEnable = true;
  }
  // Shows found and needed words: 3 found with 10 needed reads 3/10.
  if (hidenWordsCount)
    hidenWordsCount->setText(std::to_string(GameManager::findHidenWord.get()) + "/" +
                             std::to_string(GameManager::hidenWordsToGetRewarde()));
  if (host) host->OpenPopupKind(PuzzlePopup::hiddenWord);
}

// ---- meanings ----

void WordPuzzleManager::ShowBoardWordsMeaning(engine::Vec2 tilePlace) {
  // Only starts the closing. The routine that shows the meanings ends a moment later, so the test
  // below still finds it running and the tap goes no further.
  MeaningPanelOff();
  // A tap while the meanings of the last tap show only closes the open panel.
  if (showMeanings && engine::Routines::IsRunning(showMeanings)) return;
  std::vector<BoardWordPtr> words = FindBoardWord(tilePlace);
  std::vector<std::string> meanings = FindMeaning(words);
  showMeanings = 0;
  const engine::RoutineId id = StartRoutine(ShowBoardWordsMeaning(std::move(words), std::move(meanings)));
  // With no lit word at the cell the routine can finish inside StartRoutine, so the id is stored
  // only if it is still running.
  if (engine::Routines::IsRunning(id)) showMeanings = id;
}

// A crossing cell yields each word through it, in board order. Words not yet lit are included; the
// routine that shows the meanings passes over them.
std::vector<BoardWordPtr> WordPuzzleManager::FindBoardWord(engine::Vec2 cell) const {
  std::vector<BoardWordPtr> found;
  if (!currentLevel) return found;
  const int x = static_cast<int>(cell.x), y = static_cast<int>(cell.y);
  for (const BoardWordPtr& w : currentLevel->boardWords) {
    if (!w) continue;
    const bool has = std::any_of(w->tiles.begin(), w->tiles.end(),
                                 [x, y](const WordTilePtr& t) { return t && t->x == x && t->y == y; });
    if (has) found.push_back(w);
  }
  return found;
}

// The result has one entry for each word in the same order, because the caller pairs them by
// index. That is why an unknown word stands in for its own meaning instead of being left out.
std::vector<std::string> WordPuzzleManager::FindMeaning(const std::vector<BoardWordPtr>& words) const {
  const WordMap& dict = dictionary ? *dictionary : WordDictionary::dictionary();
  std::vector<std::string> meanings;
  for (const BoardWordPtr& w : words) {
    const std::string text = w ? w->word : std::string();
    if (const std::string* m = dict.Find(text)) {
      meanings.push_back(*m);
    } else {
      engine::Log::Error("FindMeaning: " + text + " is not in dictinary");
      meanings.push_back(text);
    }
  }
  return meanings;
}

engine::Routine WordPuzzleManager::ShowBoardWordsMeaning(std::vector<BoardWordPtr> words,
                                                         std::vector<std::string> meanings) {
  for (size_t i = 0; i < words.size() && i < meanings.size(); ++i) {
    const BoardWordPtr& w = words[i];
    if (!w || !w->isOn) continue;
    if (!(host && host->TutorialDone(kMeaningDone))) ShowMeaningTutorial();
    // Remembered so that MeaningPanelOff knows which tiles to turn back to their colour.
    onMeaningTils = w;
    ShowWordInCrossWord(w, triggerType::Mean);
    if (meaningWordLable) meaningWordLable->setText(engine::text::Shape(w->word));
    if (meaningLable) meaningLable->setText(engine::text::Shape(CorrectFarsi(meanings[i])));
    // Waits until the panel is closed, so the words of a crossing are shown one after another,
    // each closed by its own tap.
    co_await ShowMeaningPanelPanel();
  }
  showMeanings = 0;
}

void WordPuzzleManager::ShowMeaningTutorial() {
  if (host) host->ShowTutorial(TutorialType::Meaning);
}

engine::Routine WordPuzzleManager::ShowMeaningPanelPanel() {
  meaningPanelAnimatorState = "open";
  // Holds the closing routine without starting it. While this field is filled the panel counts as
  // open, and MeaningPanelOff starts the routine from here.
  offMeaning = OffMeaningPanel();
  if (meaningAnimator) meaningAnimator->SetTrigger("open");
  co_await engine::While([this] { return meaningPanelAnimatorState == "open"; });
  showMeaningPanel = 0;
}

void WordPuzzleManager::MeaningPanelOff() {
  if (!offMeaning.valid()) return;
  // Started from the field, which leaves it empty: the panel counts as closed from now on.
  StartRoutine(std::move(offMeaning));
  if (onMeaningTils)
    for (const WordTilePtr& t : onMeaningTils->tiles)
      if (BoardTile* bt = t ? TileAt(t->x, t->y) : nullptr)
        if (bt->activeTileTweenColor) bt->activeTileTweenColor->PlayReverse();
  if (!(host && host->TutorialDone(kMeaningDone)) && host) host->OffTutorial();
}

engine::Routine WordPuzzleManager::OffMeaningPanel() {
  if (meaningAnimator) meaningAnimator->SetTrigger("close");
  // The state changes only after this pause, so the wait in ShowMeaningPanelPanel, and with it the
  // next word, is held back for 0.3 seconds.
  co_await engine::Seconds(0.3f);
  meaningPanelAnimatorState = "close";
}

std::string WordPuzzleManager::CorrectFarsi(std::string text) {
  auto removeAll = [&text](char c) { text.erase(std::remove(text.begin(), text.end(), c), text.end()); };
  auto replaceAll = [&text](const std::string& from, const std::string& to) {
    // Searching goes on behind the inserted text, so one pass turns four spaces into two. The loop
    // around the space replacement repeats until single ones remain.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
      text.replace(at, from.size(), to);
  };
  // Line breaks are removed, not turned into spaces, so text on both sides of one is joined.
  removeAll('\n');
  removeAll('\r');
  while (text.find("  ") != std::string::npos) replaceAll("  ", " ");
  // U+200C, the zero-width non-joiner, takes several bytes in UTF-8 and needs the string version;
  // the brackets below are single bytes.
  replaceAll("\u200c", " ");
  std::replace(text.begin(), text.end(), '[', '(');
  std::replace(text.begin(), text.end(), ']', ')');
  return text;
}

}  // namespace puzzle
