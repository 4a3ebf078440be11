#!/usr/bin/env bash
# Makes the Debian package of the build (cpack, as scripts/package does) into a temporary folder
# and checks it with lintian: no error and no warning (its pedantic notes may stay: README.md
# says which and why), and no maintainer script.
#   debian_package_test.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd -P)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(cd "$build" && cpack -G DEB -B "$work" >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log" >&2; exit 1; }
deb=$(ls "$work"/inkfront_*.deb)
if dpkg-deb -I "$deb" | grep -Eq ' (preinst|postinst|prerm|postrm) '; then
  echo "the package has maintainer scripts:" >&2
  dpkg-deb -I "$deb" | grep -E ' (preinst|postinst|prerm|postrm) ' >&2
  exit 1
fi
set +e
found=$(lintian --fail-on error,warning "$deb" 2>&1)
status=$?
set -e
grep -v '^running with root privileges' <<<"$found" >&2 || true
exit $status
