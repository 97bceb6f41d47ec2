// Worker threads hand results to the main thread through this queue; the frame loop runs
// them once a frame, in the order posted.
#pragma once
#include <functional>

namespace engine {

class MainThreadQueue {
 public:
  static void Post(std::function<void()> work);  // any thread
  static int Drain();                            // main thread: runs what was posted; returns the count
  static int Pending();
};

}  // namespace engine
