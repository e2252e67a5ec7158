#!/usr/bin/env bash
# Builds the program and its tests with AddressSanitizer and
# UndefinedBehaviorSanitizer (-DPW_SANITIZE=address,undefined) into
# build-sanitize/, apart from the ordinary build, starts what the tests need
# as scripts/test.sh does, and runs every test there. A sanitizer's finding
# fails its test. Extra arguments go to ctest.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(dirname "$here")"
build="$root/build-sanitize"
# -O1 keeps the build and the tests quick enough to run on every change.
"$here/setup.sh" "$build" -DPW_SANITIZE=address,undefined -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g"
source "$here/test_services.sh"

# The only leak let through is the system D-Bus library's (tests/sanitizers).
export LSAN_OPTIONS="suppressions=$root/tests/sanitizers/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
cd "$build"
ctest --output-on-failure -j2 "$@"
