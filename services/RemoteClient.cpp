/*
 * Collects chosen field values from a list of target objects and sends them to the backend as
 * nested JSON. Initial must run first: it fills each entry's list of field names from the
 * registry, and RemoteData then reads the current values by those names when Send asks for them.
 */
#include "services/RemoteClient.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "services/AppIdentity.h"
#include "services/JsonUtills.h"
#include "services/Social.h"

namespace services {

// A function-local static is built on first use, so registrations made during static
// initialisation also find it ready.
std::map<std::type_index, std::vector<RemoteClient::FieldReader>>& RemoteClient::Registry() {
  static std::map<std::type_index, std::vector<FieldReader>> registry;
  return registry;
}

RemoteClient::RemoteClient() {
  Answers("Initial", [this] { Initial(); });
}

// Rebuilds the name lists from scratch, so repeated calls add no duplicates. The registry is
// searched by the target's exact type; an unregistered type leaves the list empty.
void RemoteClient::Initial() {
  for (auto& remote : remotes) {
    remote.variables.clear();
    if (!remote.target) continue;
    auto it = Registry().find(std::type_index(typeid(*remote.target)));
    if (it == Registry().end()) continue;
    for (const auto& field : it->second) remote.variables.push_back(field.name);
  }
}

std::string RemoteClient::RemoteData() const {
  JsonUtills::Members outer;
  for (const auto& remote : remotes) {
    if (!remote.target) continue;
    JsonUtills::Members inner;
    auto it = Registry().find(std::type_index(typeid(*remote.target)));
    for (const auto& name : remote.variables) {
      if (it == Registry().end()) break;
      for (const auto& field : it->second) {
        if (field.name != name) continue;
        auto value = field.read(*remote.target);
        if (!value) break;  // a value that cannot be written is left out
        // Strings and floating-point numbers go through Text, all other kinds through Value: 2.5
        // is passed as text, 3 as a bare JSON value.
        if (value->is_string()) inner.push_back({name, JsonUtills::Text(value->get<std::string>())});
        else if (value->is_number_float()) inner.push_back({name, JsonUtills::Text(value->dump())});
        else inner.push_back({name, JsonUtills::Value(value->dump())});
        break;
      }
    }
    // Added even when no field was read, so each non-null target appears under its object's name.
    outer.push_back({remote.target->gameObject().name(), JsonUtills::Value(JsonUtills::ToJson(inner))});
  }
  return JsonUtills::ToJson(outer);
}

void RemoteClient::Send() {
  Social().Remote([](const Post::Respond&) {}, [](const Post::Respond&) {},
                  {{"token", JsonUtills::Text(Social::Token())},
                   {"product_id", JsonUtills::Text(AppIdentity::identifier())},
                   {"remote_data", JsonUtills::Value(RemoteData())}});
}

void RemoteClient::ManipulateData() {
  Social().Login([](const Post::Respond& reply) { engine::Log::Info("RemoteClient: " + reply.ToString()); },
                 [](const Post::Respond&) {},
                 {{"token", JsonUtills::Text(Social::Token())}, {"product_id", JsonUtills::Text(AppIdentity::identifier())}});
}

}  // namespace services
