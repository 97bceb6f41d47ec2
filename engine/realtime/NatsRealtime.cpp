#include "engine/realtime/NatsRealtime.h"

#include <nats/nats.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <mutex>
#include <nlohmann/json.hpp>
#include <random>
#include <set>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/realtime/NKeys.h"

namespace engine::realtime {
namespace {

using Clock = std::chrono::steady_clock;
using json = nlohmann::json;

constexpr const char* kBucket = "wg_rooms";
constexpr const char* kStream = "WG_CALLS";
// No remote call of the game comes near this; a longer one is dropped before it is read.
constexpr int kMaxCallBytes = 8192;

std::string RandomId() {
  static std::mutex m;
  static std::mt19937_64 rng{std::random_device{}()};
  std::lock_guard<std::mutex> lock(m);
  const char* digits = "0123456789abcdefghijklmnopqrstuvwxyz";
  std::string s;
  for (int i = 0; i < 12; ++i) s += digits[rng() % 36];
  return s;
}

// A room record as stored in the bucket.
struct RoomRecord {
  std::string name;
  int maxPlayers = 2;
  bool open = true;
  Properties properties;
  std::vector<std::string> lobby;
  std::vector<Player> players;  // the first is the master client
  long long touch = 0;

  std::string Dump() const {
    json j;
    j["max"] = maxPlayers;
    j["open"] = open;
    j["props"] = properties;
    j["lobby"] = lobby;
    json ps = json::array();
    for (const auto& p : players) ps.push_back({{"id", p.id}, {"nick", p.nickname}, {"props", p.properties}});
    j["players"] = ps;
    j["touch"] = touch;
    return j.dump();
  }
  static bool Parse(const std::string& name, const std::string& text, RoomRecord& out) {
    try {
      json j = json::parse(text);
      out = RoomRecord{};
      out.name = name;
      out.maxPlayers = j.at("max").get<int>();
      out.open = j.at("open").get<bool>();
      out.properties = j.at("props").get<Properties>();
      out.lobby = j.at("lobby").get<std::vector<std::string>>();
      for (const auto& p : j.at("players"))
        out.players.push_back(Player{p.at("id").get<std::string>(), p.at("nick").get<std::string>(),
                                     p.at("props").get<Properties>()});
      out.touch = j.value("touch", 0LL);
      return true;
    } catch (const std::exception&) {
      return false;
    }
  }
  bool Has(const std::string& id) const {
    for (const auto& p : players)
      if (p.id == id) return true;
    return false;
  }
  bool LobbyMatches(const Properties& expected) const {
    if (expected.size() != lobby.size()) return false;
    for (const auto& name : lobby) {
      auto want = expected.find(name);
      auto have = properties.find(name);
      if (want == expected.end() || have == properties.end() || want->second != have->second) return false;
    }
    return true;
  }
};

// Connection events arrive on the library's threads; they find their client through this
// registry, so an event that comes after the client is gone finds nothing.
struct ConnFlags {
  // The user token and the key's seed that signs the server's nonce (set before connecting).
  std::mutex credentialMutex;
  std::string jwt, seed;
  std::atomic<bool> down{false};
  std::atomic<long long> downSince{0};  // steady-clock milliseconds
  std::atomic<int> reconnects{0};
};
std::mutex gRegistryMutex;
std::map<long long, std::weak_ptr<ConnFlags>> gRegistry;
std::atomic<long long> gNextRegistryId{1};

long long NowMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now().time_since_epoch()).count();
}
std::shared_ptr<ConnFlags> FindFlags(void* closure) {
  std::lock_guard<std::mutex> lock(gRegistryMutex);
  auto it = gRegistry.find(reinterpret_cast<long long>(closure));
  return it == gRegistry.end() ? nullptr : it->second.lock();
}
void OnNatsDisconnected(natsConnection*, void* closure) {
  if (auto f = FindFlags(closure)) {
    f->downSince = NowMs();
    f->down = true;
  }
}
void OnNatsReconnected(natsConnection*, void* closure) {
  // The count first: a worker that sees the connection up must also see that it was down,
  // or it would judge the others by the silence of the outage.
  if (auto f = FindFlags(closure)) {
    ++f->reconnects;
    f->down = false;
  }
}

natsStatus OnUserJwt(char** userJWT, char** customErrTxt, void* closure) {
  auto f = FindFlags(closure);
  if (!f) return NATS_ERR;
  std::lock_guard<std::mutex> lock(f->credentialMutex);
  *userJWT = strdup(f->jwt.c_str());
  return *userJWT ? NATS_OK : NATS_NO_MEMORY;
}
natsStatus OnSignNonce(char** customErrTxt, unsigned char** sig, int* sigLen, const char* nonce, void* closure) {
  auto f = FindFlags(closure);
  if (!f) return NATS_ERR;
  std::string signature;
  {
    std::lock_guard<std::mutex> lock(f->credentialMutex);
    signature = nkeys::Sign(f->seed, nonce);
  }
  if (signature.empty()) return NATS_ERR;
  *sig = static_cast<unsigned char*>(malloc(signature.size()));
  if (!*sig) return NATS_NO_MEMORY;
  memcpy(*sig, signature.data(), signature.size());
  *sigLen = static_cast<int>(signature.size());
  return NATS_OK;
}

// "nats://host:port": whether the host is this machine.
bool IsLoopback(const std::string& url) {
  std::string rest = url.substr(url.find("://") == std::string::npos ? 0 : url.find("://") + 3);
  if (auto at = rest.rfind('@'); at != std::string::npos) rest = rest.substr(at + 1);
  std::string host = rest[0] == '[' ? rest.substr(1, rest.find(']') - 1) : rest.substr(0, rest.find(':'));
  return host == "localhost" || host == "::1" || host.rfind("127.", 0) == 0;
}

std::string StatusText(natsStatus s) {
  const char* last = nats_GetLastError(nullptr);
  std::string text = natsStatus_GetText(s);
  if (last && *last) text += std::string(": ") + last;
  return text;
}

}  // namespace

struct NatsRealtime::Impl : std::enable_shared_from_this<NatsRealtime::Impl> {
  NatsSettings settings;
  Poster poster;
  Listener** listener = nullptr;  // the owner's listener slot (main thread)
  // This client's own key: its public half is its id in rooms and subjects, and the key a
  // server token is issued for; its seed never leaves the process.
  nkeys::KeyPair userKey = nkeys::Generate(nkeys::Kind::User);
  std::string id = userKey.publicKey.empty() ? RandomId() : userKey.publicKey;

