// The end of a level: objectives, win (with the season change), loss, the next buttons.
#include "core/GameManager.h"
#include "core/Utils.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Label.h"
#include "engine/ui/TweenGroup.h"
#include "puzzle/BabyTuti.h"
#include "puzzle/StoryManager.h"
#include "puzzle/WordPuzzleManager.h"

namespace puzzle {

using core::GameManager;

namespace {
// The lose label's suffix, already in display form.
constexpr const char* kLoseLevelSuffix = "ﻪﻠﺣﺮﻣ";

void Show(engine::GameObject* o, bool on) {
  if (o) o->SetActive(on);
}
}  // namespace

void WordPuzzleManager::WinFunctions() {
  if (endGame) {
    // The callback belongs to this puzzle; a second call is not possible through the level-end
    // guard, and the copy keeps it safe if the callback starts another puzzle.
    auto done = endGame;
    done();
  }
  if (currentLevel) currentLevel->boardWords.clear();
}

bool WordPuzzleManager::CheckObectives() {
  if (!levelObjective.objectives) return true;
  bool all = true;
  for (const Objective& o : *levelObjective.objectives) {
    bool met = false;
    switch (o.objectiveType) {
      case ObjectiveType::Time:
        met = level_timer() > 0 || endLevel;
        setLevel_timer(0);
        break;
      case ObjectiveType::CollectGem:
        met = gemToCollect <= 0;
        gemToCollect = -1;
        break;
      default:
        met = false;
        break;
    }
    all = all && met;
  }
  if (all && !levelObjective.objectives->empty() && ObjectiveController::instance && currentLevel)
    ObjectiveController::instance->lastObjectiveLevel = currentLevel->levelNumber;
  return all;
}

void WordPuzzleManager::SetWinCoin() {
  std::string error;
  int start = 0, reward = 0;
  bool ok = RemoteWholeNumber("win_coin_level", start, error);
  if (ok) GameManager::winGameStart = start;
  ok = ok && RemoteWholeNumber("win_coin", reward, error);
  if (ok) {
    GameManager::winCoinReward = reward;
  } else {
    GameManager::winCoinReward = 10;
    GameManager::winGameStart = 250;
  }
  if (!storyManager) return;
  const int threshold = GameManager::winGameStart;
  int coins = GameManager::winCoinReward;
  const auto& seasons = storyManager->lastLevelInSeason;
  for (int i = 0; i < storyManager->lastActiveSeason && i < static_cast<int>(seasons.size()); ++i)
    if (seasons[static_cast<size_t>(i)] > threshold) ++coins;
  GameManager::winCoinReward = coins;
}

engine::Routine WordPuzzleManager::OpenEndGamePanel() {
  // The player may leave the panels (the back key) and start another puzzle while this still
  // waits: what it does after a wait is for this puzzle only.
  const int serial = puzzleSerial;
  StopLevelTimer();
  if (EndGamePanels && EndGamePanels->activeSelf()) co_return;
  if (babyTuti && babyTuti->active) babyTuti->ActiveDeactiveBabyHint();
  const int levelNumber = currentLevel ? currentLevel->levelNumber : 0;
  Show(levelTextLbl_Obj, true);
  if (levelNo) {
    levelNo->gameObject().SetActive(true);
    levelNo->setText(std::to_string(levelNumber));
  }
  // A challenge panel cut short leaves its caption on: this is a campaign level's panel.
  Show(ChallengeText_Obj, false);
  Show(EndGamePanels, true);
  co_await ClearBoard();

  levelInProgress = false;
  if (!CheckObectives()) {
    co_await OpenLosePanel();
    co_return;
  }
  if (host) host->ReplaceCharacter();
  if (GameManager::goldCoin < maxCoinToAnalytics() && host)
    host->ProgressionEvent("Complete", "Level " + StoryManager::GetLevelName(levelNumber) + " Complete",
                           GameManager::goldCoin);
  GameManager::lastLevel = GameManager::lastLevel + 1;
  SetWinCoin();
  if (adsBtnLbl) adsBtnLbl->setText(std::to_string(static_cast<int>(GameManager::winCoinReward)));
  if (host) host->RefreshLeaderboard();

  const int last = GameManager::lastLevel;
  const std::vector<int> seasons = storyManager ? storyManager->lastLevelInSeason : std::vector<int>{};
  const int season = storyManager ? storyManager->lastActiveSeason : 0;
  const bool seasonKnown = season >= 0 && season < static_cast<int>(seasons.size());
  if (seasonKnown && last >= seasons[static_cast<size_t>(season)]) {
    Show(ChangeSeasonPanel, true);
    if (host) host->PlaySound("ChangeSeason");
    if (ChangeSeasonPanel)
      if (auto* play = ChangeSeasonPanel->GetComponent<engine::ui::TweenGroup>()) play->PlayForward();
    co_await engine::Seconds(waitTime);
    if (serial != puzzleSerial) co_return;
    Show(ChangeSeasonPanel, false);
    if (host) {
      host->ShowNativeSmallBanner(false);
      host->Switch(GameScreen::LevelPage);
    }
    if (storyManager) storyManager->ActivateNewSeason();
    Show(EndGamePanels, false);
    if (host) host->CheckStorySatus();
  } else {
    if (seasons.size() > 1 && last > seasons[1] && host) host->ShowNativeSmallBanner(true);
    if (seasonKnown) {
      Show(levelsToSaesonObj, true);
      if (levelsToSaeson) levelsToSaeson->setText(std::to_string(seasons[static_cast<size_t>(season)] - last));
    }
    Show(winPanel, true);
    const int points = host ? host->GiftHallAddPoint("win_level") : -1;
    if (host) {
      auto shown = std::make_shared<bool>(false);
      host->UpdateGiftHallPoint(points, [shown] { *shown = true; });
      engine::Until pointsShown([shown] { return *shown; });
      if (!*shown) co_await pointsShown;
    }
    // The character celebrates once it stands on a shown object (it moves with the screens);
    // a character that never shows does not hold the panel up.
    if (birdAniamton) {
      engine::ui::Animator* bird = birdAniamton;
      std::weak_ptr<const void> birdAlive = bird->lifetime();
      double until = engine::Time::time() + 3.0;
      // A named wait: the compiler mishandles lambdas with non-trivial captures inside the
      // awaited expression.
      engine::Until birdShown([bird, birdAlive, until] {
        return !engine::Alive(birdAlive) || bird->gameObject().activeInHierarchy() || engine::Time::time() > until;
      }, until);
      co_await birdShown;
      co_await engine::NextFrame();
    }
    if (host) host->PlaySound("winPopup");
    BirdTrigger("Win");
    if (host) host->PlaySound("winVocal");
    if (last > GameManager::winGameStart) {
      // Shown before their grow tweens play (a hidden object's tweens do not run).
      Show(nextBtnTransform, true);
      Show(addsBtnTransform, true);
      if (firstPlay) firstPlay->PlayForward();
      core::Utils::TimerStart(this, nextBtnSoundDeley, [this] {
        if (host) host->PlaySound("NextBtnApear");
      });
      core::Utils::TimerStart(this, adsBtnSoundDeley, [this] {
        if (host) host->PlaySound("AdsBtnApear");
      });
      if (secondePlay) secondePlay->PlayForward();
    } else {
      co_await engine::Seconds(winPanelTime);
      if (serial != puzzleSerial) co_return;
      if (host) host->HideGiftHallPoint();
      Show(winPanel, false);
      if (host) {
        host->ShowNativeSmallBanner(false);
        host->Switch(GameScreen::MainMenu);
      }
      Show(EndGamePanels, false);
      if (host) host->CheckStorySatus();
    }
  }
  if (host) {
    host->LevelUiUpdate();
    host->SaveOnline();
  }
}

engine::Routine WordPuzzleManager::OpenLosePanel() {
  const int levelNumber = currentLevel ? currentLevel->levelNumber : 0;
  if (host)
    host->ProgressionEvent("Fail", "Level " + StoryManager::GetLevelName(levelNumber) + " Fail", GameManager::goldCoin);
  loseGame = true;
  if (host) host->ReplaceCharacter();
  Show(timeupText_obj, false);
  if (!clearingBoard) co_await ClearBoard();
  if (host) host->PlaySound("loosePopup");
  if (levelNo) levelNo->gameObject().SetActive(true);
  // Close every popup; a popup that refuses to close must not hold the loop forever.
  while (host && host->PopupCount() > 0) {
    int before = host->PopupCount();
    host->Back();
    if (host->PopupCount() >= before) {
      engine::Log::Error("OpenLosePanel: a popup did not close");
      break;
    }
  }
  Show(loosPanelText_obj, true);
  if (loseLevel) loseLevel->setText(std::to_string(levelNumber) + kLoseLevelSuffix);
  Show(timeUpPanel, true);
  co_await engine::Seconds(losePanelTime);
  Show(timeUpPanel, false);
  Show(EndGamePanels, false);
  Show(loosPanelText_obj, false);
  Show(timeupText_obj, true);
  if (host) {
    host->ShowNativeSmallBanner(false);
    host->Switch(GameScreen::MainMenu);
  }
}

void WordPuzzleManager::NextLevel(bool nextWithAd) {
  if (nextWithAd) StartRoutine(I_NextWithAd());
  else NoAdNextLevel();
}

engine::Routine WordPuzzleManager::I_NextWithAd() {
  if (host) host->ShowNativeSmallBanner(false);
  if (host) {
    host->StartAd(1, [this](bool completed) {
      if (completed) adComplete = true;
      else adNotComplete = true;
    });
  } else {
    adNotComplete = true;
  }
  co_await engine::Until([this] { return adComplete || adNotComplete; });
  NoAdNextLevel();
}

void WordPuzzleManager::NoAdNextLevel() {
  if (nextBtnTransform) nextBtnTransform->setLocalScale({0, 0});
  if (addsBtnTransform) addsBtnTransform->setLocalScale({0, 0});
  // Hidden until the next win panel that offers them; a button at scale zero still shows a dot.
  Show(nextBtnTransform, false);
  Show(addsBtnTransform, false);
  if (host) host->HideGiftHallPoint();
  Show(winPanel, false);
  if (host) host->Switch(GameScreen::MainMenu);
  Show(EndGamePanels, false);
  if (host) host->ShowNativeSmallBanner(false);
  bool reward;
  if (adComplete) {
    reward = true;
  } else if (adNotComplete) {
    reward = false;
  } else {
    if (host) host->ShowAllScreenAd(false);
    reward = adComplete;
  }
  if (host) host->SetWinRewards(reward);
  adComplete = false;
  adNotComplete = false;
}

}  // namespace puzzle
