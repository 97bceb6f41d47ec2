// The connectivity watcher: tells its listeners whether a network is reachable, once at
// start and then every `updateRate` seconds of game time, even when nothing changed (each
// listener compares with what it knew). No server is contacted by the watch itself.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace services {

class NetworkListener : public engine::Component {
 public:
  class IWebConnectionListener {
   public:
    virtual ~IWebConnectionListener() = default;
    virtual void IsConnect(bool connected) = 0;
  };

  // Listeners are registered with a lifetime token; one whose token expired is skipped
  // and forgotten. A listener in a layer below services registers a plain function.
  static int AddListener(IWebConnectionListener* listener, std::weak_ptr<const void> lifetime);
  static int AddListener(std::function<void(bool)> listener, std::weak_ptr<const void> lifetime);
  static void RemoveListener(int id);
  static void ClearListeners();

  // The watcher, created on first use on an object "Network Listener" of the current scene.
  static NetworkListener* instance();

  // Replaces any running loop: reports now, then every `updateRate` seconds.
  void StartWebConnectionListener(int updateRate);
  // Whether some non-loopback network interface is up; sends nothing.
  static bool IsConnected();
  // A probe that fetches `url` and calls back with false on an error or true once bytes
  // arrived. Nothing in the game starts it.
  engine::Routine IsConnected(std::function<void(bool)> callback, std::string url);

  // Tests: what IsConnected() answers instead of the interface list (nullptr: the real one).
  static void OverrideReachability(std::function<bool()> probe);

  ~NetworkListener() override;

 private:
  void Pass();
  engine::Routine Loop(int updateRate);
};

}  // namespace services