  // ---- main-thread state ----
  bool connected = false;
  bool busy = false;  // a join, create or leave is under way
  std::string nickname;
  Properties localProps;
  bool inRoom = false;
  RoomRecord room;  // the main thread's copy of the room record
  int playersInRooms = -1;

  // ---- worker ----
  std::mutex mutex;
  std::condition_variable wake;
  std::deque<std::function<void()>> commands;
  bool stopping = false;
  std::thread worker;

  // Worker-only NATS objects and state.
  natsConnection* nc = nullptr;
  jsCtx* js = nullptr;
  kvStore* kv = nullptr;
  std::shared_ptr<ConnFlags> flags = std::make_shared<ConnFlags>();
  long long registryId = 0;
  bool lostReported = false;
  std::string wRoom;  // the room the worker is in ("" when none)
  RoomRecord wRecord;  // the room as this client counts it (see Effective)
  // Once the room is full its members are fixed here: the shared record can be
  // written by any client of the server, so from then on a member leaves only by its own word
  // (a "bye" on its heartbeat subject) or by its silence, and nobody new is let in.
  bool sealed = false;
  std::vector<Player> members;
  std::set<std::string> listedUs;  // members whose heartbeat has named this client
  std::set<std::string> departed;  // members that left this room
  bool rewriteLogged = false;
  uint64_t wRevision = 0;
  natsSubscription* callSub = nullptr;
  natsSubscription* hbSub = nullptr;
  kvWatcher* watcher = nullptr;
  struct Outgoing {
    std::string subject, payload, msgId;
  };
  std::deque<Outgoing> outbox;
  uint64_t sendSeq = 0;
  // The call numbers seen from each sender: a bounded window of the latest ones.
  struct SeenNumbers {
    std::set<uint64_t> seen;
    bool Insert(uint64_t n) {
      if (!seen.insert(n).second) return false;
      if (seen.size() > 4096) seen.erase(seen.begin());
      return true;
    }
  };
  std::map<std::string, SeenNumbers> seenSeqFrom;
  std::set<std::string> refusedSenders;  // logged once each
  struct PendingCall {
    std::string sender, data;
    Clock::time_point at;
  };
  std::deque<PendingCall> pendingCalls;
  std::map<std::string, Clock::time_point> lastHeard;
  int seenReconnects = 0;  // the connection's reconnect count Poll last saw
  Clock::time_point nextHeartbeat{}, nextTouch{}, nextCount{}, nextSeek{}, nextStreamCheck{};
  int64_t callStreamCreated = 0;  // when the calls stream followed was made
  std::mt19937 seekRng{std::random_device{}()};
  bool seeking = false;  // SeekWaitingPartner: looking for another waiting room
  Properties seekLobby;

  ~Impl() {
    {
      std::lock_guard<std::mutex> lock(mutex);
      stopping = true;
    }
    wake.notify_all();
    if (worker.joinable()) worker.join();
  }

  void Start() {
    worker = std::thread([this] { Run(); });
  }

  void Enqueue(std::function<void()> work) {
    {
      std::lock_guard<std::mutex> lock(mutex);
      commands.push_back(std::move(work));
    }
    wake.notify_all();
  }

  // Runs `work` on the main thread while this client exists.
  void ToMain(std::function<void(Impl&)> work) {
    std::weak_ptr<Impl> weak = weak_from_this();
    poster([weak, work = std::move(work)] {
      if (auto self = weak.lock()) work(*self);
    });
  }
  void Report(std::function<void(Listener&)> call) {
    ToMain([call = std::move(call)](Impl& self) {
      if (*self.listener) call(**self.listener);
    });
  }

  // ---------------- worker thread ----------------
  void Run() {
    while (true) {
      std::deque<std::function<void()>> batch;
      {
        std::unique_lock<std::mutex> lock(mutex);
        auto due = [this] { return stopping || !commands.empty(); };
        // Connected: the connection is polled every 10 ms. Not connected: nothing to poll, so
        // the thread sleeps until asked for something (an idle game stays idle).
        if (nc) wake.wait_for(lock, std::chrono::milliseconds(10), due);
        else wake.wait(lock, due);
        if (stopping) break;
        batch.swap(commands);
      }
      for (auto& c : batch) c();
      if (nc) Poll();
    }
    WorkerLeaveRoom(false);
    CloseConnection();
  }

  void CloseConnection() {
    if (kv) kvStore_Destroy(kv);
    if (js) jsCtx_Destroy(js);
    if (nc) {
      natsConnection_Close(nc);
      natsConnection_Destroy(nc);
    }
    kv = nullptr;
    js = nullptr;
    nc = nullptr;
    if (registryId) {
      std::lock_guard<std::mutex> lock(gRegistryMutex);
      gRegistry.erase(registryId);
      registryId = 0;
    }
  }

  void WorkerConnect() {
    if (nc) {
      Report([](Listener& l) { l.OnConnectedToMaster(); });
      ToMain([](Impl& s) { s.connected = true; });
      return;
    }
    natsOptions* opts = nullptr;
    natsStatus s = natsOptions_Create(&opts);
    registryId = gNextRegistryId++;
    {
      std::lock_guard<std::mutex> lock(gRegistryMutex);
      gRegistry[registryId] = flags;
    }
    void* closure = reinterpret_cast<void*>(registryId);
    bool credentialed;
    {
      std::lock_guard<std::mutex> lock(flags->credentialMutex);
      flags->seed = userKey.seed;
      credentialed = !flags->jwt.empty();
    }
    // Without a token from the backend only a server on this machine is tried: an open
    // server is for local tests, and one that asks who speaks refuses anyway.
    if (!credentialed && !IsLoopback(settings.url)) {
      natsOptions_Destroy(opts);
      std::string why = "no credentials for " + settings.url + " (log in through the backend first)";
      CloseConnection();
      Log::Warning("realtime: " + why);
      Report([why](Listener& l) { l.OnDisconnected(why); });
      return;
    }
    if (s == NATS_OK && credentialed) s = natsOptions_SetUserCredentialsCallbacks(opts, OnUserJwt, closure, OnSignNonce, closure);
    if (s == NATS_OK) s = natsOptions_SetURL(opts, settings.url.c_str());
    if (s == NATS_OK) s = natsOptions_SetTimeout(opts, static_cast<int64_t>(settings.connectTimeout * 1000));
    if (s == NATS_OK) s = natsOptions_SetMaxReconnect(opts, -1);
    if (s == NATS_OK) s = natsOptions_SetReconnectWait(opts, 200);
    if (s == NATS_OK) s = natsOptions_SetDisconnectedCB(opts, OnNatsDisconnected, closure);
    if (s == NATS_OK) s = natsOptions_SetReconnectedCB(opts, OnNatsReconnected, closure);
    if (s == NATS_OK) s = natsConnection_Connect(&nc, opts);
    if (opts) natsOptions_Destroy(opts);
    jsErrCode jerr = static_cast<jsErrCode>(0);
    if (s == NATS_OK) {
      jsOptions jo;
      jsOptions_Init(&jo);
      jo.Wait = 2000;
      s = natsConnection_JetStream(&js, nc, &jo);
    }
    if (s == NATS_OK) s = Patiently([&] { return EnsureBucketAndStream(&jerr); });
    if (s != NATS_OK) {
      std::string why = "cannot connect to " + settings.url + ": " + StatusText(s);
      CloseConnection();
      Log::Warning("realtime: " + why);
      Report([why](Listener& l) { l.OnDisconnected(why); });
      return;
    }
    flags->down = false;
    lostReported = false;
    ToMain([](Impl& self) { self.connected = true; });
    Report([](Listener& l) { l.OnConnectedToMaster(); });
  }

