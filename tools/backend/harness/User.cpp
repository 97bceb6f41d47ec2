/*
 * Converts the harness's user record to and from the backend's JSON text. ToJson writes each field
 * under the same member name that FromJson looks up, so a field added to the struct needs a line
 * in both, or its value is silently lost on the way.
 */
#include "tools/backend/harness/User.h"

namespace harness {

// Coin comes before score here, and data before exposed_data, the reverse of the members, so
// swapped arguments of the same type would compile unnoticed. client_id, token and gem are not
// taken and keep their defaults.
User::User(std::string name_, int coin_, int score_, std::string data_, std::string exposed_, int invited_,
           std::string inviteCode_, int lastLevel_, std::string remote_, std::string ab_)
    : name(std::move(name_)), score(score_), coin(coin_), exposed_data(std::move(exposed_)), data(std::move(data_)),
      invited(invited_), invite_code(std::move(inviteCode_)), lastLevel(lastLevel_), remote_data(std::move(remote_)),
      ab_test(std::move(ab_)) {}

std::string User::ToJson() const {
  engine::Json j = {{"name", name},         {"client_id", client_id}, {"token", token},
                    {"score", score},       {"coin", coin},           {"gem", gem},
                    {"exposed_data", exposed_data}, {"data", data},   {"invited", invited},
                    {"invite_code", invite_code},   {"lastLevel", lastLevel}, {"remote_data", remote_data},
                    {"ab_test", ab_test}};
  return engine::ToCompactJson(j);
}

std::optional<User> User::FromJson(const std::string& text) {
  // The false turns exceptions off: malformed text gives a discarded value, which is no object, so
  // it ends in nullopt like an array or a bare number.
  auto doc = engine::Json::parse(text, nullptr, false);
  if (!doc.is_object()) return std::nullopt;
  User u;
  u.name = engine::JsonText(doc, "name");
  u.client_id = engine::JsonText(doc, "client_id");
  u.token = engine::JsonText(doc, "token");
  u.score = static_cast<int>(engine::JsonInt(doc, "score"));
  u.coin = static_cast<int>(engine::JsonInt(doc, "coin"));
  u.gem = static_cast<int>(engine::JsonInt(doc, "gem"));
  u.exposed_data = engine::JsonText(doc, "exposed_data");
  u.data = engine::JsonText(doc, "data");
  u.invited = static_cast<int>(engine::JsonInt(doc, "invited"));
  u.invite_code = engine::JsonText(doc, "invite_code");
  u.lastLevel = static_cast<int>(engine::JsonInt(doc, "lastLevel"));
  u.remote_data = engine::JsonText(doc, "remote_data");
  u.ab_test = engine::JsonText(doc, "ab_test");
  return u;
}

}  // namespace harness
