#!/usr/bin/env bash
# Benchmark, not a test: milliseconds from process start to its window being
# visible, for the program (preferences present, so no first-run question)
# and for a minimal Qt window. Usage: bench_startup.sh <pindlewick> <minimal> [runs]
set -uo pipefail
program="$1" minimal="$2" runs="${3:-5}"
work="$(mktemp -d)"; trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME="$work/config"
mkdir -p "$XDG_CONFIG_HOME/Harrowmede/Pindlewick"
printf 'UsEnglish=0\nRecorderOpen=0\n' > "$XDG_CONFIG_HOME/Harrowmede/Pindlewick/preferences"

measure() { # binary, window name -> ms
  local start end pid
  start=$(date +%s%N)
  "$1" >/dev/null 2>&1 & pid=$!
  until xdotool search --onlyvisible --pid "$pid" --name "$2" >/dev/null 2>&1; do sleep 0.002; done
  end=$(date +%s%N)
  kill "$pid"; wait "$pid" 2>/dev/null
  echo $(( (end - start) / 1000000 ))
}
median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }

p=$(for _ in $(seq "$runs"); do measure "$program" '^Pindlewick$'; done | median)
m=$(for _ in $(seq "$runs"); do measure "$minimal" '^Minimal$'; done | median)
echo "start to visible window (median of $runs): Pindlewick ${p} ms, minimal Qt window ${m} ms"
