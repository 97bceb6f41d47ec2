// The main menu's daily button: the feature's state, or the prize pool of today's daily board
// as the backend keeps it, counted up in steps while the main menu is idle.
#include <algorithm>

#include "competitions/CompetitionTexts.h"
#include "competitions/DailyCrossword.h"
#include "core/GameManager.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/text/Shaper.h"
#include "engine/ui/Label.h"
#include "engine/ui/TweenScale.h"
#include "puzzle/GameplayHost.h"
#include "services/NuvekServices.h"
#include "services/Social.h"
#include "shell/PopupManager.h"
#include "shell/UIManager.h"
#include "shell/WordSpliter.h"

namespace competitions {

using core::GameManager;
using engine::Prefs;

namespace {

// Yields a value only when the whole text is one integer: "1500" gives 1500, while "12abc" stops
// after two characters and gives nothing. A number too large for long long makes stoll throw,
// which also ends as nothing, so callers handle a single failure case.
std::optional<long long> WholeNumber(const std::string& text) {
  if (text.empty()) return std::nullopt;
  try {
    size_t used = 0;
    long long v = std::stoll(text, &used);
    if (used == text.size()) return v;
  } catch (...) {
  }
  return std::nullopt;
}

}  // namespace

int DailyCrossword::dailyboardUpdateRate() const {
  // A configured rate counts from 1 up to 2591999 seconds. The upper bound also keeps the cast to
  // int within range; a missing or out-of-range value falls through to 120.
  if (GameManager::instance)
    if (auto v = GameManager::instance->appConfig.DataInt("ui_dailyboard_update_rate"); v && *v > 0 && *v < 86400 * 30)
      return static_cast<int>(*v);
  return 120;
}

void DailyCrossword::SetRewardLine(const std::string& text) {
  // The plain text is kept even when there is no label, because UpdateUI_DailyCrossword_Deposit
  // compares the new pool with it and parses it as the number to count up from. It has to stay
  // unshaped for that.
  rewardText_ = text;
  if (!dailyBtn_rewardLbl) return;
  // A state text of several words takes two rows: on one it would shrink past reading.
  const int words = static_cast<int>(std::count(text.begin(), text.end(), ' ')) + 1;
  // Words are counted as spaces plus one, and the half is rounded up: a text of five words passes
  // 3 to the splitter. One or two words, and so a plain number, go through Shape directly.
  dailyBtn_rewardLbl->setText(words > 2 ? shell::WordSpliter().SplitTheWord(text, (words + 1) / 2)
                                        : engine::text::Shape(text));
}

// The checks run from the strongest obstacle to the weakest, and the first that applies sets the
// line and returns. The pool is therefore queried only when the feature is on, the level is
// reached, a name is stored and the device is online. A state text left in the line is no number,
// so the next pool value replaces it without a count.
void DailyCrossword::UpdateCrosswordButtonUI(bool getReward) {
  std::optional<long long> onoff;
  if (GameManager::instance) onoff = GameManager::instance->appConfig.DataInt("dc_onoff");
  // Only 0 and 1 are accepted from the config; a missing key or another value such as 2 leaves the
  // feature on.
  setDailyCrossWordEnable(onoff && (*onoff == 0 || *onoff == 1) ? static_cast<int>(*onoff) : 1);
  if (dailyCrossWordEnable() == 0) {
    SetRewardLine(texts::kUnderRepair);
    return;
  }
  if (GameManager::lastLevel.get() < enableLevelIndex) {
    SetRewardLine(texts::kOpensLater);
    if (dailyBtn_Lbl) dailyBtn_Lbl->setText(engine::text::Shape(enableInSeason.empty() ? texts::kEnableInSeason : enableInSeason));
    return;
  }
  if (dailyBtn_Lbl) dailyBtn_Lbl->setText(engine::text::Shape(texts::kTodaysPrizes));
  if (Prefs::GetString("name", "").empty()) {
    SetRewardLine(texts::kRegisterPlease);
    return;
  }
  if (!core::Utils::IsConnected()) {
    SetRewardLine(texts::kConnectPlease);
    return;
  }
  if (getReward) QueryDeposit(false);
}

void DailyCrossword::QueryDeposit(bool fromRefresh) {
  ++poolQueries;
  auto alive = lifetime();
  // Both numbers are 0, so this call adds nothing; DepositCoin makes the same call with a coin
  // amount in the first of them.
  services::NuvekServices::social().Investment(
      "leaderboard", "daily", 0, 0,
      [this, alive, fromRefresh](const services::Post::Respond& reply) {
        // The reply can arrive after this component is destroyed, so the lifetime token is tested
        // before any member is touched.
        if (alive.expired()) return;
        // With exceptions turned off, malformed text gives a discarded value, which fails the
        // is_object test below instead of throwing.
        auto data = engine::Json::parse(reply.data, nullptr, false);
        if (!data.is_object() || !data.contains("deposits")) {
          engine::Log::Warning("DailyCrossword: a pool reply without \"deposits\": " + reply.data);
          return;
        }
        const auto& d = data["deposits"];
        // A string is taken without its quotes and a number is written out as text, so 1500 and
        // "1500" both become 1500 and compare equal to the line shown.
        depositeCoin = d.is_string() ? d.get<std::string>() : d.dump();
        // One counting routine runs at a time. A routine still waiting for the menu reads
        // depositeCoin after its wait, so it shows this newer value without a second start.
        if (!engine::Routines::IsRunning(depositUpdateComplete))
          depositUpdateComplete = StartRoutine(UpdateUI_DailyCrossword_Deposit());
        // Only a query made by the timer arms the next one, so a query from the button's own
        // update does not start a further chain.
        if (fromRefresh) GetLeaderboardDailyDeposit();
      },
      [this, alive](const services::Post::Respond& error) {
        if (alive.expired()) return;
        services::Social::HandleError(error);
        if (error.response_type == "401" && Prefs::GetString("banned", "false") == "true") ShowBanBox();
        else engine::Log::Warning("DailyCrossword: pool query failed: " + error.data);
      });
}

void DailyCrossword::GetLeaderboardDailyDeposit() {
  auto alive = lifetime();
  StartRoutine(core::Utils::TimerGo(static_cast<float>(dailyboardUpdateRate()), [this, alive] {
    if (alive.expired()) return;
    if (ui && ui->currentState == shell::UIState::MainMenu) QueryDeposit(true);
  }));
}

engine::Routine DailyCrossword::UpdateUI_DailyCrossword_Deposit() {
  if (dailyCrossWordEnable() == 0) {
    depositUpdateComplete = 0;
    co_return;
  }
  co_await engine::Seconds(2);
  // Waits until the main menu is in front with no popup open, so the count is not played behind
  // something else.
  co_await engine::Until([this] {
    return ui && ui->currentState == shell::UIState::MainMenu && ui->popupManager && ui->popupManager->count() == 0 &&
           ui->alreadyMainMenu;
  });
  const float step = dailyBtn_reward_TweenScale ? dailyBtn_reward_TweenScale->duration : 0.3f;
  auto play = [this] {
    if (!dailyBtn_reward_TweenScale) return;
    dailyBtn_reward_TweenScale->ResetToBeginning();
    dailyBtn_reward_TweenScale->PlayForward();
  };
  if (depositeCoin != rewardText_) {
    auto oldValue = WholeNumber(rewardText_);
    // With no number on the line, or with 0, there is nothing to count from, so the pool is set at
    // once.
    if (!oldValue || *oldValue == 0) {
      SetRewardLine(depositeCoin);
    } else {
      long long old = *oldValue;
      const long long target = WholeNumber(depositeCoin).value_or(0);
      // From 100 to 125 with increseCoin at 10 this gives 2 steps, 110 and 120, and the block
      // after the loop sets the remaining 125. A smaller target gives zero or a negative count, so
      // the loop is skipped and the line goes straight to the target. The test on increseCoin also
      // prevents a division by zero.
      const long long steps = increseCoin > 0 ? (target - old) / increseCoin : 0;
      for (long long i = 0; i < steps; ++i) {
        play();
        old += increseCoin;
        SetRewardLine(std::to_string(old));
        if (host) host->PlaySound("InstantiatCoinSound");
        co_await engine::Seconds(step);
      }
      if (old != target) {
        play();
        SetRewardLine(std::to_string(target));
        if (host) host->PlaySound("InstantiatCoinSound");
      }
    }
  }
  // Clearing the id marks the routine as finished, so the next reply may start another.
  depositUpdateComplete = 0;
}

}  // namespace competitions
