#!/usr/bin/env bash
# The browser build in headless Chromium: builds it (scripts/web.sh), serves it on 127.0.0.1
# and drives the page over the DevTools protocol (scripts/test-web.mjs): the page loads and
# draws, a key and a touch change the game as natively, settings outlive a page load, and the
# same seed and input give the same game as the native build.
# Skips (exit 0) with one line only when emscripten or Chromium cannot be installed, or the
# libraries' Debian sources cannot be fetched.
set -euo pipefail
cd "$(dirname "$0")/.."
out=${DD_WEB_DIR:-build-web}
skip() { echo "test-web: skipped: $*"; exit 0; }

rc=0; scripts/web.sh --probe >/dev/null || rc=$?
[ "$rc" -eq 0 ] || skip "emscripten cannot be installed here"
if ! command -v chromium >/dev/null; then
  sudo_cmd=()
  if [ "$(id -u)" -ne 0 ]; then
    sudo -n true 2>/dev/null || skip "Chromium cannot be installed here (not root and no sudo)"
    sudo_cmd=(sudo -n)
  fi
  echo "test-web: installing chromium"
  export DEBIAN_FRONTEND=noninteractive
  { "${sudo_cmd[@]}" apt-get update -qq && "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends chromium; } \
    >&2 || skip "Chromium cannot be installed here"
fi

rc=0; scripts/web.sh || rc=$?
[ "$rc" -ne 4 ] || skip "the libraries' Debian sources cannot be fetched here"
[ "$rc" -eq 0 ] || exit "$rc"
# the native program the page is compared with, from the build that drew the pictures
cmake --build "$out/host" -j"${DD_WEB_JOBS:-6}" --target discduel >> "$out/host.log" 2>&1

work=$out/test
rm -rf "$work" && mkdir -p "$work"
# node and its children (the server, the browser) go together, whatever way this ends
trap 'kill -- -$driver 2>/dev/null || true' EXIT INT TERM
set -m
# node's own WebSocket where it has one (20.10 on); the driver brings a small one otherwise
flags=()
if node --experimental-websocket -e 0 2>/dev/null; then flags=(--experimental-websocket); fi
timeout --kill-after=10 900 node "${flags[@]}" scripts/test-web.mjs \
  "$out/site" "$work" "$out/host/discduel" tests/fixtures &
driver=$!
wait $driver
