// The turns of a turn-based duel (who plays first, the change of turn with its banner and
// clock) and the opening hint offer of both online kinds. The match itself (rooms, remote
// calls, the AI) is the online mode's, reached through onlineMatch.
#include <random>

#include "core/GameManager.h"
#include "core/TimeManager.h"
#include "engine/core/Time.h"
#include "engine/text/Shaper.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TweenGroup.h"
#include "engine/ui/TweenScale.h"
#include "puzzle/BabyTuti.h"
#include "puzzle/PuzzleRandom.h"
#include "puzzle/WordPuzzleManager.h"

namespace puzzle {

using core::GameManager;

namespace {
constexpr const char* kYourTurn = "\u0646\u0648\u0628\u062a \u0634\u0645\u0627";              // your turn
constexpr const char* kOpponentTurn = "\u0646\u0648\u0628\u062a \u062d\u0631\u06cc\u0641";  // the opponent's turn
constexpr int kDefaultPaChance = 55;

// One shared default match stands in when onlineMatch is null, so callers can use a reference
// without testing each call.
OnlineMatch& NoMatch() {
  static OnlineMatch none;
  return none;
}
}  // namespace

// An open connection must also be in a room, and the opponent must be either the AI or a player
// who fills the room. An AI match without a connection is therefore ready; a room still waiting
// for its second player is not.
bool WordPuzzleManager::OnlineMatchReady() const {
  const OnlineMatch& m = onlineMatch ? *onlineMatch : NoMatch();
  if (!onlineMatch) return false;
  return (!m.connection() || m.inRoom()) && (m.ai_Player() || m.roomFull());
}

void WordPuzzleManager::StopTurnClock() {
  if (turnTime) StopRoutine(turnTime);
  turnTime = 0;
}

// Hands the turn to one side: sets the input, stops the old clock, shows the banner and starts the
// new clock. On the opponent's turn it also sets the AI going or passes the turn to the other
// device.
void WordPuzzleManager::SetTurn(bool isMyTurn) {
  OnlineMatch& m = onlineMatch ? *onlineMatch : NoMatch();
  if (host) host->PlaySound("changeTurn");
  m.ShowScores();
  myTurn = isMyTurn;
  EnableDisableHoroofCollider(isMyTurn, true);
  if (notMyTurn) notMyTurn->SetActive(!isMyTurn);
  // Both sides' clocks count down the same turnTimer, so the old routine must stop before a new
  // one starts.
  StopTurnClock();
  if (onlineBabyTuti && onlineBabyTuti->active) onlineBabyTuti->ActiveDeactive_Online_BabyHint();
  const std::string banner = turnPanelLbl ? turnPanelLbl->text() : std::string();
  if (isMyTurn) {
    setMyCombo(0);
    if (m.ai_Player()) m.AI_Turn(false);
    if (p2_timerSprite) p2_timerSprite->setFillAmount(1);
    // The label holds shaped text, so the comparison shapes its side too. If the banner already
    // names this side, it is not played again.
    if (banner != engine::text::Shape(kYourTurn)) {
      if (turnRibbon) turnRibbon->setSpriteName(p1RibbonSpriteName);
      if (turnPanelLbl) turnPanelLbl->setText(engine::text::Shape(kYourTurn));
      if (onlineBabyTutiTweenScale) onlineBabyTutiTweenScale->PlayReverse();
      if (turnPanelTweeen) turnPanelTweeen->PlayForward();
    }
    turnTime = StartRoutine(TurnTime(p1_timerSprite, m.turnTime(), true));
  } else {
    if (p1_timerSprite) p1_timerSprite->setFillAmount(1);
    setMyCombo(0);
    setP2Combo(0);
    m.ShowScores();
    if (banner != engine::text::Shape(kOpponentTurn)) {
      if (turnRibbon) turnRibbon->setSpriteName(p2RibbonSpriteName);
      if (turnPanelLbl) turnPanelLbl->setText(engine::text::Shape(kOpponentTurn));
      if (onlineBabyTutiTweenScale) onlineBabyTutiTweenScale->PlayForward();
      if (turnPanelTweeen) turnPanelTweeen->PlayForward();
    }
    wordType = WordType::None;
    EndEntry();
    turnTime = StartRoutine(TurnTime(p2_timerSprite, m.turnTime(), false));
    if (m.ai_Player()) m.AI_Turn(true);
    else m.TurnPass();
  }
}

engine::Routine WordPuzzleManager::TurnTime(engine::ui::Sprite* playerTimer, int time, bool isMyTurn) {
  const int serial = puzzleSerial;
  turnTimer = static_cast<float>(time);
  if (playerTimer) playerTimer->setFillAmount(1);
  if (onlineTimerTitle) onlineTimerTitle->setText(engine::text::Shape(isMyTurn ? kYourTurn : kOpponentTurn));
  auto show = [this, playerTimer, time] {
    // A zero turn length gives an empty bar instead of a division by zero. With 7.5 of 30 seconds
    // left the bar is at 0.25 and the label shows 7 whole seconds.
    if (playerTimer) playerTimer->setFillAmount(time > 0 ? turnTimer / static_cast<float>(time) : 0);
    const int whole = turnTimer > 0 ? static_cast<int>(turnTimer) : 0;
    if (onlineTimer) {
      onlineTimer->setText(core::TimeManager::FormatRemain(whole));
      onlineTimer->setColor(turnTimer < onlineEndTime ? shortTimeColor : normalTimeColor);
    }
  };
  int lastTick = time;
  while (turnTimer > 0) {
    co_await engine::EndOfFrame();
    if (serial != puzzleSerial) co_return;
    // A dropped connection stops the clock until it is back.
    if (onlineMatch && !onlineMatch->conected()) continue;
    turnTimer -= engine::Time::deltaTime();
    show();
    onlineTimerTicking = turnTimer < onlineEndTime;
    // Ticks once per whole second: a frame that goes from 5.01 to 4.99 drops the whole number from
    // 5 to 4 and sounds, while later frames within 4 stay silent.
    if (onlineTimerTicking && static_cast<int>(turnTimer) < lastTick && host) host->PlaySound("tick");
    lastTick = static_cast<int>(turnTimer);
    if (onlineTimerScale) {
      using Style = engine::ui::Tween::Style;
      // The style doubles as a flag, so the pulse is started once and not on every frame. It is
      // still PingPong when a turn runs out; the branch below calms it on the next turn's longer
      // clock.
      if (turnTimer < onlineEndTime && onlineTimerScale->style == Style::Once) {
        onlineTimerScale->style = Style::PingPong;
        onlineTimerScale->PlayForward();
      } else if (turnTimer > onlineEndTime && onlineTimerScale->style == Style::PingPong) {
        onlineTimerScale->style = Style::Once;
        onlineTimerScale->PlayReverse();
      }
    }
  }
  show();
  onlineTimerTicking = false;
  // Cleared before SetTurn, which calls StopTurnClock; with the handle still set, this routine
  // would be stopped while it is running.
  turnTime = 0;
  if (isMyTurn) SetTurn(false);
  else if (onlineMatch && onlineMatch->ai_Player()) SetTurn(true);
  // A human opponent's device passes the turn itself; the match waits for it only so long.
  else if (onlineMatch) onlineMatch->OpponentTurnOverdue();
}

// Opens a duel in a fixed order: the hint countdown, the first bonus item, then the draw for the
// first turn. Each wait is followed by a check that the puzzle is still the same.
engine::Routine WordPuzzleManager::InitTurnBaseMode(std::shared_ptr<Level>) {
  const int serial = puzzleSerial;
  buyBooster = true;
  co_await OnlineHintCounter();
  if (serial != puzzleSerial) co_return;
  co_await FindObjectiveNewPlace();
  if (serial != puzzleSerial) co_return;
  OnlineMatch& m = onlineMatch ? *onlineMatch : NoMatch();
  // In a match between two players only the master client draws, so the two devices cannot
  // disagree about who begins.
  if (m.ai_Player() || (m.inRoom() && m.isMasterClient())) {
    std::uniform_int_distribution<int> percent(1, 100);
    int chance = kDefaultPaChance;
    std::string error;
    int remote = 0;
    if (RemoteWholeNumber("pa_chance", remote, error)) chance = remote;
    // The draw is from 1 to 100 with both ends included. At the default 55, draws of 1 to 55 give
    // the opponent the first turn and 56 to 100 give it to this player, a 45 percent chance.
    const int r = percent(PuzzleRandom());
    // The opponent's first turn sends "ChangeTurn" through SetTurn.
    SetTurn(r > chance);
  }
  initTurnBaseMode = 0;
}

engine::Routine WordPuzzleManager::OnlineHintCounter() {
  const int serial = puzzleSerial;
  int t = GameManager::online_b_HintBuyTimer;
  if (onlineHintBuyTimerLbl) onlineHintBuyTimerLbl->setText(std::to_string(t));
  // A starting value of 3 shows 3, 2, 1 and 0, a second apart; zero or less skips the wait and
  // closes the offer at once.
  while (t > 0) {
    co_await engine::Seconds(1);
    if (serial != puzzleSerial) co_return;
    --t;
    if (onlineHintBuyTimerLbl) onlineHintBuyTimerLbl->setText(std::to_string(t));
  }
  if (host && host->TopPopup() == PuzzlePopup::buyOnlineHint) host->ClosePopup(true);
  OnlineMatch& m = onlineMatch ? *onlineMatch : NoMatch();
  if (onlineBabyTuti) onlineBabyTuti->InitOnlineHintUI();
  if (m.ai_Player()) {
    // The real-time kind sets its AI going here; in a duel that is left to SetTurn, once the first
    // turn is drawn.
    if (gameTyp == GameTyp::realTime) m.AI_Turn(true);
    m.AI_Hi();
  }
  buyBooster = false;
}

}  // namespace puzzle
