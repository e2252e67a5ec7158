#!/usr/bin/env bash
# Sets up and builds everything, then starts Pindlewick.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
build="$(dirname "$here")/build"
"$here/setup.sh" "$build"
exec "$build/app/pindlewick"
