// The request facade: one method per backend request kind. Each builds its fields (from
// stored keys, the application and the device) or forwards the caller's, and hands them to
// Post::Request. Holds no state; get one from NuvekServices::social().
//
// Values the facade fills in itself, and every text a player typed (a gift code, a word),
// are always sent as JSON strings.
#pragma once
#include <functional>
#include <string>

#include "services/Post.h"

namespace services {

class Social {
 public:
  using Callback = Post::Callback;
  using Fields = Post::Fields;
  using Done = std::function<void()>;

  void Register(Callback onComplete, Callback onError, Fields fields);
  void Register(Callback onComplete = {}, Callback onError = {});
  void Login(Callback onComplete, Callback onError, Fields fields);
  // An empty token sends nothing: the chain reports that itself.
  void Login(const std::string& token, Callback onComplete = {}, Callback onError = {});
  void GetProfile(Callback onComplete, Callback onError, Fields fields);
  void UpdateProfile(Callback onComplete, Callback onError, Fields fields);
  void Leaderboard(Callback onComplete, Callback onError, Fields fields);
  void GetFriends(Callback onComplete, Callback onError, Fields fields);
  void SetFriend(Callback onComplete, Callback onError, Fields fields);
  void GetAppConfig(Callback onComplete, Callback onError, Fields fields);
  // Needs a stored token: without one nothing is sent and no callback runs.
  void Transaction(const std::string& purchase_token, const std::string& item_id, int amount, Callback onComplete = {},
                   Callback onError = {});
  void Remote(Callback onComplete, Callback onError, Fields fields);
  void ValidateInviteToken(const std::string& giftToken, Callback onComplete, Callback onError);
  void ValidateGiftToken(const std::string& giftToken, Callback onComplete, Callback onError);
  void Collect_Reward(Callback onComplete, Callback onError = {});
  void GetMessages(Callback onComplete, Callback onError);
  void GetEvents(Callback onComplete, Callback onError);
  void JoinEvent(const std::string& event_id, Callback onComplete, Callback onError);
  void GetEventData(const std::string& event_id, Callback onComplete, Callback onError);
  void SetStatisticsData(const std::string& key, const std::string& value, Callback onComplete, Callback onError = {});
  void GetStatisticsData(const std::string& key, Callback onComplete, Callback onError = {});
  void Investment(const std::string& _type, const std::string& _depositType, int _deposit, int _withdraw,
                  Callback onComplete, Callback onError);
  void Referral(Callback onComplete, Callback onError, Fields fields);
  // The realtime server's token for this game's key `publicKey` (the reply's data). Needs a
  // stored login token: without one onError runs at once with "401".
  void RealtimeCredentials(const std::string& publicKey, Callback onComplete, Callback onError);

  // Registers the device when it has no client id, logs in with the stored token and stores
  // what the replies carry. Exactly one of the two callbacks runs; either may be empty.
  void RegisterAndLogin(Done onComplete, Done onError);

  // The ban check on an error reply: stores "client_id_tmp" (first ban only) and
  // "banned" = "true" when the reply's data marks a ban. Never raises.
  static void HandleError(const Post::Respond& reply);

  static std::string UniqueIdentifier();

  // The values the facade fills in itself.
  static std::string ClientId();  // stored "client_id", "guest" when none
  static std::string Token();     // the stored login token, "" when none

 private:
  static void Send(NuvekServicesSetting::RequestType type, Callback onComplete, Callback onError, Fields fields);
};

}  // namespace services
