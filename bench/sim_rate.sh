#!/bin/sh
# Whole levels: frames of play a second of the whole `inkfront sim` process, boot included,
# with the bot playing. Usage: bench/sim_rate.sh [path/to/inkfront] [runs]
set -eu
inkfront=${1:-build/release/cli/inkfront}
runs=${2:-5}
for stage in 1 10 11; do
    line=""
    for run in $(seq "$runs"); do
        start=$(date +%s%N)
        frames=$("$inkfront" sim --stage "$stage" --policy bot --seed "$run" --json 2>/dev/null |
            sed -n 's/.*"frames": *\([0-9]*\).*/\1/p')
        end=$(date +%s%N)
        line="$line $(awk -v f="$frames" -v ns="$((end - start))" 'BEGIN { printf "%d", f / (ns / 1e9) }')"
    done
    echo "stage $stage frames/s:$line  median $(echo "$line" | tr ' ' '\n' | sed '/^$/d' | sort -n |
        awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }')"
done
