#!/usr/bin/env bash
# Installs what is missing, builds the sanitizer build, runs the fuzz targets for a bounded
# time (FUZZ_SECONDS each, 20 by default; 0 skips them), the threaded tests under
# ThreadSanitizer, then every test.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
bash tools/install-deps.sh
cmake --preset debug
cmake --build --preset debug
if [ "${FUZZ_SECONDS:-20}" != "0" ]; then
  bash tools/fuzz.sh
fi
# The tests of code that runs worker threads, under ThreadSanitizer too (WG_TSAN=0 skips).
if [ "${WG_TSAN:-1}" != "0" ]; then
  bash tools/tsan.sh
fi
# The window tests (screenshots of the main screens among them) draw on an Xvfb of their own;
# here a missing display fails them instead of skipping them.
export WG_REQUIRE_WINDOW=${WG_REQUIRE_WINDOW:-1}
ctest --preset debug "$@"
