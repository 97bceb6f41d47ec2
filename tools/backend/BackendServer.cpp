#include "tools/backend/BackendServer.h"

#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <iostream>
#include <sstream>

#include "engine/net/AesEcb.h"
#include "tools/backend/BoundedHttp.h"

namespace backend {

using json = nlohmann::ordered_json;

namespace {

// Request kinds, by their numbers on the wire.
enum Kind {
  kRegister = 0, kLogin = 1, kGetUserProfile = 2, kSetUserProfile = 3, kGetLeaderboard = 4, kGetFriends = 5,
  kSetFriend = 6, kGetConfig = 7, kBuy = 8, kPush = 9, kRemote = 10, kGift = 11, kCollectReward = 12,
  kMessagesOrEvents = 14, kJoinEvent = 15, kGetEventData = 16, kPushConfirm = 17, kStatistics = 18,
  kInvestment = 19, kReferral = 20, kRealtimeCredentials = 21,
};

BackendReply Ok(std::string data) { return {200, std::move(data), "200", ""}; }
BackendReply Fail(int status, std::string data) { return {status, std::move(data), std::to_string(status), ""}; }

// A field as text: strings as they are, embedded JSON as its compact text.
std::string Field(const json& fields, const char* key, const std::string& fallback = "") {
  auto it = fields.find(key);
  if (it == fields.end() || it->is_null()) return fallback;
  return it->is_string() ? it->get<std::string>() : it->dump();
}

bool Has(const json& fields, const char* key) { return fields.contains(key); }

std::int64_t ToInt(const std::string& text, std::int64_t fallback = 0) {
  try {
    size_t used = 0;
    const auto v = std::stoll(text, &used);
    return used == text.size() ? v : fallback;
  } catch (...) {
    return fallback;
  }
}

// JSON text of a stored object, "{}" when it is not an object.
json ObjectOrEmpty(const std::string& text) {
  auto parsed = json::parse(text, nullptr, false);
  return parsed.is_object() ? parsed : json::object();
}

std::tm Local(std::int64_t t) {
  const std::time_t tt = static_cast<std::time_t>(t);
  std::tm tm{};
  localtime_r(&tt, &tm);
  return tm;
}

std::int64_t FromLocal(std::tm tm) {
  tm.tm_isdst = -1;
  return static_cast<std::int64_t>(std::mktime(&tm));
}

std::string Format(const std::tm& tm, const char* fmt) {
  char buf[64];
  std::strftime(buf, sizeof buf, fmt, &tm);
  return buf;
}

// Board periods: a day, a week starting on Saturday, a Gregorian month.
struct Period {
  std::string key;
  std::int64_t start = 0;  // Unix seconds
  std::int64_t end = 0;
};

Period PeriodOf(const std::string& type, std::int64_t now) {
  std::tm tm = Local(now);
  tm.tm_hour = tm.tm_min = tm.tm_sec = 0;
  if (type == "weekly") {
    const int sinceSaturday = (tm.tm_wday + 1) % 7;
    tm.tm_mday -= sinceSaturday;
    const std::int64_t start = FromLocal(tm);
    std::tm startTm = Local(start);
    std::tm endTm = startTm;
    endTm.tm_mday += 7;
    return {"W" + Format(startTm, "%Y-%m-%d"), start, FromLocal(endTm)};
  }
  if (type == "monthly") {
    tm.tm_mday = 1;
    std::tm endTm = tm;
    endTm.tm_mon += 1;
    return {Format(tm, "%Y-%m"), FromLocal(tm), FromLocal(endTm)};
  }
  std::tm endTm = tm;
  endTm.tm_mday += 1;
  return {Format(tm, "%Y-%m-%d"), FromLocal(tm), FromLocal(endTm)};
}

std::vector<std::int64_t> DefaultPrizes(const std::string& type) {
  if (type == "weekly") return {2000, 1000, 500, 250, 100};
  if (type == "monthly") return {5000, 3000, 1000, 500, 250};
  return {500, 300, 200, 100, 50};
}

const char* kBoardTypes[] = {"daily", "weekly", "monthly"};

// "guest", "none" and an empty text stand for a device without a client id yet.
bool NamesAPlayer(const std::string& id) { return !id.empty() && id != "guest" && id != "none" && id != "None"; }

// The profile as it is kept and handed back: the login token is never part of it.
json WithoutToken(json profile) {
  profile.erase("token");
  return profile;
}

// When the device made the upload (milliseconds); 0 for a copy without the stamp.
std::int64_t SavedAt(const json& profile) {
  auto it = profile.find("profile_saved_at");
  if (it == profile.end()) return 0;
  if (it->is_number_integer()) return it->get<std::int64_t>();
  return it->is_string() ? ToInt(it->get<std::string>()) : 0;
}

// The most one profile upload may add to the boards: far above what matches between two
// uploads earn, far below what a board row can hold, so one bad or forged upload cannot push a
// row out of the range every game reads.
constexpr std::int64_t kMostScorePerUpload = 100000;

std::string BanData(const Player& p) { return json{{"banned", true}, {"client_id", p.clientId}}.dump(); }

// A public name shows on every board: at most 24 letters, no control characters.
bool AcceptableName(const std::string& name) {
  size_t letters = 0;
  for (unsigned char c : name) {
    if (c < 0x20 || c == 0x7f) return false;
    if ((c & 0xC0) != 0x80) ++letters;  // count code points, not bytes
  }
  return letters <= 24;
}

}  // namespace

// ---- settings ---------------------------------------------------------------

BackendSettings BackendSettings::FromJsonText(const std::string& text) {
  const auto doc = json::parse(text, nullptr, false);
  if (!doc.is_object()) throw std::runtime_error("settings are not a JSON object");
  BackendSettings s;
  if (!doc.contains("cryptKey") || !doc["cryptKey"].is_string()) throw std::runtime_error("settings lack \"cryptKey\"");
  s.cryptKey = doc["cryptKey"].get<std::string>();
  if (doc.contains("api") && doc["api"].is_array()) {
    for (const auto& row : doc["api"]) {
      if (!row.is_object() || !row.contains("requestType") || !row.contains("link")) continue;
      if (!row["requestType"].is_number_integer() || !row["link"].is_string()) continue;
      s.routes.push_back({row["requestType"].get<int>(), row["link"].get<std::string>()});
    }
  }
  // Longest links first, so "push/confirm/" is not taken for "push/".
  std::stable_sort(s.routes.begin(), s.routes.end(),
                   [](const Route& a, const Route& b) { return a.link.size() > b.link.size(); });
  return s;
}

BackendSettings BackendSettings::FromFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read settings file " + path);
  std::stringstream ss;
  ss << in.rdbuf();
  return FromJsonText(ss.str());
}

