/*
 * Turns the social service's replies into event records and shows them in rows that are reused
 * from one fill to the next. GetEvents asks the service and GetEvents2 takes the text directly;
 * both store the parsed list in eventData and pass it through GenerateEventsBoard to Fill.
 * JoinEvent leads to RefreshPlayers, which changes only player counts and leaves the rows in
 * place. Replies arrive through callbacks, so those that use this object first check that it still
 * exists.
 */
#include "competitions/EventManager.h"

#include "competitions/UIEventItem.h"
#include "core/GameManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/text/Shaper.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "services/NuvekServices.h"
#include "services/Social.h"
#include "shell/PopupManager.h"
#include "shell/UIManager.h"

namespace competitions {

EventManager* EventManager::instance = nullptr;

namespace {
// A missing or null field gives an empty string, and a value that is not a string gives its JSON
// text, so an event_id sent as 12 or as "12" reads the same.
std::string Str(const engine::Json& o, const char* key) {
  if (!o.contains(key) || o[key].is_null()) return "";
  return o[key].is_string() ? o[key].get<std::string>() : o[key].dump();
}
// Anything but an integer gives 0, including 1.5 and "5". So does an integer beyond 32 bits:
// 3000000000 gives 0 rather than a wrapped number.
int Int(const engine::Json& o, const char* key) {
  if (!o.contains(key) || !o[key].is_number_integer()) return 0;
  const long long v = o[key].get<long long>();
  return v < INT32_MIN || v > INT32_MAX ? 0 : static_cast<int>(v);
}
}  // namespace

std::vector<EventManager::EvnetData> EventManager::ParseEvents(const std::string& replyData) {
  // Throws on text that is not JSON, as at() below does when "data" is missing; the callers in
  // this class catch both.
  const engine::Json doc = engine::Json::parse(replyData);
  std::vector<EvnetData> out;
  for (const auto& e : doc.at("data")) {
    EvnetData d;
    d.event_id = Str(e, "event_id");
    d.name = Str(e, "name");
    d.state = Str(e, "state");
    d.start = Str(e, "start");
    d.end = Str(e, "end");
    d.active = e.contains("active") && e["active"].is_boolean() && e["active"].get<bool>();
    d.players = Int(e, "players");
    // The details sit in a second "data" object inside the event; without it the fee and limits
    // stay 0 and the rewards stay empty.
    if (e.contains("data") && e["data"].is_object()) {
      const auto& x = e["data"];
      d.data.fee = Int(x, "fee");
      d.data.max_fee = Int(x, "max_fee");
      d.data.register_limit = Int(x, "register_limit");
      d.data.game_limit = Int(x, "game_limit");
      d.data.description = Str(x, "description");
      if (x.contains("rewards") && x["rewards"].is_array())
        for (const auto& r : x["rewards"]) d.data.rewards.push_back({Str(r, "type"), Str(r, "item")});
    }
    out.push_back(std::move(d));
  }
  return out;
}

void EventManager::GetEvents() {
  // The callback keeps this token because the reply may come after the component is destroyed; it
  // must be tested before any member is touched.
  auto alive = lifetime();
  services::NuvekServices::social().GetEvents(
      [this, alive](const services::Post::Respond& reply) {
        if (alive.expired()) return;
        engine::Log::Info("Events: " + reply.data);
        try {
          // The assignment happens only after the whole reply has been parsed, so a reply that
          // throws leaves the previous list, and the board is then filled from that.
          eventData = ParseEvents(reply.data);
        } catch (const std::exception& e) {
          engine::Log::Error(std::string("Events: the reply cannot be read: ") + e.what());
        }
        if (ui && ui->popupManager && !ui->popupManager->IsOpen(shell::PopupType::events))
          ui->popupManager->OpenPopup(shell::PopupType::events);
        StartRoutine(GenerateEventsBoard(eventData));
      },
      [](const services::Post::Respond& reply) { engine::Log::Warning("Events: " + reply.data); });
}

void EventManager::GetEvents2(const std::string& json) {
  try {
    eventData = ParseEvents(json);
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("Events: the reply cannot be read: ") + e.what());
  }
  StartRoutine(GenerateEventsBoard(eventData));
  if (ui && ui->popupManager && !ui->popupManager->IsOpen(shell::PopupType::events))
    ui->popupManager->OpenPopup(shell::PopupType::events);
}

// Takes the list by value, so the routine owns its copy and a later change to eventData cannot
// reach it.
engine::Routine EventManager::GenerateEventsBoard(std::vector<EvnetData> events) {
  Fill(events);
  co_return;
}

void EventManager::Fill(const std::vector<EvnetData>& events) {
  for (size_t i = 0; i < events.size(); ++i) {
    // Rows are made only when the list outgrows those at hand: with 3 rows and 5 events, makeRow
    // is called for indexes 3 and 4. The rows stay in index order, so row i always shows event i.
    if (i >= generatedEvents.size()) {
      UIEventItem* row = makeRow ? makeRow(static_cast<int>(i)) : nullptr;
      if (!row) return;
      generatedEvents.push_back(row);
    }
    UIEventItem* row = generatedEvents[i];
    const auto& e = events[i];
    row->gameObject().SetActive(true);
    row->Init(e.name, e.state, e.data.description, e.start, e.end, e.active, e.data.fee, e.data.rewards, e.players);
    // RefreshPlayers also finds the row by this id, so it must be renewed whenever a row is given
    // another event.
    row->id = e.event_id;  // the join asks for this event
  }
  // Rows beyond a shorter list are hidden until a longer one comes.
  for (size_t i = events.size(); i < generatedEvents.size(); ++i) generatedEvents[i]->gameObject().SetActive(false);
  if (emptyNotice) emptyNotice->SetActive(events.empty());
  if (eventsScroll) eventsScroll->ResetPosition();
}

// Only a successful reply refreshes the counts; a failed join is logged and leaves the board as it
// was.
void EventManager::JoinEvent(const std::string& event_id) {
  auto alive = lifetime();
  services::NuvekServices::social().JoinEvent(
      event_id,
      [this, alive](const services::Post::Respond& reply) {
        engine::Log::Info("JoinEvent: " + reply.data);
        // The backend counts the player now: the rows show its count (their faces stay).
        if (!alive.expired()) RefreshPlayers();
      },
      [](const services::Post::Respond& reply) { engine::Log::Warning("JoinEvent: " + reply.data); });
}

void EventManager::RefreshPlayers() {
  auto alive = lifetime();
  services::NuvekServices::social().GetEvents(
      [this, alive](const services::Post::Respond& reply) {
        if (alive.expired()) return;
        // Parsed into a local list, since only the counts are to be taken over and eventData must
        // keep its other fields.
        std::vector<EvnetData> events;
        try {
          events = ParseEvents(reply.data);
        } catch (const std::exception& e) {
          engine::Log::Error(std::string("Events: the reply cannot be read: ") + e.what());
          return;
        }
        // Matches by event_id, not by position, so the reply may list events in another order. An
        // event that is new in the reply gets no row here, and one absent from it keeps its last
        // count.
        for (const auto& e : events) {
          // The stored count is updated along with the row, so eventData and the board agree.
          for (auto& known : eventData)
            if (known.event_id == e.event_id) known.players = e.players;
          for (UIEventItem* row : generatedEvents)
            if (row->id == e.event_id) row->ShowPlayers(e.players);
        }
      },
      [](const services::Post::Respond& reply) { engine::Log::Warning("Events: " + reply.data); });
}

}  // namespace competitions
