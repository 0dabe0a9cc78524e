#!/bin/sh
# Records what the mixer plays during a match between two computer players on a court, with its
# tune, in a window on a virtual display (the disk driver needs a real run, not --headless), then
# prints the levels of the recording.
#   tools/record_mix.sh BUILD_DIR [OUT.raw] [FRAMES] [SCENE]
# e.g. tools/record_mix.sh build-test /tmp/mix.raw 3600 Map01   (a minute at 60 frames a second)
set -eu
build=${1:?usage: $0 BUILD_DIR [OUT.raw] [FRAMES] [SCENE]}
out=${2:-/tmp/mix.raw}
frames=${3:-3600}
scene=${4:-Map01}
display=:$((50 + $$ % 40))
Xvfb "$display" -screen 0 1080x1920x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null' EXIT
sleep 1
data=$(mktemp -d)
rm -f "$out"
DISPLAY=$display SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=$out \
  "$build/discduel" --data-dir "$data" --scene "$scene" --set Opponent=1 --ai-p1 --seed 3 --frames "$frames" --stats
rm -rf "$data"
"$build/sound_levels" --raw "$out"
