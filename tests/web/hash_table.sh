#!/usr/bin/env bash
# The final state hash and frame count of stages 1-11 x seeds 1-3 and creative stages 1-4, the
# bot playing: one line each, in a fixed order, so two builds' tables compare with diff.
#   tests/web/hash_table.sh [-j N] PROGRAM...   PROGRAM is how to start inkfront, e.g.
#                                               build/ci/cli/inkfront, or node with inkfront.js
set -euo pipefail
jobs=1
if [ "${1:-}" = "-j" ]; then jobs=$2; shift 2; fi
[ $# -gt 0 ] || { echo "usage: hash_table.sh [-j N] PROGRAM..." >&2; exit 2; }
{
  for stage in $(seq 1 11); do for seed in 1 2 3; do echo "--stage $stage --seed $seed"; done; done
  for creative in 1 2 3 4; do echo "--creative $creative --seed 1"; done
} | xargs -P "$jobs" -I{} sh -c '
  line=$("$@" sim {} --policy bot --json 2>/dev/null | tail -n 1)
  hash=$(printf "%s" "$line" | sed -n "s/.*\"state_hash\":\"\([0-9a-f]*\)\".*/\1/p")
  frames=$(printf "%s" "$line" | sed -n "s/.*\"frames\":\([0-9]*\).*/\1/p")
  [ -n "$hash" ] || { echo "hash_table: no result from: $* sim {}" >&2; exit 255; }
  echo "{} $frames $hash"' sh "$@" | sort -V
