#!/usr/bin/env bash
# Installs the build into a temporary prefix and plays from there: `inkfront validate` and one
# bot-played level, with the source tree (and the build tree inside it) hidden behind an empty
# folder when a private mount namespace can be had, so only the installed files can be used.
# Checks the launcher entry and the software-centre entry with their validators when present.
#   installed_game_test.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$1
source=$(cd "$2" && pwd -P)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix

cmake --install "$build" --prefix "$prefix" >/dev/null
for f in games/inkfront share/inkfront/assets/Settings/App.json share/inkfront/docs/en/privacy.html \
         share/inkfront/docs/ja/privacy.html share/icons/hicolor/scalable/apps \
         share/man/man6/inkfront.6.gz share/bash-completion/completions/inkfront \
         share/zsh/vendor-completions/_inkfront share/doc/inkfront/copyright \
         share/doc/inkfront/changelog.gz; do
  [ -e "$prefix/$f" ] || { echo "not installed: $f" >&2; exit 1; }
done
ls "$prefix"/lib/games/inkfront/libinkfront_engine.so >/dev/null
# The client is a library of its own that the program loads for a window: it must come along.
if [ -e "$build"/client/libinkfront_client.so ]; then
  ls "$prefix"/lib/games/inkfront/libinkfront_client.so >/dev/null
fi
for size in 48 64 128 256; do
  icon=$(ls "$prefix"/share/icons/hicolor/${size}x${size}/apps/*.png)
  file "$icon" | grep -q "PNG image data, $size x $size" || { echo "not a $size px PNG: $icon" >&2; exit 1; }
done
# The manual page as man reads it: no warning from the formatter.
warnings=$(MANWIDTH=80 man --warnings -l "$prefix/share/man/man6/inkfront.6.gz" 2>&1 >/dev/null)
[ -z "$warnings" ] || { echo "inkfront.6: $warnings" >&2; exit 1; }
bash -n "$prefix/share/bash-completion/completions/inkfront"

desktop=$(ls "$prefix"/share/applications/*.desktop)
metainfo=$(ls "$prefix"/share/metainfo/*.metainfo.xml)
if command -v desktop-file-validate >/dev/null; then desktop-file-validate "$desktop"; fi
if command -v appstreamcli >/dev/null; then appstreamcli validate --no-net --explain "$metainfo" >/dev/null; fi

mkdir -p "$work/empty" "$work/home"
run_installed=(env -u INKFRONT_ASSETS HOME="$work/home" XDG_DATA_HOME="$work/home/data"
               bash -c '"$0" validate && "$0" sim --stage 1 --policy bot' "$prefix/games/inkfront")
case "$prefix" in "$source"/*) echo "the prefix must lie outside the source tree" >&2; exit 1 ;; esac
if unshare -rm true 2>/dev/null; then
  out=$(unshare -rm bash -c 'mount --bind "$1" "$2" && shift 2 && "$@"' hide \
        "$work/empty" "$source" "${run_installed[@]}" 2>&1)
else
  echo "note: no private mount namespace here; the source tree stays visible" >&2
  out=$("${run_installed[@]}" 2>&1)
fi
echo "$out"
grep -q "validate: .* 0 problem(s)" <<<"$out"
grep -Eq "stage 1 level 1 result win frames [0-9]+" <<<"$out"
