#!/usr/bin/env bash
# Starts the built program with a fresh configuration folder under the X server
# in $DISPLAY, answers the first-run question with the British flag, waits for
# the menu and its opening, checks that the front picture shows and that the
# sound libraries were opened only once sound was needed, and ends the
# program with "End".
# Usage: first_run.sh PROGRAM [DATA-FOLDER]   (the data beside the program by
# default). PW_LAUNCHER, if set, is a command that starts the program in its
# own process (strace -D ...).
set -uo pipefail
program="$1"
appdir="${2:-$(dirname "$program")}"
read -r -a launcher <<<"${PW_LAUNCHER:-}"

if [ -z "${DISPLAY:-}" ] || ! xdpyinfo >/dev/null 2>&1; then
  [ -n "${PW_REQUIRE_DISPLAY:-}" ] && { echo "FAIL: no X server"; exit 1; }
  echo "SKIP: no X server"; exit 77
fi
[ -f "$appdir/Pictures/Front_UK.bmp" ] || { echo "FAIL: no generated data beside the program"; exit 1; }

work="$(mktemp -d)"
pid=""
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
export XDG_CONFIG_HOME="$work/config"

fail() {
  echo "FAIL: $*"
  import -window root "$work/screen.png" 2>/dev/null && echo "(screen saved)"
  [ -s "$work/log" ] && { echo "--- what the program wrote:"; tail -n 40 "$work/log"; }
  exit 1
}

# The first visible window of the program whose name matches $1 and whose
# size is $2 (WIDTHxHEIGHT; empty for any). Up to 30 s: a busy machine, or a
# program run under strace, can take many seconds to its first window.
wait_window() {
  local name="$1" size="${2:-}" id
  for _ in $(seq 300); do
    for id in $(xdotool search --onlyvisible --pid "$pid" --name "$name" 2>/dev/null); do
      if [ -n "$size" ]; then
        eval "$(xdotool getwindowgeometry --shell "$id")"
        [ "${WIDTH}x${HEIGHT}" = "$size" ] || continue
      fi
      echo "$id"; return 0
    done
    sleep 0.1
  done
  return 1
}

# Started from a folder of its own, so that nothing is found by accident.
cd "$work"
"${launcher[@]}" "$program" >"$work/log" 2>&1 &
pid=$!

# 3135 x 2055 twips.
question="$(wait_window '' 209x137)" || fail "the first-run question (209x137) did not appear"
# Nothing is heard yet, so the sound libraries are not open: they are
# opened when first needed, not on the way to the first window.
grep -qE '/lib(pulse|sndfile)\.so' "/proc/$pid/maps" && fail "the sound libraries were opened before any sound"
# The British flag: 480,1080 twips, 900 x 600, so its centre is at (62, 92) pixels.
xdotool mousemove --window "$question" 62 92 click 1

menu="$(wait_window '^Pindlewick$' 934x704)" || fail "the menu did not appear after the answer"
grep -q '^UsEnglish=0$' "$XDG_CONFIG_HOME/Harrowmede/Pindlewick/preferences" || fail "the answer was not stored"

# One second to the opening step, 116 ticks of 20 ms of animation, and some slack.
sleep 4.5
# The menu's music is playing by now.
for lib in libpulse libsndfile; do
  grep -q "/$lib\.so" "/proc/$pid/maps" || fail "$lib was never opened"
done
import -window "$menu" "$work/menu.png" || fail "no screenshot"
# A patch of the front picture (the menu's background starts 3 pixels left of the window).
convert "$work/menu.png" -crop 120x120+400+250 +repage "$work/shown.png"
convert "$appdir/Pictures/Front_UK.bmp" -crop 120x120+403+250 +repage "$work/expected.png"
diff="$(compare -metric AE -fuzz 8% "$work/shown.png" "$work/expected.png" null: 2>&1)"
[ "${diff%%.*}" -lt 200 ] 2>/dev/null || fail "the front picture is not showing ($diff pixels differ)"

# "End" (1080,8760 twips, 2535 x 615): centre at (156, 604) pixels.
xdotool mousemove --window "$menu" 156 604 click 1
for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$pid" 2>/dev/null && fail "the program did not end after End"
wait "$pid"; rc=$?
pid=""
[ "$rc" -eq 0 ] || fail "the program ended with status $rc"
echo "smoke: first-run question, menu, front picture and End all as expected"