  natsStatus EnsureBucketAndStream(jsErrCode* jerr) {
    natsStatus s = kv ? NATS_OK : js_KeyValue(&kv, js, kBucket);
    if (s != NATS_OK) {
      kvConfig kc;
      kvConfig_Init(&kc);
      kc.Bucket = kBucket;
      kc.History = 1;
      kc.TTL = static_cast<int64_t>(settings.roomTtlSeconds) * 1000000000LL;
      s = js_CreateKeyValue(&kv, js, &kc);
      if (s != NATS_OK) s = js_KeyValue(&kv, js, kBucket);  // another client made it meanwhile
    }
    if (s != NATS_OK) return s;
    return EnsureCallStream(jerr);
  }

  natsStatus EnsureCallStream(jsErrCode* jerr) {
    jsStreamInfo* si = nullptr;
    natsStatus s = js_GetStreamInfo(&si, js, kStream, nullptr, jerr);
    if (s == NATS_OK) {
      jsStreamInfo_Destroy(si);
      return s;
    }
    jsStreamConfig sc;
    jsStreamConfig_Init(&sc);
    sc.Name = kStream;
    const char* subjects[] = {"wgcall.>"};
    sc.Subjects = subjects;
    sc.SubjectsLen = 1;
    sc.MaxAge = 3600LL * 1000000000LL;
    sc.Duplicates = 120LL * 1000000000LL;
    s = js_AddStream(&si, js, &sc, nullptr, jerr);
    if (s == NATS_OK) jsStreamInfo_Destroy(si);
    if (s != NATS_OK) {  // made by another client meanwhile?
      s = js_GetStreamInfo(&si, js, kStream, nullptr, jerr);
      if (s == NATS_OK) jsStreamInfo_Destroy(si);
    }
    return s;
  }

  bool Stopping() {
    std::lock_guard<std::mutex> lock(mutex);
    return stopping;
  }

  // A busy server can take longer than one request's wait to answer (the room list, a record,
  // a new consumer): a request that timed out is asked again while the connection is up, for
  // at most kPatienceSeconds in all, so a slow spell is not taken for "no room". Nobody was
  // heard meanwhile, so nobody's silence counts for that time.
  static constexpr int kPatienceSeconds = 12;
  template <typename Request> natsStatus Patiently(Request&& request) {
    const auto until = Clock::now() + std::chrono::seconds(kPatienceSeconds);
    natsStatus s = request();
    bool waited = false;
    while (s == NATS_TIMEOUT && Clock::now() < until && !flags->down && !Stopping()) {
      waited = true;
      s = request();
    }
    if (waited)
      for (auto& [player, heard] : lastHeard) heard = Clock::now();
    return s;
  }

  bool ReadRoom(const std::string& name, RoomRecord& out, uint64_t& revision) {
    kvEntry* e = nullptr;
    if (Patiently([&] { return kvStore_Get(&e, kv, ("r." + name).c_str()); }) != NATS_OK) return false;
    std::string text(static_cast<const char*>(kvEntry_Value(e)), kvEntry_ValueLen(e));
    revision = kvEntry_Revision(e);
    kvEntry_Destroy(e);
    return RoomRecord::Parse(name, text, out);
  }

  // Deletes a room record only while it still stands at `revision` (a delete marker
  // published with the expected last sequence of its subject, as the bucket's own delete
  // does): a joiner who came in meanwhile keeps its room.
  natsStatus DeleteRoomAt(const std::string& name, uint64_t revision) {
    natsMsg* msg = nullptr;
    std::string subject = std::string("$KV.") + kBucket + ".r." + name;
    natsStatus s = natsMsg_Create(&msg, subject.c_str(), nullptr, nullptr, 0);
    if (s == NATS_OK) s = natsMsgHeader_Set(msg, "KV-Operation", "DEL");
    jsPubOptions po;
    jsPubOptions_Init(&po);
    po.ExpectLastSubjectSeq = revision;
    jsPubAck* ack = nullptr;
    jsErrCode jerr = static_cast<jsErrCode>(0);
    if (s == NATS_OK) s = js_PublishMsg(&ack, js, msg, &po, &jerr);
    if (msg) natsMsg_Destroy(msg);
    if (ack) jsPubAck_Destroy(ack);
    return s;
  }

