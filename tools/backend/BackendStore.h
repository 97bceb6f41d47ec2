#pragma once
// The local backend's state, one SQLite file in the data folder: players and
// their profiles, leaderboard scores and prizes, events, messages, gift
// codes, purchases, the prize pool, statistics and the remote configuration.
// Every method is safe to call from several server threads at once.

#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;

namespace backend {

struct Player {
  std::string clientId;
  std::string token;
  std::string deviceId;
  std::string savedata;     // the profile copy, JSON text
  std::string exposedData;  // public data {"name","cosmetics"}, JSON text
  std::string name;
  std::string inviteCode;
  std::string abTest;
  std::string remoteData;  // profile keys the backend pushes down, JSON text or empty
  std::int64_t invitedPending = 0;
  std::int64_t scoreOnline = 0;
  bool banned = false;
};

struct ScoreRow {
  std::string clientId;
  std::int64_t score = 0;
  std::string exposedData;
};

struct PrizeRow {
  std::int64_t reward = 0;
  std::int64_t place = 0;
  std::string date;
  std::string note;
};

enum class GiftOutcome { Paid, AlreadyOwned, Unknown, Expired, LimitReached };

class StoreError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class BackendStore {
 public:
  // Opens (creating when needed) DIR/backend.sqlite3. Throws StoreError.
  explicit BackendStore(const std::string& dataDir);
  ~BackendStore();
  BackendStore(const BackendStore&) = delete;
  BackendStore& operator=(const BackendStore&) = delete;

  // Players.
  Player CreatePlayer(const std::string& deviceId);
  std::optional<Player> PlayerByToken(const std::string& token);
  std::optional<Player> PlayerById(const std::string& clientId);
  std::optional<Player> PlayerByDevice(const std::string& deviceId);
  std::optional<Player> PlayerByInviteCode(const std::string& code);
  // A further live token for the player; the ones issued before stay live.
  std::string IssueToken(const std::string& clientId);
  void SaveProfile(const std::string& clientId, const std::string& savedata, const std::string& exposedData,
                   const std::string& name, std::int64_t scoreOnline);
  void SetRemoteData(const std::string& clientId, const std::string& remoteData);
  void SetBanned(const std::string& clientId, bool banned);
  // Returns the pending invite count and clears it.
  std::int64_t TakeInvitedPending(const std::string& clientId);
  // False when this player was counted for an invite already.
  bool RecordInvite(const std::string& invitedId, const std::string& inviterId);

  // Leaderboards: one score per player, board type and period.
  void AddScore(const std::string& clientId, const std::string& type, const std::string& period, std::int64_t delta);
  // The player's score there becomes at least `score` (a seed loaded again changes nothing).
  void RaiseScore(const std::string& clientId, const std::string& type, const std::string& period, std::int64_t score);
  std::vector<ScoreRow> TopScores(const std::string& type, const std::string& period, int count);
  // Place counted from 0 and the score; nullopt when the player has no score there.
  std::optional<std::pair<int, std::int64_t>> Rank(const std::string& clientId, const std::string& type,
                                                   const std::string& period);
  // Credits the prizes of a finished period once.
  void AwardPeriodOnce(const std::string& type, const std::string& period, const std::vector<std::int64_t>& prizes,
                       const std::string& note);
  std::vector<PrizeRow> PendingPrizes(const std::string& clientId);
  std::int64_t CollectPrizes(const std::string& clientId);

  // Gift codes: `limit` redemptions in all (0 = no limit), `expiresAt` Unix seconds (0 = never).
  void AddGiftCode(const std::string& code, std::int64_t coins, std::int64_t limit, std::int64_t expiresAt);
  GiftOutcome RedeemGift(const std::string& code, const std::string& redeemer, std::int64_t now, std::int64_t* coins);

  // Messages and events hold their JSON as given by the operator.
  void AddMessage(const std::string& json);
  std::vector<std::string> Messages();
  void AddEvent(const std::string& eventId, const std::string& json);
  std::vector<std::string> Events();
  std::optional<std::string> Event(const std::string& eventId);
  std::int64_t EventPlayers(const std::string& eventId);
  void JoinEvent(const std::string& eventId, const std::string& clientId);

  // Purchases.
  void AddTransaction(const std::string& clientId, const std::string& itemId, const std::string& purchaseToken,
                      std::int64_t amount, std::int64_t at);
  std::string TransactionsJson(const std::string& clientId);

  // The prize pool of (type, deposit type, period).
  std::int64_t ChangePool(const std::string& key, std::int64_t delta);

  // Statistics per product and key.
  void AddStatistic(const std::string& productId, const std::string& key, const std::string& value);
  std::optional<std::pair<std::int64_t, std::int64_t>> Statistic(const std::string& productId, const std::string& key);

  // Operator-set values (remote tuning "data", announced "version", ...).
  std::optional<std::string> Config(const std::string& key);
  void SetConfig(const std::string& key, const std::string& value);

  // Invite links opened in a browser, remembered by address for a day.
  void RecordReferralClick(const std::string& address, const std::string& inviterId, std::int64_t at);
  std::optional<std::string> TakeReferralClick(const std::string& address, std::int64_t since);

  // Push gifts waiting for a client.
  void AddPushGift(const std::string& clientId, const std::string& giftJson);
  bool HasPushGift(const std::string& clientId, const std::string& giftJson);
  std::optional<std::pair<std::int64_t, std::string>> NextPushGift(const std::string& clientId);
  void ConfirmPushGift(const std::string& clientId, std::int64_t id);

  void SetFriend(const std::string& clientId, const std::string& friendId);
  std::vector<std::string> Friends(const std::string& clientId);

 private:
  class Statement;
  void Exec(const std::string& sql);
  std::optional<Player> PlayerWhere(const std::string& column, const std::string& value);

  std::recursive_mutex mutex_;
  sqlite3* db_ = nullptr;
};

}  // namespace backend
