#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
# With --sanitize the build uses AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
dir=build-test; flags=(-DDD_WERROR=ON)
if [ "${1:-}" = "--sanitize" ]; then
  # the benchmarks are not run under the sanitizers, and each would be another whole game
  dir=build-asan; flags+=(-DDD_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug -DDD_BENCH=OFF)
fi
cmake -S . -B "$dir" "${flags[@]}" >/dev/null
# as many jobs as the machine may really use: a container's CPU quota can be far below nproc
jobs=$(nproc)
if read -r quota period 2>/dev/null < /sys/fs/cgroup/cpu.max && [ "$quota" != max ]; then
  jobs=$(( (quota + period - 1) / period )); [ "$jobs" -ge 1 ] || jobs=1
fi
cmake --build "$dir" -j"$jobs"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
ctest --test-dir "$dir" --output-on-failure -j"$jobs" --timeout 300
