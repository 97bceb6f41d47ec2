#!/usr/bin/env bash
# Builds the ThreadSanitizer build of the tests whose code runs worker threads (the realtime
# client, the HTTP workers and the queued transport, the crossword search) and runs them.
# The only suppressions are races inside the prebuilt cpp-httplib that the test servers use.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
launcher=()
if command -v ccache >/dev/null; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
cmake --preset tsan "${launcher[@]}" >/dev/null
cmake --build build/tsan ${WG_JOBS:+-j "$WG_JOBS"} -- engine_realtime_tests engine_net_tests puzzle_model_tests services_tests
export TSAN_OPTIONS="suppressions=$PWD/tools/tsan.supp halt_on_error=1 second_deadlock_stack=1"
bin=build/tsan/bin
"$bin/engine_realtime_tests"
"$bin/engine_net_tests" --gtest_filter='HttpClient*'
"$bin/puzzle_model_tests" --gtest_filter='*LevelCreator*'
"$bin/services_tests" --gtest_filter='*Queued*:*Dispatcher*'
