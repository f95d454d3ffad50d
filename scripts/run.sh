#!/usr/bin/env bash
# Sets up, builds and starts the application.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/setup.sh" "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVANTO_BUILD_TESTS=OFF -DORVANTO_BUILD_BENCH=OFF
exec "$root/build/src/main/orvanto" "$@"
