// The events board: the timed events the backend announces, one row each with its title, fee,
// players, description, dates and state; a row asks to join and pays the fee to enter.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Json.h"

namespace engine {
class GameObject;
namespace ui {
class Label;
class ScrollView;
}
}  // namespace engine
namespace shell {
class UIManager;
}

namespace competitions {

class UIEventItem;

class EventManager : public engine::Component {
 public:
  struct Reward {
    std::string type, item;
  };
  struct EventData {
    int fee = 0, max_fee = 0, register_limit = 0, game_limit = 0;
    std::string description;
    std::vector<Reward> rewards;
  };
  struct EvnetData {
    std::string event_id, name, state, start, end;
    bool active = false;
    EventData data;
    int players = 0;
  };
  // The "data" array of a reply; throws when the text is no such reply.
  static std::vector<EvnetData> ParseEvents(const std::string& replyData);

  static EventManager* instance;
  std::function<UIEventItem*(int index)> makeRow;
  std::vector<EvnetData> eventData;
  std::vector<UIEventItem*> generatedEvents;
  engine::GameObject* emptyNotice = nullptr;  // shown while the board has no event
  engine::ui::ScrollView* eventsScroll = nullptr;  // the board's window, back at the top on each fill
  shell::UIManager* ui = nullptr;

  void GetEvents();
  void GetEvents2(const std::string& json);
  engine::Routine GenerateEventsBoard(std::vector<EvnetData> events);
  void JoinEvent(const std::string& event_id);
  // Reads the events again for their players' counts only.
  void RefreshPlayers();

  void Awake() override { instance = this; }
  void OnDestroy() override {
    if (instance == this) instance = nullptr;
  }

 private:
  void Fill(const std::vector<EvnetData>& events);
};

}  // namespace competitions
