#!/usr/bin/env bash
# Started with no display to open, the program says so in one line of its own
# and ends with status 1 (not the toolkit's abort and its advice to reinstall).
set -uo pipefail
program="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME="$work/config"
# check WHAT LINE-PATTERN ENV...
check() {
  local what="$1" expected="$2"; shift 2
  env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY "$@" "$program" >"$work/out" 2>"$work/err"
  local rc=$?
  [ "$rc" -eq 1 ] || { echo "FAIL ($what): status $rc"; cat "$work/err"; exit 1; }
  [ "$(wc -l <"$work/err")" -eq 1 ] || { echo "FAIL ($what): not one line:"; cat "$work/err"; exit 1; }
  grep -q "$expected" "$work/err" || { echo "FAIL ($what):"; cat "$work/err"; exit 1; }
  [ -s "$work/out" ] && { echo "FAIL ($what): wrote to standard output"; exit 1; }
  cat "$work/err"
}
display='^Pindlewick needs a graphical display'
check "no DISPLAY" "$display" env -u DISPLAY
check "a display that is not there" "$display" env DISPLAY=:9876
# A platform that is not installed is no display problem, whatever DISPLAY says.
check "an unknown platform" '^Pindlewick cannot start: there is no platform plugin "nosuch" (QT_QPA_PLATFORM); installed are: .*xcb' \
  env DISPLAY=:9876 QT_QPA_PLATFORM=nosuch
echo "no display, or no such platform: one line and status 1"
