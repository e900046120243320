#!/usr/bin/env bash
# A balance report: plays a sweep of the game and one of the gun arena with the optimised headless runner, on
# every core, and draws their tables into PNG charts with gnuplot:
#   game-win-rate.png        share of matches won at each level, coloured by the layout played
#   game-match-length.png    match time by layout (quartiles, whiskers to the farthest match within 1.5 IQR)
#   game-final-year.png      the player's year at the end of the match by level (mean and standard deviation)
#   game-progress.png        gems held and upgrade levels bought over a player's first matches (means)
#   arena-results.png        the gun arena: wins, losses and timeouts, and match time, over a player's first matches
#   arena-knock-outs.png     the gun arena: knock-outs and coins per match over a player's first matches (means)
# with the tables (game.csv, arena.csv) and the runner's lines beside them.
#
#   PLAYERS=100 MATCHES=20 ARENA_PLAYERS=100 ARENA_MATCHES=10 SEED=1 JOBS=<cores> OUT=build-release/balance \
#     scripts/balance.sh
# (the defaults shown; smaller figures give a quick look, for example PLAYERS=8 MATCHES=5 ARENA_MATCHES=3)
set -euo pipefail
cd "$(dirname "$0")/.."
players=${PLAYERS:-100}
matches=${MATCHES:-20}
arena_players=${ARENA_PLAYERS:-$players}
arena_matches=${ARENA_MATCHES:-10}
seed=${SEED:-1}
out=${OUT:-build-release/balance}
jobs=()
[[ -n ${JOBS:-} ]] && jobs=(--jobs "$JOBS")

scripts/setup.sh
cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-release -j "$(nproc)" --target crowd_headless >/dev/null
mkdir -p "$out"
runner=build-release/src/crowd_headless

echo "== game: $players players x $matches matches =="
"$runner" --players "$players" --matches "$matches" --seed "$seed" "${jobs[@]}" --csv "$out/game.csv" \
  >"$out/game.lines"
echo "== gun arena: $arena_players players x $arena_matches matches =="
"$runner" --arena --players "$arena_players" --matches "$arena_matches" --seed "$seed" "${jobs[@]}" \
  --csv "$out/arena.csv" >"$out/arena.lines"

# The tables' columns, by name, for the summaries below.
column_names='player,match,mode,level,layout,layout_name,result,match_seconds,final_year,gems_earned,gems_held,'
column_names+='speed_level,start_year_level,fire_rate_level,knock_outs,coins_earned'
for table in "$out/game.csv" "$out/arena.csv"; do
  if [[ $(head -n 1 "$table") != "$column_names" ]]; then
    echo "balance: $table does not have the columns this script reads" >&2
    exit 1
  fi
done
read_columns='BEGIN { FS = "," } NR == 1 { for (i = 1; i <= NF; i++) col[$i] = i; next }'

# level, layout, share won (%), matches
awk "$read_columns"' { key = $col["level"] " " $col["layout"]; n[key]++; if ($col["result"] == "win") won[key]++ }
  END { for (k in n) printf "%s %.1f %d\n", k, 100 * won[k] / n[k], n[k] }' "$out/game.csv" | sort -n -k1,1 -k2,2 \
  >"$out/game-win-rate.dat"
# layout, match seconds (one line per match)
awk "$read_columns"' { print $col["layout"], $col["match_seconds"] }' "$out/game.csv" >"$out/game-match-length.dat"
# The layouts' names, as gnuplot tics: "Grand Meadow (0)" 0, ...
layout_tics=$(awk "$read_columns"' { name[$col["layout"]] = $col["layout_name"] }
  END { for (l in name) printf "%s\"%s (%s)\" %s", (sep++ ? ", " : ""), name[l], l, l }' "$out/game.csv")
# level, mean final year, standard deviation
awk "$read_columns"' { l = $col["level"]; y = $col["final_year"]; n[l]++; s[l] += y; q[l] += y * y }
  END { for (l in n) { m = s[l] / n[l]; v = q[l] / n[l] - m * m; printf "%s %.1f %.1f\n", l, m, sqrt(v > 0 ? v : 0) } }' \
  "$out/game.csv" | sort -n >"$out/game-final-year.dat"
# match, mean gems held, mean speed, start-year and fire-rate levels
awk "$read_columns"' { m = $col["match"]; n[m]++; g[m] += $col["gems_held"]; sp[m] += $col["speed_level"]
    y[m] += $col["start_year_level"]; f[m] += $col["fire_rate_level"] }
  END { for (m in n) printf "%s %.1f %.2f %.2f %.2f\n", m, g[m] / n[m], sp[m] / n[m], y[m] / n[m], f[m] / n[m] }' \
  "$out/game.csv" | sort -n >"$out/game-progress.dat"
