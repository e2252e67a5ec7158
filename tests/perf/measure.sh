#!/usr/bin/env bash
# Start-up, memory and response of the real program, each figure printed with
# its goal, under a private X server (with openbox) and a private sound
# server. Not a test: on a shared machine the figures are noisy, so each is a
# median of interleaved rounds, with its spread and the load average.
#
# Usage: tests/perf/measure.sh [BUILD_DIR] [ROUNDS] [SECTIONS]
#   BUILD_DIR  default build/ (configured and built here if need be)
#   ROUNDS     rounds of the start-up figures, default 9 (game opening: a third)
#   SECTIONS   any of: start where open sound topics idle games (default: all)
set -uo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/../.." && pwd)"
build="$(realpath -m "${1:-$root/build}")"
rounds="${2:-9}"
sections="${3:-start where open sound topics idle games}"
has() { [[ " $sections " == *" $1 "* ]]; }

if [ ! -f "$build/build.ninja" ]; then
  "$root/scripts/deps.sh"
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo || exit 1
fi
cmake --build "$build" -j2 --target pindlewick pw_minimal_window pw_perf_probe pw_perf_driver bench_topicload \
  >"$build/perf-build.log" 2>&1 || { tail -30 "$build/perf-build.log"; exit 1; }
program="$build/app/pindlewick"
bare="$build/tests/smoke/pw_minimal_window"
probe="$build/tests/perf/pw_perf_probe"
driver="$build/tests/perf/pw_perf_driver"

# shellcheck source=../../scripts/test_services.sh
source "$root/scripts/test_services.sh"
# A window manager, as on a desktop: windows are framed before they are seen.
if ! xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
  openbox >/dev/null 2>&1 &
  test_services_cleanup+=("kill $! 2>/dev/null")
  for _ in $(seq 50); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break; sleep 0.1; done
fi
# A session bus, as on a desktop: without one, every Qt program that shows
# text (it asks for the accessibility bus) first tries to launch a bus of
# its own, a fork and a search of PATH that no desktop user meets.
if ! dbus-send --session --print-reply --dest=org.freedesktop.DBus / org.freedesktop.DBus.GetId >/dev/null 2>&1; then
  bus="$(dbus-daemon --session --fork --print-address=1 --print-pid=1)" || exit 1
  export DBUS_SESSION_BUS_ADDRESS="$(head -n1 <<<"$bus")"
  test_services_cleanup+=("kill $(sed -n 2p <<<"$bus") 2>/dev/null")
fi
work="$(mktemp -d)"
test_services_cleanup+=("rm -rf $work")
export XDG_CONFIG_HOME="$work/config"
mkdir -p "$XDG_CONFIG_HOME/Harrowmede/Pindlewick"
printf 'UsEnglish=0\nRecorderOpen=0\n' >"$XDG_CONFIG_HOME/Harrowmede/Pindlewick/preferences"

