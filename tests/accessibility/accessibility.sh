#!/usr/bin/env bash
# The program's accessibility tree as a screen reader sees it: a private
# session bus with its own accessibility bus, the built program under the X
# server in $DISPLAY with the accessibility bridge on, and tree.py walking it.
# Usage: accessibility.sh PROGRAM
set -uo pipefail
program="$(realpath "$1")"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"

skip() {
  [ -n "${PW_REQUIRE_DISPLAY:-}" ] && { echo "FAIL: $*"; exit 1; }
  echo "SKIP: $*"; exit 77
}
if [ -z "${DISPLAY:-}" ] || ! xdpyinfo >/dev/null 2>&1; then skip "no X server"; fi
launcher=/usr/libexec/at-spi-bus-launcher
[ -x "$launcher" ] || skip "no accessibility bus (at-spi2-core)"
# The bindings are Debian's: the system's own interpreter, whatever else is first on PATH.
python=/usr/bin/python3
[ -x "$python" ] || python=python3
"$python" -c 'import pyatspi' 2>/dev/null || skip "no AT-SPI client (python3-pyatspi)"

work="$(mktemp -d)"
pids=()
trap 'for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done; rm -rf "$work"' EXIT
export XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/run"
mkdir -p "$XDG_CONFIG_HOME/Harrowmede/Pindlewick" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
# Answered before: no first-run question.
printf 'UsEnglish=0\nRecorderOpen=0\n' >"$XDG_CONFIG_HOME/Harrowmede/Pindlewick/preferences"

# The session bus, and on it the launcher of the accessibility bus.
dbus-daemon --session --fork --nopidfile --print-address=3 --print-pid=4 3>"$work/address" 4>"$work/buspid" \
  || skip "no session bus"
pids+=("$(cat "$work/buspid")")
export DBUS_SESSION_BUS_ADDRESS="$(head -n1 "$work/address")"
"$launcher" --launch-immediately >/dev/null 2>&1 &
pids+=("$!")
for _ in $(seq 50); do
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1 && break
  sleep 0.1
done

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
cd "$work"
"$program" >"$work/log" 2>&1 &
pid=$!
pids+=("$pid")
timeout 180 "$python" "$here/tree.py" "$pid"
rc=$?
if [ "$rc" -ne 0 ]; then
  [ -s "$work/log" ] && { echo "--- what the program wrote:"; tail -n 40 "$work/log"; }
  exit 1
fi
