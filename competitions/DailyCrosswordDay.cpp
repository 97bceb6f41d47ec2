// The daily crossword's day: starting it, the rollover, playing, scores, the end panel, the
// end of the day, the lock after midnight and the reminder before the daily board closes.
#include <algorithm>

#include "competitions/CompetitionTexts.h"
#include "competitions/DailyCrossword.h"
#include "competitions/DailyCrosswordProgress.h"
#include "competitions/DateSerial.h"
#include "competitions/LeaderBoard.h"
#include "core/AppConfig.h"
#include "core/GameManager.h"
#include "core/TimeManager.h"
#include "core/TimerServices.h"
#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Time.h"
#include "engine/text/Shaper.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Label.h"
#include "puzzle/GameplayHost.h"
#include "puzzle/WordPuzzleManager.h"
#include "shell/PopupManager.h"
#include "shell/ScrollMenu.h"
#include "shell/ShellTexts.h"
#include "shell/Startup.h"
#include "shell/UIManager.h"
#include "shell/UIPopup.h"

namespace competitions {

using core::GameManager;
using engine::Prefs;
using shell::PopupType;
using shell::UIState;

namespace {

// An empty result means that no name is registered; starting, scoring and the reminder all depend
// on this.
std::string StoredName() { return Prefs::GetString("name", ""); }

}  // namespace

void DailyCrossword::ShowBanBox() {
  if (!ui || !ui->popup) return;
  // The stored client id is appended to the message, and confirming the box asks the app to quit.
  const std::string text = std::string(shell::texts::kBanMessage) + Prefs::GetString("client_id_tmp", "");
  ui->popup->Show(engine::text::Shape(text), shell::UIPopup::type::Ballon,
                  [](bool ok) {
                    if (ok) engine::App::RequestQuit();
                  },
                  false, engine::text::Shape(shell::texts::kExit));
}

void DailyCrossword::NoConnectionNotice() {
  // The ad manager's first zone offline is the game's no-connection notice; without one the
  // message box says it.
  if (shell::UIManager::ScenePorts().economy().StartAd(shell::AdZone::DoubleCoins)) return;
  if (ui && ui->popup)
    ui->popup->Show(engine::text::Shape(texts::kNoConnection), shell::UIPopup::type::Ballon, {}, true);
}

void DailyCrossword::SwitchToLeaderboardPage() {
  if (ui && ui->pager()) ui->pager()->SwitchToPage({1, -1});
}

// ---- starting ----

void DailyCrossword::StartDailyCrossword() {
  if (!core::Utils::IsConnected()) {
    NoConnectionNotice();
    return;
  }
  if (dailyCrossWordEnable() == 0) return;
  if (GameManager::lastLevel.get() < enableLevelIndex) {
    SwitchToLeaderboardPage();
    return;
  }
  // The wait notice goes up before the startup step and is taken down first thing in the
  // continuation, so every later exit from the continuation leaves it removed.
  if (host) host->SetBackGroundOn(engine::text::Shape(texts::kPleaseWait));
  auto alive = lifetime();
  auto then = [this, alive] {
    if (alive.expired()) return;
    if (host) host->SetBackGroundOff();
    if (Prefs::GetString("banned", "false") == "true") {
      ShowBanBox();
      return;
    }
    if (GameManager::lastLevel.get() == enableLevelIndex && shell::UIManager::instance) shell::UIManager::instance->OffTutorial();
    if (StoredName().empty()) {
      if (core::Utils::IsConnected()) SwitchToLeaderboardPage();
      else NoConnectionNotice();
      return;
    }
    // The rollover has to come before the pot is judged: on a new day it sets the solved count to
    // 0, and that is what makes a pot left from an earlier day collectable. A server time that
    // can't be parsed ends the start here.
    if (!CheckNextDay(GameManager::instance ? GameManager::instance->appConfig.server_time : "")) return;
    const bool collectable = PotCollectable(false);
    if (!ui || !ui->popupManager) return;
    // The lock wins over everything, even a pot waiting to be collected. After it, the panel needs
    // either a collectable pot or a ready crossword; with neither, the preparing popup opens.
    if (scoreBlocker() == 1) {
      ui->popupManager->OpenPopup(PopupType::crosswordLock);
    } else if (collectable || dailyCrosswordReady() == 1) {
      if (dailyCrosswordPanel)
        dailyCrosswordPanel->InitDailyPopup(solvedDailyLevels(), collectable, [this, alive] {
          if (!alive.expired()) OpenDailyCrossword();
        });
    } else {
      ui->popupManager->OpenPopup(PopupType::prepareCrossword);
    }
  };
  // Init receives the continuation as its callback; without a Startup or a UI the continuation
  // runs at once.
  if (shell::Startup::instance && ui) shell::Startup::instance->Init(ui->popup, then);
  else then();
}

// A pot can be collected once the day's crosswords are all solved or, outside a finish, when none
// is solved yet, which means the coins come from an earlier day. With a day of five and 45 coins,
// 3 solved gives false, while 0 or 5 solved gives true. Right after a finish the zero case is left
// out.
bool DailyCrossword::PotCollectable(bool afterFinish) const {
  const int coins = dailyCrosswordCoin(), solved = solvedDailyLevels();
  if (coins <= 0) return false;
  return afterFinish ? solved >= dayCount() : (solved >= dayCount() || solved == 0);
}

// The result says whether the server time could be read, not whether a new day began.
bool DailyCrossword::CheckNextDay(const std::string& serverDateStr) {
  auto server = core::TimeManager::ParseInvariant(serverDateStr);
  if (!server) {
    engine::Log::Error("CheckNextDay: the server time \"" + serverDateStr + "\" is not a date and time");
    return false;
  }
  const core::DateTime stored = last_daily_timer_done_online();
  // Only a later day moves the stored date and resets the count; the same day or an earlier one
  // changes nothing. The pot is left alone, so it survives the rollover.
  if (CompareDays(*server, stored) > 0) {
    set_last_daily_timer_done_online(*server);
    setSolvedDailyLevels(0);
  }
  return true;
}

// ---- playing ----

void DailyCrossword::OpenDailyCrossword() {
  if (dailyCrosswordReady() != 1 || !dailyCrossword || !wordPuzzleManager) return;
  // The count holds finished crosswords, so with 2 solved the event names number 3.
  if (host) host->ProgressionEvent("Start", "DailyCrossword " + std::to_string(solvedDailyLevels() + 1) + " Start", 0);
  // Reopening the crossword already begun keeps its special score, since lastDailyLevel equals the
  // solved count. A different one starts at zero and InitScores records it, which is also how the
  // panel knows that this crossword needs no further payment.
  InitScores(solvedDailyLevels() != lastDailyLevel());
  if (ui) ui->Switch(UIState::InGame);
  auto alive = lifetime();
  wordPuzzleManager->StartGame(puzzle::GameTyp::daily, dailyCrossword, [this, alive] {
    if (!alive.expired()) DailyCrosswordFinished();
  });
}

void DailyCrossword::DailyCrosswordFinished() {
  // The gift is looked up with the count before the increment, because the table starts at 0: the
  // first crossword pays 10. Swapping these two lines would pay the next crossword's gift.
  setDailyCrosswordCoin(dailyCrosswordCoin() + DailyCrosswordGift(solvedDailyLevels()));
  setSolvedDailyLevels(solvedDailyLevels() + 1);
  // The pot doubles exactly when the count reaches dayCount. In a day of five, a pot of 70 takes
  // the fifth gift of 30 and becomes 200. The test is for equality, so an extra crossword beyond
  // the day does not double it again.
  if (solvedDailyLevels() == dayCount() && dailyCrosswordCoin() > 0) setDailyCrosswordCoin(dailyCrosswordCoin() * 2);
  if (host)
    host->ProgressionEvent("Complete", "DailyCrossword " + std::to_string(solvedDailyLevels()) + " Complete", 0);
  const bool collectable = PotCollectable(true);
  // The score is put in the holder before the panel is prepared, because the panel's routine looks
  // there to decide whether to play the score count.
  AddScore(specialScore());
  auto alive = lifetime();
  // The panel is prepared now but waits for the main menu; the end panel routine started next
  // makes that switch.
  if (dailyCrosswordPanel)
    dailyCrosswordPanel->InitDailyPopup(solvedDailyLevels(), collectable, [this, alive] {
      if (!alive.expired()) OpenDailyCrossword();
    });
  StartRoutine(OpenDailyCrosswordDonePanel(wordPuzzleManager ? wordPuzzleManager->winPanel : nullptr, true));
  // The finished crossword is no longer on offer, so the ready flag is cleared before the backup
  // is asked for the next one.
  setDailyCrosswordReady(0);
  DailyCrosswordFromBackup();
}

// Serves both endings: a solved crossword passes the win panel and true, the end of the day passes
// timeUpPanel and false. The steps run in sequence, and the switch to the main menu near the end
// releases DailyCrosswordProgress::UpdatePanel if it is waiting.
engine::Routine DailyCrossword::OpenDailyCrosswordDonePanel(engine::GameObject* panel, bool win) {
  ++endPanelsShown;
  if (GameManager::instance) GameManager::instance->SaveOnline();
  puzzle::WordPuzzleManager* wpm = wordPuzzleManager;
  if (wpm) {
    if (wpm->levelsToSaesonObj) wpm->levelsToSaesonObj->SetActive(false);
    if (wpm->levelTextLbl_Obj) wpm->levelTextLbl_Obj->SetActive(true);
    if (wpm->levelNo) wpm->levelNo->gameObject().SetActive(true);
    co_await wpm->ClearBoard();
  }
  if (host) host->PlaySound(win ? "winPopup" : "loosePopup");
  if (win && wpm) wpm->endLevel = true;
  if (host) host->ReplaceCharacter();
  if (wpm && wpm->EndGamePanels) wpm->EndGamePanels->SetActive(true);
  if (wpm && wpm->levelNo)
    wpm->levelNo->setText(engine::text::Shape(std::string(texts::kDaily) + " " + std::to_string(solvedDailyLevels())));
  // Every popup closes; one that refuses the back step is not waited on forever.
  for (int guard = 0; ui && ui->popupManager && ui->popupManager->count() > 0 && guard < 16; ++guard) ui->Back();
  if (host) host->ShowNativeSmallBanner(true);
  if (panel) panel->SetActive(true);
  if (host) {
    // Points only for a solved crossword (the day's end also closes an unsolved one here); the
    // badge plays them, or stays hidden when there are none.
    const int solved = solvedDailyLevels();
    // The solved count was already raised, so the first crossword asks for "daily_crossword_1",
    // and counts above dayCount share the "extra" name.
    const int points =
        win ? host->GiftHallAddPoint("daily_crossword_" + (solved <= dayCount() ? std::to_string(solved) : std::string("extra")))
            : -1;
    bool shown = false;
    // The callback writes to a local by reference. That local lives in the coroutine's frame,
    // which stays in place because the routine waits below until the flag is set.
    host->UpdateGiftHallPoint(points, [&shown] { shown = true; });
    co_await engine::Until([&shown] { return shown; });
  }
  if (win) {
    engine::ui::Animator* bird = wpm ? wpm->birdAniamton : nullptr;
    if (bird) {
      const double until = engine::Time::time() + 3.0;
      // Waits at most three seconds for the bird to become active, so an object that stays hidden
      // can't hold up the end panel.
      co_await engine::Until([bird, until] { return bird->gameObject().activeInHierarchy() || engine::Time::time() > until; }, until);
      co_await engine::EndOfFrame();
      bird->SetTrigger("Win");
    }
    if (host) host->PlaySound("winVocal");
  }
  co_await engine::Seconds(tmeUpPanelTime);
  if (host) host->HideGiftHallPoint();
  if (panel) panel->SetActive(false);
  if (wpm && wpm->EndGamePanels) wpm->EndGamePanels->SetActive(false);
  if (host) host->ShowNativeSmallBanner(false);
  if (ui) ui->Switch(UIState::MainMenu);
  // After an extra crossword the pool is queried again, since the price of an extra is deposited
  // there; after the others the button only refreshes its state.
  UpdateCrosswordButtonUI(solvedDailyLevels() > dayCount());
  co_await engine::Seconds(tmeUpPanelTime * 0.5f);
}

// ---- scores ----

void DailyCrossword::AddSpecialScore() {
  setSpecialScore(specialScore() + 10);
  CalculateScore();
}

// Zeroing also records the current solved count as the crossword begun, so callers must have the
// solved count right beforehand. Without zeroing, only the label is refreshed.
void DailyCrossword::InitScores(bool setToZero) {
  if (setToZero) {
    setSpecialScore(0);
    setLastDailyLevel(solvedDailyLevels());
  }
  CalculateScore();
}

void DailyCrossword::CalculateScore() {
  if (scoreLbl) scoreLbl->setText(std::to_string(specialScore()));
}

void DailyCrossword::AddScore(int amount) {
  if (amount < 0) {
    // A negative amount is logged and counted as 0, so it can't lower the totals.
    engine::Log::Error("Score amount is less then 0!!!");
    amount = 0;
  }
  if (!StoredName().empty()) {
    // The same amount goes to the online total and to the day's share of it, which lets the end of
    // the day subtract exactly what the day added.
    GameManager::score_online += amount;
    setDailyScoreHolder(dailyScoreHolder() + amount);
  }
  Prefs::SetInt(puzzle::WordPuzzleManager::kCollectScoreCoin, 0);
  // The holder takes this amount in place of its earlier value and keeps it until IsNewScore hands
  // it out.
  setScoreHolder(amount);
}

// Reading empties the holder, so a score is handed out once: with 40 held, the first call returns
// true with 40 and the next returns false with 0.
bool DailyCrossword::IsNewScore(int& score) {
  if (scoreHolder() > 0) {
    score = scoreHolder();
    setScoreHolder(0);
    return true;
  }
  score = 0;
  return false;
}

void DailyCrossword::CheckForUpdateLeaderboard() {
  int score = 0;
  if (IsNewScore(score) && leaderBoard) leaderBoard->UpdateScore(score);
}

// The index is the number of crosswords solved before this one: 0 pays 10, 4 pays 30, and from 5
// on nothing is paid. A negative index is logged and pays 0.
int DailyCrossword::DailyCrosswordGift(int index) {
  static constexpr int kGifts[] = {10, 15, 20, 25, 30};
  if (index < 0) {
    engine::Log::Warning("DailyCrosswordGift: index=" + std::to_string(index));
    return 0;
  }
  return index < 5 ? kGifts[index] : 0;
}

// ---- end of the day and the lock ----

void DailyCrossword::EndDayDailyCrosswordFunction() {
  // The end-of-day message can reach more than one listener in the same frame; the day ends once.
  if (endOfDayFrame_ == engine::Time::frameCount()) return;
  endOfDayFrame_ = engine::Time::frameCount();
  auto alive = lifetime();
  // An installed clock takes the place of the device time; the result is used when no server time
  // is available.
  auto localNow = [this] { return clock ? clock() : core::Utils::Now(); };
  if (timeManager && timeManager->services) {
    // The request is answered later, while the reset further down runs without waiting for it.
    // Only the lock depends on the reply, and a failed request or an unreadable time falls back to
    // the local clock.
    timeManager->services->GetAppConfig(
        [this, alive, localNow](const std::string& data) {
          if (alive.expired()) return;
          auto config = core::AppConfig::FromJsonText(data, "EndDayDailyCrosswordFunction");
          std::optional<core::DateTime> serverTime;
          if (config) {
            if (GameManager::instance) GameManager::instance->appConfig = *config;
            Prefs::SetString(core::AppConfig::kStoreKey, config->ToJsonText());
            serverTime = core::TimeManager::ParseInvariant(config->server_time);
          }
          CreateScoreBlockerTimer(serverTime ? *serverTime : localNow());
        },
        [this, alive, localNow](const core::TimerServices::ErrorReply&) {
          if (!alive.expired()) CreateScoreBlockerTimer(localNow());
        });
  } else {
    CreateScoreBlockerTimer(localNow());
  }
  engine::Log::Info("EndDayDailyCrosswordFunction: called");
  engine::Log::Info("EndDayDailyCrosswordFunction: solvedDailyLevels = " + std::to_string(solvedDailyLevels()));
  // A daily crossword still on the board is closed through the time-up panel; other game types are
  // left running.
  if (ui && ui->currentState == UIState::InGame && wordPuzzleManager &&
      wordPuzzleManager->gameTyp == puzzle::GameTyp::daily)
    StartRoutine(OpenDailyCrosswordDonePanel(wordPuzzleManager->timeUpPanel, false));
  // Takes the day's share back out of the online total: with 500 in total and 40 from today, 460
  // remains. The share must be cleared after the subtraction, not before. The coin pot is not
  // touched and stays collectable while the new count is 0.
  GameManager::score_online -= dailyScoreHolder();
  setDailyScoreHolder(0);
  // The new day's line starts from its first crossword: with the old count kept, the line
  // would make the day's later (harder) crosswords first.
  setSolvedDailyLevels(0);
  // Comes after the count is reset, so that 0 is recorded as the crossword begun.
  InitScores(true);
  if (backupDailyCrossword) backupDailyCrossword->boardWords.clear();
  backupDailyCrosswordDone = 0;
  setDailyCrosswordReady(0);
  dailyLevels.clear();
  // The refill comes last, after the old words, the finished flag and the level list are cleared,
  // so it starts without the old day's boards.
  DailyCrosswordFromBackup();
}

void DailyCrossword::CreateScoreBlockerTimer(const core::DateTime& now) {
  const long long d = timeManager && timeManager->services ? timeManager->services->SettingNumber("scoreBlockerTimerDuration") : 0;
  // Adding the duration before cutting to midnight picks the midnight the lock belongs to, even
  // when the call comes slightly before it. With d = 600, 23:55 becomes 00:05 and gives the coming
  // midnight, while 00:04 gives the one just passed.
  core::DateTime dayOf = AddSeconds(now, d);
  dayOf.hour = dayOf.minute = dayOf.second = dayOf.millisecond = 0;
  // Seconds since that midnight, negative when it is still ahead: -300 at 23:55 and 240 at 00:04.
  const long long e = (now.Ticks() - dayOf.Ticks()) / DateSerial::kTicksPerSecond;
  // The lock period is already over, as at 00:20 with d = 600, where e is 1200.
  if (e > d) {
    setScoreBlocker(0);
    return;
  }
  // A late call gets only the rest of the period: 600 - 240 = 360 seconds at 00:04. Before or
  // exactly at midnight the full 600 is used.
  const int duration = static_cast<int>(e > 0 ? d - e : d);
  if (timeManager) {
    std::string title = timeManager->services ? timeManager->services->SettingText("scoreBlockerNotifTitle") : "";
    std::string msg = timeManager->services ? timeManager->services->SettingText("scoreBlockerNotifMsg") : "";
    timeManager->AddTimer(core::Timer("ScoreBlocker", duration, duration, title, msg, false, std::nullopt));
  }
  // While this is 1, StartDailyCrossword opens the lock popup instead of the panel.
  setScoreBlocker(1);
}

void DailyCrossword::DailyCrosswordLastHourNotif() {
  if (StoredName().empty() || !leaderBoard || !timeManager) return;
  // Places start at 0, so one is added before the comparison: with posInLeaderboard at 3, places 0
  // to 2 get the reminder.
  const board& daily = leaderBoard->dailyGeneratedBoard;
  // Places count from 0 (first place); a negative place is none.
  if (daily.pos < 0 || daily.pos + 1 > posInLeaderboard) return;
  // An earlier reminder is removed first, so repeated calls leave one timer that follows the
  // board's current time.
  if (timeManager->Hastimer("NotifTimer")) timeManager->RemoveTimer("NotifTimer", true, true);
  // The timer covers what lies above 10800 seconds: a board at 14400 gets a timer of 3600. At
  // 10800 or below no new reminder is set.
  if (daily.seconds > 10800) {
    const int left = daily.seconds - 10800;
    std::string title = timeManager->services ? timeManager->services->SettingText("lastHourNotifTitle") : "";
    std::string msg = timeManager->services ? timeManager->services->SettingText("lastHourNotifMsg") : "";
    timeManager->AddTimer(core::Timer("NotifTimer", left, left, title, msg, false, std::string("def")));
  }
}

}  // namespace competitions