load() { cut -d' ' -f1-3 /proc/loadavg; }
# Median, lowest and highest of the numbers on stdin: "median (low-high)".
spread() { sort -g | awk '{a[NR]=$1} END {if (!NR) {print "-"; exit} printf "%s (%s-%s)", a[int((NR+1)/2)], a[1], a[NR]}'; }
median() { sort -g | awk '{a[NR]=$1} END {print NR ? a[int((NR+1)/2)] : 0}'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.2f", b ? a / b : 0}'; }
mib() { awk '{printf "%.1f\n", $1 / 1024}'; }
verdict() { awk -v v="$1" -v g="$2" 'BEGIN {print (v <= g) ? "meets" : "MISSES"}'; }

echo "load average at start: $(load)   ($(nproc) cores)"

# The menu's buttons, centre of each in the window's client area, in pixels
# (twips / 15; the panel sits 3 px left of the client's edge).
game_x=(153 153 153 153 777 777 777)
game_y=(48 208 128 296 48 128 208)
game_title=("Fastfinger" "Matchmaker" "Three in a row" "Guess What!" "Millionaire" "Hangman" "Jigsaw")
music_xy=(777 604)
notes_xy=(153 540)
opened=6000 # ms after start: the menu's opening and its animation are over, on a loaded machine too

if has start; then
  : >"$work/start"
  for r in $(seq "$rounds"); do
    # Alternating order, so that a drift of the machine's load falls on both.
    if (( r % 2 )); then order="p b"; else order="b p"; fi
    for who in $order; do
      if [ "$who" = p ]; then line=$("$probe" start Pindlewick 5000 -- "$program")
      else line=$("$probe" start Minimal 5000 -- "$bare"); fi
      [ -n "$line" ] && echo "$r $who $line" >>"$work/start"
    done
  done
  # round who mapped_ms peak_kb rss_kb anon_kb pid
  pm=$(awk '$2=="p" {print $3}' "$work/start" | median); bm=$(awk '$2=="b" {print $3}' "$work/start" | median)
  pk=$(awk '$2=="p" {print $4}' "$work/start" | median); bk=$(awk '$2=="b" {print $4}' "$work/start" | median)
  per_round=$(awk '{m[$1" "$2]=$3} END {for (k in m) {split(k, a, " "); if (a[2]=="p" && m[a[1]" b"]) printf "%.2f\n", m[k] / m[a[1]" b"]}}' "$work/start" | spread)
  echo
  echo "== memory at the menu: peak resident 5 s after start, $rounds rounds"
  echo "   Pindlewick    $(awk '$2=="p" {print $4}' "$work/start" | mib | spread) MiB, of it anonymous $(awk '$2=="p" {print $6}' "$work/start" | mib | spread) MiB"
  echo "   bare window   $(awk '$2=="b" {print $4}' "$work/start" | mib | spread) MiB, of it anonymous $(awk '$2=="b" {print $6}' "$work/start" | mib | spread) MiB"
  echo "   ratio of medians $(ratio "$pk" "$bk") x   goal <= 1.5 x: $(verdict "$(ratio "$pk" "$bk")" 1.5)"
  echo "== start to the menu's window mapped (median of $rounds interleaved rounds)"
  echo "   Pindlewick    $(awk '$2=="p" {print $3}' "$work/start" | spread) ms"
  echo "   bare window   $(awk '$2=="b" {print $3}' "$work/start" | spread) ms"
  echo "   ratio of medians $(ratio "$pm" "$bm") x (round by round $per_round)   goal <= 1.15 x: $(verdict "$(ratio "$pm" "$bm")" 1.15)"
  echo "   load average $(load)"
fi

if has where; then
  # Where the menu's memory is: resident KiB by mapping, largest first.
  line=$("$probe" start Pindlewick 5000 --keep -- "$program")
  pid=${line##* }
  echo
  echo "== where the memory at the menu is (resident KiB by mapping, one run)"
  awk '/^[0-9a-f]+-[0-9a-f]+ / {name = NF >= 6 ? $6 : "[anonymous]"; sub(/.*\//, "", name)}
       /^Rss:/ {rss[name] += $2; total += $2}
       END {for (n in rss) printf "%8d  %s\n", rss[n], n; printf "%8d  total\n", total}' "/proc/$pid/smaps" \
    | sort -rn | head -16
  kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null
fi

# CPU time all threads of a process have run so far, in ns.
runtime() { local n=0 a; for f in /proc/"$1"/task/*/schedstat; do read -r a _ <"$f"; n=$((n + a)); done; echo "$n"; }

if has open; then
  open_rounds=$(( (rounds + 2) / 3 ))
  : >"$work/open"
  for r in $(seq "$open_rounds"); do
    for i in 0 1 2 3 4 5 6; do
      line=$("$probe" start Pindlewick "$opened" --keep -- "$program")
      pid=${line##* }
      run0=$(runtime "$pid")
      ms=$("$probe" click "$pid" Pindlewick "${game_x[$i]}" "${game_y[$i]}" "${game_title[$i]}")
      run1=$(runtime "$pid")
      [ -n "$ms" ] && echo "$i $ms $(( (run1 - run0) / 1000000 ))" >>"$work/open"
      kill "$pid" 2>/dev/null
      while kill -0 "$pid" 2>/dev/null; do sleep 0.05; done
    done
  done
  echo
  echo "== click on a menu game button to its window mapped (first opening, median of $open_rounds)"
  worst=0
  for i in 0 1 2 3 4 5 6; do
    m=$(awk -v i="$i" '$1==i {print $2}' "$work/open" | median)
    printf "   %-15s %s ms, of it the program's own CPU %s ms\n" "${game_title[$i]}" \
      "$(awk -v i="$i" '$1==i {print $2}' "$work/open" | spread)" "$(awk -v i="$i" '$1==i {print $3}' "$work/open" | spread)"
    worst=$(awk -v a="$worst" -v b="$m" 'BEGIN {print (b > a) ? b : a}')
  done
  echo "   slowest median $worst ms   goal <= 50 ms: $(verdict "$worst" 50)"
  echo "   load average $(load)"
fi

if has sound; then
  echo
  echo "== click on a Matchmaker card to its recording's first sound on the sink (twenty cards)"
  "$driver" sound "$build/app" 20 2>&1 | sed 's/^/   /'
  echo "   goal <= 30 ms (median)   load average $(load)"
fi

if has topics; then
  echo
  echo "== loading all 156 topics (both variants, every picture decoded)"
  out=$(cd "$build" && QT_QPA_PLATFORM=offscreen PW_APP_DIR="$build/app" tests/core/bench_topicload 2>&1)
  echo "$out" | grep -E 'RESULT|msecs per' | sed 's/^/   /'
  total=$(echo "$out" | awk '/msecs per iteration/ {gsub(",", "", $1); s += $1} END {printf "%.0f", s}')
  echo "   both variants $total ms   goal <= 250 ms: $(verdict "$total" 250)   load average $(load)"
fi

if has idle; then
  # CPU used while nothing happens, 10 s, music off: from /proc/PID/stat
  # (user + system, in clock ticks) and the threads' scheduler counts (run
  # time and how often a thread was woken).
  cpu() { # pid -> "ticks ns wakeups"
    local t n=0 w=0
    t=$(awk '{print $14 + $15}' "/proc/$1/stat")
    for f in /proc/"$1"/task/*/schedstat; do read -r a _ c <"$f"; n=$((n + a)); w=$((w + c)); done
    echo "$t $n $w"
  }
  idle_in() { # label, then the clicks that lead there
    local label="$1" pid line a b; shift
    line=$("$probe" start Pindlewick "$opened" --keep -- "$program"); pid=${line##* }
    while [ $# -gt 0 ]; do "$probe" press "$pid" Pindlewick "$1" "$2"; shift 2; done
    # The window's opening and the last sound are over, and the text caret
    # rests (platform/keyboard.h: 10 s after the last key or click).
    sleep 11
    a=$(cpu "$pid"); sleep 10; b=$(cpu "$pid")
    read -r t1 n1 w1 <<<"$a"; read -r t2 n2 w2 <<<"$b"
    printf "   %-28s %3d ticks, %8.2f ms run, %5d wake-ups\n" "$label" $((t2 - t1)) "$(awk -v d=$((n2 - n1)) 'BEGIN {print d / 1e6}')" $((w2 - w1))
    echo $((t2 - t1)) >>"$work/idle"
    kill "$pid" 2>/dev/null; while kill -0 "$pid" 2>/dev/null; do sleep 0.05; done
  }
  : >"$work/idle"
  echo
  echo "== CPU while idle over 10 s, music off"
  idle_in "menu" "${music_xy[@]}"
  idle_in "notes (language chooser)" "${music_xy[@]}" "${notes_xy[@]}"
  for i in 0 1 2 3 4 5 6; do
    idle_in "${game_title[$i]} (as it opens)" "${music_xy[@]}" "${game_x[$i]}" "${game_y[$i]}"
  done
  echo "   goal: 0 ticks everywhere: $( [ "$(sort -n "$work/idle" | tail -1)" = 0 ] && echo meets || echo MISSES)   load average $(load)"
fi

if has games; then
  echo
  echo "== memory after 100 whole games through the real windows, the seven in turn (a new topic each for the four topic games)"
  out=$("$driver" games "$build/app" 100 2>&1 | grep -v '^qt\.')
  echo "$out" | sed 's/^/   /'
  # "growth from game B to game N: resident +X MiB, heap +Y MiB"
  growth=$(echo "$out" | awk '/^growth from game/ {for (i = 1; i < NF; i++) if ($i == "resident") {v = $(i + 1); sub(/^\+/, "", v); print v}}')
  echo "   goal: growth <= 2 MiB: $( [ -n "$growth" ] && verdict "$growth" 2 || echo "MISSES (no figure)")   load average $(load)"
fi
echo
echo "load average at the end: $(load)"
