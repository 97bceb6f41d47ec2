#!/usr/bin/env bash
# Installs what is missing, builds the sanitizer build, runs the fuzz targets for a bounded
# time (FUZZ_SECONDS each, 20 by default; 0 skips them), the threaded tests under
# ThreadSanitizer, every test, then builds the release build (what players get) and runs every
# test there too (WG_RELEASE=0 skips it). Compiler warnings fail the builds. WG_JOBS=N caps the
# build's parallel jobs (default: the build tool's own).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
bash tools/install-deps.sh
jobs=()
if [ -n "${WG_JOBS:-}" ]; then jobs=(-j "$WG_JOBS"); fi
cmake --preset debug
cmake --build --preset debug "${jobs[@]}"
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
# The optimised build finds what the sanitizer build's timing hides, and its own code paths
# (no developer tools).
if [ "${WG_RELEASE:-1}" != "0" ]; then
  cmake --preset release
  cmake --build --preset release "${jobs[@]}"
  ctest --preset release "$@"
fi
