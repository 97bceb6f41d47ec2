#!/usr/bin/env bash
# Installs what is missing, builds the sanitizer build, runs the fuzz targets for a bounded
# time (FUZZ_SECONDS each, 20 by default; 0 skips them) and then every test.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
bash tools/install-deps.sh
cmake --preset debug
cmake --build --preset debug
if [ "${FUZZ_SECONDS:-20}" != "0" ]; then
  bash tools/fuzz.sh
fi
ctest --preset debug "$@"
