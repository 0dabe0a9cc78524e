#!/usr/bin/env bash
# The long soak: whole matches between two computer players under AddressSanitizer and
# UndefinedBehaviorSanitizer, over random seeds, courts, characters, difficulties, MaxScore and
# MaxSets. Fails on a crash, a sanitizer report or any fault the match watcher sees.
#   bench/soak.sh [MATCHES]   (default 1000)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build-asan -DDD_WERROR=ON -DDD_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build build-asan -j"$(nproc)" --target bench_ai_matches
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
build-asan/bench/bench_ai_matches --soak --matches "${1:-1000}" --seed "${SOAK_SEED:-1}"
