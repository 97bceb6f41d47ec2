#!/usr/bin/env bash
# Every performance figure of the game in one run, on the release build:
#   1. wordgame-bench: the dictionary search against the plain scan per wheel size, a whole
#      generated level against the plain procedure, and the real game scene: a headless frame
#      with a level in play, the window's draw of the main menu and of a level (off screen,
#      software drawing), window frames while a word lights (each a median, and as a share of
#      the 16.7 ms frame);
#   2. the window's idle cost: CPU share of a core over 10 s of the main menu under Xvfb (target:
#      under 1%: at rest the window sleeps until something is due), and its resident memory with
#      the main menu shown and after five levels played;
#   3. start-up: the loader's first frame in five rounds of five launches (target: every one of
#      the 25 under 100 ms) and the main menu after the loader's waits;
#   4. the whole campaign: every shipped level won on the wheel by the headless player.
# Usage: bash tools/perf.sh        (builds the release preset first; WG_DISPLAY=:N picks the
#                                   virtual display number)
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
bash tools/install-deps.sh >/dev/null
cmake --preset release >/dev/null
cmake --build --preset release -j4 >/dev/null
bin=build/release/bin

echo "== search, generation and frames (wordgame-bench)"
"$bin/wordgame-bench" 2>/dev/null

echo "== the window at rest"
display=${WG_DISPLAY:-:$((250 + $$ % 40))}  # WG_DISPLAY picks the virtual display
Xvfb "$display" -screen 0 800x1000x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true' EXIT
sleep 1
data=$(mktemp -d)
DISPLAY=$display SDL_AUDIODRIVER=dummy "$bin/wordgame" --data-dir "$data" >/dev/null 2>&1 &
game=$!
sleep 5
ticks() { awk '{print $14 + $15}' "/proc/$game/stat"; }
t0=$(ticks)
sleep 10
t1=$(ticks)
hz=$(getconf CLK_TCK)
rss=$(awk '/VmRSS/ {print int($2 / 1024)}' "/proc/$game/status")
kill $game; wait $game 2>/dev/null || true
idle=$(awk -v t=$((t1 - t0)) -v hz="$hz" 'BEGIN { printf "%.2f", 100 * t / hz / 10 }')
idleVerdict=$(awk -v p="$idle" 'BEGIN { print (p < 1 ? "PASS" : "FAIL") }')
echo "idle main menu: $idle% of a core over 10 s (target < 1%): $idleVerdict; resident $rss MB (target < 100)"
rm -rf "$data"
# Five levels played in the window by the campaign player, then its memory.
DISPLAY=$display SDL_AUDIODRIVER=dummy "$bin/wordgame-campaign" --window --to 5 --quiet 2>/dev/null | grep resident
kill $xvfb 2>/dev/null || true; wait $xvfb 2>/dev/null || true
trap - EXIT

echo "== start-up"
all=()
for round in 1 2 3 4 5; do
  out=$(WG_DISPLAY=$display bash tools/startup-times.sh build/release 5)
  echo "$out" | grep -v "first frames"
  read -r -a got <<<"$(echo "$out" | sed -n 's/^startup: first frames \(.*\) ms after launch$/\1/p')"
  all+=("${got[@]}")
done
worst=$(printf '%s\n' "${all[@]}" | sort -n | tail -1)
over=$(printf '%s\n' "${all[@]}" | awk '$1 >= 100' | wc -l)
startVerdict=$([ "${#all[@]}" -eq 25 ] && [ "$over" -eq 0 ] && echo PASS || echo FAIL)
echo "first frame, 25 launches (ms): ${all[*]}"
echo "first frame: worst $worst ms, $over of ${#all[@]} at 100 ms or more (target: all 25 under 100): $startVerdict"

echo "== the whole campaign"
"$bin/wordgame-campaign" --quiet 2>/dev/null

echo "== targets"
echo "idle: $idle% of a core (under 1%): $idleVerdict"
echo "start-up: worst first frame $worst ms of ${#all[@]} launches (all under 100 ms): $startVerdict"
