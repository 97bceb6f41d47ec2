/*
 * Runs tutorials one after another through coroutines that wait for their turn. A request goes
 * from Request to ShowTutorial, which claims currentTutorial, opens the overlay and sets up the
 * kind with ShowStep. OffTutorial undoes the step and resets currentTutorial, which lets a waiting
 * routine go on. The intro is a routine of its own: it shows a page, then waits while taps through
 * NextLine and NextPage change page and lineIndex.
 */
#include "puzzle/TutorialManager.h"

#include "core/GameManager.h"
#include "engine/core/Prefs.h"
#include "engine/ui/Collider.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenColor.h"
#include "engine/ui/UI.h"
#include "puzzle/GameplayHost.h"

namespace puzzle {

namespace {
// Popup kinds a tutorial waits under: the season loot-box card and the invite call-back.
constexpr int kSeasonLootbox = 22;
constexpr int kInviteCallBack = 24;
}  // namespace

bool TutorialManager::enabled = true;

TutorialManager::~TutorialManager() {
  if (core::GameManager::instance && core::GameManager::instance->tutorialManager == this)
    core::GameManager::instance->tutorialManager = nullptr;
}

bool TutorialManager::Done(const std::string& flag) { return engine::Prefs::GetInt(flag, 0) == 1; }
void TutorialManager::SetDone(const std::string& flag) { engine::Prefs::SetInt(flag, 1); }

bool TutorialManager::showing() const { return tutorialPanel && tutorialPanel->activeSelf(); }
bool TutorialManager::backgroundOn() const { return backgroundActive && backgroundActive->enabled(); }

void TutorialManager::Request(TutorialType kind) {
  if (!enabled || kind == TutorialType::None) return;
  StartRoutine(ShowTutorial(kind));
}

engine::Routine TutorialManager::ShowTutorial(TutorialType kind) {
  const auto k = static_cast<size_t>(kind);
  // The range test has to come before waiting_[k], which would otherwise read past the array. Done
  // flags are not looked at here, so the caller decides whether a kind is still due.
  if (!enabled || kind == currentTutorial || k >= waiting_.size() || waiting_[k]) co_return;
  waiting_[k] = true;
  // Clears the waiting mark when the coroutine frame goes, whichever way it ends, so the kind can
  // be asked for again. Until then, the pause below included, a second request for it returns at
  // once.
  struct Waiting {
    bool& flag;
    ~Waiting() { flag = false; }
  } waiting{waiting_[k]};
  // Tested every frame, so the wait ends however the card closes.
  co_await engine::Until([this] {
    const int top = host ? host->TopPopup() : -1;
    return top != kSeasonLootbox && top != kInviteCallBack;
  });
  // The overlay opens between touches: over a word being dragged it would take the finger's
  // next letters, and the word would be judged cut short.
  co_await engine::Until([this] { return currentTutorial == TutorialType::None && !engine::ui::UI::pointerDown(); });
  // Claimed before the pause below, so that another waiting routine finds the slot taken during
  // those 0.3 seconds.
  currentTutorial = kind;
  if (kind == TutorialType::HiddenWordLootBox) {
    co_await engine::Seconds(0.3f);
    if (engine::ui::UI::pointerDown()) co_await engine::Until([] { return !engine::ui::UI::pointerDown(); });
  }
  OpenOverlay(kind, kind != TutorialType::StartGame && kind != TutorialType::playGame);
  ShowStep(kind);
}

void TutorialManager::OpenOverlay(TutorialType kind, bool fade) {
  if (tutorialPanel) tutorialPanel->SetActive(true);
  // OffTutorial repeats this test to find the same backdrop again. A kind added in one place only
  // would dim one backdrop and fade back the other.
  const bool ingame = kind == TutorialType::CreateWord || kind == TutorialType::Meaning;
  engine::ui::TweenColor* back = ingame ? ingameTutorialBackColor : tutorialBackColor;
  if (!back) return;
  back->gameObject().SetActive(true);
  back->from = engine::Color::Clear();
  back->to = backColor;
  back->onFinished.Clear();
  if (fade) {
    back->ResetToBeginning();
    back->PlayForward();
  } else {
    back->PlayReverse();
  }
}

void TutorialManager::SetBackground(bool on) {
  // Switches the tap alone; the dimming belongs to the colour tweens. While it is off, a tap on
  // the backdrop does not close the tutorial.
  if (backgroundActive) backgroundActive->setEnabled(on);
}

void TutorialManager::ShowPanel(TutorialType kind, bool shown) {
  if (engine::GameObject* p = panels[static_cast<size_t>(kind)]) p->SetActive(shown);
}

// A highlighted control is drawn over the backdrop: it moves into the overlay where it stands.
void TutorialManager::Lift(engine::GameObject* control) {
  if (!control || !tutorialPanel) return;
  lifted_.emplace_back(control, control->localPosition());
  control->SetActive(false);
  control->SetParent(tutorialPanel, true);
  control->SetActive(true);
}

// Does nothing for a control already under home, so a step may call it without having lifted
// anything. A button at (40, -10) under its parent has another local position in the overlay; the
// pair saved by Lift returns it to (40, -10).
void TutorialManager::PutBack(engine::GameObject* control, engine::GameObject* home) {
  if (!control || !home || control->parent() == home) return;
  control->SetActive(false);
  control->SetParent(home, false);
  for (auto it = lifted_.begin(); it != lifted_.end(); ++it)
    if (it->first == control) {
      control->setLocalPosition(it->second);
      // The entry must go, or the next lift of this control would find the old position first.
      // Erasing invalidates the iterator, so the loop has to stop here.
      lifted_.erase(it);
      break;
    }
  control->SetActive(true);
}

// Some kinds write their done flag here as they appear, others only in CloseStep. The first sort
// counts as done even if the game quits with the panel open, while Book, Hint and HiddenWordButton
// stay undone until they are closed.
void TutorialManager::ShowStep(TutorialType kind) {
  using T = TutorialType;
  switch (kind) {
    case T::Book:
      ShowPanel(kind, true);
      SetBackground(true);
      Lift(levelLootBox);
      break;
    case T::HiddenWordLootBox:
      if (activeLootBox) activeLootBox->SetActive(true);
      SetBackground(false);
      SetDone("hiddenActiveLootBoxTutorialIsDon");
      ShowPanel(kind, true);
      break;
    case T::CreateWord: {
      ShowPanel(kind, true);
      SetBackground(false);
      const auto [first, second] = createWordsLit ? createWordsLit() : std::pair<bool, bool>{false, false};
      // With neither word lit the first prompt shows, with (true, false) the second, and with both
      // lit neither. An unset callback counts as neither lit.
      if (createFirstWord) createFirstWord->SetActive(!first);
      if (createSecondeWord) createSecondeWord->SetActive(first && !second);
      break;
    }
    case T::Hint:
      SetBackground(false);
      ShowPanel(kind, true);
      Lift(hintButton);
      break;
    case T::HiddenWordButton:
      SetBackground(true);
      ShowPanel(kind, true);
      Lift(hiddenwordButton);
      break;
    case T::Meaning:
      if (!Done("meaningTutorialIsDon")) {
        SetBackground(false);
        ShowPanel(kind, true);
      }
      break;
    case T::DailyCrossword:
      SetDone("dailyCrosswordTutorialIsDon");
      SetBackground(true);
      ShowPanel(kind, true);
      Lift(dailyCrosswordButton);
      break;
    case T::StartGame:
      StartRoutine(Intro());
      break;
    case T::playGame:
      if (!Done("startGameDone")) {
        SetBackground(false);
        if (playGameHand) playGameHand->SetActive(true);
      }
      break;
    case T::onlineGame:
      SetBackground(true);
      ShowPanel(kind, true);
      SetDone("onlineGame");
      break;
    case T::shop:
      SetBackground(true);
      ShowPanel(kind, true);
      SetDone("shop_tutorial");
      break;
    case T::timeObjective:
      SetBackground(true);
      ShowPanel(kind, true);
      SetDone("TimeObjectiveDone");
      break;
    case T::itemObjective:
      SetBackground(true);
      ShowPanel(kind, true);
      SetDone("ItemObjectiveDone");
      break;
    default:  // scoreOnline, leaderBoard, encourage: a panel the backdrop or the back key closes
      SetBackground(true);
      ShowPanel(kind, true);
      break;
  }
}

void TutorialManager::CloseStep(TutorialType kind) {
  using T = TutorialType;
  ShowPanel(kind, false);
  switch (kind) {
    case T::Book:
      SetDone("levelLootBoxTutorialIsDon");
      SetBackground(true);
      PutBack(levelLootBox, levelLootBoxOrginalParent);
      break;
    case T::HiddenWordLootBox:
      SetBackground(true);
      if (activeLootBox) activeLootBox->SetActive(false);
      break;
    case T::DailyCrossword:
      PutBack(dailyCrosswordButton, dailyCrosswordOrginalParent);
      if (relayoutMenu) relayoutMenu();
      break;
    case T::CreateWord: {
      if (createFirstWord) createFirstWord->SetActive(false);
      if (createSecondeWord) createSecondeWord->SetActive(false);
      const auto [first, second] = createWordsLit ? createWordsLit() : std::pair<bool, bool>{false, false};
      if (first || second) SetBackground(true);
      break;
    }
    case T::Hint:
      SetDone("hintTutorialIsDon");
      SetBackground(true);
      PutBack(hintButton, hintOrginalParent);
      if (backButton) backButton->SetActive(true);
      break;
    case T::HiddenWordButton:
      SetDone("hiddenWordButtonTutorialIsDone");
      SetBackground(true);
      PutBack(hiddenwordButton, createWordPanelOrginalParent);
      break;
    case T::Meaning:
      SetBackground(false);
      SetDone("meaningTutorialIsDon");
      break;
    case T::playGame:
      if (playGameHand) playGameHand->SetActive(false);
      SetBackground(true);
      break;
    case T::scoreOnline: SetDone("scoreOnlineTutorialDone"); break;
    case T::leaderBoard: SetDone("leaderBoardTutorialDone"); break;
    default: break;
  }
}

void TutorialManager::OffTutorial() {
  const TutorialType kind = currentTutorial;
  if (kind != TutorialType::None) {
    CloseStep(kind);
    if (tutorialPanel) tutorialPanel->SetActive(false);
    const bool ingame = kind == TutorialType::CreateWord || kind == TutorialType::Meaning;
    if (engine::ui::TweenColor* back = ingame ? ingameTutorialBackColor : tutorialBackColor) back->PlayReverse();
  }
  // Reset only after the step is undone: this is the value ShowTutorial waits for, and it also
  // ends Intro.
  currentTutorial = TutorialType::None;
}

// ---- the intro ----

void TutorialManager::RevealLine(int pageIndex, int line, bool finish) {
  if (pageIndex < 0 || pageIndex >= static_cast<int>(pageLines.size())) return;
  const auto& lines = pageLines[static_cast<size_t>(pageIndex)];
  if (line < 0 || line >= static_cast<int>(lines.size()) || !lines[static_cast<size_t>(line)]) return;
  engine::ui::TweenAlpha* t = lines[static_cast<size_t>(line)];
  engine::ui::TweenAlpha* companion = nullptr;
  if (pageIndex < static_cast<int>(pageCompanions.size()) && line < static_cast<int>(pageCompanions[static_cast<size_t>(pageIndex)].size()))
    companion = pageCompanions[static_cast<size_t>(pageIndex)][static_cast<size_t>(line)];
  // Dropped before either path. A line completed by a tap must not run the chain below as well,
  // since NextLine starts the next line itself.
  t->onFinished.Clear();
  if (finish) {
    for (engine::ui::TweenAlpha* f : {t, companion})
      if (f) {
        f->setEnabled(false);
        f->Sample(1, true);
      }
    return;
  }
  if (companion) {
    companion->onFinished.Clear();
    companion->ResetToBeginning();
    companion->PlayForward();
  }
  t->onFinished.Add([this, pageIndex, line] {
    if (pageIndex != page || line != lineIndex - 1) return;
    const auto& ls = pageLines[static_cast<size_t>(pageIndex)];
    if (line + 1 < static_cast<int>(ls.size())) {
      ++lineIndex;
      RevealLine(pageIndex, line + 1, false);
    } else if (nextPageLbl) {
      nextPageLbl->SetActive(true);
    }
  });
  t->ResetToBeginning();
  t->PlayForward();
}

engine::Routine TutorialManager::Intro() {
  SetBackground(false);
  page = 0;
  lineIndex = 0;
  if (startPage) startPage->SetActive(true);
  while (page < static_cast<int>(labels.size())) {
    for (size_t i = 0; i < labels.size(); ++i)
      if (labels[i]) labels[i]->SetActive(static_cast<int>(i) == page);
    if (nextPageLbl) nextPageLbl->SetActive(false);
    // Makes lines and companions transparent again, so a page shown before does not open with its
    // text already readable.
    for (const auto* set : {&pageLines, &pageCompanions})
      if (page < static_cast<int>(set->size()))
        for (engine::ui::TweenAlpha* t : (*set)[static_cast<size_t>(page)])
          if (t) t->Sample(0, false);
    lineIndex = 1;
    RevealLine(page, 0, false);
    const int shown = page;
    co_await engine::Until([this, shown] { return page != shown || currentTutorial != TutorialType::StartGame; });
    // The last page leaves here and not through the loop condition, as NextPage never raises page
    // past the last label.
    if (currentTutorial != TutorialType::StartGame) co_return;
  }
}

void TutorialManager::NextLine() {
  if (currentTutorial != TutorialType::StartGame) return;
  const int count = page < static_cast<int>(pageLines.size()) ? static_cast<int>(pageLines[static_cast<size_t>(page)].size()) : 0;
  if (lineIndex < count) {
    // The line being revealed shows at once; the next one starts.
    RevealLine(page, lineIndex - 1, true);
    ++lineIndex;
    RevealLine(page, lineIndex - 1, false);
    return;
  }
  if (lineIndex == count && count > 0) {
    RevealLine(page, count - 1, true);
    if (nextPageLbl && !nextPageLbl->activeSelf()) {
      nextPageLbl->SetActive(true);
      return;
    }
  }
  NextPage();
}

void TutorialManager::NextPage() {
  if (currentTutorial != TutorialType::StartGame) return;
  if (page + 1 < static_cast<int>(labels.size())) {
    // Only the number changes here; Intro sees that it differs from the page shown and sets up the
    // new one. With two pages, page 0 becomes 1, and at page 1 the test 2 < 2 fails and the intro
    // closes.
    ++page;
    if (nextPageLbl) nextPageLbl->SetActive(false);
    return;
  }
  if (startPage) startPage->SetActive(false);
  OffTutorial();
  // CloseStep has no case for StartGame, so the tap that Intro switched off is switched on again
  // here.
  SetBackground(true);
}

}  // namespace puzzle
