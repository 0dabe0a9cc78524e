#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game with any arguments given.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDD_TESTS=OFF -DDD_BENCH=OFF >/dev/null
cmake --build build --target discduel -j"$(nproc)"
exec build/discduel "$@"
