#!/usr/bin/env bash
# Installs what is missing (Debian 12 packages), then configures and builds the
# program with its data into build/app.
# Usage: scripts/setup.sh [build-dir [cmake options...]]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(dirname "$here")"
build="${1:-$root/build}"
shift || true

"$here/deps.sh"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
cmake --build "$build" -j"$(nproc)"
