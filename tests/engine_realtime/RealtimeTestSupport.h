// What the realtime tests share: a listener that counts what a client reports, and a pump of
// the main-thread queue.
#pragma once
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/MainThreadQueue.h"
#include "engine/realtime/RealtimeClient.h"

namespace realtime_test {

using engine::realtime::Listener;
using engine::realtime::Player;

struct Recorder : Listener {
  std::vector<std::string> calls;  // "name:argument"
  int connected = 0, joined = 0, joinFailed = 0, left = 0, disconnected = 0, entered = 0, others = 0;
  void OnConnectedToMaster() override { ++connected; }
  void OnJoinRandomFailed(const std::string&) override { ++joinFailed; }
  void OnJoinedRoom() override { ++joined; }
  void OnLeftRoom() override { ++left; }
  void OnDisconnected(const std::string&) override { ++disconnected; }
  void OnPlayerEnteredRoom(const Player&) override { ++entered; }
  void OnPlayerLeftRoom(const Player&) override { ++others; }
  void OnRemoteCall(const std::string&, const std::string& name, const std::string& arg) override {
    calls.push_back(name + ":" + arg);
  }
};

// Runs the main-thread queue until `done` holds (real time, at most `seconds`).
inline bool PumpUntil(const std::function<bool()>& done, double seconds = 15) {
  auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(static_cast<int>(seconds * 1000));
  while (std::chrono::steady_clock::now() < end) {
    engine::MainThreadQueue::Drain();
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  engine::MainThreadQueue::Drain();
  return done();
}

}  // namespace realtime_test