  // Compare-and-set on a room record: `change` edits the record (false: nothing to write);
  // retried on a conflicting write. An emptied room is deleted, under the same revision check.
  bool UpdateRoom(const std::string& name, const std::function<bool(RoomRecord&)>& change) {
    for (int attempt = 0; attempt < 25; ++attempt) {
      RoomRecord r;
      uint64_t rev = 0;
      if (!ReadRoom(name, r, rev)) return false;
      if (!change(r)) return false;
      if (settings.beforeRecordWrite) settings.beforeRecordWrite(name);
      natsStatus s;
      if (r.players.empty()) {
        s = DeleteRoomAt(name, rev);
      } else {
        std::string text = r.Dump();
        s = kvStore_UpdateString(nullptr, kv, ("r." + name).c_str(), text.c_str(), rev);
      }
      if (s == NATS_OK) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(2 + attempt));
    }
    return false;
  }

  // The join of a random room's record: open, of this size, not full, lobby as asked.
  bool Joinable(const RoomRecord& r, const Properties& expected, int maxPlayers) const {
    return r.open && r.maxPlayers == maxPlayers && static_cast<int>(r.players.size()) < r.maxPlayers &&
           r.LobbyMatches(expected) && !r.Has(id);
  }

  // One look for another waiting room (SeekWaitingPartner): the earliest-named open room of
  // this lobby with one player in it, named before this client's own; when there is one,
  // this client gives way to it.
  void SeekOnce() {
    const RoomRecord& mine = wRecord;
    if (!mine.open || mine.players.size() != 1 || mine.players.front().id != id) {
      if (!mine.open || static_cast<int>(mine.players.size()) >= mine.maxPlayers) seeking = false;
      return;
    }
    kvKeysList keys{};
    if (kvStore_Keys(&keys, kv, nullptr) != NATS_OK) return;
    std::vector<std::string> names;
    for (int i = 0; i < keys.Count; ++i) {
      std::string k = keys.Keys[i];
      if (k.rfind("r.", 0) == 0 && k.substr(2) < wRoom) names.push_back(k.substr(2));
    }
    kvKeysList_Destroy(&keys);
    std::sort(names.begin(), names.end());
    const int size = mine.maxPlayers;
    std::string target;
    for (const auto& name : names) {
      RoomRecord r;
      uint64_t rev = 0;
      if (ReadRoom(name, r, rev) && r.players.size() == 1 && Joinable(r, seekLobby, size)) {
        target = name;
        break;
      }
    }
    if (target.empty()) return;
    // Close this room, only while nobody has come in; then take the other room's free place.
    const std::string own = wRoom;
    auto alone = [this](const RoomRecord& r) { return r.players.size() == 1 && r.players.front().id == id; };
    if (!UpdateRoom(own, [&](RoomRecord& r) {
          if (!r.open || !alone(r)) return false;
          r.open = false;
          return true;
        }))
      return;  // a joiner came in: the wait is over anyway
    Player me = mine.players.front();
    bool joined = UpdateRoom(target, [&](RoomRecord& r) {
      if (r.players.size() != 1 || !Joinable(r, seekLobby, size)) return false;
      r.players.push_back(me);
      return true;
    });
    if (!joined) {
      UpdateRoom(own, [&](RoomRecord& r) {
        if (r.open || !alone(r)) return false;
        r.open = true;
        return true;
      });
      return;
    }
    Log::Info("realtime: gave way to the waiting room " + target);
    seeking = false;
    UpdateRoom(own, [this](RoomRecord& r) {
      auto before = r.players.size();
      std::erase_if(r.players, [this](const Player& p) { return p.id == id; });
      return r.players.size() != before;
    });
    DropSubscriptions();
    wRoom.clear();
    outbox.clear();
    if (!EnterRoom(target))
      ToMain([](Impl& self) {
        bool was = self.inRoom;
        self.inRoom = false;
        self.room = RoomRecord{};
        if (was && *self.listener) (*self.listener)->OnLeftRoom();
      });
  }

  Player Me(const std::string& nick, const Properties& props) const { return Player{id, nick, props}; }

  void WorkerJoinRandom(Properties expected, int maxPlayers, std::string nick, Properties props) {
    if (!nc || !wRoom.empty()) {
      ToMain([](Impl& s) { s.busy = false; });
      Report([](Listener& l) { l.OnJoinRandomFailed("not connected, or already in a room"); });
      return;
    }
    kvKeysList keys{};
    natsStatus s = Patiently([&] { return kvStore_Keys(&keys, kv, nullptr); });
    std::vector<std::string> names;
    if (s == NATS_OK) {
      for (int i = 0; i < keys.Count; ++i) {
        std::string k = keys.Keys[i];
        if (k.rfind("r.", 0) == 0) names.push_back(k.substr(2));
      }
      kvKeysList_Destroy(&keys);
    }
    Player me = Me(nick, props);
    for (const auto& name : names) {
      bool in = false;  // a write of ours that timed out may have landed
      bool won = UpdateRoom(name, [&](RoomRecord& r) {
        in = r.Has(id);
        if (in || !Joinable(r, expected, maxPlayers)) return false;
        r.players.push_back(me);
        return true;
      });
      if ((won || in) && EnterRoom(name)) return;
    }
    ToMain([](Impl& s) { s.busy = false; });
    Report([](Listener& l) { l.OnJoinRandomFailed("no match found"); });
  }

  void WorkerCreate(int maxPlayers, Properties props, std::vector<std::string> lobby, std::string nick,
                    Properties playerProps) {
    if (!nc || !wRoom.empty()) {
      ToMain([](Impl& s) { s.busy = false; });
      Report([](Listener& l) { l.OnCreateRoomFailed("not connected, or already in a room"); });
      return;
    }
    RoomRecord r;
    r.name = RandomId();
    r.maxPlayers = std::max(1, maxPlayers);
    r.properties = std::move(props);
    r.lobby = std::move(lobby);
    r.players.push_back(Me(nick, playerProps));
    std::string text = r.Dump();
    natsStatus s = Patiently([&] { return kvStore_CreateString(nullptr, kv, ("r." + r.name).c_str(), text.c_str()); });
    if (s != NATS_OK) {  // an earlier try whose answer was lost may have made it
      RoomRecord made;
      uint64_t rev = 0;
      if (ReadRoom(r.name, made, rev) && made.Has(id)) s = NATS_OK;
    }
    if (s != NATS_OK || !EnterRoom(r.name)) {
      std::string why = StatusText(s);
      ToMain([](Impl& st) { st.busy = false; });
      Report([why](Listener& l) { l.OnCreateRoomFailed(why); });
    }
  }

  // Subscribes to the room's calls, heartbeats and record; then reports the join.
  bool EnterRoom(const std::string& name) {
    RoomRecord r;
    uint64_t rev = 0;
    if (!ReadRoom(name, r, rev)) return false;
    natsStatus s = Patiently([&] { return SubscribeCalls(name); });
    if (s == NATS_OK) s = natsConnection_SubscribeSync(&hbSub, nc, ("wghb." + name + ".*").c_str());
    if (s == NATS_OK) s = Patiently([&] { return kvStore_Watch(&watcher, kv, ("r." + name).c_str(), nullptr); });
    if (s != NATS_OK) {
      Log::Warning("realtime: cannot follow room " + name + ": " + StatusText(s));
      DropSubscriptions();
      UpdateRoom(name, [this](RoomRecord& rr) {
        auto before = rr.players.size();
        std::erase_if(rr.players, [this](const Player& p) { return p.id == id; });
        return rr.players.size() != before;
      });
      return false;
    }
    wRoom = name;
    sealed = false;
    members.clear();
    listedUs.clear();
    departed.clear();
    rewriteLogged = false;
    wRevision = rev;
    seeking = false;
    wRecord = Effective(r);
    seenSeqFrom.clear();
    refusedSenders.clear();
    pendingCalls.clear();
    lastHeard.clear();
    for (const auto& p : r.players) lastHeard[p.id] = Clock::now();
    nextHeartbeat = Clock::now();
    nextTouch = Clock::now() + std::chrono::seconds(std::max(1, settings.roomTtlSeconds / 4));
    ToMain([r = wRecord](Impl& self) {
      self.busy = false;
      self.inRoom = true;
      self.room = r;
      if (*self.listener) (*self.listener)->OnJoinedRoom();
    });
    return true;
  }

  // The room's calls, from the first one the stream holds.
  natsStatus SubscribeCalls(const std::string& name) {
    natsStatus ignored = NATS_OK;
    jsErrCode ignoredErr = static_cast<jsErrCode>(0);
    callStreamCreated = CallStreamCreated(&ignored, &ignoredErr);
    jsSubOptions so;
    jsSubOptions_Init(&so);
    so.Stream = kStream;
    so.Ordered = true;
    so.Config.DeliverPolicy = js_DeliverAll;
    jsErrCode jerr = static_cast<jsErrCode>(0);
    std::string callSubject = "wgcall." + name + ".*";
    return js_SubscribeSync(&callSub, js, callSubject.c_str(), nullptr, &so, &jerr);
  }

  // The calls stream can be deleted under a running match (an open server lets anyone do
  // it): it is made again and the room's calls followed anew, so the calls kept for sending
  // go out and nobody waits for calls that can no longer come. Numbers seen before are still
  // dropped as repeats.
  int64_t CallStreamCreated(natsStatus* status, jsErrCode* jerr) {
    // A short wait: this look must never hold up the heartbeats and calls of the room.
    jsOptions quick;
    jsOptions_Init(&quick);
    quick.Wait = 250;
    jsStreamInfo* si = nullptr;
    *status = js_GetStreamInfo(&si, js, kStream, &quick, jerr);
    int64_t created = si ? si->Created : 0;
    if (si) jsStreamInfo_Destroy(si);
    return created;
  }
  void CheckCallStream() {
    jsErrCode jerr = static_cast<jsErrCode>(0);
    natsStatus s = NATS_OK;
    int64_t created = CallStreamCreated(&s, &jerr);
    if (s == NATS_OK && created == callStreamCreated) return;
    if (s != NATS_OK) {
      if (s != NATS_NOT_FOUND && jerr != JSStreamNotFoundErr) return;  // the server is busy: later
      Log::Warning("realtime: the calls stream is gone; making it again");
      if (EnsureCallStream(&jerr) != NATS_OK) return;
      created = CallStreamCreated(&s, &jerr);
      if (s != NATS_OK) return;
    }
    // Made again (by this client or another): the old subscription follows nothing.
    callStreamCreated = created;
    if (callSub) {
      natsSubscription_Unsubscribe(callSub);
      natsSubscription_Destroy(callSub);
      callSub = nullptr;
    }
    if (SubscribeCalls(wRoom) != NATS_OK) Log::Warning("realtime: cannot follow the calls of room " + wRoom + " again");
  }

  void DropSubscriptions() {
    if (callSub) {
      natsSubscription_Unsubscribe(callSub);
      natsSubscription_Destroy(callSub);
    }
    if (hbSub) {
      natsSubscription_Unsubscribe(hbSub);
      natsSubscription_Destroy(hbSub);
    }
    if (watcher) {
      kvWatcher_Stop(watcher);
      kvWatcher_Destroy(watcher);
    }
    callSub = nullptr;
    hbSub = nullptr;
    watcher = nullptr;
  }

  void WorkerLeaveRoom(bool report) {
    if (!wRoom.empty() && nc && !flags->down) {
      PublishHeartbeat("bye");
      natsConnection_FlushTimeout(nc, 500);
      UpdateRoom(wRoom, [this](RoomRecord& r) {
        auto before = r.players.size();
        std::erase_if(r.players, [this](const Player& p) { return p.id == id; });
        return r.players.size() != before;
      });
    }
    DropSubscriptions();
    bool was = !wRoom.empty();
    wRoom.clear();
    outbox.clear();
    if (report && was)
      ToMain([](Impl& self) {
        self.busy = false;
        self.inRoom = false;
        self.room = RoomRecord{};
        if (*self.listener) (*self.listener)->OnLeftRoom();
      });
    else if (report)
      ToMain([](Impl& self) { self.busy = false; });
  }

  void Poll() {
    if (flags->down) {
      if (!lostReported && NowMs() - flags->downSince.load() > settings.connectionGrace * 1000) {
        lostReported = true;
        DropSubscriptions();
        bool was = !wRoom.empty();
        wRoom.clear();
        outbox.clear();
        CloseConnection();
        ToMain([was](Impl& self) {
          self.connected = false;
          self.busy = false;
          if (was) {
            self.inRoom = false;
            self.room = RoomRecord{};
          }
          if (*self.listener) (*self.listener)->OnDisconnected("connection lost");
        });
      }
      return;
    }
    if (wRoom.empty()) {
      if (Clock::now() >= nextCount) {
        nextCount = Clock::now() + std::chrono::seconds(5);
        CountPlayers();
      }
      return;
    }
    if (int n = flags->reconnects.load(); n != seenReconnects) {
      // While this client could not hear anyone, nobody's silence says anything: every other
      // player gets a fresh presence window from the moment the connection is back.
      seenReconnects = n;
      for (auto& [player, heard] : lastHeard) heard = Clock::now();
    }
    FlushOutbox();
    ReadCalls();
    ReadHeartbeats();
    ReadRecord();
    auto now = Clock::now();
    if (now >= nextHeartbeat) {
      nextHeartbeat = now + std::chrono::milliseconds(static_cast<int>(settings.heartbeatSeconds * 1000));
      PublishHeartbeat(HeartbeatText());
    }
    CheckPresence(now);
    if (now >= nextStreamCheck) {
      nextStreamCheck = now + std::chrono::seconds(5);
      CheckCallStream();
    }
    if (seeking && !wRoom.empty() && now >= nextSeek) {
      // Not in step with the other waiting players: each looks at its own moments.
      std::uniform_int_distribution<int> jitter(0, static_cast<int>(settings.seekSeconds * 500));
      nextSeek = now + std::chrono::milliseconds(static_cast<int>(settings.seekSeconds * 750) + jitter(seekRng));
      SeekOnce();
      if (wRoom.empty()) return;
    }
    if (now >= nextTouch && !wRecord.players.empty() && wRecord.players.front().id == id) {
      nextTouch = now + std::chrono::seconds(std::max(1, settings.roomTtlSeconds / 4));
      UpdateRoom(wRoom, [](RoomRecord& r) {
        ++r.touch;
        return true;
      });
    }
  }

  void CountPlayers() {
    kvKeysList keys{};
    if (kvStore_Keys(&keys, kv, nullptr) != NATS_OK) return;
    int n = 0;
    for (int i = 0; i < keys.Count; ++i) {
      std::string k = keys.Keys[i];
      RoomRecord r;
      uint64_t rev = 0;
      if (k.rfind("r.", 0) == 0 && ReadRoom(k.substr(2), r, rev)) n += static_cast<int>(r.players.size());
    }
    kvKeysList_Destroy(&keys);
    ToMain([n](Impl& self) { self.playersInRooms = n; });
  }

  void FlushOutbox() {
    while (!outbox.empty()) {
      const Outgoing& o = outbox.front();
      natsMsg* msg = nullptr;
      if (natsMsg_Create(&msg, o.subject.c_str(), nullptr, o.payload.data(), static_cast<int>(o.payload.size())) != NATS_OK)
        return;
      natsMsgHeader_Set(msg, "Nats-Msg-Id", o.msgId.c_str());
      jsPubAck* ack = nullptr;
      jsErrCode jerr = static_cast<jsErrCode>(0);
      natsStatus s = js_PublishMsg(&ack, js, msg, nullptr, &jerr);
      natsMsg_Destroy(msg);
      if (ack) jsPubAck_Destroy(ack);
      if (s != NATS_OK) return;  // kept: sent again (same id, so never twice) once the server answers
      outbox.pop_front();
    }
  }

  void ReadCalls() {
    for (int i = 0; i < 64 && callSub; ++i) {
      natsMsg* msg = nullptr;
      if (natsSubscription_NextMsg(&msg, callSub, 1) != NATS_OK) return;
      std::string subject = natsMsg_GetSubject(msg);
      const int length = natsMsg_GetDataLength(msg);
      if (length > kMaxCallBytes) {
        natsMsg_Destroy(msg);
        Log::Warning("realtime: a remote call of " + std::to_string(length) + " bytes was dropped unread");
        continue;
      }
      std::string data(natsMsg_GetData(msg), length);
      natsMsg_Destroy(msg);
      std::string sender = subject.substr(subject.rfind('.') + 1);
      if (sender == id) continue;
      // Only a member of the room speaks in it: anyone else on the server is ignored. A call
      // of a player who joined a moment ago can come before the record that shows it in: it
      // waits for that record a while.
      if (!IsMember(sender)) {
        if (!sealed && pendingCalls.size() < 64) pendingCalls.push_back({sender, data, Clock::now()});
        else RefuseSender(sender);
        continue;
      }
      DispatchCall(sender, data);
    }
  }

  void RefuseSender(const std::string& sender) {
    if (refusedSenders.insert(sender).second)
      Log::Warning("realtime: calls from " + sender + ", who is not in room " + wRoom + ", are ignored");
  }

  // The calls that waited for their sender to show in the room's record.
  void DrainPendingCalls() {
    auto now = Clock::now();
    std::deque<PendingCall> keep;
    for (auto& p : pendingCalls) {
      if (IsMember(p.sender)) DispatchCall(p.sender, p.data);
      else if (sealed || now - p.at > std::chrono::seconds(10)) RefuseSender(p.sender);
      else keep.push_back(std::move(p));
    }
    pendingCalls.swap(keep);
  }

  void DispatchCall(const std::string& sender, const std::string& data) {
    {
      try {
        json j = json::parse(data);
        uint64_t seq = j.at("q").get<uint64_t>();
        // A call seen before (sent again after a lost acknowledgement) is dropped. Each number
        // counts once on its own: a stray number far ahead never hides the calls before it.
        if (!seenSeqFrom[sender].Insert(seq)) return;
        lastHeard[sender] = Clock::now();
        std::string name = j.at("n").get<std::string>();
        std::string arg = j.at("a").get<std::string>();
        std::string room = wRoom;
        ToMain([sender, name, arg, room](Impl& self) {
          if (!self.inRoom || self.room.name != room || !*self.listener) return;
          (*self.listener)->OnRemoteCall(sender, name, arg);
        });
      } catch (const std::exception&) {
        Log::Warning("realtime: a remote call that cannot be read was dropped");
      }
    }
  }

  void ReadHeartbeats() {
    for (int i = 0; i < 64 && hbSub; ++i) {
      natsMsg* msg = nullptr;
      if (natsSubscription_NextMsg(&msg, hbSub, 1) != NATS_OK) return;
      std::string subject = natsMsg_GetSubject(msg);
      std::string text(natsMsg_GetData(msg), natsMsg_GetDataLength(msg));
      natsMsg_Destroy(msg);
      // Only a message published on the heartbeat subject itself counts: a consumer made to
      // deliver onto it brings another subject along (that of its stream's message).
      const std::string prefix = "wghb." + wRoom + ".";
      if (subject.rfind(prefix, 0) != 0 || subject.find('.', prefix.size()) != std::string::npos) continue;
      std::string sender = subject.substr(prefix.size());
      if (sender == id || !IsMember(sender)) continue;
      lastHeard[sender] = Clock::now();
      if (!sealed) continue;
      if (text == "bye") {
        RemoveMembers({sender});
        continue;
      }
      if (text.rfind("m:", 0) != 0) continue;
      // The member's own count of the room: once it has named us, a count without us means it
      // stopped hearing us and plays on without us.
      bool namesUs = false;
      for (size_t at = 2; at <= text.size();) {
        size_t end = text.find(',', at);
        if (end == std::string::npos) end = text.size();
        if (text.compare(at, end - at, id) == 0) namesUs = true;
        at = end + 1;
      }
      if (namesUs) {
        listedUs.insert(sender);
      } else if (listedUs.count(sender)) {
        Log::Info("realtime: " + sender + " no longer counts this client in room " + wRoom);
        LeaveLocally();
        return;
      }
    }
  }

  std::string HeartbeatText() const {
    std::string text = "m:";
    for (size_t i = 0; i < wRecord.players.size(); ++i) text += (i ? "," : "") + wRecord.players[i].id;
    return text;
  }
  void PublishHeartbeat(const std::string& text) {
    natsConnection_PublishString(nc, ("wghb." + wRoom + "." + id).c_str(), text.c_str());
  }

  bool IsMember(const std::string& player) const { return wRecord.Has(player); }

  // The record as this client counts the room: before the room is sealed, the record itself;
  // after, the sealed members (their latest names and properties) with the record's
  // properties. Seals the room when the record shows it full. Members that left are never
  // counted again from the record.
  RoomRecord Effective(const RoomRecord& r) {
    RoomRecord e = r;
    std::erase_if(e.players, [this](const Player& p) { return departed.count(p.id) > 0; });
    if (!sealed && e.Has(id) && static_cast<int>(e.players.size()) >= e.maxPlayers) {
      sealed = true;
      members = e.players;
    }
    if (!sealed) return e;
    e.players = members;
    for (auto& m : e.players)
      for (const auto& p : r.players)
        if (p.id == m.id) m = p;
    return e;
  }

  // Sealed room: members that said goodbye or went silent are no longer counted.
  void RemoveMembers(const std::vector<std::string>& gone) {
    auto before = members.size();
    std::erase_if(members, [&](const Player& p) { return std::find(gone.begin(), gone.end(), p.id) != gone.end(); });
    if (members.size() == before) return;
    departed.insert(gone.begin(), gone.end());
    // No longer full: the record counts again (a new player may come in), the departed aside.
    sealed = false;
    wRecord = Effective(wRecord);
    ToMain([r = wRecord](Impl& self) { self.ApplyRecord(r); });
  }

  // This client is out of the room (the others stopped counting it): reported as left.
  void LeaveLocally() {
    DropSubscriptions();
    wRoom.clear();
    outbox.clear();
    ToMain([](Impl& self) {
      bool was = self.inRoom;
      self.inRoom = false;
      self.room = RoomRecord{};
      if (was && *self.listener) (*self.listener)->OnLeftRoom();
    });
  }

  void ReadRecord() {
    for (int i = 0; i < 16 && watcher; ++i) {
      kvEntry* e = nullptr;
      if (kvWatcher_Next(&e, watcher, 1) != NATS_OK) return;
      if (!e) continue;  // the end of the initial values
      RoomRecord r;
      bool gone = kvEntry_Operation(e) != kvOp_Put;
      bool ok = !gone && RoomRecord::Parse(wRoom, std::string(static_cast<const char*>(kvEntry_Value(e)), kvEntry_ValueLen(e)), r);
      uint64_t rev = kvEntry_Revision(e);
      kvEntry_Destroy(e);
      if (!ok && !gone) continue;
      if (rev <= wRevision && !gone) continue;
      wRevision = rev;
      if (gone || !r.Has(id)) {
        if (sealed) {
          // Nobody leaves a sealed room through the record: its members speak for themselves.
          if (!rewriteLogged) Log::Warning("realtime: room " + wRoom + "'s record was deleted or rewritten without this client; the room's members stay as they were");
          rewriteLogged = true;
          if (gone) continue;
        } else {  // taken out of the room by the others (they stopped hearing us)
          LeaveLocally();
          return;
        }
      }
      for (const auto& p : r.players)
        if (!lastHeard.count(p.id)) lastHeard[p.id] = Clock::now();
      wRecord = Effective(r);
      ToMain([r = wRecord](Impl& self) { self.ApplyRecord(r); });
      DrainPendingCalls();
    }
  }

  void CheckPresence(Clock::time_point now) {
    auto limit = std::chrono::milliseconds(static_cast<int>(settings.presenceTimeout * 1000));
    std::vector<std::string> silent;
    for (const auto& p : wRecord.players)
      if (p.id != id && now - lastHeard[p.id] > limit) silent.push_back(p.id);
    if (silent.empty()) return;
    UpdateRoom(wRoom, [&](RoomRecord& r) {
      auto before = r.players.size();
      std::erase_if(r.players, [&](const Player& p) {
        return std::find(silent.begin(), silent.end(), p.id) != silent.end();
      });
      return r.players.size() != before;
    });
    for (const auto& s : silent) lastHeard[s] = now;  // asked once per timeout
    if (sealed) RemoveMembers(silent);
  }

  // ---------------- main thread ----------------
  void ApplyRecord(const RoomRecord& r) {
    if (!inRoom || r.name != room.name) return;
    RoomRecord before = room;
    room = r;
    Listener* l = *listener;
    if (!l) return;
    for (const auto& p : r.players)
      if (p.id != id && !before.Has(p.id)) l->OnPlayerEnteredRoom(p);
    for (const auto& p : before.players)
      if (p.id != id && !r.Has(p.id)) l->OnPlayerLeftRoom(p);
    Properties changed;
    for (const auto& [k, v] : r.properties) {
      auto it = before.properties.find(k);
      if (it == before.properties.end() || it->second != v) changed[k] = v;
    }
    if (!changed.empty()) l->OnRoomPropertiesChanged(changed);
  }
};

