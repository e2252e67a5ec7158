#!/usr/bin/env bash
# Builds the program and its tests with AddressSanitizer and
# UndefinedBehaviorSanitizer (-DPW_SANITIZE=address,undefined) in
# build-sanitize/, apart from the ordinary build, starts what the tests need
# as scripts/test.sh does, and runs every test there. A sanitizer's finding
# fails its test. Extra arguments go to ctest.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(dirname "$here")"
"$here/deps.sh"
source "$here/sanitized_build.sh"
configure_sanitized_build
cmake --build "$sanitized_build" -j"$(nproc)"
source "$here/test_services.sh"

cd "$sanitized_build"
ctest --output-on-failure -j2 "$@"
