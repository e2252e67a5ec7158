# Sourced by scripts/sanitize.sh and scripts/fuzz.sh: the one build with
# AddressSanitizer and UndefinedBehaviorSanitizer, in build-sanitize/. With
# clang and its libFuzzer runtime it is a clang build whose fuzz targets are
# libFuzzer programs, so the tests and the fuzzers share it; without, a g++
# build of the tests alone.

sanitized_build="$root/build-sanitize"

# Whether clang can build a libFuzzer program with both sanitizers.
fuzzer_available() {
  command -v clang++ >/dev/null 2>&1 || return 1
  local probe rc
  probe="$(mktemp -d)"
  printf 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }\n' >"$probe/p.cpp"
  clang++ -fsanitize=fuzzer,address,undefined "$probe/p.cpp" -o "$probe/p" >/dev/null 2>&1 && rc=0 || rc=1
  rm -rf "$probe"
  return $rc
}

configure_sanitized_build() {
  local cc=gcc compiler=g++ options=()
  if fuzzer_available; then
    cc=clang compiler=clang++
    options+=(-DPW_FUZZ=ON)
  fi
  # A build folder made by the other compiler is started afresh.
  if [ -f "$sanitized_build/CMakeCache.txt" ] \
    && ! grep -q "^CMAKE_CXX_COMPILER:FILEPATH=.*/$compiler\$" "$sanitized_build/CMakeCache.txt"; then
    rm -rf "$sanitized_build"
  fi
  # -O1 keeps the build and the runs quick enough for every change.
  CC="$cc" CXX="$compiler" cmake -S "$root" -B "$sanitized_build" -G Ninja \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g" \
    -DPW_SANITIZE=address,undefined "${options[@]}" >/dev/null
}

# The leaks let through are listed, with why, in tests/sanitizers/lsan.supp.
export LSAN_OPTIONS="suppressions=$root/tests/sanitizers/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
