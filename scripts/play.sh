#!/usr/bin/env bash
# Plays the game: installs what is missing, builds, then opens the window when a display is there and the
# desktop program exists, and runs the headless runner otherwise. Extra arguments go to the program.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)" >/dev/null
if [[ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" && -x build/src/crowd_game ]]; then
  exec build/src/crowd_game "$@"
fi
exec build/src/crowd_headless "$@"