std::string BackendReply::ToJson() const {
  return json{{"data", data}, {"redirect_uri", ""}, {"response_type", responseType}, {"scope", ""}, {"token", token}}.dump();
}

// ---- transport --------------------------------------------------------------

void AdvanceClock(BackendStore& store, std::int64_t seconds) {
  store.SetConfig("clock_offset", std::to_string(ToInt(store.Config("clock_offset").value_or("0")) + seconds));
}

namespace {
std::int64_t ClockNow(BackendStore& store) {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count() +
         ToInt(store.Config("clock_offset").value_or("0"));
}
}  // namespace

void AddScoreNow(BackendStore& store, const std::string& clientId, std::int64_t delta) {
  const std::int64_t now = ClockNow(store);
  for (const char* type : kBoardTypes) store.AddScore(clientId, type, PeriodOf(type, now).key, delta);
}

void RaiseScoreNow(BackendStore& store, const std::string& clientId, std::int64_t score) {
  const std::int64_t now = ClockNow(store);
  for (const char* type : kBoardTypes) store.RaiseScore(clientId, type, PeriodOf(type, now).key, score);
}

BackendServer::BackendServer(BackendStore& store, BackendSettings settings, Clock clock)
    : store_(store), settings_(std::move(settings)), codec_(settings_.cryptKey), clock_(std::move(clock)) {}

