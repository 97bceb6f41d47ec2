/*
 * Fills one event row and switches it between its three panels. Init fills the labels and shows
 * the start panel; paying the fee leads to the event panel, and ShowEventLeaderboard to the last
 * one. Face makes each switch, so one panel shows at a time.
 */
#include "competitions/UIEventItem.h"

#include "core/GameManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/text/Shaper.h"
#include "engine/ui/Label.h"

namespace competitions {

void UIEventItem::Init(const std::string& title, const std::string& state, const std::string& info,
                       const std::string& start, const std::string& end, bool, int f,
                       const std::vector<EventManager::Reward>&, int players) {
  auto set = [](engine::ui::Label* l, const std::string& t) {
    if (l) l->setText(engine::text::Shape(t));
  };
  set(titleLbl, title);
  fee = f;
  set(feeLbl, std::to_string(f));
  ShowPlayers(players);
  set(infoLbl, info);
  set(startLbl, start);
  set(endLbl, end);
  set(stateLbl, state);
  Face(startEventPanel);
}

void UIEventItem::Face(engine::GameObject* shown) {
  for (engine::GameObject* o : {startEventPanel, eventPanel, eventLeaderboardPanel})
    if (o) o->SetActive(o == shown);
}

// Init does not set id, so the row's creator must assign it before this runs.
void UIEventItem::OnOpen() {
  if (EventManager::instance) EventManager::instance->JoinEvent(id);
}

// Charges the fee kept by Init; the panel changes only if the payment returns true, and without a
// GameManager nothing happens.
void UIEventItem::PeyEventFeeAndEnter() {
  if (core::GameManager::instance && core::GameManager::instance->PayGoldCoinPrice(fee, false, 0)) Face(eventPanel);
}

void UIEventItem::ShowEventLeaderboard(const std::string&) { Face(eventLeaderboardPanel); }

void UIEventItem::ShowPlayers(int players) {
  if (playersCountLbl) playersCountLbl->setText(std::to_string(players));
}

void UIEventItem::StartEventLevel() { engine::Log::Info("start"); }

}  // namespace competitions
