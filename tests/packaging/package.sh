#!/usr/bin/env bash
# Builds the Debian package with CPack from a finished build and inspects it:
# its files (program, data, menu entry, icon, metainfo, manual page), its
# dependencies, the menu entry and metainfo by their validators, the manual
# page by man's warnings, and the whole package by lintian (no errors; the
# warnings are printed).
# Usage: package.sh BUILD-DIR
set -uo pipefail
build="$(realpath "$1")"
fail() { echo "FAIL: $*"; exit 1; }
for tool in cpack dpkg-deb lintian desktop-file-validate appstreamcli man; do
  command -v "$tool" >/dev/null || fail "$tool is not installed"
done

out="$(mktemp -d /tmp/pw-package.XXXXXX)"
trap 'rm -rf "$out"' EXIT
cpack --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1 \
  || { cat "$out/cpack.log"; fail "cpack failed"; }
version="$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")"
deb="$out/pindlewick_${version}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || fail "no $(basename "$deb"): $(ls "$out")"
echo "package: $(basename "$deb"), $(du -h "$deb" | cut -f1)"

dpkg-deb --contents "$deb" | awk '{print $6}' >"$out/contents"
for f in ./usr/bin/pindlewick ./usr/share/pindlewick/Words_UK.txt ./usr/share/pindlewick/Words_US.txt \
         ./usr/share/pindlewick/Pictures/Front_UK.bmp ./usr/share/pindlewick/Pictures_US/ \
         ./usr/share/pindlewick/Sounds/Alphabet/Alphabet65.wav ./usr/share/pindlewick/Sounds_US/ \
         ./usr/share/applications/pindlewick.desktop ./usr/share/icons/hicolor/scalable/apps/pindlewick.svg \
         ./usr/share/icons/hicolor/48x48/apps/pindlewick.png ./usr/share/icons/hicolor/256x256/apps/pindlewick.png \
         ./usr/share/metainfo/com.harrowmede.pindlewick.metainfo.xml ./usr/share/man/man6/pindlewick.6.gz \
         ./usr/share/doc/pindlewick/copyright ./usr/share/doc/pindlewick/changelog.gz; do
  grep -qxF "$f" "$out/contents" || fail "the package lacks $f"
done
packaged="$(grep -c '^./usr/share/pindlewick/.*[^/]$' "$out/contents")"
built="$(cd "$build/app" && find Words_UK.txt Words_US.txt Pictures Pictures_US Sounds Sounds_US -type f | wc -l)"
[ "$packaged" -eq "$built" ] || fail "the package holds $packaged data files, the build $built"

depends="$(dpkg-deb -f "$deb" Depends)"
echo "Depends: $depends"
for d in libqt6core6 libqt6gui6 libqt6widgets6 libpulse0 libsndfile1 fonts-comic-neue fonts-dejavu-core fonts-liberation; do
  grep -qE "(^|[ ,|])$d( |,|$)" <<<"$depends" || fail "the package does not depend on $d"
done
echo "Recommends: $(dpkg-deb -f "$deb" Recommends)"

dpkg-deb -x "$deb" "$out/root"
desktop-file-validate "$out/root/usr/share/applications/pindlewick.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$out/root/usr/share/metainfo/com.harrowmede.pindlewick.metainfo.xml" \
  || fail "appstreamcli validate"
warnings="$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z \
  "$out/root/usr/share/man/man6/pindlewick.6.gz" 2>&1 >/dev/null)"
[ -z "$warnings" ] || fail "the manual page: $warnings"

lintian --fail-on error --tag-display-limit 0 "$deb" >"$out/lintian.log" 2>&1
rc=$?
cat "$out/lintian.log"
[ "$rc" -eq 0 ] || fail "lintian found errors"
echo "package: contents, dependencies, menu entry, metainfo, manual page and lintian as expected"
