#!/usr/bin/env bash
# Builds in release mode and prints the numbers the issue notes quote.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DDD_TESTS=OFF >/dev/null
cmake --build build-bench -j"$(nproc)" --target discduel bench_match bench_menus bench_ai_matches bench_breakout \
  bench_challenges bench_growth bench_pictures bare_loop
# the window rows of the start-up table need it; without the Xlib headers the table says so
cmake --build build-bench -j"$(nproc)" --target first_picture >/dev/null 2>&1 || echo "no first_picture (no Xlib)"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
taskset -c 0 build-bench/bench/bench_match --benchmark_min_time=1
taskset -c 0 build-bench/bench/bench_menus
taskset -c 0 build-bench/bench/bench_breakout
echo "== every picture parsed and drawn on one thread, as the browser draws them when first shown"
taskset -c 0 build-bench/bench/bench_pictures
tmp=$(mktemp -d)
echo "== start to the first frame of the opening drawn (whole program, 5 runs)"
for i in 1 2 3 4 5; do
  /usr/bin/time -f "%e s, peak %M KB" build-bench/discduel --headless --data-dir "$tmp" --frames 1 --screenshot "$tmp/s.png" 2>&1 | tail -1
done
echo "== 6000 frames of Map01 headless, with stats"
build-bench/discduel --headless --data-dir "$tmp" --scene Map01 --seed 1 --set Opponent=0 --frames 6000 --stats
echo "== computer against computer: 200 matches hard against easy, then every pairing"
build-bench/bench/bench_ai_matches --matches 200 --levels 0,2
build-bench/bench/bench_ai_matches --matches 300
echo "== the challenges' balance: every level at every strength of the computer"
build-bench/bench/bench_challenges --runs 100
rm -rf "$tmp"
bench/startup_table.sh build-bench
taskset -c 0 build-bench/bench/bench_growth
# the same match in a window, as a player's screen draws it, where a virtual display can start
if command -v Xvfb >/dev/null; then
  display_file=$(mktemp)
  Xvfb -displayfd 3 -screen 0 1080x1920x24 -nolisten tcp 3>"$display_file" 2>/dev/null &
  xvfb=$!
  for _ in $(seq 100); do [ -s "$display_file" ] && break; sleep 0.05; done
  if [ -s "$display_file" ]; then
    env -u SDL_VIDEODRIVER DISPLAY=:"$(head -1 "$display_file")" build-bench/bench/bench_growth --window
  else
    echo "bench_growth --window: skipped, Xvfb did not start"
  fi
  kill "$xvfb" 2>/dev/null || true
  wait "$xvfb" 2>/dev/null || true
  rm -f "$display_file"
fi
