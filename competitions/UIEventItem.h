// One row of the events board: the three faces (before entering, entered, leaderboard).
#pragma once
#include <string>
#include <vector>

#include "competitions/EventManager.h"
#include "engine/core/Component.h"

namespace competitions {

// A label or panel left null is skipped, so a layout may leave some out.
class UIEventItem : public engine::Component {
 public:
  // Switched as a group by Face; eventPanel is reached by paying the fee.
  engine::GameObject *startEventPanel = nullptr, *eventPanel = nullptr, *eventLeaderboardPanel = nullptr;
  engine::ui::Label *titleLbl = nullptr, *feeLbl = nullptr, *playersCountLbl = nullptr, *infoLbl = nullptr,
                    *startLbl = nullptr, *endLbl = nullptr, *stateLbl = nullptr;
  // Kept as a number by Init because the payment needs it after the label is filled.
  int fee = 0;
  std::string id;

  void Init(const std::string& title, const std::string& state, const std::string& info, const std::string& start,
            const std::string& end, bool active, int fee, const std::vector<EventManager::Reward>& rewards,
            int players);
  void OnOpen();
  void PeyEventFeeAndEnter();
  void ShowEventLeaderboard(const std::string& leaderboard_Json);
  void StartEventLevel();
  void ShowPlayers(int players);

 private:
  // Shows the given panel and hides the other two; null hides all three.
  void Face(engine::GameObject* shown);
};

}  // namespace competitions