# match, wins, losses, timeouts (%), mean match seconds, mean knock-outs, mean coins
awk "$read_columns"' { m = $col["match"]; n[m]++; r[m " " $col["result"]]++; t[m] += $col["match_seconds"]
    k[m] += $col["knock_outs"]; c[m] += $col["coins_earned"] }
  END { for (m in n) printf "%s %.1f %.1f %.1f %.1f %.2f %.2f\n", m, 100 * r[m " win"] / n[m], 100 * r[m " loss"] / n[m],
        100 * r[m " timeout"] / n[m], t[m] / n[m], k[m] / n[m], c[m] / n[m] }' "$out/arena.csv" | sort -n \
  >"$out/arena.dat"

gnuplot <<EOF
set terminal pngcairo size 800,480 font "DejaVu Sans,11"
set grid ytics lc rgb "#dddddd"
set key outside top center horizontal
set style fill solid 0.8 border -1

set output "$out/game-win-rate.png"
set title "Game: matches won by level ($players players x $matches matches)"
set xlabel "level"
set ylabel "won (%)"
set yrange [0:105]
set xtics 1
set offsets 0.6, 0.6, 0, 0
plot "$out/game-win-rate.dat" using (\$2 == 0 ? \$1 : 1/0):3:(0.8) with boxes lc rgb "#3b7dd8" title "layout 0", \
     "" using (\$2 == 1 ? \$1 : 1/0):3:(0.8) with boxes lc rgb "#e0892b" title "layout 1"

set output "$out/game-match-length.png"
set title "Game: match time by layout"
set xlabel "layout"
set ylabel "match time (s of game time)"
set yrange [0:*]
set xtics ($layout_tics)
set xrange [-0.6:1.6]
set style boxplot outliers pointtype 7
unset key
plot "$out/game-match-length.dat" using (0):(\$1 == 0 ? \$2 : 1/0):(0.5) with boxplot lc rgb "#3b7dd8", \
     "" using (1):(\$1 == 1 ? \$2 : 1/0):(0.5) with boxplot lc rgb "#e0892b"
set key outside top center horizontal
set xtics autofreq 1
set autoscale x

set offsets 0, 0, 0, 0
set output "$out/game-final-year.png"
set title "Game: the player's year at the end of the match, by level"
set xlabel "level"
set ylabel "final year"
plot "$out/game-final-year.dat" using 1:2:3 with yerrorlines lc rgb "#3b7dd8" pt 7 title "mean and standard deviation"

set output "$out/game-progress.png"
set title "Game: gems held and upgrades bought over a player's first matches (means)"
set xlabel "match of the player"
set ylabel "gems held"
set y2label "upgrade level"
set ytics nomirror
set y2tics
set y2range [0:*]
plot "$out/game-progress.dat" using 1:2 with linespoints lc rgb "#2a9d4a" pt 7 lw 2 title "gems held", \
     "" using 1:3 axes x1y2 with linespoints lc rgb "#3b7dd8" pt 5 title "speed", \
     "" using 1:4 axes x1y2 with linespoints lc rgb "#e0892b" pt 9 title "start year", \
     "" using 1:5 axes x1y2 with linespoints lc rgb "#b03060" pt 11 title "fire rate"

set output "$out/arena-results.png"
set title "Gun arena: results and match time over a player's first matches ($arena_players players)"
set xlabel "match of the player"
set ylabel "share of matches (%)"
set yrange [0:105]
set y2label "mean match time (s)"
plot "$out/arena.dat" using 1:2 with linespoints lc rgb "#2a9d4a" pt 7 lw 2 title "won", \
     "" using 1:3 with linespoints lc rgb "#b03060" pt 5 title "lost", \
     "" using 1:4 with linespoints lc rgb "#888888" pt 9 title "timed out", \
     "" using 1:5 axes x1y2 with linespoints lc rgb "#3b7dd8" dt 2 pt 6 title "match time"

set output "$out/arena-knock-outs.png"
set title "Gun arena: knock-outs and coins per match over a player's first matches (means)"
set ylabel "knock-outs"
set yrange [0:*]
set y2label "coins"
plot "$out/arena.dat" using 1:6 with linespoints lc rgb "#3b7dd8" pt 7 lw 2 title "knock-outs", \
     "" using 1:7 axes x1y2 with linespoints lc rgb "#e0892b" pt 5 title "coins"
EOF
echo "balance: charts, tables and lines in $out"
ls "$out"/*.png
