/*
 * Parses one JSON text and puts its sections into the store, collecting problems as text. The list
 * sections go through one helper that catches errors item by item, then config and remote_data are
 * handled on their own. There is no rollback: whatever was stored before a problem stays.
 */
#include "tools/backend/SeedLoader.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "tools/backend/BackendServer.h"

namespace backend {

using json = nlohmann::ordered_json;

std::vector<std::string> LoadSeed(BackendStore& store, const std::string& jsonText) {
  std::vector<std::string> problems;
  // Bad JSON gives a discarded value instead of an exception, so the next test covers both broken
  // text and a wrong top level.
  const auto doc = json::parse(jsonText, nullptr, false);
  if (!doc.is_object()) return {"seed file is not a JSON object"};

  auto each = [&](const char* member, auto&& fn) {
    if (!doc.contains(member)) return;
    if (!doc[member].is_array()) {
      problems.push_back(std::string(member) + " is not an array");
      return;
    }
    for (const auto& item : doc[member]) {
      try {
        fn(item);
      } catch (const std::exception& e) {
        problems.push_back(std::string(member) + ": " + e.what());
      }
    }
  };
  each("gift_codes", [&](const json& g) {
    // at throws when there is no code, which skips this entry; the numbers fall back to 0 when
    // absent.
    store.AddGiftCode(g.at("code").get<std::string>(), g.value("coins", 0), g.value("limit", 0), g.value("expires", 0));
  });
  each("messages", [&](const json& m) {
    if (!m.is_object()) throw std::runtime_error("message is not an object");
    const std::string text = m.dump();
    const auto stored = store.Messages();
    // Messages are compared by their whole text, which ordered_json writes in the order of the
    // file. Loading the same seed twice adds nothing, while a message with one word changed goes
    // in as a new one.
    if (std::find(stored.begin(), stored.end(), text) == stored.end()) store.AddMessage(text);
  });
  each("events", [&](const json& e) { store.AddEvent(e.at("event_id").get<std::string>(), e.dump()); });
  each("push_gifts", [&](const json& p) {
    const std::string clientId = p.at("client_id").get<std::string>(), gift = p.at("gift").dump();
    if (!store.HasPushGift(clientId, gift)) store.AddPushGift(clientId, gift);
  });
  // Other players on today's boards: {"name", "score", "cosmetics"} each; "score" is where they
  // stand at least, so loading the seed again leaves them where they are.
  each("players", [&](const json& p) {
    const std::string name = p.at("name").get<std::string>();
    Player player = store.PlayerByDevice("seed-" + name).value_or(store.CreatePlayer("seed-" + name));
    json exposed = {{"name", name}, {"cosmetics", p.contains("cosmetics") ? p["cosmetics"] : json::object()}};
    const std::int64_t score = p.value("score", 0);
    // With 900 stored and 500 in the seed, the player keeps 900.
    store.SaveProfile(player.clientId, "{}", exposed.dump(), name, std::max(player.scoreOnline, score));
    RaiseScoreNow(store, player.clientId, score);
  });
  if (doc.contains("config")) {
    const auto& c = doc["config"];
    if (!c.is_object()) {
      problems.push_back("config is not an object");
    } else {
      for (const auto& [key, value] : c.items()) {
        // "data" travels as JSON text inside the configuration reply. A seed's "data" object
        // adds and replaces its own members and keeps the others already stored.
        if (key == "data" && value.is_object()) {
          // No stored data gives "", which does not parse, so merging starts from {}. Stored
          // {"a":1,"b":2} with seed {"b":3} becomes {"a":1,"b":3}; nested objects are replaced
          // whole.
          json merged = json::parse(store.Config("data").value_or(""), nullptr, false);
          if (!merged.is_object()) merged = json::object();
          for (const auto& [member, v] : value.items()) merged[member] = v;
          store.SetConfig(key, merged.dump());
          continue;
        }
        // The string "1.0.0" is stored without its quotes, other values as their JSON text.
        store.SetConfig(key, value.is_string() ? value.get<std::string>() : value.dump());
      }
    }
  }
  if (doc.contains("remote_data") && doc["remote_data"].is_object()) {
    for (const auto& [clientId, value] : doc["remote_data"].items()) {
      if (!store.PlayerById(clientId)) {
        problems.push_back("remote_data: no player " + clientId);
        continue;
      }
      store.SetRemoteData(clientId, value.dump());
    }
  }
  return problems;
}

}  // namespace backend
