// The leaderboard page: rows, prizes, countdown, refresh bar and the end of a period.
#include "competitions/CompetitionTexts.h"
#include "competitions/LeaderBoard.h"
#include "competitions/UILeaderBoardItem.h"
#include "core/TimeManager.h"
#include "engine/core/Json.h"
#include "engine/core/Time.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TweenScale.h"
#include "puzzle/GameplayHost.h"

namespace competitions {

namespace {

// Gives "" for a missing or null member and for anything that is not an object, including text
// that failed to parse. Other values come back as JSON text, so a numeric name 42 reads "42".
std::string MemberText(const engine::Json& o, const char* key) {
  if (!o.is_object() || !o.contains(key)) return "";
  const auto& v = o[key];
  return v.is_string() ? v.get<std::string>() : (v.is_null() ? "" : v.dump());
}

// Ranks are passed on counted from zero. The caller must keep r below the number of items.
void Fill(UILeaderboardItemGroup* pair, const board& b, size_t r) {
  auto data = engine::Json::parse(b.Items[r].data, nullptr, false);
  const std::string name = MemberText(data, "name"), cosmetics = MemberText(data, "cosmetics");
  const int rank = static_cast<int>(r);
  if (pair->items[0]) pair->items[0]->Initial(name, b.Items[r].score, rank, cosmetics);
  if (pair->items[1]) {
    // Zero goes in first because rows are reused: with three prizes, row 3 would otherwise keep
    // the amount of the board drawn before.
    pair->items[1]->Initial(texts::kPrize, 0, rank, "");
    if (r < b.reward_list.size()) pair->items[1]->Initial(texts::kPrize, b.reward_list[r], rank, "");
  }
}

}  // namespace

// Redraws the page for one board and then starts the staggered reveals. It spans several frames,
// so StopRowRoutines has to end a running one before the next begins.
engine::Routine LeaderBoard::GenerateBoard(board* b) {
  if (!b) co_return;
  const size_t rows = b->Items.size();
  // Rows already built are refilled and the surplus is hidden; the loop below builds just what is
  // missing. Going from 20 rows to 12 hides rows 12 to 19 and creates none.
  for (size_t r = 0; r < generatedBoard.size(); ++r) {
    UILeaderboardItemGroup* pair = generatedBoard[r];
    if (!pair) continue;
    pair->gameObject().SetActive(r < rows);
    if (r < rows) Fill(pair, *b, r);
  }
  for (size_t r = generatedBoard.size(); r < rows && rowPairTemplate && boardItemsParent; ++r) {
    UILeaderboardItemGroup* pair = rowPairTemplate(&boardItemsParent->gameObject());
    if (!pair) break;
    Fill(pair, *b, r);
    generatedBoard.push_back(pair);
  }
  if (clientRewardItemsParent) {
    std::vector<engine::GameObject*> old;
    clientRewardItemsParent->gameObject().ForEachChild([&](engine::GameObject* c) { old.push_back(c); });
    for (auto* c : old) engine::GameObject::Destroy(c);
  }
  co_await engine::EndOfFrame();
  for (const Reward& prize : b->client_rewards) {
    if (!rewardRowTemplate || !clientRewardItemsParent) break;
    // The place counts from 1 while Initial is given ranks from 0, as in Fill, so place 1 is
    // passed as 0.
    if (UILeaderBoardItem* row = rewardRowTemplate(&clientRewardItemsParent->gameObject()))
      row->Initial(prize.date, prize.reward, prize.place - 1, "");
  }
  SetText(clientRewardTitleLbl, texts::kMyPrizes);
  const bool hasPrizes = !b->client_rewards.empty();
  if (hasPrizes && checkRewardsAction) checkRewardsAction();
  SetText(receiveBtnLbl, hasPrizes ? texts::kReceive : texts::kOk);
  if (clientEmptyRewardsNotice) clientEmptyRewardsNotice->SetActive(!hasPrizes);
  // Read after the frame wait on purpose: Apply starts this routine before it stores the new score
  // and position.
  auto [score, place] = RankChangeCheck(0, 0);
  if (userleaderBoardItem) {
    auto own = engine::Json::parse(b->client.data, nullptr, false);
    userleaderBoardItem->Initial(MemberText(own, "name"), static_cast<int>(score), static_cast<int>(place), "");
  }
  if (boardItemsParent) boardItemsParent->Reposition();
  if (clientRewardItemsParent) clientRewardItemsParent->Reposition();
  if (boardScroll) boardScroll->ResetPosition();
  if (clientRewardListScroll) clientRewardListScroll->ResetPosition();
  // Only the items inside each pair are switched off. The pairs stay active and keep the places
  // the grid has just given them, ready for the reveal.
  for (auto* pair : generatedBoard)
    for (auto* item : pair->items)
      if (item) item->gameObject().SetActive(false);
  co_await engine::EndOfFrame();
  SetLoading(0);
  // The smaller count guards both ways: kept rows beyond this board are left out, and so are rows
  // the template failed to build.
  std::vector<UILeaderboardItemGroup*> shown(generatedBoard.begin(),
                                             generatedBoard.begin() + static_cast<long>(std::min(rows, generatedBoard.size())));
  // The prizes start first and the players follow 0.6 seconds later. Both ids are kept so that
  // StopRowRoutines can end them.
  reveals.push_back(StartRoutine(ShowGeneratedRewardList(shown)));
  co_await engine::Seconds(0.6f);
  reveals.push_back(StartRoutine(ShowGeneratedBoad(shown)));
  c_generate = 0;
}

// Takes the list by value because it goes on running after GenerateBoard and its local vector are
// gone. At 0.1 seconds a row, 20 rows take about two seconds.
engine::Routine LeaderBoard::ShowGeneratedBoad(std::vector<UILeaderboardItemGroup*> items) {
  for (auto* pair : items) {
    if (pair->items[0]) {
      pair->items[0]->gameObject().SetActive(true);
      pair->items[0]->PlayAnimate();
    }
    co_await engine::Seconds(0.1f);
  }
}

engine::Routine LeaderBoard::ShowGeneratedRewardList(std::vector<UILeaderboardItemGroup*> items) {
  for (auto* pair : items) {
    if (pair->items[1] && pair->items[1]->active) {
      pair->items[1]->gameObject().SetActive(true);
      pair->items[1]->PlayAnimate();
    }
    // The pause is taken even for a row whose prize is skipped, so each prize appears at its row's
    // own moment.
    co_await engine::Seconds(0.1f);
  }
}

engine::Routine LeaderBoard::Timer(std::function<void()> onComplete) {
  for (;;) {
    if (!currentleaderboard || currentleaderboard->seconds <= 0) {
      // Cleared before the callback, so that nothing the callback sets off tries to stop this
      // routine while it is finishing.
      c_timer = 0;
      if (onComplete) onComplete();
      co_return;
    }
    // All three boards count down together, so a cached one has the right time left when the
    // player switches to it. The current board is looked up again on each pass, and the label
    // follows the switch.
    for (board* b : {&dailyGeneratedBoard, &weeklyGeneratedBoard, &monthlyGeneratedBoards})
      if (b->seconds > 0) --b->seconds;
    const int left = currentleaderboard->seconds;
    // With the default of 10 the tick and the warning colour start at 9 seconds; 10 itself is
    // still white.
    if (left < timerTickFrom) {
      if (host) host->PlaySound("timerTick");
      if (timerLbl) timerLbl->setColor(timerTickColor);
    } else if (timerLbl) {
      timerLbl->setColor(engine::Color::White());
    }
    if (left < timeRunningOutPush && timeManager)
      timeManager->AddTimer(core::Timer("LeaderBoardRunningOut", timeRunningOutPush, timeRunningOutPush,
                                        timeRunningOutTitle, timeRunningOutMsg, false, std::string("def")));
    std::string text = " " + CountdownText(left);
    std::erase(text, '"');
    SetText(timerLbl, text);
    co_await engine::Seconds(1);
  }
}

engine::Routine LeaderBoard::TournomentResult() {
  // Both flags are needed: this one passes the last-seconds guard in Leaderboard, and force passes
  // the cache.
  updateRequired = true;
  force = true;
  Leaderboard(currentBoard);
  // A failed fetch ends the wait too: the page stays as it was and the next tap asks again.
  co_await engine::Until([this] { return isUpdated || fetchFailed; });
  if (!isUpdated) co_return;
  // GenerateBoard writes its own title to the same label about a frame after the update, so the
  // pause lets the contest-over title come last.
  co_await engine::Seconds(0.3f);
  if (lockBg) lockBg->SetActive(true);
  if (clientRewardPanel) {
    clientRewardPanel->gameObject().SetActive(true);
    clientRewardPanel->PlayForward();
  }
  SetText(clientRewardTitleLbl, texts::kContestOver);
}

// Fills the bar over the stored update time and then marks every cached board as stale. It fetches
// nothing itself; the next call to Leaderboard does.
engine::Routine LeaderBoard::UpdatebyProgressbar() {
  if (updateProgress) updateProgress->setValue(0);
  updateTimer = 0;
  if (checkRewardsBtn) checkRewardsBtn->SetActive(true);
  // Read once, so a new update time counts only from the next start. At 30 seconds the bar stands
  // at 0.5 after 15, and at 0 the loop is skipped.
  const float T = updateTime();
  while (updateTimer < T) {
    updateTimer += engine::Time::deltaTime();
    if (updateProgress) updateProgress->setValue(T > 0 ? updateTimer / T : 1);
    co_await engine::NextFrame();
  }
  if (updateProgress) updateProgress->setValue(1);
  co_await engine::Seconds(0.1f);
  if (checkRewardsBtn) checkRewardsBtn->SetActive(false);
  force = true;
  isDailyUpdated = isWeeklyUpdated = isMonthlyUpdated = false;
  c_progress = 0;
}

}  // namespace competitions
