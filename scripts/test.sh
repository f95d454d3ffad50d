#!/usr/bin/env bash
# Sets up, builds (with AddressSanitizer and UBSan) and runs the whole test suite.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${ORVANTO_TEST_BUILD:-$root/build-test}"
werror=OFF
if [ "${CI:-}" = "true" ]; then werror=ON; fi
"$root/scripts/setup.sh" "$build" -DCMAKE_BUILD_TYPE=Debug -DORVANTO_SANITIZE=ON -DORVANTO_WERROR="$werror"
export QT_QPA_PLATFORM=offscreen
# Qt and fontconfig keep process-lifetime allocations; leaks are checked separately.
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0:abort_on_error=0}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
cd "$build"
ctest --output-on-failure --parallel "$(nproc)" "$@"