BackendServer::~BackendServer() { Stop(); }

std::int64_t BackendServer::Now() const {
  const std::int64_t base = clock_ ? clock_()
                                   : std::chrono::duration_cast<std::chrono::seconds>(
                                         std::chrono::system_clock::now().time_since_epoch())
                                         .count();
  // The operator can move the backend's clock ahead (--advance) to end a day, week or month.
  return base + ToInt(store_.Config("clock_offset").value_or("0"));
}

bool BackendServer::Route(const std::string& path, int* requestType, std::string* uid, bool* hasUid) const {
  for (const auto& route : settings_.routes) {
    const std::string prefix = "/" + route.link;
    if (path.compare(0, prefix.size(), prefix) != 0) continue;
    std::vector<std::string> parts;
    std::stringstream rest(path.substr(prefix.size()));
    std::string part;
    while (std::getline(rest, part, '/')) parts.push_back(part);
    if (!path.empty() && path.back() == '/') parts.push_back("");
    // app id part, version, and (for every kind but register) the client id
    if (parts.size() == 2 || parts.size() == 3) {
      *requestType = route.requestType;
      *hasUid = parts.size() == 3;
      *uid = *hasUid ? parts[2] : "";
      return true;
    }
  }
  return false;
}

int BackendServer::Start(int port) {
  auto handler = [this](const httplib::Request& req, httplib::Response& res) {
    int kind = 0;
    std::string uid;
    bool hasUid = false;
    if (!Route(req.path, &kind, &uid, &hasUid)) {
      res.status = 404;
      res.set_content("unknown path", "text/plain");
      return;
    }
    // An invite link opened in a browser: remember who shared it. The game itself never
    // asks for HTML, so its own empty referral request gets an ordinary reply below.
    if (kind == kReferral && req.body.empty() && req.get_header_value("Accept").find("text/html") != std::string::npos) {
      if (!uid.empty()) store_.RecordReferralClick(req.remote_addr, uid, Now());
      res.set_content("<html><body>Install the game and open it to claim your gift.</body></html>", "text/html");
      return;
    }
    BackendReply reply;
    json fields = json::object();
    bool readable = true;
    if (!req.body.empty()) {
      try {
        fields = json::parse(codec_.Decode(req.body));
      } catch (const std::exception&) {
        readable = false;
      }
      if (!fields.is_object()) readable = false;
    }
    // Reading and uploading the profile share one path; the upload is the one that carries "data".
    if ((kind == kGetUserProfile || kind == kSetUserProfile) && readable)
      kind = fields.contains("data") ? kSetUserProfile : kGetUserProfile;
    // So do the friend list and adding a friend; adding one names the friend.
    if ((kind == kGetFriends || kind == kSetFriend) && readable)
      kind = fields.contains("friend_id") ? kSetFriend : kGetFriends;
    if (!readable) {
      reply = Fail(400, "unreadable request body");
    } else {
      try {
        reply = Handle(kind, fields, uid, req.remote_addr);
      } catch (const std::exception& e) {
        std::cerr << "wordgame-backend: request kind " << kind << " failed: " << e.what() << "\n";
        reply = Fail(500, "internal error");
      }
    }
    const auto body = codec_.Encode(reply.ToJson());
    res.status = reply.status;
    res.set_content(std::string(body.begin(), body.end()), "application/octet-stream");
  };
  http_ = std::make_unique<BoundedHttpServer>(handler);
  const int bound = http_->Bind("127.0.0.1", port);
  if (bound < 0) return -1;
  thread_ = std::thread([this] { http_->Serve(); });
  return bound;
}

void BackendServer::Stop() {
  if (http_) http_->Stop();
  if (thread_.joinable()) thread_.join();
}

void BackendServer::Wait() {
  if (thread_.joinable()) thread_.join();
}

// ---- protocol ---------------------------------------------------------------

