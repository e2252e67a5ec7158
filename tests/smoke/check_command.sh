#!/usr/bin/env bash
# "pindlewick --check" on word files as a teacher makes them, with no display
# to open: a report on standard output, a summary line a file, and the exit
# status 0 (plays everywhere), 1 (warnings) or 2 (refused); "--help" explains it.
set -uo pipefail
program="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME="$work/config"
fail() { echo "FAIL: $*"; cat "$work/out" "$work/err" 2>/dev/null; exit 1; }

# Nine animals, a picture and a recording each.
mkdir "$work/class"
printf 'a cat\r\na dog\r\na cow\r\na pig\r\na hen\r\na fox\r\nan owl\r\na bee\r\na rat\r\n' >"$work/class/animals.txt"
for n in 0 1 2 3 4 5 6 7 8; do
  convert -size 250x180 xc:orange "$work/class/animals$n.jpg" || fail "convert"
  sox -n -r 22050 -c 1 -e ms-adpcm "$work/class/animals$n.wav" synth 0.3 sine $((400 + 50 * n)) || fail "sox"
done
cp "$work/class/animals.txt" "$work/class/farm.txt"
for n in 0 1 2 3 4 5 6 7 8; do
  cp "$work/class/animals$n.jpg" "$work/class/farm$n.jpg"
  cp "$work/class/animals$n.wav" "$work/class/farm$n.wav"
done
echo "not a recording" >"$work/class/farm2.wav"
printf 'a cat\r\na dog\r\n' >"$work/class/short.txt"

run() {
  local expected="$1"; shift
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" "$@" >"$work/out" 2>"$work/err"
  local rc=$?
  [ "$rc" -eq "$expected" ] || fail "$* gave status $rc, not $expected"
}

cd "$work/class"
run 0 --check animals.txt
[ "$(cat "$work/out")" = "animals.txt: 9 entries
animals.txt: loads and plays in Fastfinger, Three in a Row, Matchmaker and Guess what!" ] || fail "the report on a good file"
[ -s "$work/err" ] && fail "wrote to standard error"

run 1 --check farm.txt
grep -qx '  entry 2 "a cow": recording "farm2.wav" is not a WAV file: it is a plain text document' "$work/out" \
  || fail "the text file named .wav"
grep -qx 'farm.txt: loads, with 1 warning' "$work/out" || fail "the summary with a warning"

run 2 --check animals.txt short.txt farm.txt
grep -qx '  only 2 entries: a word file needs at least 9' "$work/out" || fail "too few entries"
[ "$(grep -c ': loads\|: refused' "$work/out")" -eq 3 ] || fail "not a summary line for each file"

run 2 --check
grep -q 'name at least one word file' "$work/err" || fail "--check without a file"

run 0 --help
grep -q -- '--check FILE' "$work/out" || fail "--help says nothing of --check"
echo "--check and --help: reports and statuses as expected, without a display"
