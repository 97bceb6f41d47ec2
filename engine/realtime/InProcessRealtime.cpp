#include "engine/realtime/InProcessRealtime.h"

#include <algorithm>

#include "engine/core/MainThreadQueue.h"

namespace engine::realtime {

struct InProcessRoom {
  std::string name;
  int maxPlayers = 2;
  bool open = true;
  Properties properties;
  std::vector<std::string> lobbyNames;
  std::vector<InProcessRealtime*> players;  // the first is the master client
};

class InProcessService {
 public:
  std::map<std::string, InProcessRoom> rooms;
  int nextRoom = 1;
  int nextClient = 1;

  InProcessRoom* Find(const std::string& name) {
    auto it = rooms.find(name);
    return it == rooms.end() ? nullptr : &it->second;
  }
  void Remove(InProcessRealtime* client) {
    InProcessRoom* room = Find(client->room_);
    client->room_.clear();
    if (!room) return;
    room->players.erase(std::remove(room->players.begin(), room->players.end(), client), room->players.end());
    Player left = client->AsPlayer();
    for (InProcessRealtime* other : room->players)
      other->Post([left](Listener& l) { l.OnPlayerLeftRoom(left); });
    if (room->players.empty()) rooms.erase(room->name);
  }
};

namespace {
bool LobbyMatches(const InProcessRoom& room, const Properties& expected) {
  for (const auto& name : room.lobbyNames) {
    auto want = expected.find(name);
    auto have = room.properties.find(name);
    if (want == expected.end() || have == room.properties.end() || want->second != have->second) return false;
  }
  for (const auto& [k, v] : expected)
    if (std::find(room.lobbyNames.begin(), room.lobbyNames.end(), k) == room.lobbyNames.end()) return false;
  return true;
}
}  // namespace

std::shared_ptr<InProcessService> InProcessRealtime::NewService() { return std::make_shared<InProcessService>(); }

InProcessRealtime::InProcessRealtime(std::shared_ptr<InProcessService> service, Poster poster)
    : service_(service ? std::move(service) : NewService()), poster_(std::move(poster)) {
  if (!poster_) poster_ = [](std::function<void()> w) { MainThreadQueue::Post(std::move(w)); };
  id_ = "local-" + std::to_string(service_->nextClient++);
}

InProcessRealtime::~InProcessRealtime() {
  alive_.reset();
  service_->Remove(this);
}

void InProcessRealtime::Post(std::function<void(Listener&)> call) {
  std::weak_ptr<int> alive = alive_;
  poster_([this, alive, call = std::move(call)] {
    if (alive.expired() || !listener_) return;
    call(*listener_);
  });
}

Player InProcessRealtime::AsPlayer() const { return Player{id_, nickname_, properties_}; }

void InProcessRealtime::Connect() {
  connected_ = true;
  Post([](Listener& l) { l.OnConnectedToMaster(); });
}

void InProcessRealtime::Disconnect() {
  if (!connected_) return;
  bool wasInRoom = InRoom();
  service_->Remove(this);
  connected_ = false;
  if (wasInRoom) Post([](Listener& l) { l.OnLeftRoom(); });
  Post([](Listener& l) { l.OnDisconnected("disconnected by the client"); });
}

void InProcessRealtime::SimulateConnectionLoss() {
  if (!connected_) return;
  service_->Remove(this);
  connected_ = false;
  Post([](Listener& l) { l.OnDisconnected("connection lost"); });
}

void InProcessRealtime::SetNickname(const std::string& nickname) { nickname_ = nickname; }

void InProcessRealtime::SetLocalProperties(const Properties& properties) {
  for (const auto& [k, v] : properties) properties_[k] = v;
}

void InProcessRealtime::JoinRandomRoom(const Properties& expected, int maxPlayers) {
  if (!connected_ || InRoom()) {
    Post([](Listener& l) { l.OnJoinRandomFailed("not connected, or already in a room"); });
    return;
  }
  for (auto& [name, room] : service_->rooms) {
    if (!room.open || room.maxPlayers != maxPlayers || static_cast<int>(room.players.size()) >= room.maxPlayers) continue;
    if (!LobbyMatches(room, expected)) continue;
    Player me = AsPlayer();
    for (InProcessRealtime* other : room.players) other->Post([me](Listener& l) { l.OnPlayerEnteredRoom(me); });
    room.players.push_back(this);
    room_ = name;
    Post([](Listener& l) { l.OnJoinedRoom(); });
    return;
  }
  Post([](Listener& l) { l.OnJoinRandomFailed("no match found"); });
}

void InProcessRealtime::CreateRoom(int maxPlayers, const Properties& properties,
                                   const std::vector<std::string>& lobbyNames) {
  if (!connected_ || InRoom()) {
    Post([](Listener& l) { l.OnCreateRoomFailed("not connected, or already in a room"); });
    return;
  }
  InProcessRoom room;
  room.name = "room-" + std::to_string(service_->nextRoom++);
  room.maxPlayers = std::max(1, maxPlayers);
  room.properties = properties;
  room.lobbyNames = lobbyNames;
  room.players.push_back(this);
  room_ = room.name;
  service_->rooms[room.name] = std::move(room);
  Post([](Listener& l) { l.OnJoinedRoom(); });
}

void InProcessRealtime::LeaveRoom() {
  if (!InRoom()) return;
  service_->Remove(this);
  Post([](Listener& l) { l.OnLeftRoom(); });
}

bool InProcessRealtime::InRoom() const { return !room_.empty() && service_->Find(room_); }
std::string InProcessRealtime::roomName() const { return InRoom() ? room_ : std::string(); }
int InProcessRealtime::PlayerCount() const {
  auto* r = service_->Find(room_);
  return r ? static_cast<int>(r->players.size()) : 0;
}
int InProcessRealtime::MaxPlayers() const {
  auto* r = service_->Find(room_);
  return r ? r->maxPlayers : 0;
}
bool InProcessRealtime::IsOpen() const {
  auto* r = service_->Find(room_);
  return r && r->open;
}
void InProcessRealtime::SetOpen(bool open) {
  if (auto* r = service_->Find(room_)) r->open = open;
}
const Properties& InProcessRealtime::RoomProperties() const {
  static const Properties none;
  auto* r = service_->Find(room_);
  return r ? r->properties : none;
}
void InProcessRealtime::SetRoomProperties(const Properties& update) {
  auto* r = service_->Find(room_);
  if (!r) return;
  for (const auto& [k, v] : update) r->properties[k] = v;
  for (InProcessRealtime* p : r->players) p->Post([update](Listener& l) { l.OnRoomPropertiesChanged(update); });
}
bool InProcessRealtime::IsMasterClient() const {
  auto* r = service_->Find(room_);
  return r && !r->players.empty() && r->players.front() == this;
}
std::vector<Player> InProcessRealtime::OtherPlayers() const {
  std::vector<Player> out;
  if (auto* r = service_->Find(room_))
    for (InProcessRealtime* p : r->players)
      if (p != this) out.push_back(p->AsPlayer());
  return out;
}
void InProcessRealtime::SendToOthers(const std::string& name, const std::string& argument) {
  auto* r = service_->Find(room_);
  if (!r) return;
  std::string sender = id_;
  for (InProcessRealtime* p : r->players)
    if (p != this) p->Post([sender, name, argument](Listener& l) { l.OnRemoteCall(sender, name, argument); });
}
int InProcessRealtime::PlayersInRooms() const {
  int n = 0;
  for (const auto& [name, room] : service_->rooms) n += static_cast<int>(room.players.size());
  return n;
}

}  // namespace engine::realtime
