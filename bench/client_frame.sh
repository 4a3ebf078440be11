#!/bin/sh
# The window's frame under Xvfb (Mesa's software rasteriser): stage 10 played by the bot at
# 540x960, each frame's times from --frame-log. Prints the percentiles of the whole frame and
# of its drawing (the scene, the UI and the swap), in milliseconds, over the frames of play,
# the median of the scene's draw calls a frame, and the process's peak resident memory.
# Usage: bench/client_frame.sh [path/to/inkfront] [frames of play] [runs]
set -eu
inkfront=${1:-build/release/cli/inkfront}
frames=${2:-1800}
runs=${3:-1}
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
# The value at fraction $2 of the sorted column $1 of the frames of play.
pct() {
    cut -d, -f"$1" "$dir/play.csv" | sort -g |
        awk -v p="$2" '{ v[NR] = $1 } END { i = int(p * NR + 0.5); if (i < 1) i = 1; printf "%.2f", v[i] }'
}
for run in $(seq "$runs"); do
    SDL_AUDIODRIVER=dummy xvfb-run -a -s '-screen 0 1280x1024x24' \
        /usr/bin/time -f '%M' -o "$dir/rss" "$inkfront" play --policy bot --stage 10 --window 540x960 --frames "$frames" \
        --from-play --frame-log "$dir/frames.csv" --data-dir "$dir/data" >/dev/null 2>&1
    # The last rows are the frames of play; the boot and the begin screen before them are left out.
    tail -n "$frames" "$dir/frames.csv" >"$dir/play.csv"
    echo "frame ms p50 $(pct 4 0.50) p95 $(pct 4 0.95) p99 $(pct 4 0.99)" \
        " drawing ms p50 $(pct 3 0.50) p95 $(pct 3 0.95) p99 $(pct 3 0.99)" \
        " scene draw calls p50 $(pct 9 0.50)" \
        " peak RSS $(awk '{ printf "%.1f", $1 / 1024 }' "$dir/rss") MiB"
done
