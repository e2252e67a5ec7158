#!/usr/bin/env bash
# Fuzzes the parsers of the files users hand the program (tests/fuzz), with
# clang's libFuzzer under AddressSanitizer and UndefinedBehaviorSanitizer,
# each target from its seed corpus.
#
#   scripts/fuzz.sh [NAME] [SECONDS]
#
# NAME is one target (fields, wav, preferences, own_file, topic, ...) or
# "all" (the default); SECONDS the time for each, 60 by default. The clang
# build lives in build-fuzz/, apart from the program's g++ build. New inputs
# the fuzzer finds go to build-fuzz/corpus/NAME; an input that breaks a
# property goes to build-fuzz/findings/, and replays with
# build-fuzz/tests/fuzz/fuzz_NAME FILE. Without clang it says so and does
# nothing.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(dirname "$here")"
build="$root/build-fuzz"
fuzz="$root/tests/fuzz"
name="${1:-all}"
seconds="${2:-60}"

if [ "$name" = all ]; then
  names=()
  for d in "$fuzz"/corpus/*/; do names+=("$(basename "$d")"); done
elif [ -d "$fuzz/corpus/$name" ]; then
  names=("$name")
else
  echo "No fuzz target \"$name\"; there are: $(ls "$fuzz/corpus" | tr '\n' ' ')" >&2
  exit 2
fi

probe="$(mktemp -d)"
trap 'rm -rf "$probe"' EXIT
printf 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }\n' >"$probe/p.cpp"
if ! command -v clang++ >/dev/null 2>&1 \
  || ! clang++ -fsanitize=fuzzer,address,undefined "$probe/p.cpp" -o "$probe/p" >/dev/null 2>&1; then
  echo "Fuzzing skipped: clang with its libFuzzer runtime is not installed (Debian: clang, libclang-rt-14-dev)."
  exit 0
fi

CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g" -DPW_SANITIZE=address,undefined -DPW_FUZZ=ON >/dev/null
targets=()
for n in "${names[@]}"; do targets+=("fuzz_$n"); done
cmake --build "$build" --target "${targets[@]}"

export QT_QPA_PLATFORM=offscreen
export LSAN_OPTIONS="suppressions=$root/tests/sanitizers/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1"
mkdir -p "$build/findings" "$build/logs"
failed=()
summary=()
for n in "${names[@]}"; do
  mkdir -p "$build/corpus/$n"
  log="$build/logs/$n.log"
  echo "Fuzzing $n for $seconds s..."
  # New inputs go to the first folder; the seeds in the repository are only read.
  if "$build/tests/fuzz/fuzz_$n" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -print_final_stats=1 -dict="$fuzz/$n.dict" -artifact_prefix="$build/findings/$n-" \
      "$build/corpus/$n" "$fuzz/corpus/$n" >"$log" 2>&1; then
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
