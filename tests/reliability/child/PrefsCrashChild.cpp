// Writes an increasing counter through the store and acknowledges each committed write on
// stdout, until it is killed. The parent checks that no acknowledged write is lost.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Prefs.h"

int main(int argc, char** argv) {
  if (argc < 3) return 2;
  engine::Log::SetEcho(false);
  if (!engine::Prefs::Open(argv[1])) return 3;
  long start = std::strtol(argv[2], nullptr, 10);
  for (long i = start;; ++i) {
    engine::Prefs::SetInt("counter", static_cast<int>(i));
    engine::Prefs::SetString("counter_text", std::to_string(i));
    std::printf("%ld\n", i);
    std::fflush(stdout);
  }
}
