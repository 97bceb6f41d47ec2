#!/usr/bin/env bash
# Installs what is missing, builds the release build and starts the game.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
bash tools/install-deps.sh
cmake --preset release
cmake --build --preset release
exec ./build/release/bin/wordgame "$@"
