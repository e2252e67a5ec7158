#!/usr/bin/env bash
# Under a common window manager (openbox, on an X server of its own): the
# first-run question, which has neither a title nor a control box, gets no
# title bar and no buttons; the menu gets its title bar with working buttons.
set -uo pipefail
program="$1"
need() { [ -n "${PW_REQUIRE_DISPLAY:-}" ] && { echo "FAIL: $*"; exit 1; }; echo "SKIP: $*"; exit 77; }
command -v Xvfb >/dev/null || need "no Xvfb"
command -v openbox >/dev/null || need "no openbox"

work="$(mktemp -d)"
pids=()
trap 'for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done; rm -rf "$work"' EXIT
export XDG_CONFIG_HOME="$work/config"
fail() { echo "FAIL: $*"; exit 1; }

Xvfb -displayfd 7 -screen 0 1280x1024x24 -nolisten tcp 7>"$work/display" >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n1 "$work/display")"
openbox --sm-disable >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 100); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break; sleep 0.1; done

"$program" >"$work/log" 2>&1 &
pid=$!
pids+=($pid)

wait_window() { # name pattern, client size
  local id
  for _ in $(seq 100); do
    for id in $(xdotool search --onlyvisible --name "$1" 2>/dev/null); do
      # The program's own windows, not the frames the window manager adds.
      xprop -id "$id" _NET_WM_PID 2>/dev/null | grep -q "= $pid\$" || continue
      eval "$(xdotool getwindowgeometry --shell "$id")"
      [ "${WIDTH}x${HEIGHT}" = "$2" ] && { echo "$id"; return 0; }
    done
    sleep 0.1
  done
  return 1
}
extents() { # left, right, top, bottom of the frame the window manager put round it
  local e
  for _ in $(seq 150); do # a busy machine may take a while
    e="$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p')"
    [ -n "$e" ] && { echo "$e"; return 0; }
    sleep 0.1
  done
  return 1
}

question="$(wait_window '' 209x137)" || fail "the first-run question did not appear"
e="$(extents "$question")" || fail "openbox did not manage the question"
[ "$e" = "0, 0, 0, 0" ] || fail "the first-run question has a frame with a title bar: $e"
xdotool mousemove --window "$question" 62 92 click 1

menu="$(wait_window '^Pindlewick$' 934x704)" || fail "the menu did not appear"
e="$(extents "$menu")" || fail "openbox did not manage the menu"
top="$(echo "$e" | cut -d, -f3 | tr -d ' ')"
[ "$top" -gt 0 ] || fail "the menu has no title bar: $e"
xprop -id "$menu" _NET_WM_ALLOWED_ACTIONS | grep -q _NET_WM_ACTION_CLOSE || fail "the menu cannot be closed"

# Its close box ends the program.
# (openbox closes the active window on Alt+F4; tried again should a busy
# machine lose the key)
for _ in 1 2 3; do
  xdotool windowactivate --sync "$menu" key --clearmodifiers alt+F4 2>/dev/null
  for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$pid" 2>/dev/null || break
done
kill -0 "$pid" 2>/dev/null && fail "the program did not end when its menu was closed"
echo "window manager: the question has no title bar, the menu has one and closes"
