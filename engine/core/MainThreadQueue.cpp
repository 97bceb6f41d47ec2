/*
 * Keeps closures from any thread in one locked list and runs them on whichever thread calls Drain.
 */
#include "engine/core/MainThreadQueue.h"

#include <mutex>
#include <vector>

#include "engine/core/App.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
std::mutex& Mutex() {
  static std::mutex m;
  return m;
}
std::vector<std::function<void()>>& Queue() {
  static std::vector<std::function<void()>> q;
  return q;
}
}  // namespace

void MainThreadQueue::Post(std::function<void()> work) {
  {
    std::lock_guard<std::mutex> lock(Mutex());
    Queue().push_back(std::move(work));
  }
  App::Wake();  // a window sleeping between frames runs it now
}

int MainThreadQueue::Drain() {
  std::vector<std::function<void()>> batch;
  {
    std::lock_guard<std::mutex> lock(Mutex());
    // Taking the whole list under the lock and running it outside lets work call Post without
    // deadlock; what it posts waits for the next Drain.
    batch.swap(Queue());
  }
  for (auto& w : batch) {
    try {
      w();
    } catch (const std::exception& e) {
      // A failed item is logged and the rest still run.
      Log::Error(std::string("main-thread work failed: ") + e.what());
    }
  }
  return static_cast<int>(batch.size());
}

int MainThreadQueue::Pending() {
  std::lock_guard<std::mutex> lock(Mutex());
  return static_cast<int>(Queue().size());
}

}  // namespace engine
