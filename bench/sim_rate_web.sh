#!/bin/sh
# Frames of play a second natively and in WebAssembly under node, side by side, on one core:
# each stage is played by the bot (seed 1) to its end, and again stopped after one frame of play;
# the difference of the two times (medians of the runs) is the play alone, without the start of
# the process (node and the WebAssembly compile, or the loader) and the boot of the game.
# Usage: bench/sim_rate_web.sh [native inkfront] [build/web] [runs] [core]
set -eu
native=${1:-build/release/cli/inkfront}
web=${2:-build/web}
runs=${3:-5}
core=${4:-0}

# The median wall time in seconds of `PROGRAM... sim ARGS` over the runs, and its frames.
timed() {
    times=""
    for run in $(seq "$runs"); do
        start=$(date +%s%N)
        frames=$(taskset -c "$core" "$@" --policy bot --seed 1 --json 2>/dev/null |
            sed -n 's/.*"frames": *\([0-9]*\).*/\1/p')
        end=$(date +%s%N)
        times="$times $((end - start))"
    done
    echo "$frames $(echo "$times" | tr ' ' '\n' | sed '/^$/d' | sort -n |
        awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] / 1e9 }')"
}

rate() {  # frames of play a second of PROGRAM... on stage $stage
    full=$(timed "$@" sim --stage "$stage")
    boot=$(timed "$@" sim --stage "$stage" --max-frames 1)
    echo "$full $boot" | awk '{ printf "%d", ($1 - $3) / ($2 - $4) }'
}

echo "stage  native frames/s  wasm frames/s  wasm/native"
for stage in 1 10 11; do
    n=$(rate "$native")
    w=$(rate node --no-experimental-fetch "$web/inkfront.js")
    echo "$stage $n $w" | awk '{ printf "%5s  %15d  %13d  %10.0f%%\n", $1, $2, $3, 100 * $3 / $2 }'
done
