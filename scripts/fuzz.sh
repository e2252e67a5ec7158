#!/usr/bin/env bash
# Fuzzes the parsers of the files users hand the program (tests/fuzz), with
# clang's libFuzzer under AddressSanitizer and UndefinedBehaviorSanitizer,
# each target from its seed corpus.
#
#   scripts/fuzz.sh [NAME] [SECONDS]
#
# NAME is one target (fields, wav, preferences, own_file, topic, check) or
# "all" (the default); SECONDS the time for each, 60 by default. The build
# is scripts/sanitize.sh's clang build in build-sanitize/. New inputs the
# fuzzer finds go to build-sanitize/corpus/NAME; an input that breaks a
# property goes to build-sanitize/findings/, and replays with
# build-sanitize/tests/fuzz/fuzz_NAME FILE. Without clang it says so and does
# nothing.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(dirname "$here")"
fuzz="$root/tests/fuzz"
name="${1:-all}"
seconds="${2:-60}"

# The targets are those tests/fuzz/CMakeLists.txt lists; a target reads the
# seeds of its own name, or (the word-file checker) those of the loader it
# agrees with.
read -ra targets_all < <(sed -n 's/^set(PW_FUZZ_TARGETS \(.*\))$/\1/p' "$fuzz/CMakeLists.txt")
seeds_of() { if [ "$1" = check ]; then echo own_file; else echo "$1"; fi; }
if [ "$name" = all ]; then
  names=("${targets_all[@]}")
elif [[ " ${targets_all[*]} " == *" $name "* ]]; then
  names=("$name")
else
  echo "No fuzz target \"$name\"; there are: ${targets_all[*]}" >&2
  exit 2
fi

source "$here/sanitized_build.sh"
if ! fuzzer_available; then
  echo "Fuzzing skipped: clang with its libFuzzer runtime is not installed (Debian: clang, libclang-rt-14-dev)."
  exit 0
fi
configure_sanitized_build
build="$sanitized_build"
targets=()
for n in "${names[@]}"; do targets+=("fuzz_$n"); done
cmake --build "$build" -j"$(nproc)" --target "${targets[@]}"

export QT_QPA_PLATFORM=offscreen
mkdir -p "$build/findings" "$build/logs"
failed=()
summary=()
for n in "${names[@]}"; do
  mkdir -p "$build/corpus/$n"
  log="$build/logs/$n.log"
  echo "Fuzzing $n for $seconds s..."
  # New inputs go to the first folder; the seeds in the repository are only read.
  if "$build/tests/fuzz/fuzz_$n" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -print_final_stats=1 -dict="$fuzz/$(seeds_of "$n").dict" -artifact_prefix="$build/findings/$n-" \
      "$build/corpus/$n" "$fuzz/corpus/$(seeds_of "$n")" >"$log" 2>&1; then
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log")
    cov=$(grep -o 'cov: [0-9]*' "$log" | tail -n1 | cut -d' ' -f2)
    summary+=("$(printf '%-12s %10s inputs  %7s/s  coverage %s' "$n" "$runs" "$rate" "${cov:-?}")")
  else
    failed+=("$n")
    summary+=("$(printf '%-12s FOUND A FAULT (%s)' "$n" "$log")")
    echo "--- $n: the end of its log ($log)"
    tail -n 60 "$log"
    ls "$build/findings/$n-"* 2>/dev/null | sed 's/^/input: /'
  fi
done

echo
echo "Fuzzing, $seconds s a target:"
printf '  %s\n' "${summary[@]}"
if ((${#failed[@]})); then
  echo "Faults found by: ${failed[*]}" >&2
  exit 1
fi
