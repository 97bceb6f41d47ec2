/*
 * Routes the shell's calls to the competitions' scene objects through two guards, daily() and
 * events(). Each guard gives its half only if Answer has filled it and the weak_ptr to its root
 * has not expired, and it is asked again on each call, so the raw pointers are not followed once
 * the scene objects are gone. Without a half, queries and the gift-hall point calls fall back to
 * the CompetitionsPort base, while the other commands mostly do nothing. The secondary pointers
 * (ui, points, hall, panel, board) may be null even in a live half and are tested on their own.
 */
#include "competitions/CompetitionsShellPort.h"

#include "competitions/ChallengeManager.h"
#include "competitions/DailyCrossword.h"
#include "competitions/DailyCrosswordProgress.h"
#include "competitions/GiftHallManager.h"
#include "competitions/LeaderBoard.h"
#include "competitions/UIGiftHall.h"
#include "core/GameManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Collider.h"
#include "shell/UIManager.h"

namespace competitions {

// The cast tells whether the controller already holds a port of this class. The first caller
// replaces whatever was there and later callers get the same object back, so both scene parts fill
// one port.
CompetitionsShellPort* CompetitionsShellPort::Of(shell::UIManager* ui) {
  if (!ui) return nullptr;
  if (auto* port = dynamic_cast<CompetitionsShellPort*>(&ui->ports.competitions())) return port;
  auto port = std::make_unique<CompetitionsShellPort>();
  // Taken before the move, which leaves the unique_ptr null; from then on the registry owns the
  // port and callers only borrow it.
  CompetitionsShellPort* raw = port.get();
  ui->ports.Register(std::move(port));
  return raw;
}

// ---- the challenge and the gift hall ----

void CompetitionsShellPort::ChallengeInit() {
  const Events* e = events();
  if (!e) return;
  // Has to run before the SetActive calls below, which overrule the button states it leaves
  // behind.
  e->challenges->Init();
  // The screens' set-up shows their buttons; the shell's unlock levels still hold.
  if (shell::UIManager* ui = e->ui) {
    // lastLevel is zero-based against the enable levels: a stored 9 counts as level 10, so a
    // button with enable level 10 shows. An index of -1 keeps the button hidden at any level.
    const int level = core::GameManager::lastLevel.get() + 1;
    if (ui->ChallengeBtn)
      ui->ChallengeBtn->SetActive(level >= ui->challengeEnableLevel && e->challenges->challengeIndex != -1);
    if (ui->giftHallBtn)
      ui->giftHallBtn->SetActive(level >= ui->giftHallEnableLevel && e->challenges->giftHullIndex != -1);
  }
}

void CompetitionsShellPort::CheckChallenges() {
  if (const Events* e = events()) e->challenges->CheckChallenges();
}

int CompetitionsShellPort::challengeIndex() const {
  const Events* e = events();
  return e ? e->challenges->challengeIndex : CompetitionsPort::challengeIndex();
}

int CompetitionsShellPort::giftHullIndex() const {
  const Events* e = events();
  return e ? e->challenges->giftHullIndex : CompetitionsPort::giftHullIndex();
}

bool CompetitionsShellPort::vipPanelOpen() const {
  const Events* e = events();
  return e ? e->challenges->vipPanelOpen : CompetitionsPort::vipPanelOpen();
}

void CompetitionsShellPort::CloseVIP() {
  // The hall screen is optional, so a live events half without one ignores the call.
  if (const Events* e = events(); e && e->hall) e->hall->CloseVIP();
}

bool CompetitionsShellPort::bookReward() const {
  const Events* e = events();
  return e ? e->challenges->bookReward : CompetitionsPort::bookReward();
}

void CompetitionsShellPort::clearBookReward() {
  if (const Events* e = events()) e->challenges->bookReward = false;
}

void CompetitionsShellPort::CheckChallengeWinConditions(const std::string& key, int amount) {
  if (const Events* e = events()) e->challenges->CheckChallengeWinConditions(key, amount);
}

void CompetitionsShellPort::CheckGiftHallCondition(int points) {
  if (const Events* e = events()) e->challenges->CheckGiftHallCondition(points);
}

int CompetitionsShellPort::GiftHallAddPoint(const std::string& activity) {
  const Events* e = events();
  return e && e->points ? e->points->AddPoint(activity) : CompetitionsPort::GiftHallAddPoint(activity);
}

// Returns at once; the points component runs the routine, and done is called after its UI update
// has finished. Without the component, the base takes over both the points and the callback.
void CompetitionsShellPort::UpdateGiftHallPoint(int points, std::function<void()> done) {
  const Events* e = events();
  if (!e || !e->points) return CompetitionsPort::UpdateGiftHallPoint(points, std::move(done));
  // The values go in as parameters rather than captures: a coroutine frame keeps its parameters,
  // while the closure itself is gone after this statement and captures would dangle at the first
  // suspension.
  e->points->StartRoutine([](GiftHallManager* p, int added, std::function<void()> d) -> engine::Routine {
    co_await p->UpdatePoint_UI(added);
    if (d) d();
  }(e->points, points, std::move(done)));
}

void CompetitionsShellPort::HideGiftHallPoint() {
  if (const Events* e = events(); e && e->points && e->points->getPoint) e->points->getPoint->SetActive(false);
}

// ---- the daily crossword and the leaderboard ----

void CompetitionsShellPort::UpdateCrosswordButtonUI(bool animate) {
  // The flag arrives in DailyCrossword as getReward.
  if (const Daily* d = daily()) d->daily->UpdateCrosswordButtonUI(animate);
}

void CompetitionsShellPort::GetLeaderboardDailyDeposit() {
  if (const Daily* d = daily()) d->daily->GetLeaderboardDailyDeposit();
}

void CompetitionsShellPort::DailyPanelInit() {
  if (const Daily* d = daily(); d && d->panel) d->panel->DailyPanelInit();
}

// Three answers: the base's when the half was never filled, a fixed 5 when its scene is gone, and
// otherwise the live component's setting. It tests daily_ directly because daily() cannot tell the
// first two cases apart.
std::optional<int> CompetitionsShellPort::dailyEnableLevelIndex() const {
  if (!daily_.daily) return CompetitionsPort::dailyEnableLevelIndex();
  // Gone with its scene: the crossword's own default.
  if (daily_.alive.expired()) return 5;
  return daily_.daily->enableLevelIndex;
}

// Switches only the button's collider, so the button stays visible while it takes no presses. A
// button without a collider is left alone.
void CompetitionsShellPort::EnableCrosswordButton(bool enabled) {
  if (const Daily* d = daily(); d && d->daily->crosswordBtn)
    if (auto* c = d->daily->crosswordBtn->GetComponent<engine::ui::Collider>()) c->setEnabled(enabled);
}

void CompetitionsShellPort::CreatCrosswords() {
  if (const Daily* d = daily()) d->daily->CreatCrosswords();
}

void CompetitionsShellPort::DailyCrosswordLastHourNotif() {
  if (const Daily* d = daily()) d->daily->DailyCrosswordLastHourNotif();
}

void CompetitionsShellPort::ResetDailyScoreHolder() {
  // A stored value: reset even after the crossword's objects are gone.
  if (daily_.daily) DailyCrossword::setDailyScoreHolder(0);
}

// The first icon decides for both: when it is already hidden, the second is not touched.
void CompetitionsShellPort::HideLeaderboardNewIcons() {
  const Daily* d = daily();
  if (!d || !d->panel) return;
  if (d->panel->leaderBoardNewIcon && d->panel->leaderBoardNewIcon->activeSelf()) {
    d->panel->leaderBoardNewIcon->SetActive(false);
    if (d->panel->leaderBoardNewIcon2) d->panel->leaderBoardNewIcon2->SetActive(false);
  }
}

void CompetitionsShellPort::ResetDailyCrosswords() {
  if (const Daily* d = daily()) d->daily->ResetDailyCrosswords();
}

void CompetitionsShellPort::RefreshLeaderboard() {
  if (const Daily* d = daily(); d && d->board) d->board->UnlockStep();
}

}  // namespace competitions
