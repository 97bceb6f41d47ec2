/*
 * Turns each backend call into a list of JSON fields and passes it through Send to Post::Request.
 * RegisterAndLogin chains two of these calls at start-up: it registers when no client id is
 * stored, logs in with the stored token, and writes the replies to PlayerData. HandleError
 * inspects error replies for a ban. No method keeps data in the object; what must last between
 * calls lives in the preferences and PlayerData.
 */
#include "services/Social.h"

#include <algorithm>
#include <cctype>

#include "core/PlayerData.h"
#include "core/StoredProperty.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "services/Analytics.h"
#include "services/AppIdentity.h"

namespace services {

using engine::Json;
using engine::Log;
using RT = NuvekServicesSetting::RequestType;

namespace {

// Builds one field whose value is a JSON string even for numbers: an amount of 5 goes out as "5".
JsonUtills::Member Text(const char* key, std::string value) { return {key, JsonUtills::Text(std::move(value))}; }

// The text of a reply member: strings as they are, anything else as its JSON text.
std::string MemberText(const Json& object, const char* key) {
  // A missing or null member gives "", so callers can't tell the two apart; the number 42 gives
  // "42" and true gives "true".
  auto it = object.find(key);
  if (it == object.end() || it->is_null()) return "";
  return it->is_string() ? it->get<std::string>() : it->dump();
}

// Writes "remote_data" key by key when it has any text.
void StoreRemoteData(const Json& data) {
  // Accepts an object or a text holding JSON. An absent, null or empty value, or one of another
  // type, leaves the stored data as it is.
  auto it = data.find("remote_data");
  if (it == data.end() || it->is_null()) return;
  if (it->is_object()) {
    // The copy is all strings: only the text form turns "300" back into the number 300.
    core::PlayerData::InitialPrefsFromJson(it->dump());
  } else if (it->is_string() && !it->get<std::string>().empty()) {
    core::PlayerData::InitialPrefsFromJson(it->get<std::string>());
  }
}

Json ParseObject(const std::string& text) {
  // Both a syntax error and valid JSON that is no object, such as [1], leave here as exceptions,
  // so callers need a try block around this call.
  Json doc = Json::parse(text);  // throws on a broken text
  if (!doc.is_object()) throw std::runtime_error("the reply data is not a JSON object");
  return doc;
}

}  // namespace

std::string Social::ClientId() {
  // An empty stored id counts as none. RegisterAndLogin reads the preference itself, because
  // "guest" would hide that the device has not registered yet.
  std::string id = engine::Prefs::GetString("client_id", "");
  return id.empty() ? "guest" : id;
}

std::string Social::Token() { return core::PlayerData::ReadToken(); }

std::string Social::UniqueIdentifier() { return AppIdentity::deviceUniqueIdentifier(); }

// Every request method here ends in this call, so a step meant for all requests belongs here.
void Social::Send(RT type, Callback onComplete, Callback onError, Fields fields) {
  Post::Request(type, std::move(onComplete), std::move(onError), std::move(fields));
}

void Social::Register(Callback onComplete, Callback onError, Fields fields) {
  Send(RT::register_, std::move(onComplete), std::move(onError), std::move(fields));
}

// Used on first start, when ClientId() usually still gives "guest"; the device id is then what
// tells devices apart.
void Social::Register(Callback onComplete, Callback onError) {
  Send(RT::register_, std::move(onComplete), std::move(onError),
       {Text("client_id", ClientId()), Text("product_id", AppIdentity::identifier()),
        Text("version", AppIdentity::version()), Text("device_id", UniqueIdentifier())});
}

void Social::Login(Callback onComplete, Callback onError, Fields fields) {
  Send(RT::login, std::move(onComplete), std::move(onError), std::move(fields));
}

void Social::Login(const std::string& token, Callback onComplete, Callback onError) {
  // Neither callback runs for an empty token, so a caller that waits for an answer must check the
  // token first, as RegisterAndLogin does.
  if (token.empty()) return;
  Send(RT::login, std::move(onComplete), std::move(onError),
       {Text("token", token), Text("product_id", AppIdentity::identifier()), Text("client_id", ClientId()),
        Text("device_id", UniqueIdentifier())});
}

// This method and the plain forwarders after it add nothing to the caller's fields: a token or
// product id the request needs must already be in them.
void Social::GetProfile(Callback c, Callback e, Fields f) { Send(RT::getUserProfile, std::move(c), std::move(e), std::move(f)); }
void Social::UpdateProfile(Callback c, Callback e, Fields f) { Send(RT::setUserProfile, std::move(c), std::move(e), std::move(f)); }
void Social::Leaderboard(Callback c, Callback e, Fields f) { Send(RT::getLeaderboard, std::move(c), std::move(e), std::move(f)); }
void Social::GetFriends(Callback c, Callback e, Fields f) { Send(RT::getFriends, std::move(c), std::move(e), std::move(f)); }
void Social::SetFriend(Callback c, Callback e, Fields f) { Send(RT::setFriend, std::move(c), std::move(e), std::move(f)); }
void Social::GetAppConfig(Callback c, Callback e, Fields f) { Send(RT::getConfig, std::move(c), std::move(e), std::move(f)); }
void Social::Remote(Callback c, Callback e, Fields f) { Send(RT::remote, std::move(c), std::move(e), std::move(f)); }
void Social::Referral(Callback c, Callback e, Fields f) { Send(RT::referral, std::move(c), std::move(e), std::move(f)); }

void Social::RealtimeCredentials(const std::string& publicKey, Callback onComplete, Callback onError) {
  const std::string token = Token();
  if (token.empty()) {
    // Runs onError before this method returns, so the caller's state must be ready for it before
    // the call.
    if (onError) onError(Post::Respond::Error("not logged in", "401"));
    return;
  }
  Send(RT::realtimeCredentials, std::move(onComplete), std::move(onError),
       {Text("token", token), Text("client_id", ClientId()), Text("public_key", publicKey)});
}

void Social::Transaction(const std::string& purchase_token, const std::string& item_id, int amount, Callback onComplete,
                         Callback onError) {
  // Read once, so the token that is checked is also the one sent.
  const std::string token = Token();
  if (token.empty()) {
    Log::Error("Transaction has no token!");
    return;
  }
  Send(RT::buy, std::move(onComplete), std::move(onError),
       {Text("client_id", ClientId()), Text("product_id", AppIdentity::identifier()), Text("token", token),
        Text("item_id", item_id), Text("purchase_token", purchase_token), Text("amount", std::to_string(amount))});
}

// Shares the gift request kind with ValidateGiftToken; the extra "invited" field is the only
// difference in what is sent.
void Social::ValidateInviteToken(const std::string& giftToken, Callback onComplete, Callback onError) {
  Send(RT::gift, std::move(onComplete), std::move(onError),
       {Text("product_id", AppIdentity::identifier()), Text("device_id", UniqueIdentifier()), Text("gift_id", giftToken),
        Text("invited", "true"), Text("client_id", ClientId())});
}

void Social::ValidateGiftToken(const std::string& giftToken, Callback onComplete, Callback onError) {
  Send(RT::gift, std::move(onComplete), std::move(onError),
       {Text("gift_id", giftToken), Text("product_id", AppIdentity::identifier()), Text("device_id", UniqueIdentifier()),
        Text("client_id", ClientId())});
}

// Unlike Transaction, this sends the request without checking for a stored token; with none the
// field goes out as "". GetMessages, GetEvents and Investment do the same.
void Social::Collect_Reward(Callback onComplete, Callback onError) {
  Send(RT::collectReward, std::move(onComplete), std::move(onError),
       {Text("token", Token()), Text("client_id", ClientId()), Text("product_id", AppIdentity::identifier())});
}

void Social::GetMessages(Callback onComplete, Callback onError) {
  Send(RT::getMessages, std::move(onComplete), std::move(onError),
       {Text("product_id", AppIdentity::identifier()), Text("client_id", ClientId()), Text("token", Token())});
}

void Social::GetEvents(Callback onComplete, Callback onError) {
  Send(RT::getEvents, std::move(onComplete), std::move(onError),
       {Text("product_id", AppIdentity::identifier()), Text("token", Token())});
}

void Social::JoinEvent(const std::string& event_id, Callback onComplete, Callback onError) {
  Send(RT::joinEvent, std::move(onComplete), std::move(onError), {Text("event_id", event_id)});
}

void Social::GetEventData(const std::string& event_id, Callback onComplete, Callback onError) {
  Send(RT::getEventData, std::move(onComplete), std::move(onError), {Text("event_id", event_id)});
}

// Writing and reading use the same request kind. The presence of "value" tells them apart, so an
// empty value is still sent here, while GetStatisticsData leaves the field out.
void Social::SetStatisticsData(const std::string& key, const std::string& value, Callback onComplete, Callback onError) {
  Send(RT::statistics, std::move(onComplete), std::move(onError),
       {Text("product_id", AppIdentity::identifier()), Text("key", key), Text("value", value)});
}

void Social::GetStatisticsData(const std::string& key, Callback onComplete, Callback onError) {
  Send(RT::statistics, std::move(onComplete), std::move(onError),
       {Text("product_id", AppIdentity::identifier()), Text("key", key)});
}

void Social::Investment(const std::string& _type, const std::string& _depositType, int _deposit, int _withdraw,
                        Callback onComplete, Callback onError) {
  Fields fields = {Text("product_id", AppIdentity::identifier()), Text("token", Token()), Text("client_id", ClientId()),
                   Text("type", _type), Text("deposit_type", _depositType)};
  // At most one amount is sent, and the deposit wins: 50 and 20 send only "deposit" = "50", 0 and
  // 20 send only "withdraw" = "20", and two zeros send neither.
  if (_deposit != 0) fields.push_back(Text("deposit", std::to_string(_deposit)));
  else if (_withdraw != 0) fields.push_back(Text("withdraw", std::to_string(_withdraw)));
  Send(RT::investment, std::move(onComplete), std::move(onError), std::move(fields));
}

void Social::HandleError(const Post::Respond& reply) {
  // A client-made error ("Time out", "server not responding") or a bare word from the
  // backend holds no ban: the dispatcher has logged it already, as what it is.
  const auto first = reply.data.find_first_not_of(" \t\r\n");
  if (first == std::string::npos || reply.data[first] != '{') return;
  try {
    const Json data = ParseObject(reply.data);
    auto banned = data.find("banned");
    if (banned == data.end()) return;
    bool isBanned = false;
    // The flag may come as a boolean or as text in any letter case, so "True" counts as a ban. Any
    // other form throws, is logged below and stores nothing.
    if (banned->is_boolean()) {
      isBanned = banned->get<bool>();
    } else if (banned->is_string()) {
      std::string t = banned->get<std::string>();
      // The unsigned char parameter matters: std::tolower is undefined for negative values, which
      // a plain char can hold for non-ASCII bytes.
      std::transform(t.begin(), t.end(), t.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
      if (t == "true") isBanned = true;
      else if (t != "false") throw std::runtime_error("\"banned\" is not a boolean: " + t);
    } else {
      throw std::runtime_error("\"banned\" is not a boolean");
    }
    if (!isBanned) return;
    // A stored "client_id_tmp" is kept, so later bans don't replace the id of the first. When it
    // is empty and the reply has no id, the throw also skips the "banned" mark below.
    if (engine::Prefs::GetString("client_id_tmp", "").empty()) {
      auto id = data.find("client_id");
      if (id == data.end() || id->is_null()) throw std::runtime_error("the ban reply names no \"client_id\"");
      engine::Prefs::SetString("client_id_tmp", id->is_string() ? id->get<std::string>() : id->dump());
    }
    core::PlayerData::Save("banned", std::string("true"), true);
  } catch (const std::exception& e) {
    Log::Error(std::string("Social.HandleError: ") + e.what());
  }
}

// The lambdas copy what they need and none holds this object, so the chain can outlive both the
// call and the Social it was started on. Each path ends in one call of complete or fail; a new
// branch must keep to that, or the caller waits forever or continues twice.
void Social::RegisterAndLogin(Done onComplete, Done onError) {
  auto complete = [onComplete] {
    if (onComplete) onComplete();
  };
  auto fail = [onError] {
    if (onError) onError();
  };
  // A login with the stored token; an empty token sends nothing and ends the chain.
  auto loginWithStoredToken = [fail](Callback onReply, Callback onFailure) {
    // Read when the lambda runs, not when it is made, so after a registration it sees the token
    // just saved.
    const std::string token = Token();
    if (token.empty()) {
      Analytics::ErrorEvent(Analytics::Severity::Debug, "token = Null: " + UniqueIdentifier());
      fail();
      return;
    }
    // Login is not static and no this is captured, so a temporary Social makes the call; that
    // works because the class has no state.
    Social().Login(token, std::move(onReply), std::move(onFailure));
  };

  if (engine::Prefs::GetString("client_id", "").empty()) {
    // First start: register, then log in with the token the registration gave.
    Register(
        [=](const Post::Respond& reply) {
          // Registration data seeds the device only when it has no save yet, so local progress is
          // not overwritten.
          if (!reply.data.empty() && engine::Prefs::GetString(core::PlayerData::kSaveDataKey, "").empty()) {
            core::PlayerData::InitialPrefsFromJson(reply.data);
          }
          // Must come before the login step, which reads the token from the store. A reply without
          // a token leaves the stored one in use.
          if (!reply.token.empty()) core::PlayerData::Save(core::PlayerData::kTokenKey, reply.token, true);
          loginWithStoredToken(
              [=](const Post::Respond& login) {
                try {
                  const Json data = ParseObject(login.data);
                  // A missing "invited" gives 0, and so does a number that ToInt32 can't convert.
                  core::PlayerData::Save("invited", core::ToInt32(engine::JsonInt(data, "invited", 0)).value_or(0), true);
                  core::PlayerData::Save("invitecode", MemberText(data, "invite_code"), true);
                  core::PlayerData::Save("client_id", MemberText(data, "client_id"), true);
                  const std::string ab = MemberText(data, "ab_test");
                  // An empty group is not written, so an earlier one stays; the invite code above
                  // is written even when empty.
                  if (!ab.empty()) core::PlayerData::Save("ab_test", ab, true);
                  StoreRemoteData(data);
                } catch (const std::exception& e) {
                  // On first start an unreadable login reply is only logged and the chain still
                  // completes, whereas a returning player's chain fails. Values saved before the
                  // error stay.
                  Log::Error(std::string("RegisterAndLogin: the login reply could not be read: ") + e.what());
                }
                complete();
              },
              [=](const Post::Respond& error) {
                HandleError(error);
                // This reply only adds an analytics event; the chain fails like on other errors
                // and does not register again.
                if (error.data == "register_required_fixture") {
                  Analytics::ErrorEvent(Analytics::Severity::Debug, "register_required=> Device_ID: " + UniqueIdentifier());
                }
                fail();
              });
        },
        [=](const Post::Respond& error) {
          HandleError(error);
          fail();
        });
    return;
  }

  // A returning player: log in again.
  auto onLoginError = [=](const Post::Respond& error) {
    HandleError(error);
    fail();
  };
  loginWithStoredToken(
      [=](const Post::Respond& login) {
        Json data;
        try {
          // Only the parsing is inside the try, so an exception from the caller's onComplete is
          // not taken for a broken reply.
          data = ParseObject(login.data);
        } catch (const std::exception& e) {
          // A reply that cannot be read ends the chain as a failed login.
          onLoginError(Post::Respond::Error(std::string("the login reply could not be read: ") + e.what(), "400"));
          return;
        }
        core::PlayerData::Save("invited", core::ToInt32(engine::JsonInt(data, "invited", 0)).value_or(0), true);
        core::PlayerData::Save("invitecode", MemberText(data, "invite_code"), true);
        StoreRemoteData(data);
        complete();
      },
      onLoginError);
}

}  // namespace services
