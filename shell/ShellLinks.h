// What the shell and the hub call in the competitions (the economy and the online mode answer
// their ports, shell/GamePorts.h; level play they call directly). The competitions fill these
// slots when their objects are created; an empty slot does what a game without them would do
// (nothing, or the neutral answer). Main thread only.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Routine.h"

namespace engine {
class GameObject;
}

namespace shell {

struct ShellLinks {
  static ShellLinks& Get();
  static void Reset();  // tests

  // Helpers: call a slot when it is filled.
  template <typename F, typename... A> static void Call(const F& f, A&&... a) {
    if (f) f(std::forward<A>(a)...);
  }
  template <typename R, typename F, typename... A> static R Ask(const F& f, R fallback, A&&... a) {
    return f ? f(std::forward<A>(a)...) : fallback;
  }
};

}  // namespace shell
