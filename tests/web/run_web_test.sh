#!/usr/bin/env bash
# One test of the web label (tests/web/CMakeLists.txt), on the WebAssembly build in WEB_DIR:
#   run_web_test.sh WEB_DIR unit              the unit tests built for WebAssembly, under node
#   run_web_test.sh WEB_DIR hashes NATIVE     hash_table.sh of NATIVE and of inkfront.js: equal
#   run_web_test.sh WEB_DIR replay FILE       inkfront.js replay FILE: every hash equal
#   run_web_test.sh WEB_DIR dumps NATIVE FILE  the state dumps of FILE's first 60 frames of play
#                                             from NATIVE, compared by inkfront.js: all equal
#   run_web_test.sh WEB_DIR page NATIVE REPLAYS PICTURES
#                                             the game's page in Chromium (page_test.mjs),
#                                             NATIVE verifying what it records
# Exits 77 (skipped) when WEB_DIR holds no build: scripts/web makes it.
set -euo pipefail
[ $# -ge 2 ] || { echo "usage: run_web_test.sh WEB_DIR unit|hashes NATIVE|replay FILE|dumps NATIVE FILE" >&2; exit 2; }
web=$1
what=$2
shift 2
here=$(cd "$(dirname "$0")" && pwd)
[ -f "$web/inkfront.js" ] || [ "$what" = page ] || { echo "no WebAssembly build in $web: run scripts/web"; exit 77; }
# emscripten's output runs on node as it is; node's own fetch would shadow its file loading.
node=(node --no-experimental-fetch)
case $what in
  unit) exec "${node[@]}" "$web/tests/web_unit_tests.js" ;;
  hashes)
    jobs=${INKFRONT_WEB_JOBS:-2}
    native=$("$here/hash_table.sh" -j "$jobs" "$1")
    wasm=$("$here/hash_table.sh" -j "$jobs" "${node[@]}" "$web/inkfront.js")
    if [ "$native" != "$wasm" ]; then
      echo "final state hashes differ, native (<) and WebAssembly (>): run, frames, hash"
      diff <(echo "$native") <(echo "$wasm") || true
      exit 1
    fi
    echo "$(echo "$native" | wc -l) levels: the same frames and final hash natively and in WebAssembly"
    ;;
  replay) exec "${node[@]}" "$web/inkfront.js" replay "$1" ;;
  dumps)
    dump=$(mktemp)
    trap 'rm -f "$dump"' EXIT
    "$1" replay "$2" --dump-frame 1-60 --dump "$dump" >/dev/null 2>&1
    "${node[@]}" "$web/inkfront.js" replay "$2" --compare-dump "$dump" 2>/dev/null
    ;;
  page)
    [ -f "$web/game.js" ] || { echo "no page in $web: run scripts/web"; exit 77; }
    INKFRONT_WEB=$web INKFRONT_PROGRAM=$1 INKFRONT_REPLAYS=$2 INKFRONT_PICTURES=$3 \
      exec node --test --test-concurrency=1 "$here/page_test.mjs"
    ;;
  *) echo "run_web_test.sh: unknown test $what" >&2; exit 2 ;;
esac
