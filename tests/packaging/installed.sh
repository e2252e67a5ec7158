#!/usr/bin/env bash
# Installs the built program into a temporary prefix as a user would
# (cmake --install), checks that it is laid out as a desktop program, and runs
# the smoke flow (first-run question, menu, front picture, "End") on the
# installed program while tracing every file it names: none may lie in the
# build or source tree, and its pictures and sounds must come from the
# prefix's share/pindlewick.
# Usage: installed.sh BUILD-DIR SOURCE-DIR
set -uo pipefail
build="$(realpath "$1")"
source="$(realpath "$2")"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
fail() { echo "FAIL: $*"; exit 1; }
command -v strace >/dev/null || fail "strace is not installed"

prefix="$(mktemp -d /tmp/pw-prefix.XXXXXX)"
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >"$prefix/install.log" 2>&1 \
  || { cat "$prefix/install.log"; fail "cmake --install failed"; }

for f in bin/pindlewick share/pindlewick/Words_UK.txt share/pindlewick/Words_US.txt \
         share/pindlewick/Pictures/Front_UK.bmp share/pindlewick/Pictures_US \
         share/pindlewick/Sounds/Alphabet/Alphabet65.wav share/pindlewick/Sounds_US \
         share/applications/pindlewick.desktop share/icons/hicolor/scalable/apps/pindlewick.svg \
         share/icons/hicolor/16x16/apps/pindlewick.png share/icons/hicolor/256x256/apps/pindlewick.png \
         share/metainfo/com.harrowmede.pindlewick.metainfo.xml share/man/man6/pindlewick.6.gz; do
  [ -e "$prefix/$f" ] || fail "$f is not installed"
done
[ "$(ls "$prefix/bin")" = pindlewick ] || fail "bin/ holds more than the program: $(ls "$prefix/bin")"
# Every generated data file is installed.
for d in Pictures Pictures_US Sounds Sounds_US; do
  built="$(cd "$build/app/$d" && find . -type f | sort | md5sum)"
  installed="$(cd "$prefix/share/pindlewick/$d" && find . -type f | sort | md5sum)"
  [ "$built" = "$installed" ] || fail "share/pindlewick/$d does not hold the files of build/app/$d"
done

trace="$prefix/files.trace"
# LeakSanitizer cannot work under strace (in the sanitizer build); the smoke
# test run without it checks for leaks.
ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" PW_LAUNCHER="strace -D -f -qq -e trace=%file -o $trace" \
  bash "$here/../smoke/first_run.sh" "$prefix/bin/pindlewick" "$prefix/share/pindlewick"
rc=$?
[ "$rc" -eq 0 ] || exit "$rc"

[ -s "$trace" ] || fail "no trace of the files the program named"
if grep -F -e "\"$build/" -e "\"$build\"" -e "\"$source/" -e "\"$source\"" "$trace" >"$prefix/tree.log"; then
  head -n 20 "$prefix/tree.log"
  fail "the installed program named files in the build or source tree"
fi
grep -q "\"$prefix/share/pindlewick/Pictures/Front_UK.bmp\"" "$trace" \
  || fail "the front picture was not read from share/pindlewick"
grep -q "\"$prefix/share/pindlewick/Sounds/" "$trace" \
  || fail "no sound was read from share/pindlewick"
echo "installed: laid out under bin/ and share/, and ran from there alone ($(wc -l <"$trace") file calls traced)"
