/*
 * Keeps four NATS key pairs and signs tokens with them. The constructor loads the seeds from the
 * data folder, or makes and stores them, and derives the public keys, which stay fixed afterwards.
 * ServerConfig describes the operator and the accounts to the server, and UserJwt signs for single
 * users. The two belong together: a user token is accepted because the account token in
 * ServerConfig lists the signing key.
 */
#include "tools/backend/RealtimeCredentials.h"

#include <fcntl.h>
#include <unistd.h>

#include <ctime>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

#include "engine/realtime/NKeys.h"

namespace backend {
namespace {

namespace nk = engine::realtime::nkeys;
using json = nlohmann::json;

// What every user may publish besides its own subjects: the shared room records and the
// JetStream requests of the rooms' two streams (read, follow, and make them when missing;
// never delete, purge or change them).
const char* const kSharedPublish[] = {
    "$KV.wg_rooms.>",
    "$JS.API.INFO",
    "$JS.API.STREAM.NAMES",
    "$JS.API.STREAM.INFO.WG_CALLS",
    "$JS.API.STREAM.INFO.KV_wg_rooms",
    "$JS.API.STREAM.CREATE.WG_CALLS",
    "$JS.API.STREAM.CREATE.KV_wg_rooms",
    "$JS.API.STREAM.MSG.GET.KV_wg_rooms",
    "$JS.API.DIRECT.GET.KV_wg_rooms.>",
    "$JS.API.CONSUMER.CREATE.WG_CALLS",
    "$JS.API.CONSUMER.CREATE.WG_CALLS.>",
    "$JS.API.CONSUMER.CREATE.KV_wg_rooms",
    "$JS.API.CONSUMER.CREATE.KV_wg_rooms.>",
    "$JS.API.CONSUMER.DELETE.WG_CALLS.*",
    "$JS.API.CONSUMER.DELETE.KV_wg_rooms.*",
    "$JS.API.CONSUMER.INFO.WG_CALLS.*",
    "$JS.API.CONSUMER.INFO.KV_wg_rooms.*",
    "$JS.FC.>",
};

// A missing, an unreadable and an empty file all give "", which the constructor takes as the sign
// to make keys.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return "";
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

std::string Seed(const json& j, const char* name) {
  if (!j.contains(name) || !j[name].is_string()) throw std::runtime_error(std::string("realtime keys: no ") + name + " key");
  std::string seed = j[name].get<std::string>();
  // PublicKeyOf doubles as the check that the seed can be decoded. The message names the member
  // and leaves the secret text out.
  if (nk::PublicKeyOf(seed).empty()) throw std::runtime_error(std::string("realtime keys: the ") + name + " key cannot be read");
  return seed;
}

}  // namespace

RealtimeCredentials::RealtimeCredentials(const std::string& dataDir) {
  const std::string path = dataDir + "/realtime-keys.json";
  std::string text = ReadFile(path);
  if (text.empty()) {
    // The signing key is of the account kind because it signs users on behalf of the account.
    json keys = {{"operator", nk::Generate(nk::Kind::Operator).seed},
                 {"account", nk::Generate(nk::Kind::Account).seed},
                 {"signing", nk::Generate(nk::Kind::Account).seed},
                 {"system", nk::Generate(nk::Kind::Account).seed}};
    text = keys.dump(2) + "\n";
    // Made readable by the owner only, and never over a file that appeared meanwhile.
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    // O_EXCL fails when another process has stored its keys first; those are then used and the
    // ones made here are dropped. An empty file that already exists also ends here, reads as ""
    // again and throws.
    if (fd < 0) {
      text = ReadFile(path);
      if (text.empty()) throw std::runtime_error("cannot write " + path);
    } else {
      bool ok = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
      ::close(fd);
      if (!ok) throw std::runtime_error("cannot write " + path);
    }
  }
  json keys = json::parse(text, nullptr, false);
  if (!keys.is_object()) throw std::runtime_error(path + " is not a JSON object");
  operatorSeed_ = Seed(keys, "operator");
  accountSeed_ = Seed(keys, "account");
  signingSeed_ = Seed(keys, "signing");
  systemSeed_ = Seed(keys, "system");
  operatorPublic_ = nk::PublicKeyOf(operatorSeed_);
  accountPublic_ = nk::PublicKeyOf(accountSeed_);
  signingPublic_ = nk::PublicKeyOf(signingSeed_);
  systemPublic_ = nk::PublicKeyOf(systemSeed_);
}

std::string RealtimeCredentials::UserJwt(const std::string& userPublicKey, const std::string& name, long long seconds) const {
  if (!nk::IsPublicKey(userPublicKey, nk::Kind::User)) return "";
  // The star stands for one subject token and the last token is the user's own key, so on these
  // subjects a user can publish only under that key.
  json pub = json::array({"wgcall.*." + userPublicKey, "wghb.*." + userPublicKey});
  for (const char* s : kSharedPublish) pub.push_back(s);
  // exp is in Unix seconds, and the default adds 43200. -1 means no limit, while payload caps one
  // message at 65536 bytes. issuer_account is needed because the signer is not the account's main
  // key, and the server finds the account by it.
  json claims = {{"sub", userPublicKey},
                 {"name", name},
                 {"exp", static_cast<long long>(std::time(nullptr)) + seconds},
                 {"nats",
                  {{"pub", {{"allow", pub}}},
                   {"sub", {{"allow", json::array({"_INBOX.>", "wghb.>"})}}},
                   {"subs", -1},
                   {"data", -1},
                   {"payload", 65536},
                   {"issuer_account", accountPublic_},
                   {"type", "user"},
                   {"version", 2}}}};
  return nk::IssueJwt(signingSeed_, claims);
}

std::string RealtimeCredentials::ServerConfig() const {
  // -1 lifts a limit. The storage, stream and consumer entries give the account its JetStream
  // share; the system account below goes without them.
  json limits = {{"subs", -1},    {"data", -1},         {"payload", -1},      {"imports", -1},
                 {"exports", -1}, {"wildcards", true},  {"conn", -1},         {"leaf", -1},
                 {"mem_storage", -1}, {"disk_storage", -1}, {"streams", -1}, {"consumer", -1}};
  json account = {{"sub", accountPublic_},
                  {"name", "wordgame"},
                  {"nats", {{"limits", limits}, {"signing_keys", json::array({signingPublic_})}, {"type", "account"}, {"version", 2}}}};
  json system = {{"sub", systemPublic_},
                 {"name", "SYS"},
                 {"nats", {{"limits", {{"subs", -1}, {"data", -1}, {"payload", -1}, {"imports", -1}, {"exports", -1},
                                       {"wildcards", true}, {"conn", -1}, {"leaf", -1}}},
                           {"type", "account"},
                           {"version", 2}}}};
  json op = {{"sub", operatorPublic_},
             {"name", "wordgame"},
             {"nats", {{"system_account", systemPublic_}, {"type", "operator"}, {"version", 2}}}};
  // Both account tokens are signed with the operator's seed and listed under the public key that
  // is also their sub. The system account's key must be the same in the operator token, the
  // system_account line and the preload.
  std::string out;
  out += "operator: " + nk::IssueJwt(operatorSeed_, op) + "\n";
  out += "system_account: " + systemPublic_ + "\n";
  out += "resolver: MEMORY\n";
  out += "resolver_preload: {\n";
  out += "  " + accountPublic_ + ": " + nk::IssueJwt(operatorSeed_, account) + "\n";
  out += "  " + systemPublic_ + ": " + nk::IssueJwt(operatorSeed_, system) + "\n";
  out += "}\n";
  return out;
}

}  // namespace backend
