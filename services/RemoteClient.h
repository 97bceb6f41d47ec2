// Uploads the current values of named fields of chosen components to the backend as one
// `remote` request. Components make their fields known through the field registry (C++ has
// no reflection): a type registers its public field names, in declaration order, each with
// a reader that gives the value as JSON.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Json.h"

namespace services {

class RemoteClient : public engine::Component {
 public:
  struct FieldReader {
    std::string name;
    // The field's value; nullopt when it cannot be written.
    std::function<std::optional<engine::Json>(const engine::Component&)> read;
  };

  struct Remote {
    engine::Component* target = nullptr;
    std::vector<std::string> variables;
  };

  // Registers the fields of component type T.
  template <typename T> static void RegisterFields(std::vector<FieldReader> fields) {
    Registry()[std::type_index(typeid(T))] = std::move(fields);
  }
  // A reader of a member that nlohmann can write.
  template <typename T, typename M> static FieldReader Field(std::string name, M T::*member) {
    return {std::move(name), [member](const engine::Component& c) -> std::optional<engine::Json> {
              auto* t = dynamic_cast<const T*>(&c);
              if (!t) return std::nullopt;
              try {
                return engine::Json(t->*member);
              } catch (...) {
                return std::nullopt;
              }
            }};
  }

  std::vector<Remote> remotes;

  RemoteClient();
  // Fills each entry's variables with the registered field names of its target's type.
  void Initial();
  // Sends the remote data: {target object name: {field: value, ...}, ...}.
  void Send();
  // A bare login with the stored token; the reply is written to the log.
  void ManipulateData();
  // The remote data text Send would upload.
  std::string RemoteData() const;

 private:
  static std::map<std::type_index, std::vector<FieldReader>>& Registry();
};

}  // namespace services
