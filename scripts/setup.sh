#!/usr/bin/env bash
# Installs the Debian packages the project needs when any is missing or older
# than the archive's candidate (a fresh Debian 12 ships some listed packages,
# expat among them, older than the build needs), then configures and builds.
# Usage: scripts/setup.sh <build-dir> [cmake options...]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(dirname "$here")"
build="${1:?build directory}"; shift

mapfile -t wanted < <(grep -vE '^\s*(#|$)' "$here/debian-packages.txt")

# Prints each listed package that is not installed, or installed older than
# the candidate the package lists offer.
needing_install() {
    local pkg status installed candidate
    for pkg in "${wanted[@]}"; do
        status="$(dpkg-query -W -f='${Status}|${Version}' "$pkg" 2>/dev/null || true)"
        if [[ "$status" != *"install ok installed"* ]]; then
            echo "$pkg"
            continue
        fi
        installed="${status##*|}"
        candidate="$(apt-cache policy "$pkg" 2>/dev/null | sed -n 's/^ *Candidate: *//p')"
        if [ -n "$candidate" ] && [ "$candidate" != "(none)" ] &&
            dpkg --compare-versions "$installed" lt "$candidate"; then
            echo "$pkg"
        fi
    done
}

mapfile -t pending < <(needing_install)
if ((${#pending[@]})); then
    as_root=()
    if [ "$(id -u)" -ne 0 ]; then
        if command -v sudo >/dev/null 2>&1; then
            as_root=(sudo)
        else
            echo "These packages are missing or outdated: ${pending[*]}" >&2
            echo "Run as root: apt-get update && apt-get install -y --no-install-recommends ${pending[*]}" >&2
            exit 1
        fi
    fi
    export DEBIAN_FRONTEND=noninteractive
    "${as_root[@]}" apt-get update -q
    # The fresh lists may know of newer versions still.
    mapfile -t pending < <(needing_install)
    if ((${#pending[@]})); then
        echo "Installing missing or outdated packages: ${pending[*]}"
        "${as_root[@]}" apt-get install -y -q --no-install-recommends "${pending[@]}"
    fi
fi

cmake -S "$root" -B "$build" -G Ninja "$@"
# ORVANTO_BUILD_JOBS caps the build when several builds share the machine.
cmake --build "$build" --parallel "${ORVANTO_BUILD_JOBS:-$(nproc)}"
