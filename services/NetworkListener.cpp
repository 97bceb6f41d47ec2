/*
 * Keeps a static list of listeners and tells them whether the network is reachable.
 * StartWebConnectionListener makes one Pass at once and then starts Loop, which waits and passes
 * again. The list does not belong to the watcher object, so registrations outlast it, but a newly
 * created watcher runs no loop until it is started.
 */
#include "services/NetworkListener.h"

#include "engine/core/GameObject.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/net/HttpClient.h"
#include "core/Utils.h"

namespace services {
namespace {

struct Entry {
  int id = 0;
  std::function<void(bool)> call;
  // A default-constructed token already counts as expired, so an entry registered with one is
  // dropped at the next pass without being told.
  std::weak_ptr<const void> lifetime;
};

std::vector<Entry>& Listeners() {
  static std::vector<Entry> list;
  return list;
}

int gNextId = 1;
NetworkListener* gInstance = nullptr;
std::function<bool()> gProbe;

}  // namespace

int NetworkListener::AddListener(IWebConnectionListener* listener, std::weak_ptr<const void> lifetime) {
  return AddListener([listener](bool c) { listener->IsConnect(c); }, std::move(lifetime));
}

int NetworkListener::AddListener(std::function<void(bool)> listener, std::weak_ptr<const void> lifetime) {
  const int id = gNextId++;
  Listeners().push_back({id, std::move(listener), std::move(lifetime)});
  return id;
}

void NetworkListener::RemoveListener(int id) {
  auto& l = Listeners();
  std::erase_if(l, [id](const Entry& e) { return e.id == id; });
}

void NetworkListener::ClearListeners() { Listeners().clear(); }

void NetworkListener::OverrideReachability(std::function<bool()> probe) { gProbe = std::move(probe); }

NetworkListener* NetworkListener::instance() {
  // An object marked for destruction is not reused; a new watcher takes its place.
  if (!gInstance || gInstance->gameObject().destroyPending()) {
    engine::GameObject* object = engine::GameObject::Create("Network Listener");
    gInstance = object->AddComponent<NetworkListener>();
  }
  return gInstance;
}

NetworkListener::~NetworkListener() {
  // A replacement may already be published when the old watcher is destroyed, and it must stay
  // published.
  if (gInstance == this) gInstance = nullptr;
}

bool NetworkListener::IsConnected() { return gProbe ? gProbe() : core::Utils::IsConnected(); }

void NetworkListener::Pass() {
  const bool connected = IsConnected();
  auto& l = Listeners();
  std::erase_if(l, [](const Entry& e) { return e.lifetime.expired(); });
  // A listener may add or remove listeners while it is told: walk a copy.
  const std::vector<Entry> snapshot = l;
  for (const auto& e : snapshot) {
    // The token is checked again because an earlier listener in this walk may have ended the life
    // of a later one. A listener removed during the walk is still told this time, and one added is
    // first told at the next pass.
    if (!e.lifetime.expired() && e.call) e.call(connected);
  }
}

engine::Routine NetworkListener::Loop(int updateRate) {
  for (;;) {
    co_await engine::Seconds(static_cast<float>(updateRate));
    Pass();
  }
}

void NetworkListener::StartWebConnectionListener(int updateRate) {
  StopAllRoutines();
  Pass();
  // A rate of 0 or less becomes 1 second, so the loop cannot pass without a pause.
  StartRoutine(Loop(updateRate < 1 ? 1 : updateRate));
}

engine::Routine NetworkListener::IsConnected(std::function<void(bool)> callback, std::string url) {
  struct Probe {
    bool done = false;
    bool ok = false;
  };
  auto probe = std::make_shared<Probe>();
  static auto* client = new engine::HttpClient([](engine::HttpClient::Task t) { engine::MainThreadQueue::Post(std::move(t)); }, 1);
  engine::HttpRequest request;
  request.url = std::move(url);
  request.timeoutSeconds = 10;
  // The reply shares ownership of `probe`, so it can still write there if the routine's frame has
  // gone. A body counts as reachable even when an error is set beside it.
  auto handle = client->Send(std::move(request), [probe](engine::HttpResponse r) {
    probe->done = true;
    probe->ok = r.error.empty() || r.hasBody;
  });
  // The frame keeps `probe` alive; the condition only borrows it (a shared_ptr captured in
  // a co_await temporary is released twice by this compiler).
  Probe* borrowed = probe.get();
  co_await engine::Until([borrowed] { return borrowed->done; });
  if (callback) callback(probe->ok);
}

}  // namespace services
