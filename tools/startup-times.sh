#!/usr/bin/env bash
# Start-up figures of the window: starts the game under a private Xvfb a few times with a fresh
# data folder, reads the times the game logs, and prints the medians:
#   first frame   the loader's first frame on the screen, after launch (target: under 100 ms)
#   menu delay    the main menu after the loader's own waits end (the configuration chain and
#                 the load bar; target: under 200 ms)
# Usage: bash tools/startup-times.sh [BUILD_DIR] [RUNS]     (default build/release, 5 runs)
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
build=${1:-build/release}
runs=${2:-5}
bin="$build/bin/wordgame"
[ -x "$bin" ] || { echo "startup-times: no $bin (build it first)"; exit 2; }
command -v Xvfb >/dev/null || { echo "startup-times: Xvfb is not installed"; exit 2; }
display=${WG_DISPLAY:-:$((200 + $$ % 50))}  # WG_DISPLAY picks the virtual display
Xvfb "$display" -screen 0 800x1000x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true' EXIT
sleep 1
firsts=() delays=()
for ((i = 0; i < runs; i++)); do
  data=$(mktemp -d)
  DISPLAY=$display SDL_AUDIODRIVER=dummy "$bin" --data-dir "$data" >/dev/null 2>&1 &
  game=$!
  for ((t = 0; t < 50; t++)); do
    grep -q "the main menu shows" "$data/logs/wordgame.log" 2>/dev/null && break
    sleep 0.1
  done
  kill $game 2>/dev/null || true
  wait $game 2>/dev/null || true
  log="$data/logs/wordgame.log"
  ms() { grep -m1 "$1" "$log" | sed -E 's/.* ([0-9]+) ms after launch.*/\1/'; }
  first=$(ms "the first frame is on the screen")
  chain=$(ms "login chain ended")
  load=$(ms "the game scene starts loading")
  menu=$(ms "the main menu shows")
  rm -rf "$data"
  [ -n "$first" ] && [ -n "$menu" ] || { echo "startup-times: run $i logged no start-up figures"; continue; }
  # The load bar fills in 6 frames after the load starts; the loader waits for the later of both.
  waits=$(( ${chain:-0} > ${load:-0} + 100 ? ${chain:-0} : ${load:-0} + 100 ))
  firsts+=("$first")
  delays+=("$((menu - waits))")
done
median() { printf '%s\n' "$@" | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
echo "startup: first frames ${firsts[*]} ms after launch"
echo "startup: first frame $(median "${firsts[@]}") ms after launch (target < 100); main menu $(median "${delays[@]}") ms after the loader's waits (target < 200); median of ${#firsts[@]} runs"
