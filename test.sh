#!/usr/bin/env bash
# Installs what is missing, builds and runs every test. Usage: ./test.sh [default|sanitize|tsan]...
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps
presets=("$@")
[ ${#presets[@]} -gt 0 ] || presets=(default)
for preset in "${presets[@]}"; do
    echo "=== preset $preset ===" >&2
    # ThreadSanitizer runs the engine tests and the ten-level tour only (scripts/tsan-check).
    if [ "$preset" = tsan ]; then
        scripts/tsan-check
        continue
    fi
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset"
    ctest --preset "$preset"
done
