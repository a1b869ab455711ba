#!/usr/bin/env bash
# Installs what is missing, builds the game and plays it in a window. Extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps
cmake --preset default >/dev/null
cmake --build --preset default --target pelk-tovin
exec build/default/pelk-tovin "$@"