BackendReply BackendServer::Handle(int kind, const json& fields, const std::string& urlUid, const std::string& peer) {
  const std::int64_t now = Now();

  // The token, when the request carries one, names the player; nothing else does.
  std::optional<Player> player;
  if (Has(fields, "token")) {
    player = store_.PlayerByToken(Field(fields, "token"));
    if (!player) {
      if (kind == kLogin) return Fail(401, "register_required_fixture");
      return Fail(401, "invalid token");
    }
    if (player->banned) return Fail(401, BanData(*player));
    // The client id a request names, in its URL or its fields, is the token's player.
    for (const std::string& named : {urlUid, Field(fields, "client_id")}) {
      if (NamesAPlayer(named) && named != player->clientId) return Fail(401, "token does not belong to this client");
    }
  }
  // Without a token the device id is the credential: a request that names a player (by
  // client id, or by nothing but the device) acts for it only with that player's device id.
  auto deviceHolder = [&]() -> std::optional<Player> {
    if (player) return player;
    auto byDevice = store_.PlayerByDevice(Field(fields, "device_id"));
    if (byDevice && byDevice->banned) return std::nullopt;
    return byDevice;
  };

  switch (kind) {
    case kRegister: {
      const std::string device = Field(fields, "device_id");
      // A known device gets its old identity back, with its saved profile.
      // The device id is the device's own secret: a known one is that device again, and
      // the tokens it was given before stay live beside the new one.
      if (auto existing = store_.PlayerByDevice(device)) {
        if (existing->banned) return Fail(401, BanData(*existing));
        BackendReply r = Ok(existing->savedata.empty() ? "" : WithoutToken(ObjectOrEmpty(existing->savedata)).dump());
        r.token = store_.IssueToken(existing->clientId);
        return r;
      }
      Player p = store_.CreatePlayer(device);
      BackendReply r = Ok("");
      r.token = p.token;
      return r;
    }
    case kLogin: {
      if (!player) return Fail(401, "register_required_fixture");
      const std::int64_t invited = store_.TakeInvitedPending(player->clientId);
      json remote = player->remoteData.empty() ? json("") : ObjectOrEmpty(player->remoteData);
      // Pushed-down keys are delivered once; the game keeps them from then on.
      if (!player->remoteData.empty()) store_.SetRemoteData(player->clientId, "");
      json data = {{"invited", invited},
                   {"invite_code", player->inviteCode},
                   {"client_id", player->clientId},
                   {"ab_test", player->abTest},
                   {"remote_data", remote}};
      return Ok(data.dump());
    }
    case kGetUserProfile: {
      // The public part of anyone's profile; the private part for its owner's token only.
      const std::string named = Field(fields, "client_id", urlUid);
      auto p = player ? player : NamesAPlayer(named) ? store_.PlayerById(named) : std::nullopt;
      if (!p) return Fail(404, "no such player");
      json data = {{"client_id", p->clientId}, {"name", p->name}, {"exposed_data", ObjectOrEmpty(p->exposedData)}};
      if (player) data["data"] = WithoutToken(ObjectOrEmpty(p->savedata));
      return Ok(data.dump());
    }
    case kSetUserProfile: {
      if (!player) return Fail(401, "token required");
      // Only a whole profile replaces the stored one, and only a newer copy than it: a copy
      // sent again later (or a text that is no profile) would set the player back.
      const json save = json::parse(Field(fields, "data"), nullptr, false);
      if (!save.is_object()) return Fail(400, "the profile is not a JSON object");
      const json stored = ObjectOrEmpty(player->savedata);
      if (SavedAt(stored) > 0 && SavedAt(save) <= SavedAt(stored)) return Fail(409, "an older profile than the stored one");
      json exposed = ObjectOrEmpty(Field(fields, "exposed_data"));
      const std::string name = exposed.contains("name") && exposed["name"].is_string() ? exposed["name"].get<std::string>() : "";
      std::int64_t score = player->scoreOnline;
      if (save.contains("score_online")) {
        const auto& v = save["score_online"];
        score = v.is_number_integer() ? v.get<std::int64_t>() : ToInt(v.is_string() ? v.get<std::string>() : "", score);
      }
      // Board scores grow by what the profile's online score gained since the last upload.
      if (score > player->scoreOnline) {
        const std::int64_t rise = score - player->scoreOnline > kMostScorePerUpload ? kMostScorePerUpload : score - player->scoreOnline;
        if (rise < score - player->scoreOnline)
          std::fprintf(stderr, "wordgame-backend: %s claimed an online score rise of %lld; %lld counted\n",
                       player->clientId.c_str(), static_cast<long long>(score - player->scoreOnline), static_cast<long long>(rise));
        for (const char* type : kBoardTypes) store_.AddScore(player->clientId, type, PeriodOf(type, now).key, rise);
      }
      if (!name.empty() && !AcceptableName(name)) {
        // The next login tells the game to ask for another name.
        json remote = ObjectOrEmpty(player->remoteData);
        remote["name"] = "Invalid Name";
        store_.SetRemoteData(player->clientId, remote.dump());
        exposed["name"] = "Invalid Name";
      }
      store_.SaveProfile(player->clientId, WithoutToken(save).dump(), exposed.dump(),
                         exposed.contains("name") && exposed["name"].is_string() ? exposed["name"].get<std::string>() : "",
                         std::max(score, player->scoreOnline));
      return Ok("ok");
    }
    case kGetLeaderboard: {
      if (!player) return Fail(401, "token required");
      std::string type = Field(fields, "type", "daily");
      if (type != "weekly" && type != "monthly") type = "daily";
      const int count = static_cast<int>(std::clamp<std::int64_t>(ToInt(Field(fields, "count"), 20), 1, 100));
      std::vector<std::int64_t> prizes = DefaultPrizes(type);
      if (auto custom = store_.Config("reward_list_" + type)) {
        auto parsed = json::parse(*custom, nullptr, false);
        if (parsed.is_array()) {
          prizes.clear();
          for (const auto& v : parsed) if (v.is_number_integer()) prizes.push_back(v.get<std::int64_t>());
        }
      }
      const Period period = PeriodOf(type, now);
      // The period before this one pays its places once, the first time anyone asks.
      const Period previous = PeriodOf(type, period.start - 1);
      store_.AwardPeriodOnce(type, previous.key, prizes, type);

      json board = json::array();
      for (const auto& row : store_.TopScores(type, period.key, count)) {
        board.push_back({{"score", row.score}, {"data", ObjectOrEmpty(row.exposedData)}});
      }
      json rewards = json::array();
      for (const auto& prize : store_.PendingPrizes(player->clientId)) {
        rewards.push_back({{"reward", prize.reward}, {"place", prize.place}, {"date", prize.date}, {"note", prize.note}});
      }
      json scores = json::array();
      for (const char* t : kBoardTypes) {
        auto rank = store_.Rank(player->clientId, t, PeriodOf(t, now).key);
        scores.push_back({{t, rank ? rank->second : 0}});
      }
      auto rank = store_.Rank(player->clientId, type, period.key);
      // Places count from 0 (first place); a player without a score this period has none (-1).
      const std::int64_t pos = rank ? rank->first : -1;
      // The board's own prize pool: the game invests into the day's pool, so a week or a month
      // holds the days of it so far (and whatever was invested into that period itself).
      std::int64_t pool = 0;
      for (std::int64_t day = period.start; day < period.end && day <= now;) {
        const Period d = PeriodOf("daily", day);
        pool += store_.ChangePool("leaderboard/daily/" + d.key, 0);
        day = d.end;
      }
      if (type != "daily") pool += store_.ChangePool("leaderboard/" + type + "/" + period.key, 0);
      json data = {{"deposit_data", {{"deposits", pool}}},
                   {"board", board},
                   {"client_rewards", rewards},
                   {"reward_list", prizes},
                   {"client", {{"scores", scores}, {"data", ObjectOrEmpty(player->exposedData)}}},
                   {"timeout", 10},
                   {"pos", pos},
                   {"expire", period.end - now}};
      return Ok(data.dump());
    }
    case kGetFriends: {
      if (!player) return Fail(401, "token required");
      return Ok(json{{"friends", store_.Friends(player->clientId)}}.dump());
    }
    case kSetFriend: {
      if (!player) return Fail(401, "token required");
      const std::string other = Field(fields, "friend_id");
      if (other.empty() || !store_.PlayerById(other)) return Fail(404, "no such friend");
      store_.SetFriend(player->clientId, other);
      return Ok("ok");
    }
    case kGetConfig: {
      const std::tm tm = Local(now);
      std::tm midnight = tm;
      midnight.tm_hour = midnight.tm_min = midnight.tm_sec = 0;
      midnight.tm_mday += 1;
      const std::string requested = Field(fields, "version");
      json config = {{"product_id", Field(fields, "product_id")},
                     {"version", store_.Config("version").value_or(requested)},
                     {"active", store_.Config("active").value_or("true") != "false"},
                     {"force", store_.Config("force").value_or("false") == "true"},
                     {"data", store_.Config("data").value_or("{}")},
                     {"changes", store_.Config("changes").value_or("")},
                     {"server_time", Format(tm, "%m/%d/%Y %H:%M:%S")},
                     {"midnight_diff", static_cast<double>(FromLocal(midnight) - now)},
                     {"week_diff", static_cast<double>(PeriodOf("weekly", now).end - now)},
                     {"month_diff", static_cast<double>(PeriodOf("monthly", now).end - now)}};
      return Ok(config.dump());
    }
    case kBuy: {
      if (!player) return Fail(401, "token required");
      const auto& p = player;
      if (Has(fields, "item_id")) {
        store_.AddTransaction(p->clientId, Field(fields, "item_id"), Field(fields, "purchase_token"),
                              ToInt(Field(fields, "amount")), now);
        return Ok("ok");
      }
      return Ok(store_.TransactionsJson(p->clientId));
    }
    case kPush: {
      if (!player) return Fail(401, "token required");
      auto gift = store_.NextPushGift(player->clientId);
      return Ok(gift ? gift->second : "null");
    }
    case kPushConfirm: {
      if (!player) return Fail(401, "token required");
      auto gift = store_.NextPushGift(player->clientId);
      if (gift) {
        const json g = ObjectOrEmpty(gift->second);
        const std::string id = g.contains("id") ? (g["id"].is_string() ? g["id"].get<std::string>() : g["id"].dump()) : "";
        if (id == Field(fields, "gift_id")) store_.ConfirmPushGift(player->clientId, gift->first);
      }
      return Ok("ok");
    }
    case kRemote: {
      if (!player) return Fail(401, "token required");
      store_.SetConfig("remote_upload/" + player->clientId, Field(fields, "remote_data", "{}"));
      return Ok("ok");
    }
    case kGift: {
      const std::string code = Field(fields, "gift_id");
      const std::string device = Field(fields, "device_id");
      const std::string clientId = Field(fields, "client_id", "guest");
      if (code.empty()) return Fail(400, "empty code");
      // The codes carry no token: the device id vouches for the player the request names.
      auto holder = deviceHolder();
      if (NamesAPlayer(clientId) && (!holder || holder->clientId != clientId))
        return Fail(401, "device does not belong to this client");
      if (Field(fields, "invited") == "true") {
        // An invite counts a registered player, once.
        if (!holder) return Fail(401, "unknown device");
        auto inviter = store_.PlayerByInviteCode(code);
        if (!inviter) return Fail(404, "invalid code");
        if (inviter->clientId == holder->clientId) return Fail(400, "own code");
        if (!store_.RecordInvite(holder->clientId, inviter->clientId)) return Ok("already owned");
        return Ok("ok");
      }
      const std::string redeemer = holder ? holder->clientId : "device:" + device;
      std::int64_t coins = 0;
      switch (store_.RedeemGift(code, redeemer, now, &coins)) {
        case GiftOutcome::Paid: return Ok(std::to_string(coins));
        case GiftOutcome::AlreadyOwned: return Ok("already owned");
        case GiftOutcome::Expired: return Fail(410, "expired");
        case GiftOutcome::LimitReached: return Fail(410, "limit reached");
        case GiftOutcome::Unknown: return Fail(404, "invalid code");
      }
      return Fail(500, "internal error");
    }
    case kCollectReward: {
      if (!player) return Fail(401, "token required");
      return Ok(json{{"reward", store_.CollectPrizes(player->clientId)}}.dump());
    }
    case kMessagesOrEvents: {
      // Both share one path: the inbox request names its client, the events request does not.
      if (Has(fields, "client_id")) {
        json list = json::array();
        int index = 0;
        // A private message goes only to the players it names, and only to the signed-in
        // player: without a token the inbox holds the public messages alone.
        const std::string asker = player ? player->clientId : "";
        for (const auto& text : store_.Messages()) {
          ++index;
          json m = ObjectOrEmpty(text);
          if (!m.contains("id")) m["id"] = std::to_string(index);
          if (m.contains("clients") && m["clients"].is_array() && !m["clients"].empty()) {
            bool named = false;
            for (const auto& c : m["clients"]) named = named || (c.is_string() && c.get<std::string>() == asker);
            if (!named) continue;
          }
          list.push_back(m);
        }
        return Ok(json{{"messages", list}}.dump());
      }
      json list = json::array();
      for (const auto& text : store_.Events()) {
        json e = ObjectOrEmpty(text);
        const std::string id = e.contains("event_id") && e["event_id"].is_string() ? e["event_id"].get<std::string>() : "";
        e["players"] = store_.EventPlayers(id);
        list.push_back(e);
      }
      return Ok(json{{"data", list}}.dump());
    }
    case kJoinEvent: {
      const std::string id = Field(fields, "event_id");
      if (!store_.Event(id)) return Fail(404, "no such event");
      // The request carries no token: only a signed-in player joins by name.
      store_.JoinEvent(id, player ? player->clientId : "guest@" + peer);
      return Ok("joined");
    }
    case kGetEventData: {
      auto e = store_.Event(Field(fields, "event_id"));
      if (!e) return Fail(404, "no such event");
      return Ok(*e);
    }
    case kStatistics: {
      const std::string product = Field(fields, "product_id"), key = Field(fields, "key");
      if (key.empty()) return Fail(400, "empty key");
      if (Has(fields, "value")) {
        store_.AddStatistic(product, key, Field(fields, "value"));
        return Ok("ok");
      }
      auto stat = store_.Statistic(product, key);
      if (!stat) return Ok("{}");
      return Ok(json{{"count", stat->first}, {"Like", stat->second}}.dump());
    }
    case kInvestment: {
      if (!player) return Fail(401, "token required");
      const std::string type = Field(fields, "type"), depositType = Field(fields, "deposit_type");
      const std::string periodType = depositType == "weekly" || depositType == "monthly" ? depositType : "daily";
      const std::string key = type + "/" + depositType + "/" + PeriodOf(periodType, now).key;
      std::int64_t delta = 0;
      if (Has(fields, "deposit")) {
        delta = std::max<std::int64_t>(0, ToInt(Field(fields, "deposit")));
      } else if (Has(fields, "withdraw") && ToInt(Field(fields, "withdraw")) != 0) {
        // The pool is paid out as the boards' prizes; no player takes coins out of it.
        return Fail(403, "withdrawals are not allowed");
      }
      return Ok(json{{"deposits", store_.ChangePool(key, delta)}}.dump());
    }
    case kReferral: {
      const std::string self = Field(fields, "referral", urlUid);
      if (self.empty()) return Fail(400, "no client id");
      auto inviterId = store_.TakeReferralClick(peer, now - 86400);
      if (inviterId && *inviterId != self) {
        if (auto inviter = store_.PlayerById(*inviterId)) return Ok(inviter->inviteCode);
      }
      return Ok(self);
    }
    case kRealtimeCredentials: {
      // Only a logged-in player gets a token, and only for a key of its own game.
      if (!player) return Fail(401, "invalid token");
      if (!realtime_) return Fail(404, "no realtime server here");
      const std::string jwt = realtime_->UserJwt(Field(fields, "public_key"), player->clientId);
      if (jwt.empty()) return Fail(400, "not a user key");
      return Ok(jwt);
    }
    default:
      return Fail(404, "unknown request kind");
  }
}

}  // namespace backend