NatsRealtime::NatsRealtime(NatsSettings settings, Poster poster) : impl_(std::make_shared<Impl>()) {
  impl_->settings = std::move(settings);
  impl_->poster = poster ? std::move(poster) : [](std::function<void()> w) { MainThreadQueue::Post(std::move(w)); };
  impl_->listener = &listener_;
  impl_->Start();
}

NatsRealtime::~NatsRealtime() {
  // Nothing is reported any more; the worker leaves the room and closes the connection before
  // its thread ends (in the Impl's destructor).
  static Listener* noListener = nullptr;
  impl_->listener = &noListener;
}

void NatsRealtime::Connect() {
  impl_->Enqueue([impl = impl_.get()] { impl->WorkerConnect(); });
}

void NatsRealtime::SetCredentials(const std::string& userJwt) {
  std::lock_guard<std::mutex> lock(impl_->flags->credentialMutex);
  impl_->flags->jwt = userJwt;
}

void NatsRealtime::Disconnect() {
  Impl* impl = impl_.get();
  if (!impl->connected) return;
  impl->connected = false;
  impl->Enqueue([impl] {
    impl->WorkerLeaveRoom(true);
    impl->CloseConnection();
    impl->Report([](Listener& l) { l.OnDisconnected("disconnected by the client"); });
  });
}

