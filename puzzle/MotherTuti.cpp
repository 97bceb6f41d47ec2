/*
 * Runs the hint button from tap to revealed letters. A tap is paid for with a free use or with
 * coins, then a routine on the level controller starts one letter animation after another. The
 * stored level acts as the lock (0 is locked) and is worked out again after each use or gift,
 * which also refreshes the button's look, count and price.
 */
#include "puzzle/MotherTuti.h"

#include "core/GameManager.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TweenGroup.h"
#include "puzzle/BabyTuti.h"
#include "puzzle/GameplayHost.h"
#include "puzzle/StoryManager.h"
#include "puzzle/WordPuzzleManager.h"

namespace puzzle {

using core::GameManager;

void MotherTuti::Start() { InitHintUI(); }

void MotherTuti::EnableMotherHint() {
  if (motherHintLevel == 0 && BabyTuti::Unlocked(unlockLevel)) {
    // The level must leave 0 before the gift: AddMotherHint calls back into this method, and that
    // inner call then skips this branch and does the display work. From level 0 and count 0 the
    // result is level 1 and count 2.
    motherHintLevel = 1;
    AddMotherHint(2);
    return;
  }
  const bool usable = motherHintCount > 0 || BabyTuti::Unlocked(unlockLevel);
  motherHintLevel = usable ? 1 : 0;
  look.Show(usable);
  InitHintUI();
}

void MotherTuti::AddMotherHint(int amount) {
  motherHintCount += amount;
  EnableMotherHint();
}

void MotherTuti::InitHintUI() {
  if (m_hintCount) m_hintCount->setText(std::to_string(motherHintCount.get()));
  GameManager* gm = GameManager::instance;
  if (hintPrice)
    hintPrice->setText(WordPuzzleManager::PriceText(GameManager::m_HintPrice, GameManager::has_M_HintDisCount,
                                                    gm ? gm->M_hintDiscountAmount : 0));
  if (tweenPlay) tweenPlay->Play(motherHintCount > 0 && motherHintLevel != 0);
}

void MotherTuti::MotherHint() {
  if (motherHintLevel == 0) {
    if (host) host->OpenPopupKind(PuzzlePopup::motherHint);
    return;
  }
  if (clickTweenPlay) clickTweenPlay->PlayForward();
  if (host) host->PlaySound("playButtonChangeLevel");
  WordPuzzleManager* wpm = wordPuzzleManager;
  // Nothing left to reveal (or the board clears): no use and no coins.
  if (!wpm || !wpm->HintCanReveal()) return;
  // Free uses go first; coins are charged only when none are left.
  if (motherHintCount <= 0) {
    GameManager* gm = GameManager::instance;
    const int before = GameManager::goldCoin;
    if (!gm || !gm->PayGoldCoinPrice(GameManager::m_HintPrice, GameManager::has_M_HintDisCount,
                                     gm->M_hintDiscountAmount)) {
      if (host) host->OpenPopupKind(PuzzlePopup::noMoney);
      InitHintUI();
      return;
    }
    // The difference in balance is what was really charged, discount included: 500 before and 420
    // after records 80.
    const int amount = before - GameManager::goldCoin;
    GameManager::sink_mother_hint_coin += amount;
    GameManager::sink_mother_hint_count += 1;
    if (host) host->ResourceEvent(false, "Coin", amount, "Hint", "MotherHint");
  } else {
    motherHintCount -= 1;
  }
  ++uses;
  if (host) {
    host->DesignEvent("MotherHint:" +
                      StoryManager::GetLevelName(wpm->currentLevel ? wpm->currentLevel->levelNumber : 0));
    host->CheckChallengeWinConditions("m_hint", 1);
  }
  // On the level controller: the letters keep coming if the bird's button hides meanwhile.
  wpm->StartRoutine(IMotherHint());
  // With the free uses spent below the unlock level the bird locks again.
  EnableMotherHint();
}

engine::Routine MotherTuti::IMotherHint() {
  const int level = motherHintLevel;
  // Level 1 takes entry 0, three letters; a level outside 1 to 3 reveals none.
  const int letters = level >= 1 && level <= static_cast<int>(hintCount.size()) ? hintCount[static_cast<size_t>(level - 1)] : 0;
  WordPuzzleManager* wpm = wordPuzzleManager;
  // The routine runs on the level controller and may outlast this component, so the token is
  // tested after each wait, before a member is read again.
  const std::weak_ptr<const void> alive = lifetime();
  for (int i = 0; i < letters && wpm; ++i) {
    co_await engine::Seconds(motherHintDelay);
    if (!engine::Alive(alive)) co_return;
    wpm->StartRoutine(wpm->HintAnimate(motherHintSpawnPoint, {-1, -1}));
  }
}

}  // namespace puzzle
