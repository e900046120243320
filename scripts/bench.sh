#!/usr/bin/env bash
# Measures the figures of the README's Benchmarks section: the game's frame cost (a full match, 12 to 96 rival
# crowds, start-up), whole headless matches (wall time, speed-up over real time, peak memory of one process), a
# sweep on one worker and on every core, and the memory a long replay file takes to read. Builds an optimised tree
# in build-release first. Run it on a quiet machine: other load inflates every figure.
#   MATCHES=N scripts/bench.sh   plays N matches in the headless run (default 200)
#   SWEEP_PLAYERS=P SWEEP_MATCHES=M SWEEP_JOBS=N   the sweep (default: four players per core, so that every worker
#                                                  stays busy to the end, 4 matches each, all cores)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-release -j "$(nproc)" --target crowd_headless game_frame_bench frame_loop_bench \
  physics_contacts_bench physics_module_bench nav_crowd_bench replay_read_bench crowd_game

echo "== frame cost: game update without drawing, 1/60 s frames =="
build-release/bench/game_frame_bench

matches=${MATCHES:-200}
echo "== $matches headless matches in one process (the layouts take turns as the bot wins) =="
lines=$(mktemp)
trap 'rm -f "$lines"' EXIT
build-release/src/crowd_headless --matches "$matches" --seed 1 --store :memory: --event-log /dev/null --stats \
  >"$lines" 2>&1
grep -E '^(stats:|crowd_headless:)' "$lines"
# Per layout: the matches played and their game time, from lines such as
#   match 10: level 10, layout 1 (Stone Court), win, 46.17 s, year 2222, gems +2030
awk '/^match / { split($0, after, "layout "); layout = after[2]; sub(/ \(.*/, "", layout)
                 time = $0; sub(/.*\), [a-z]+, /, "", time); seconds[layout] += time; count[layout]++ }
     END { for (l in count) printf "layout %s: %d matches, %.0f s of game time, mean %.1f s\n",
                                   l, count[l], seconds[l], seconds[l] / count[l] }' "$lines" | sort
# The summary's game time also counts the main menus, end screens and loads between the matches.
awk '/^match / { time = $0; sub(/.*\), [a-z]+, /, "", time); inMatches += time }
     /x real time/ { total = $0; sub(/.*; /, "", total); sub(/ s of game time.*/, "", total) }
     END { printf "in matches %.0f s, in menus, end screens and loads %.0f s\n", inMatches, total - inMatches }' \
  "$lines"

cores=$(nproc)
sweep_players=${SWEEP_PLAYERS:-$((cores * 4))}
sweep_matches=${SWEEP_MATCHES:-4}
sweep_jobs=${SWEEP_JOBS:-$cores}
echo "== sweep: $sweep_players players x $sweep_matches matches, on 1 worker and on $sweep_jobs =="
for jobs in 1 "$sweep_jobs"; do
  build-release/src/crowd_headless --players "$sweep_players" --matches "$sweep_matches" --seed 1 --jobs "$jobs" \
    >/dev/null 2>"$lines"
  grep -E 'x real time' "$lines" | sed "s/^/$jobs worker(s): /"
done
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"

echo "== reading a replay file of 3 million frames with a pointer move each =="
build-release/bench/replay_read_bench

# The window's draw in a late match under software OpenGL on two threads, at a phone's 1080 x 1920: after 50 s of
# play (the player's crowd about 25 strong) and after 70 s (about 40, a crowd just beaten, power-ups running).
echo "== desktop window under Xvfb, llvmpipe on two threads, 1080 x 1920, three runs each =="
for seconds in 50 70; do
  for api in "" --gles; do
    for run in 1 2 3; do
      folder=$(mktemp -d)
      LP_NUM_THREADS=2 SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1920x1920x24" build-release/src/crowd_game \
        --bot --fast-forward "$seconds" --seed 3 --width 1080 --height 1920 --bench-frames 300 --data-folder "$folder" \
        $api 2>/dev/null | sed "s/^/late match ${seconds} s ${api:-(OpenGL 3.3)} run $run: /"
      rm -rf "$folder"
    done
  done
done
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
