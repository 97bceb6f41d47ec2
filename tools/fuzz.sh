#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, ASan+UBSan) and runs each for a bounded time from its
# seed corpus in fuzz/corpus/<name>/. A crash fails the run and leaves its input in build/fuzz/crashes/.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
seconds="${FUZZ_SECONDS:-20}"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz ${WG_JOBS:+-j "$WG_JOBS"} --target fuzzers
mkdir -p build/fuzz/crashes build/fuzz/work
# The targets run side by side (a few at a time, each on one core), so the fuzzing costs about
# FUZZ_SECONDS of wall time per batch rather than per target.
parallel="${FUZZ_PARALLEL:-$(( $(nproc) / 2 > 1 ? $(nproc) / 2 : 1 ))}"
run_one() {
  local bin="$1" name="${1##*/fuzz_}"
  local work="build/fuzz/work/$name"
  mkdir -p "$work"
  if "$bin" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix="build/fuzz/crashes/${name}-" "$work" "fuzz/corpus/$name" 2>"build/fuzz/$name.log"; then
    echo ok >"build/fuzz/$name.status"
  else
    echo failed >"build/fuzz/$name.status"
  fi
}
names=()
for bin in build/fuzz/bin/fuzz_*; do
  [ -x "$bin" ] || continue
  name="${bin##*/fuzz_}"
  names+=("$name")
  rm -f "build/fuzz/$name.status"
  while [ "$(jobs -rp | wc -l)" -ge "$parallel" ]; do wait -n || true; done
  echo "fuzz: $name for ${seconds}s"
  run_one "$bin" &
done
wait
status=0
for name in "${names[@]}"; do
  if [ "$(cat "build/fuzz/$name.status" 2>/dev/null)" != "ok" ]; then
    echo "fuzz: $name FAILED (see build/fuzz/$name.log and build/fuzz/crashes/)"
    tail -40 "build/fuzz/$name.log"
    status=1
  else
    grep -E "stat::number_of_executed_units" "build/fuzz/$name.log" | sed "s/^/fuzz: $name /" || true
  fi
done
exit $status
