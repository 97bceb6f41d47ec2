#pragma once
// The realtime server's side of who speaks: the backend keeps the keys of the server's
// operator and of the game's account (made once, in a file of its data folder readable by its
// owner only) and, for a logged-in player, signs a user token for the key the player's game
// holds. The token lets that key publish only on the player's own subjects and the parts of
// the JetStream API the rooms need; the server checks it at every connection.

#include <string>

namespace backend {

class RealtimeCredentials {
 public:
  // The keys kept in DIR/realtime-keys.json, made the first time. Throws std::runtime_error
  // when the file cannot be read or written.
  explicit RealtimeCredentials(const std::string& dataDir);

  // A user token for `userPublicKey` ("U..." nkey), named `name`, valid for `seconds`; ""
  // when the text is not a user key.
  std::string UserJwt(const std::string& userPublicKey, const std::string& name, long long seconds = 12 * 3600) const;
  // The operator-mode part of nats-server's configuration: the operator's token and the
  // memory resolver preloaded with the game's account (and the server's system account).
  std::string ServerConfig() const;
  const std::string& accountPublicKey() const { return accountPublic_; }

 private:
  std::string operatorSeed_, accountSeed_, signingSeed_, systemSeed_;
  std::string operatorPublic_, accountPublic_, signingPublic_, systemPublic_;
};

}  // namespace backend
