#!/bin/sh
# Frames of play a second natively and in WebAssembly under node, side by side, on one core:
# each stage is played by the bot (seed 1) to its end, the two programs taking turns. The
# programs time their own play (from PLAY to the result, the bot's moves included; without
# the start of the process, node's compile of the WebAssembly module or the game's boot) and
# log it at debug level; the medians of the runs are shown. Also the start: the median wall
# time of the whole process stopped after one frame of play.
# Usage: bench/sim_rate_web.sh [native inkfront] [build/web] [runs] [core]
set -eu
native=${1:-build/release/cli/inkfront}
web=${2:-build/web}
runs=${3:-5}
core=${4:-0}

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

# "FRAMES MILLISECONDS" of the play of PROGRAM... on stage $stage.
play() {
    taskset -c "$core" "$@" --log-level debug sim --stage "$stage" --policy bot --seed 1 2>&1 |
        sed -n 's/.*play: \([0-9]*\) frames in \([0-9.]*\) ms.*/\1 \2/p'
}

# Seconds of wall time of PROGRAM... stopped after one frame of play.
start() {
    begin=$(date +%s%N)
    taskset -c "$core" "$@" sim --stage "$stage" --policy bot --seed 1 --max-frames 1 >/dev/null 2>&1
    end=$(date +%s%N)
    echo "$begin $end" | awk '{ printf "%.3f\n", ($2 - $1) / 1e9 }'
}

wasm="node --no-experimental-fetch $web/inkfront.js"
echo "stage  native frames/s  wasm frames/s  wasm/native  native start s  wasm start s"
for stage in 1 10 11; do
    n_ms=""
    w_ms=""
    n_start=""
    w_start=""
    for run in $(seq "$runs"); do
        set -- $(play "$native")
        frames=$1
        n_ms="$n_ms $2"
        set -- $(play $wasm)
        [ "$1" = "$frames" ] || { echo "stage $stage: $frames frames natively, $1 in WebAssembly" >&2; exit 1; }
        w_ms="$w_ms $2"
        n_start="$n_start $(start "$native")"
        w_start="$w_start $(start $wasm)"
    done
    n=$(echo "$n_ms" | tr ' ' '\n' | sed '/^$/d' | median)
    w=$(echo "$w_ms" | tr ' ' '\n' | sed '/^$/d' | median)
    ns=$(echo "$n_start" | tr ' ' '\n' | sed '/^$/d' | median)
    ws=$(echo "$w_start" | tr ' ' '\n' | sed '/^$/d' | median)
    echo "$stage $frames $n $w $ns $ws" | awk '{
        printf "%5s  %15d  %13d  %10.0f%%  %14.2f  %12.2f\n",
               $1, $2 / ($3 / 1000), $2 / ($4 / 1000), 100 * $3 / $4, $5, $6 }'
done