bool NatsRealtime::IsConnected() const { return impl_->connected; }
bool NatsRealtime::IsConnectedAndReady() const { return impl_->connected && !impl_->busy; }
void NatsRealtime::SetNickname(const std::string& nickname) { impl_->nickname = nickname; }
const std::string& NatsRealtime::nickname() const { return impl_->nickname; }
const Properties& NatsRealtime::localProperties() const { return impl_->localProps; }
std::string NatsRealtime::localId() const { return impl_->id; }

void NatsRealtime::SetLocalProperties(const Properties& properties) {
  for (const auto& [k, v] : properties) impl_->localProps[k] = v;
  if (!impl_->inRoom) return;
  Impl* impl = impl_.get();
  std::string room = impl->room.name;
  Properties props = impl->localProps;
  impl->Enqueue([impl, room, props] {
    if (impl->wRoom != room) return;
    impl->UpdateRoom(room, [&](RoomRecord& r) {
      for (auto& p : r.players)
        if (p.id == impl->id) p.properties = props;
      return true;
    });
  });
}

void NatsRealtime::JoinRandomRoom(const Properties& expected, int maxPlayers) {
  Impl* impl = impl_.get();
  impl->busy = true;
  impl->Enqueue([impl, expected, maxPlayers, nick = impl->nickname, props = impl->localProps] {
    impl->WorkerJoinRandom(expected, maxPlayers, nick, props);
  });
}

