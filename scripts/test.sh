#!/usr/bin/env bash
# Sets up and builds everything, starts what the tests need (a private
# PulseAudio server with a null sink and source, an X server for the smoke
# test) unless already there, and runs every test.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
build="$(dirname "$here")/build"
"$here/setup.sh" "$build"
source "$here/test_services.sh"

cd "$build"
ctest --output-on-failure -j2 "$@"
