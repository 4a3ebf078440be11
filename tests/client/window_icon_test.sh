#!/usr/bin/env bash
# The game's window as a desktop sees it: under Xvfb, `inkfront play` opens a window named
# Inkfront whose _NET_WM_ICON holds the game's 64 px icon and whose class matches the launcher's
# StartupWMClass.
#   window_icon_test.sh PROGRAM
set -euo pipefail
program=$(realpath "$1")
work=$(mktemp -d)
pids=()
cleanup() {
  local pid
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 800x1100x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "Xvfb did not start: $(tail -n1 "$work/xvfb.log")" >&2; exit 1; }
export DISPLAY=:$(cat "$work/display")

HOME=$work/home XDG_DATA_HOME=$work/home/data SDL_AUDIODRIVER=dummy \
  "$program" play --window 540x960 --data-dir "$work/data" >"$work/game.log" 2>&1 &
pids+=($!)
window=
for _ in $(seq 200); do
  window=$(xwininfo -root -tree | awk '/"Inkfront"/ {print $1; exit}')
  [ -n "$window" ] && break
  kill -0 "${pids[-1]}" 2>/dev/null || { echo "the game ended: $(tail -n1 "$work/game.log")" >&2; exit 1; }
  sleep 0.1
done
[ -n "$window" ] || { echo "no window named Inkfront" >&2; exit 1; }
icon=$(xprop -id "$window" _NET_WM_ICON)
grep -q "Icon (64 x 64):" <<<"$icon" || { echo "no 64 px icon on the window: $(head -n1 <<<"$icon")" >&2; exit 1; }
# Drawn, not blank: xprop draws the icon's pixels with shade characters.
grep -q '[▒▓█]' <<<"$icon" || { echo "the window's icon is blank" >&2; exit 1; }
xprop -id "$window" WM_CLASS | grep -q '"inkfront"' || { echo "WM_CLASS: $(xprop -id "$window" WM_CLASS)" >&2; exit 1; }
