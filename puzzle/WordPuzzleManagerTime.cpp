// The level clock (a campaign level's time objective, a challenge's time limit), the time-up
// offer of bought time and the give-up button beside it. The clock counts whole seconds and
// stores what is left at every tick, so an unfinished attempt keeps its clock.
#include "core/GameManager.h"
#include "core/TimeManager.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/ui/Label.h"
#include "engine/ui/TweenScale.h"
#include "puzzle/BabyTuti.h"
#include "puzzle/MotherTuti.h"
#include "puzzle/StoryManager.h"
#include "puzzle/WordPuzzleManager.h"

namespace puzzle {

using core::GameManager;

namespace {
constexpr const char* kChallengeTimer = "challenge_timer";

void Show(engine::GameObject* o, bool on) {
  if (o) o->SetActive(on);
}
}  // namespace

int WordPuzzleManager::StoredClock() const {
  switch (gameTyp) {
    case GameTyp::challenge: return engine::Prefs::GetInt(kChallengeTimer, 0);
    case GameTyp::designed: return level_timer();
    default: return 0;
  }
}

void WordPuzzleManager::SetStoredClock(int seconds) {
  if (gameTyp == GameTyp::challenge) engine::Prefs::SetInt(kChallengeTimer, seconds);
  else if (gameTyp == GameTyp::designed) setLevel_timer(seconds);
}

int WordPuzzleManager::NextBuyTimePrice() const {
  const int count = addTime_Count();
  if (count <= 0) return buyTime();
  if (count == 1) return buyTime_2();
  return buyTime_3();
}

void WordPuzzleManager::StopLevelTimer() {
  if (c_levelTimer) StopRoutine(c_levelTimer);
  c_levelTimer = 0;
  timerTicking = false;
}

void WordPuzzleManager::SetLevelTime() {
  if (gameTyp == GameTyp::challenge) {
    const int limit = challengeTime ? challengeTime() : 0;
    if (limit == 0) return;  // a challenge without a time limit has no clock
    // A positive stored value is an unfinished earlier attempt: it goes on.
    if (StoredClock() <= 0) SetStoredClock(limit);
  }
  Show(challengeTimer_obj, true);
  StopLevelTimer();
  c_levelTimer = StartRoutine(UpdateTimer([this] { StartRoutine(LevelTimeUp()); }));
}

engine::Routine WordPuzzleManager::UpdateTimer(std::function<void()> onDone) {
  const int serial = puzzleSerial;
  int t = StoredClock();
  while (true) {
    if (challengeTimer) challengeTimer->setText(core::TimeManager::FormatRemain(t));
    if (t <= 0) {
      // This routine ends here: the time-up must not stop it while it runs.
      c_levelTimer = 0;
      timerTicking = false;
      if (onDone) onDone();
      co_return;
    }
    using Style = engine::ui::Tween::Style;
    const bool urgent = t < endTime;
    if (challengeTimer) challengeTimer->setColor(urgent ? shortTimeColor : normalTimeColor);
    timerTicking = urgent;
    if (urgent && host) host->PlaySound("tick");
    if (timerScale) {
      timerScale->style = urgent ? Style::PingPong : Style::Once;
      if (urgent) timerScale->PlayForward();
      else timerScale->PlayReverse();
    }
    co_await engine::Seconds(1);
    if (serial != puzzleSerial) co_return;
    SetStoredClock(StoredClock() - 1);
    --t;
  }
}

engine::Routine WordPuzzleManager::LevelTimeUp() {
  const int serial = puzzleSerial;
  EnableDisableHoroofCollider(false, false);
  StopLevelTimer();
  // The last word, a hint or a bird's letter may still be lighting: it may have ended the
  // level in time.
  auto settled = [this] { return checkCrossword <= 0 && checkCrosswordTile <= 0; };
  if (!settled()) co_await engine::Until(settled);
  if (serial != puzzleSerial) co_return;
  if ((EndGamePanels && EndGamePanels->activeSelf()) || endLevel) co_return;
  SetStoredClock(0);
  if (babyTuti && babyTuti->active) babyTuti->ActiveDeactiveBabyHint();
  timerTicking = false;
  if (timerScale) {
    timerScale->style = engine::ui::Tween::Style::Once;
    timerScale->PlayReverse();
  }
  // The attempt is set aside: the saved states no longer resume it; bought time brings it back.
  if (currentLevel) {
    if (gameTyp == GameTyp::challenge) {
      if (challengeSetAside) challengeSetAside(currentLevel);
    } else if (gameTyp == GameTyp::designed) {
      designedLevel_TEMP = std::make_shared<Level>(*currentLevel);
      if (designedLevel) designedLevel->boardWords = {};
    }
    currentLevel->boardWords = {};
  }
  while (host && host->PopupCount() > 0) {
    const int before = host->PopupCount();
    host->ClosePopup(true);
    if (host->PopupCount() >= before) {
      engine::Log::Error("LevelTimeUp: a popup did not close");
      break;
    }
  }
  SetBuyTimePanel();
}

void WordPuzzleManager::SetBuyTimePanel() {
  const std::string seconds = std::to_string(addTime());
  for (engine::ui::Label* l : {addedTimeLbl, addedTimeLbl_2, addedTimeLbl_3})
    if (l) l->setText(seconds);
  for (engine::GameObject* b : {buytime1, buytime2, buytime3}) Show(b, false);
  const int count = addTime_Count();
  engine::GameObject* badge = count <= 0 ? buytime1 : count == 1 ? buytime2 : buytime3;
  if (addedTimeCostLbl) addedTimeCostLbl->setText(std::to_string(NextBuyTimePrice()));
  Show(badge, true);
  if (host) host->OpenPopupKind(PuzzlePopup::buyChallengeTime);
  if (timeUptween) timeUptween->PlayReverse();
  EnableDisableHoroofCollider(true, false);
}

void WordPuzzleManager::BuyExtraTime() {
  const int price = NextBuyTimePrice();
  if (timeUptween) timeUptween->PlayReverse();
  lastWarnning = false;
  if (!GameManager::instance || !GameManager::instance->PayGoldCoinPrice(price, false, 0)) {
    // Too few coins: the offer stays under the no-money popup.
    if (host) host->OpenPopupKind(PuzzlePopup::noMoney);
    return;
  }
  if (gameTyp == GameTyp::challenge) {
    std::shared_ptr<Level> restored = challengeRestore ? challengeRestore() : nullptr;
    if (restored) currentLevel = restored;
    SetStoredClock(addTime());
  } else {
    if (designedLevel_TEMP) currentLevel = std::make_shared<Level>(*designedLevel_TEMP);
    setLevel_timer(addTime());
  }
  const int levelNumber = currentLevel ? currentLevel->levelNumber : 0;
  if (host) {
    host->ResourceEvent(false, "Coin", price, "BuyTime", "BuyTime");
    host->DesignEvent("BuyTime:" + StoryManager::GetLevelName(levelNumber));
  }
  GameManager::sink_time_coin = GameManager::sink_time_coin + price;
  if (host) {
    host->ClosePopup(true);
    host->PlaySound("specialScoreSound");
  }
  const int earlier = addTime_Count();
  if (earlier > 1) {
    if (motherTuti) motherTuti->StartRoutine(motherTuti->IMotherHint());
  } else if (earlier == 1) {
    StartRoutine(HintAnimate(hintTileSpawnPoint, {-1, -1}));
  }
  StopLevelTimer();
  c_levelTimer = StartRoutine(UpdateTimer([this] { StartRoutine(LevelTimeUp()); }));
  setAddTime_Count(earlier + 1);
}

void WordPuzzleManager::EndChallengeGame() {
  if (!lastWarnning) {
    if (timeUptween) timeUptween->PlayForward();
    lastWarnning = true;
    if (host) host->PlaySound("buttonClicked");
    return;
  }
  if (timeUptween) timeUptween->PlayReverse();
  lastWarnning = false;
  if (host) host->ClosePopup(true);
  StartRoutine(I_EndChallengeGame());
}

engine::Routine WordPuzzleManager::I_EndChallengeGame() {
  const int levelNumber = currentLevel ? currentLevel->levelNumber : 0;
  if (gameTyp == GameTyp::designed) {
    CheckObectives();  // consumes the stored objective progress
    // The level is over: the next start is a new attempt with a new start time.
    levelInProgress = false;
    if (GameManager::goldCoin < maxCoinToAnalytics() && host)
      host->ProgressionEvent("Fail", "Level " + StoryManager::GetLevelName(levelNumber) + " Fail",
                             GameManager::goldCoin);
  }
  loseGame = true;
  Show(EndGamePanels, true);
  co_await ClearBoard();
  Show(timeUpPanel, true);
  Show(timeupText_obj, true);
  if (host) {
    host->PlaySound("loosePopup");
    host->ReplaceCharacter();
  }
  co_await engine::Seconds(timeUpPanelWaitTime);
  Show(timeUpPanel, false);
  if (host) host->Switch(GameScreen::MainMenu);
  Show(EndGamePanels, false);
}

}  // namespace puzzle