void NatsRealtime::CreateRoom(int maxPlayers, const Properties& properties, const std::vector<std::string>& lobbyNames) {
  Impl* impl = impl_.get();
  impl->busy = true;
  impl->Enqueue([impl, maxPlayers, properties, lobbyNames, nick = impl->nickname, props = impl->localProps] {
    impl->WorkerCreate(maxPlayers, properties, lobbyNames, nick, props);
  });
}

void NatsRealtime::LeaveRoom() {
  Impl* impl = impl_.get();
  if (!impl->inRoom) return;
  impl->busy = true;
  impl->Enqueue([impl] { impl->WorkerLeaveRoom(true); });
}

bool NatsRealtime::InRoom() const { return impl_->inRoom; }
std::string NatsRealtime::roomName() const { return impl_->inRoom ? impl_->room.name : std::string(); }
int NatsRealtime::PlayerCount() const { return impl_->inRoom ? static_cast<int>(impl_->room.players.size()) : 0; }
int NatsRealtime::MaxPlayers() const { return impl_->inRoom ? impl_->room.maxPlayers : 0; }
bool NatsRealtime::IsOpen() const { return impl_->inRoom && impl_->room.open; }

void NatsRealtime::SetOpen(bool open) {
  Impl* impl = impl_.get();
  if (!impl->inRoom) return;
  impl->room.open = open;
  std::string room = impl->room.name;
  impl->Enqueue([impl, room, open] {
    if (impl->wRoom == room) impl->UpdateRoom(room, [open](RoomRecord& r) {
        r.open = open;
        return true;
      });
  });
}

