#!/usr/bin/env bash
# Checks that the headless runner plays the same game everywhere: the same seed and options give the same
# per-match lines and the same event log, byte for byte, in two runs of one build and in two builds (by default
# the normal build and the sanitizer build). Also checks that the event log holds no wall-clock times or pointer
# values. Exits 1 on any difference.
#
# usage: scripts/determinism.sh [BUILD_DIR [OTHER_BUILD_DIR]]   (default: build build-asan)
set -euo pipefail
cd "$(dirname "$0")/.."
first_build=${1:-build}
second_build=${2:-build-asan}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# name|options; each run gets its own empty store, data folder and event log. The arena's matches are cut off
# after a minute of game time, which keeps the sanitizer build's runs short.
scenarios=(
  "game|--matches 3 --seed 11"
  "arena|--arena --matches 2 --seed 11 --max-match-seconds 60"
)

program_of() {
  local program=$1/src/crowd_headless
  if [[ ! -x $program ]]; then
    echo "determinism: $program is missing; build $1 first" >&2
    exit 2
  fi
  echo "$program"
}

# Plays one scenario; leaves <run>.lines (standard output) and <run>.events (event log) in the scratch folder.
play() {
  local program=$1 run=$2 options=$3
  mkdir -p "$scratch/$run.data"
  # shellcheck disable=SC2086  # the options are words
  if ! "$program" $options --store :memory: --data-folder "$scratch/$run.data" --event-log "$scratch/$run.events" \
      >"$scratch/$run.lines" 2>"$scratch/$run.err"; then
    echo "determinism: $program $options failed:" >&2
    cat "$scratch/$run.err" >&2
    exit 1
  fi
}

differences=0

# Compares one kind of output of two runs and prints the first differing lines. A run may write no event log.
compare() {
  local first=$1 second=$2 kind=$3 what=$4
  if [[ ! -e $scratch/$first.$kind && ! -e $scratch/$second.$kind ]]; then
    echo "  no $what in either run"
    return
  fi
  touch "$scratch/$first.$kind" "$scratch/$second.$kind"  # one missing: compared as empty
  if cmp -s "$scratch/$first.$kind" "$scratch/$second.$kind"; then
    echo "  same $what ($(wc -l <"$scratch/$first.$kind") lines)"
    return
  fi
  differences=$((differences + 1))
  echo "  DIFFERENT $what, first differences (< $first, > $second):"
  diff "$scratch/$first.$kind" "$scratch/$second.$kind" | head -n 12 | sed 's/^/    /' || true
}

# Event-log values that would change from run to run: pointers (0x...), dates, clock times, epoch seconds.
check_event_log() {
  local run=$1
  [[ -e $scratch/$run.events ]] || return 0
  if grep -m 5 -nE '0x[0-9a-fA-F]{6,}|[0-9]{4}-[0-9]{2}-[0-9]{2}|[0-9]{2}:[0-9]{2}:[0-9]{2}|[^0-9.][0-9]{10,}' \
      "$scratch/$run.events" >"$scratch/$run.suspect"; then
    differences=$((differences + 1))
    echo "  SUSPECT values in the event log of $run (wall-clock time or pointers?):"
    sed 's/^/    /' "$scratch/$run.suspect"
  fi
}

first_program=$(program_of "$first_build")
second_program=$(program_of "$second_build")
for scenario in "${scenarios[@]}"; do
  name=${scenario%%|*}
  options=${scenario#*|}
  echo "== $name: $options =="
  play "$first_program" "$name-first" "$options"
  play "$first_program" "$name-repeat" "$options"
  play "$second_program" "$name-second" "$options"
  check_event_log "$name-first"
  echo " $first_build, two runs:"
  compare "$name-first" "$name-repeat" lines "per-match lines"
  compare "$name-first" "$name-repeat" events "event log"
  echo " $first_build vs $second_build:"
  compare "$name-first" "$name-second" lines "per-match lines"
  compare "$name-first" "$name-second" events "event log"
done

if ((differences > 0)); then
  echo "determinism: $differences difference(s) found"
  exit 1
fi
echo "determinism: the same lines and event logs in every run"
