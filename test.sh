#!/usr/bin/env bash
# Installs what is missing, builds and runs every test. Usage: ./test.sh [default|sanitize]...
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps
presets=("$@")
[ ${#presets[@]} -gt 0 ] || presets=(default)
for preset in "${presets[@]}"; do
    echo "=== preset $preset ===" >&2
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset"
    ctest --preset "$preset"
done