const Properties& NatsRealtime::RoomProperties() const {
  static const Properties none;
  return impl_->inRoom ? impl_->room.properties : none;
}

void NatsRealtime::SetRoomProperties(const Properties& update) {
  Impl* impl = impl_.get();
  if (!impl->inRoom) return;
  for (const auto& [k, v] : update) impl->room.properties[k] = v;
  std::string room = impl->room.name;
  impl->Enqueue([impl, room, update] {
    if (impl->wRoom == room) impl->UpdateRoom(room, [&](RoomRecord& r) {
        for (const auto& [k, v] : update) r.properties[k] = v;
        return true;
      });
  });
  if (listener_) {
    Properties changed = update;
    impl->ToMain([changed](Impl& self) {
      if (self.inRoom && *self.listener) (*self.listener)->OnRoomPropertiesChanged(changed);
    });
  }
}

bool NatsRealtime::IsMasterClient() const {
  return impl_->inRoom && !impl_->room.players.empty() && impl_->room.players.front().id == impl_->id;
}

std::vector<Player> NatsRealtime::OtherPlayers() const {
  std::vector<Player> out;
  if (impl_->inRoom)
    for (const auto& p : impl_->room.players)
      if (p.id != impl_->id) out.push_back(p);
  return out;
}

void NatsRealtime::SeekWaitingPartner(const Properties& expected) {
  Impl* impl = impl_.get();
  if (!impl->inRoom) return;
  std::string room = impl->room.name;
  impl->Enqueue([impl, room, expected] {
    if (impl->wRoom != room) return;
    impl->seeking = true;
    impl->seekLobby = expected;
    impl->nextSeek = Clock::now();
  });
}

void NatsRealtime::CloseIfAlone(std::function<void(bool closed)> done) {
  Impl* impl = impl_.get();
  std::string room = impl->inRoom ? impl->room.name : std::string();
  impl->Enqueue([impl, room, done = std::move(done)] {
    bool closed = !room.empty() && impl->wRoom == room && impl->UpdateRoom(room, [impl](RoomRecord& r) {
      if (r.players.size() != 1 || r.players.front().id != impl->id) return false;
      r.open = false;
      return true;
    });
    if (closed) impl->seeking = false;
    impl->ToMain([closed, room, done](Impl& self) {
      if (closed && self.inRoom && self.room.name == room) self.room.open = false;
      done(closed);
    });
  });
}

void NatsRealtime::SendToOthers(const std::string& name, const std::string& argument) {
  Impl* impl = impl_.get();
  if (!impl->inRoom) return;
  std::string room = impl->room.name;
  impl->Enqueue([impl, room, name, argument] {
    if (impl->wRoom != room) return;
    uint64_t seq = ++impl->sendSeq;
    json j = {{"n", name}, {"a", argument}, {"q", seq}};
    impl->outbox.push_back(Impl::Outgoing{"wgcall." + room + "." + impl->id, j.dump(), impl->id + "-" + std::to_string(seq)});
    impl->FlushOutbox();
  });
}

void NatsRealtime::Vanish() {
  static Listener* noListener = nullptr;
  Impl* impl = impl_.get();
  impl->listener = &noListener;
  impl->Enqueue([impl] {
    impl->DropSubscriptions();
    impl->wRoom.clear();
    impl->outbox.clear();
    impl->CloseConnection();
  });
}

int NatsRealtime::PlayersInRooms() const { return impl_->playersInRooms; }

}  // namespace engine::realtime
