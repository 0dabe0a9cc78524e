#!/usr/bin/env bash
# The start-up, memory and data-folder table: the game beside a bare SDL loop measured in the
# same run, medians of RUNS runs (5). docs/benchmarks.md says what each row means.
#   bench/startup_table.sh [BUILD_DIR]   (default build-bench, built in Release by run_benchmarks.sh)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-bench}
runs=${RUNS:-5}
game=$build/discduel
bare=$build/bench/bare_loop
poll=$build/bench/first_picture
for f in "$game" "$bare"; do
  [ -x "$f" ] || { echo "startup_table: $f is not built" >&2; exit 1; }
done

work=$(mktemp -d)
xvfb_pid=""
cleanup() {
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; wait "$xvfb_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT
log=$build/startup_table.log  # what the programs said, kept for a look after a failure
: >"$log"
new_folder() { mktemp -d "$work/data.XXXXXX"; }

# the middle value of the numbers on standard input; "-" when there are none
median() { sort -g | awk '{ v[NR] = $1 } END { if (NR == 0) print "-"; else print v[int((NR + 1) / 2)] }'; }
mib() { awk '{ printf "%.0f\n", $1 / 1024 }'; }  # /usr/bin/time's kilobytes to MiB

# Runs a command under /usr/bin/time and prints its peak resident memory in kilobytes.
peak() {
  /usr/bin/time -f %M -o "$work/peak" "$@" >>"$log" 2>&1 || echo "startup_table: failed: $*" >&2
  tail -1 "$work/peak"
}
# The same, printing "seconds kilobytes": the seconds by bash's clock, finer than time's own.
timed() {
  local t0 kb t1
  t0=$EPOCHREALTIME
  kb=$(peak "$@")
  t1=$EPOCHREALTIME
  echo "$(awk -v a="$t0" -v b="$t1" 'BEGIN { printf "%.3f", b - a }') $kb"
}

# ---- headless: start to the first frame drawn, peak memory, bytes in a new data folder
: >"$work/hl_cold"; : >"$work/hl_warm"; : >"$work/bytes"
for _ in $(seq "$runs"); do
  d=$(new_folder)
  timed "$game" --headless --data-dir "$d" --frames 1 --screenshot "$work/shot.png" >>"$work/hl_cold"
  timed "$game" --headless --data-dir "$d" --frames 1 --screenshot "$work/shot.png" >>"$work/hl_warm"
  d=$(new_folder)
  "$game" --headless --data-dir "$d" --frames 60 >>"$log" 2>&1
  du -sb "$d" | cut -f1 >>"$work/bytes"
done
hl_cold_s=$(cut -d' ' -f1 "$work/hl_cold" | median)
hl_warm_s=$(cut -d' ' -f1 "$work/hl_warm" | median)
hl_cold_m=$(cut -d' ' -f2 "$work/hl_cold" | median | mib)
hl_warm_m=$(cut -d' ' -f2 "$work/hl_warm" | median | mib)
bytes=$(median <"$work/bytes")

# ---- in a window, under a virtual display of its own
ratio_warm="-"; ratio_cold="-"; ratio_sound="-"
win_game_warm="-"; win_game_cold="-"; win_game_sound="-"; win_bare="-"; lit_game="-"; lit_bare="-"
mem_game="-"; mem_game_sound="-"; mem_bare="-"; window_note=""
if ! command -v Xvfb >/dev/null; then
  window_note="no window rows: Xvfb is not installed (scripts/install-deps.sh installs it)"
elif [ ! -x "$poll" ]; then
  window_note="no window rows: $poll was not built (it needs the Xlib headers, libx11-dev)"
else
  # Xvfb picks a free display number itself and writes it to fd 3; a white root (-wr) lets an
  # all-black first frame show as a change
  Xvfb -displayfd 3 -screen 0 1080x1920x24 -wr -nolisten tcp 3>"$work/display" 2>>"$log" &
  xvfb_pid=$!
  for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
  if [ ! -s "$work/display" ]; then
    window_note="no window rows: Xvfb did not start (see $log)"
  else
    DISPLAY=:$(head -1 "$work/display")
    export DISPLAY
    # a window run gets the machine's own video and sound, not the offscreen drivers of the
    # benches; "with a sound device" is SDL's disk driver writing to nowhere, which every
    # machine has, so that the music is made even where there is no sound card
    window=(env -u SDL_VIDEODRIVER -u SDL_AUDIODRIVER)
    sound=(env -u SDL_VIDEODRIVER SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=/dev/null)
    first() { "$poll" --timeout 30 --log "$log" "$@" || echo "startup_table: no picture from: $*" >&2; }
    : >"$work/w_cold"; : >"$work/w_warm"; : >"$work/w_sound"; : >"$work/w_bare"
    "${window[@]}" "$bare" --frames 30 >>"$log" 2>&1  # its libraries into the page cache, as the game's are
    for i in $(seq "$runs"); do
      last=""
      if [ "$i" -eq "$runs" ]; then last=1; fi
      d=$(new_folder)
      first -- "${window[@]}" "$game" --data-dir "$d" >>"$work/w_cold"
      first ${last:+--shot "$build/first-picture-game"} -- "${window[@]}" "$game" --data-dir "$d" >>"$work/w_warm"
      first -- "${sound[@]}" "$game" --data-dir "$d" >>"$work/w_sound"
      first ${last:+--shot "$build/first-picture-bare"} -- "${window[@]}" "$bare" >>"$work/w_bare"
    done
    # first_picture prints the first frame shown, then the first lit one
    win_game_cold=$(cut -d' ' -f1 "$work/w_cold" | median)
    win_game_warm=$(cut -d' ' -f1 "$work/w_warm" | median)
    win_game_sound=$(cut -d' ' -f1 "$work/w_sound" | median)
    win_bare=$(cut -d' ' -f1 "$work/w_bare" | median)
    # each run beside the bare loop's run just after it: a loaded machine moves both alike
    paired() { paste -d' ' <(cut -d' ' -f1 "$1") <(cut -d' ' -f1 "$work/w_bare") | awk '$2 > 0 { printf "%.2f\n", $1 / $2 }' | median; }
    ratio_warm=$(paired "$work/w_warm")
    ratio_cold=$(paired "$work/w_cold")
    ratio_sound=$(paired "$work/w_sound")
    lit_game=$(cut -d' ' -f2 "$work/w_warm" | median)
    lit_bare=$(cut -d' ' -f2 "$work/w_bare" | median)

    # peak memory of 300 frames into a court, one window at a time: the game pauses while its
    # window is not the one in focus
    warm=$(new_folder)
    "$game" --headless --data-dir "$warm" --frames 1 >>"$log" 2>&1
    court=(--data-dir "$warm" --scene Map01 --frames 300)
    : >"$work/m_game"; : >"$work/m_sound"; : >"$work/m_bare"
    for _ in $(seq "$runs"); do
      peak "${window[@]}" "$game" "${court[@]}" >>"$work/m_game"
      peak "${sound[@]}" "$game" "${court[@]}" >>"$work/m_sound"
      peak "${window[@]}" "$bare" --frames 300 >>"$work/m_bare"
    done
    mem_game=$(median <"$work/m_game" | mib)
    mem_game_sound=$(median <"$work/m_sound" | mib)
    mem_bare=$(median <"$work/m_bare" | mib)
  fi
fi

echo "== start-up, memory and the data folder: the game ($game) beside a bare SDL loop, medians of $runs runs"
[ -n "$window_note" ] && echo "$window_note"
cat <<EOF
| | Disc Duel | bare SDL2 loop |
|---|---|---|
| first picture in a window, warm | $win_game_warm s | $win_bare s |
| first picture in a window, cold (new data folder) | $win_game_cold s | — |
| first picture in a window, warm, with a sound device (SDL's disk driver) | $win_game_sound s | — |
| first picture over the bare loop's, run by run: warm / cold / with a sound device | $ratio_warm / $ratio_cold / $ratio_sound × | 1 × |
| first lit picture in a window, warm (the opening is dark for its first second) | $lit_game s | $lit_bare s |
| headless start to the first frame, cold / warm | $hl_cold_s / $hl_warm_s s | — |
| peak memory in a window (300 frames; the game on Map01) | $mem_game MiB | $mem_bare MiB |
| peak memory in a window, with a sound device | $mem_game_sound MiB | — |
| peak memory headless, cold / warm | $hl_cold_m / $hl_warm_m MiB | — |
| bytes written into the data folder by a first start | $bytes | — |
EOF
if [ -f "$build/first-picture-game.lit.ppm" ]; then
  echo "(what was seen at those moments: $build/first-picture-{game,bare}.{first,lit}.ppm)"
fi
