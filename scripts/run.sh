#!/usr/bin/env bash
# Sets up, builds and starts the application beside the local demo services
# (account service and panel, see tools/demo), pointed at them.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build"
demo="$build/demo"
port="${ORVANTO_DEMO_PORT:-47443}"
"$root/scripts/setup.sh" "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVANTO_BUILD_TESTS=OFF -DORVANTO_BUILD_BENCH=OFF \
    -DORVANTO_ACCOUNT_SERVICE_URL="https://localhost:$port" -DORVANTO_ACCOUNT_SERVICE_CA_FILE="$demo/ca.pem"

rm -f "$demo/ready"
"$build/tools/demo/orvanto-demo" --dir "$demo" --port "$port" --ready-file "$demo/ready" &
demo_pid=$!
trap 'kill "$demo_pid" 2>/dev/null || true' EXIT
# Clips are made with ffmpeg on the first run; that takes a little while.
while [ ! -e "$demo/ready" ]; do
    if ! kill -0 "$demo_pid" 2>/dev/null; then
        echo "the demo services did not start" >&2
        exit 1
    fi
    sleep 0.2
done
"$build/src/main/orvanto" "$@"
