// The leaderboards' logic: unlock, registration, fetching and caching, prizes.
#include "competitions/LeaderBoard.h"

#include "competitions/CompetitionTexts.h"
#include "competitions/DailyCrossword.h"
#include "core/GameManager.h"
#include "core/PlayerData.h"
#include "core/Utils.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/text/Shaper.h"
#include "engine/ui/Grid.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/TweenScale.h"
#include "engine/ui/Widget.h"
#include "puzzle/GameplayHost.h"
#include "services/AppIdentity.h"
#include "services/JsonUtills.h"
#include "services/NuvekServices.h"
#include "services/Social.h"
#include "shell/ScrollMenu.h"
#include "shell/UIManager.h"
#include "shell/UITab.h"

namespace competitions {

using core::GameManager;
using engine::Prefs;

namespace {

// Zero opacity also switches the object off, and a positive one switches it on, even when it has
// no widget to fade.
void Opacity(engine::GameObject* o, float a) {
  if (!o) return;
  if (auto* w = o->GetComponent<engine::ui::Widget>()) w->setAlpha(a);
  o->SetActive(a > 0);
}

}  // namespace

// Kept in the preferences; the default 0 makes Request skip the refresh bar until a board has
// given a real period.
float LeaderBoard::updateTime() { return Prefs::GetFloat("leaderboard_updateTime", 0); }
void LeaderBoard::setUpdateTime(float seconds) { Prefs::SetFloat("leaderboard_updateTime", seconds); }

void LeaderBoard::Awake() { instance = this; }
void LeaderBoard::Start() { UnlockStep(); }
void LeaderBoard::OnDestroy() {
  // Clears the pointer only if it is still ours, so a newer instance that has taken over stays
  // registered.
  if (instance == this) instance = nullptr;
}

void LeaderBoard::SetText(engine::ui::Label* label, const std::string& logical) {
  if (label) label->setText(engine::text::Shape(logical));
}

void LeaderBoard::SetNotice(const std::string& logical) {
  SetText(registerNoticeLbl, logical);
  if (!registerNotice) return;
  // The running timer must go first, or the previous notice's timer would hide the new text too
  // early.
  if (c_notice) StopRoutine(c_notice);
  c_notice = 0;
  registerNotice->SetActive(!logical.empty());
  if (logical.empty()) return;
  auto alive = lifetime();
  c_notice = StartRoutine(core::Utils::TimerGo(noticeSeconds, [this, alive] {
    if (alive.expired()) return;
    c_notice = 0;
    registerNotice->SetActive(false);
  }));
}

void LeaderBoard::SetLoading(float opacity) { Opacity(loadingbar, opacity); }

void LeaderBoard::ShowRegistration(bool show) { Opacity(registerPanel, show ? 1 : 0); }

bool LeaderBoard::OnLeaderboardPage() const { return ui && ui->pager() && ui->pager()->currentPageIndex == 1; }

// Does nothing when the player has already moved to another page, so late failures do not pull
// them away from it.
void LeaderBoard::LeavePageIfOpen() {
  if (OnLeaderboardPage()) ui->pager()->SwitchToPage({0, -1});
}

// Sets which panels show from the level, the enable switch and the registration state, and then
// starts the name check. Without a dailyCrossword the page counts as locked.
void LeaderBoard::UnlockStep() {
  const int level = GameManager::lastLevel.get();
  const bool unlocked = dailyCrossword && level >= dailyCrossword->enableLevelIndex;
  const bool feature = GameManager::instance && GameManager::instance->IsFeatureKey();
  const int enabled = DailyCrossword::dailyCrossWordEnable() == 0 ? 0 : 1;
  lbUpdateTime = 30;
  // Accepts 1 to 86399 seconds, so 0, negative values and a full day or more fall back to the 30
  // set above.
  if (auto v = GameManager::instance ? GameManager::instance->appConfig.DataInt("lb_updatetime") : std::nullopt;
      v && *v > 0 && *v < 86400)
    lbUpdateTime = static_cast<int>(*v);
  else
    engine::Log::Error("LeaderBoard: \"lb_updatetime\" does not read; 30 s");
  // Either exactly 0 or 1, which is why it can serve as an opacity, be compared with 1 and be
  // inverted for the coming-soon panel.
  const float open = unlocked ? static_cast<float>(enabled) : 0.0f;
  ShowRegistration(open == 1 && !isRegistred);
  Opacity(leaderBoardPanel, open);
  Opacity(comingsoonPanel, 1 - open);
  SetLoading(open);
  if (comingsoonLbls) comingsoonLbls->SetActive(enabled == 1);
  if (underrepairLbls) underrepairLbls->SetActive(enabled == 0);
  SetText(loadingStateLbl, "");
  // Comes last because the check sets the registration panel and the loading bar again, over the
  // values given above.
  if (unlocked && feature) CheckForRegister();
}

// Returns false when offline, after putting up the message; the page closes itself three seconds
// later if it is still open. Callers only have to stop.
bool LeaderBoard::CheckForNet() {
  if (core::Utils::IsConnected()) return true;
  SetText(loadingStateLbl, texts::kNoInternetAccess);
  if (c_timer) StopRoutine(c_timer);
  auto alive = lifetime();
  c_timer = StartRoutine(core::Utils::TimerGo(3, [this, alive] {
    if (!alive.expired()) LeavePageIfOpen();
  }));
  return false;
}

void LeaderBoard::CheckForRegister() {
  if (!CheckForNet()) return;
  auto alive = lifetime();
  // Decides registration from the stored name alone: an empty one or "Invalid Name" still shows
  // the panel. It may run from a service callback, hence the lifetime check.
  auto nameTest = [this, alive] {
    if (alive.expired()) return;
    const std::string name = Prefs::GetString("name", "");
    const bool registered = !name.empty() && name != "Invalid Name";
    ShowRegistration(!registered);
    isRegistred = registered;
    SetLoading(0);
  };
  // Without a client id the player is first logged in and the name is tested when that succeeds;
  // otherwise the test runs at once.
  if (!Prefs::HasKey("client_id")) {
    SetLoading(1);
    services::NuvekServices::social().RegisterAndLogin(nameTest, {});
  } else {
    SetLoading(0);
    nameTest();
  }
}

void LeaderBoard::Register() {
  SetText(loadingStateLbl, "");
  if (!CheckForNet()) return;
  SetNotice("");
  // Hidden while the upload runs so that a second tap cannot send another; a refused name or a
  // failed upload brings it back.
  if (registerBtn) registerBtn->SetActive(false);
  SetLoading(1);
  const std::string typed = nameInput ? nameInput->value() : "";
  // A space anywhere refuses the name, so "Ann Lee" fails just as an empty field does.
  if (typed.empty() || typed.find(' ') != std::string::npos) {
    if (nameLbl) {
      nameLbl->setColor(engine::Color{0.9f, 0.2f, 0.2f, 1});
      SetText(nameLbl, texts::kNameRequired);
    }
    if (registerBtn) registerBtn->SetActive(true);
    SetLoading(0);
    return;
  }
  // Saved before SaveOnline, because the name travels to the server inside the uploaded profile.
  core::PlayerData::Save("name", typed, true, false);
  core::PlayerData::Save("LBoard_Start", core::Utils::Now().Format("%m/%d/%Y %H:%M:%S"), true, false);
  auto alive = lifetime();
  if (!GameManager::instance) return;
  GameManager::instance->SaveOnline(
      [this, alive] {
        if (alive.expired()) return;
        ShowRegistration(false);
        SetLoading(0);
        SetNotice(texts::kRegistered);
        // Must be set before the call to Leaderboard, which returns at once for an unregistered
        // player.
        isRegistred = true;
        Leaderboard("daily");
        shell::UIManager::ScenePorts().economy().ReplaceCharacter();
        if (ui && ui->pager()) ui->pager()->SwitchToPage({0, -1});
        // The daily button's line asked to register: it shows the pool now, not at the next refresh.
        if (dailyCrossword) dailyCrossword->UpdateCrosswordButtonUI(true);
        if (dailyCrossword) dailyCrossword->StartDailyCrossword();
      },
      [this, alive] {
        if (alive.expired()) return;
        SetNotice(texts::kErrorTryAgain);
        if (registerBtn) registerBtn->SetActive(true);
        SetLoading(0);
        if (ui) ui->Back();
      });
}

// True means the cached copy may not be used and the board has to be fetched. Apply sets the
// flags, and the refresh bar clears all three when it runs out.
bool LeaderBoard::canUpdate(const std::string& name) const {
  if (name == "daily") return !isDailyUpdated;
  if (name == "weekly") return !isWeeklyUpdated;
  if (name == "monthly") return !isMonthlyUpdated;
  return true;
}

board* LeaderBoard::GetGeneratedBoard(const std::string& name) {
  if (name == "daily") return &dailyGeneratedBoard;
  if (name == "weekly") return &weeklyGeneratedBoard;
  if (name == "monthly") return &monthlyGeneratedBoards;
  return nullptr;
}

// The arguments are ignored: the result is the score and position that Apply stored for the
// current board, with daily as the fallback.
std::pair<float, float> LeaderBoard::RankChangeCheck(int, int) const {
  if (currentBoard == "weekly") return weeklyScoreAndPos;
  if (currentBoard == "monthly") return monthlyScoreAndPos;
  return dailyScoreAndPos;
}

void LeaderBoard::SetDepositTitle(const std::string& name) {
  SetText(depositTitleLbl, name == "weekly" ? texts::kDepositWeekly
                                            : (name == "monthly" ? texts::kDepositMonthly : texts::kDepositDaily));
}

// Call it before drawing another board. Reveals left running would go on switching on items in
// rows that have since been filled anew.
void LeaderBoard::StopRowRoutines() {
  if (c_generate) StopRoutine(c_generate);
  c_generate = 0;
  for (auto id : reveals) StopRoutine(id);
  reveals.clear();
}

// Shows a board from the cache when it is fresh, or uploads the profile and fetches it. The
// outcome is left in isUpdated or fetchFailed, which TournomentResult waits on.
void LeaderBoard::Leaderboard(const std::string& boardName) {
  if (!isRegistred) return;
  // In the last 15 seconds of a period the shown board is left alone: at 12 seconds a tab tap does
  // nothing, at 16 it works. updateRequired gets past this, which the end-of-period refresh relies
  // on.
  if (!updateRequired && currentleaderboard && !currentleaderboard->client.data.empty() &&
      currentleaderboard->seconds <= 15)
    return;
  // Both result flags are lowered before any work starts, or a waiter would take the previous
  // fetch's outcome for this one.
  isUpdated = false;
  fetchFailed = false;
  updateRequired = false;
  if (tabs) tabs->SelectTab(boardName);
  if (force || canUpdate(boardName)) {
    if (!CheckForNet()) {
      fetchFailed = true;
      return;
    }
    SetText(loadingStateLbl, "");
    if (!GameManager::instance) return;
    auto alive = lifetime();
    // The upload goes first because the score is part of the profile, so the board is asked for
    // only after the server has been sent the latest one.
    GameManager::instance->SaveOnline(
        [this, alive, boardName] {
          if (!alive.expired()) Request(boardName);
        },
        [this, alive] {
          if (alive.expired()) return;
          SetLoading(0);
          fetchFailed = true;
          LeavePageIfOpen();
        });
    return;
  }
  // Asking for the board already shown skips the redraw and goes straight to isUpdated.
  if (boardName != currentBoard) {
    currentBoard = boardName;
    currentleaderboard = GetGeneratedBoard(boardName);
    if (!currentleaderboard) return;
    setUpdateTime(currentleaderboard->update_time);
    StopRowRoutines();
    SetText(timerLbl, CountdownText(currentleaderboard->seconds));
    c_generate = StartRoutine(GenerateBoard(currentleaderboard));
    // Parsing without exceptions gives a value that is not an object for bad text, and the old
    // label then stays.
    auto deposit = engine::Json::parse(currentleaderboard->deposit_data, nullptr, false);
    if (deposit.is_object() && deposit.contains("deposits"))
      SetText(depositLbl, deposit["deposits"].is_string() ? deposit["deposits"].get<std::string>() : deposit["deposits"].dump());
    SetDepositTitle(boardName);
  }
  isUpdated = true;
}

void LeaderBoard::Request(const std::string& boardName) {
  // Cleared once the request is on its way, so later taps can use the cache again.
  force = false;
  // Set before the reply arrives, since Apply compares it with the reply's board to see whether
  // the player has switched meanwhile.
  currentBoard = boardName;
  if (updateTime() > 0) {
    if (c_progress) StopRoutine(c_progress);
    c_progress = StartRoutine(UpdatebyProgressbar());
  }
  SetLoading(1);
  ++fetches;
  using services::JsonUtills;
  services::Post::Fields fields{{"token", JsonUtills::Text(core::PlayerData::ReadToken())},
                                {"product_id", JsonUtills::Text(services::AppIdentity::identifier())},
                                {"count", JsonUtills::Text(std::to_string(maxUserShowInLeaderBoard))},
                                {"type", JsonUtills::Text(boardName)},
                                {"client_id", JsonUtills::Text(Prefs::GetString("client_id", "None"))}};
  auto alive = lifetime();
  auto fail = [this, alive](const services::Post::Respond& error) {
    if (alive.expired()) return;
    SetLoading(0);
    fetchFailed = true;
    // Only these two codes leave the page. An unreadable reply is reported with code "0" and so
    // keeps the page open.
    if (error.response_type == "408" || error.response_type == "500") LeavePageIfOpen();
  };
  services::NuvekServices::social().Leaderboard(
      [this, alive, boardName, fail](const services::Post::Respond& reply) {
        if (alive.expired()) return;
        std::string error;
        BoardReply parsed;
        // Read here just to turn a bad reply into a failure; Apply parses the text again for its
        // own use.
        if (!BoardReply::Parse(reply.data, parsed, error)) {
          engine::Log::Error("LeaderBoard: the " + boardName + " board does not read: " + error);
          fail(services::Post::Respond::Error(error, "0"));
          return;
        }
        Apply(boardName, reply.data);
      },
      fail, fields);
}

// Stores a reply in its board and, if that board is still the current one, redraws the page and
// restarts the countdown. The score pair, the refresh bar and the flags are updated in either
// case.
void LeaderBoard::Apply(const std::string& boardName, const std::string& data) {
  BoardReply r;
  std::string error;
  if (!BoardReply::Parse(data, r, error)) return;
  board* target = GetGeneratedBoard(boardName);
  if (!target) return;
  target->Init(r.items, r.client, r.pos, r.clientRewards, r.rewardList, r.expire, static_cast<float>(lbUpdateTime),
               r.timeout, r.expire, r.depositData);
  // A late reply fills its own board; the page shows it only while that board is the one asked for.
  const bool shown = boardName == currentBoard;
  if (shown) {
    SetText(depositLbl, r.deposits);
    SetDepositTitle(boardName);
    currentleaderboard = target;
    setUpdateTime(target->update_time);
    SetText(updaterateNoticeLbl,
            std::string(texts::kUpdateRateHead) + std::to_string(lbUpdateTime) + texts::kUpdateRateTail);
    StopRowRoutines();
    c_generate = StartRoutine(GenerateBoard(target));
    // A board with no time left gets no countdown: Timer would complete at once and fetch again,
    // over and over while the server kept answering 0.
    if (target->seconds > 0) {
      if (c_timer) StopRoutine(c_timer);
      auto alive = lifetime();
      c_timer = StartRoutine(Timer([this, alive] {
        // Started as a routine of its own, outside c_timer, so that stopping the countdown for the
        // next board does not cut off the wait for that very board.
        if (!alive.expired()) StartRoutine(TournomentResult());
      }));
    }
  }
  const std::pair<float, float> pair{static_cast<float>(r.client.GetScore(boardName)), static_cast<float>(r.pos)};
  // The flag and the pair are written before the callback, so a listener already sees the new
  // standing.
  if (boardName == "daily") {
    isDailyUpdated = true;
    dailyScoreAndPos = pair;
    if (onDailyLeaderBordUpdated) onDailyLeaderBordUpdated();
  } else if (boardName == "weekly") {
    isWeeklyUpdated = true;
    weeklyScoreAndPos = pair;
    if (onWeeklyLeaderBordUpdated) onWeeklyLeaderBordUpdated();
  } else {
    isMonthlyUpdated = true;
    monthlyScoreAndPos = pair;
    if (onMonthlyLeaderBordUpdated) onMonthlyLeaderBordUpdated();
  }
  // Restarts the bar from zero with the update time stored above, replacing the one begun in
  // Request.
  if (c_progress) StopRoutine(c_progress);
  c_progress = StartRoutine(UpdatebyProgressbar());
  // Releases TournomentResult, so it comes after the board data is in place.
  isUpdated = true;
  SetLoading(0);
}

void LeaderBoard::UpdateScore(int) {
  // The score travels inside the uploaded profile ("score_online").
  if (GameManager::instance) GameManager::instance->SaveOnline();
}

void LeaderBoard::CollectRewards() {
  auto alive = lifetime();
  services::NuvekServices::social().Collect_Reward([this, alive](const services::Post::Respond& reply) {
    if (alive.expired()) return;
    auto data = engine::Json::parse(reply.data, nullptr, false);
    // A reply without a whole-number reward changes nothing: no coins are added and the prizes
    // stay listed.
    if (!data.is_object() || !data.contains("reward") || !data["reward"].is_number_integer()) {
      engine::Log::Error("LeaderBoard: a prize reply without \"reward\": " + reply.data);
      return;
    }
    const int amount = data["reward"].get<int>();
    if (clientRewardPanel) clientRewardPanel->PlayReverse();
    if (GameManager::instance) GameManager::instance->AddGoldCoin(amount);
    GameManager::source_leaderboard_coin += amount;
    if (host) host->ResourceEvent(true, "Coin", amount, "LeaderBoard", "Reward");
    if (clientRewardItemsParent) {
      std::vector<engine::GameObject*> rows;
      // The children are gathered first so that the walk over them is finished before any is
      // destroyed.
      clientRewardItemsParent->gameObject().ForEachChild([&](engine::GameObject* c) { rows.push_back(c); });
      for (auto* c : rows) engine::GameObject::Destroy(c);
    }
    if (checkRewardsBtn) checkRewardsBtn->SetActive(false);
    // Empties the cached list too, or drawing this board again from the cache would offer the same
    // prizes once more.
    if (currentleaderboard) currentleaderboard->client_rewards.clear();
  });
}

}  // namespace competitions
