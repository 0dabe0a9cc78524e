#!/usr/bin/env bash
# Builds the browser version into build-web/site, a folder any static web server can serve:
# our page, the script, the wasm and the packed content and pictures.
# Everything comes from Debian: emscripten from its package, the libraries built for wasm
# from Debian's own sources (fetched through a private apt configuration under build-web,
# /etc/apt stays as it is). The libraries are kept under build-web/libs/<key>, the key made
# of their versions, the compiler's and their flags, so only the game is rebuilt next time.
#   scripts/web.sh           installs what is missing and builds
#   scripts/web.sh --probe   only says whether the build can be made here (exit 0) or not (3)
# A build exits 4 when the libraries' Debian sources cannot be fetched.
set -euo pipefail
cd "$(dirname "$0")/.."
top=$PWD
out=$top/${DD_WEB_DIR:-build-web}
jobs=${DD_WEB_JOBS:-6}
log() { echo "web: $*"; }

# --- packages -------------------------------------------------------------------------------
packages=(emscripten dpkg-dev tcl make cmake python3)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=()
  if [ "$(id -u)" -ne 0 ]; then
    if ! sudo -n true 2>/dev/null; then
      log "cannot install ${missing[*]} (not root and no sudo)"
      exit 3
    fi
    sudo_cmd=(sudo -n)
  fi
  log "installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  if ! { "${sudo_cmd[@]}" apt-get update -qq && \
         "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"; } >&2; then
    log "could not install ${missing[*]}"
    exit 3
  fi
fi
if [ "${1:-}" = "--probe" ]; then exit 0; fi
# the native tool that draws the pictures needs the desktop build's packages
scripts/install-deps.sh

# emcc's own tools import node modules that Debian keeps here
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
mkdir -p "$out"

# --- Debian's sources, through an apt configuration of our own ------------------------------
apt_dir=$out/apt
sources=(libsdl2 libsdl2-mixer box2d yaml-cpp sqlite3)
if [ ! -f "$out/src/.fetched" ]; then
  mkdir -p "$apt_dir"/{lists/partial,cache/archives/partial,parts,prefs} "$out/src"
  : > "$apt_dir/sources.list"
  # the machine's Debian suites, with their source packages too
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] || continue
    awk 'BEGIN { RS = ""; ORS = "\n\n" } /URIs:[^\n]*debian/ {
           sub(/Types:[^\n]*/, "Types: deb deb-src"); print }' "$f" > "$apt_dir/parts/$(basename "$f")"
  done
  if [ -f /etc/apt/sources.list ]; then
    grep -E '^deb .*debian' /etc/apt/sources.list | sed 's/^deb /deb-src /' > "$apt_dir/sources.list" || true
  fi
  cat > "$apt_dir/apt.conf" <<EOF
Dir::Etc::SourceList "$apt_dir/sources.list";
Dir::Etc::SourceParts "$apt_dir/parts";
Dir::Etc::Preferences "$apt_dir/prefs/none";
Dir::Etc::PreferencesParts "$apt_dir/prefs";
Dir::State::Lists "$apt_dir/lists";
Dir::Cache "$apt_dir/cache";
Debug::NoLocking "true";
APT::Sandbox::User "$(id -un)";
EOF
  export APT_CONFIG=$apt_dir/apt.conf
  log "fetching the library sources"
  rm -rf "$out/src"/*
  # a machine whose mirror keeps no source packages cannot make this build: exit 4 says so
  if ! apt-get update -qq || ! (cd "$out/src" && apt-get source -qq --download-only "${sources[@]}" && \
    for dsc in *.dsc; do dpkg-source -x --no-check "$dsc" >/dev/null; done); then
    log "the libraries' Debian sources cannot be fetched here"
    exit 4
  fi
  touch "$out/src/.fetched"
fi
src_of() { find "$out/src" -maxdepth 1 -mindepth 1 -type d -name "$1-[0-9]*" | sort | tail -1; }
sdl_src=$(src_of libsdl2); mixer_src=$(src_of libsdl2-mixer); box2d_src=$(src_of box2d)
yaml_src=$(src_of yaml-cpp); sqlite_src=$(src_of sqlite3)

# --- the wasm libraries, built once per key -------------------------------------------------
sdl_flags=(-DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF
  # nothing the page can reach: no haptics, sensors, battery, locale, HID devices, disk audio
  -DSDL_HAPTIC=OFF -DSDL_SENSOR=OFF -DSDL_POWER=OFF -DSDL_LOCALE=OFF -DSDL_HIDAPI=OFF -DSDL_DISKAUDIO=OFF
  -DSDL_OFFSCREEN=OFF
  # libc's iconv brings its East Asian code tables (some 130 kB gzipped); SDL's own is enough
  -DSDL_SYSTEM_ICONV=OFF
  # the page draws with GLES2: no software renderer, no YUV, and of the surface blitters only
  # the plain format converters textures are made with (the rest fall back to the generic one)
  "-DCMAKE_C_FLAGS=-DSDL_VIDEO_RENDER_SW=0 -DSDL_HAVE_YUV=0 -DSDL_HAVE_RLE=0 -DSDL_HAVE_BLIT_0=0 -DSDL_HAVE_BLIT_1=0 -DSDL_HAVE_BLIT_A=0 -DSDL_HAVE_BLIT_AUTO=0")
# the game makes all its sound itself: no decoder beyond the built-in WAVE
mixer_flags=(-DBUILD_SHARED_LIBS=OFF -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_CMD=OFF
  -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_OPUS=OFF
  -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_WAVPACK=OFF -DSDL2MIXER_WAVE=ON)
box2d_flags=(-DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF -DBUILD_SHARED_LIBS=OFF)
# yaml-cpp parses while scenes load and on the frames that draw pictures ahead: small rather
# than fast (at -O2 the page's longest frames were no shorter)
yaml_flags=(-DYAML_CPP_BUILD_TESTS=OFF -DYAML_CPP_BUILD_TOOLS=OFF -DYAML_CPP_BUILD_CONTRIB=OFF
  -DYAML_BUILD_SHARED_LIBS=OFF -DCMAKE_CXX_FLAGS=-fwasm-exceptions "-DCMAKE_CXX_FLAGS_RELEASE=-Oz -DNDEBUG")
# The settings store's SQL needs little of SQLite: these leave out what it never runs. The
# ones that change the grammar must be known when the one-file source is made, so they go to
# its Makefile as well as to the compiler. Triggers and blob literals stay: a file changed by
# hand may hold them. Small rather than fast: the store is read at start and written on a change.
sqlite_opts=(-DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_DEFAULT_MEMSTATUS=0 -DSQLITE_OMIT_DEPRECATED
  -DSQLITE_OMIT_SHARED_CACHE -DSQLITE_OMIT_PROGRESS_CALLBACK -DSQLITE_OMIT_AUTHORIZATION -DSQLITE_OMIT_COMPLETE
  -DSQLITE_OMIT_DECLTYPE -DSQLITE_OMIT_GET_TABLE -DSQLITE_OMIT_TCL_VARIABLE -DSQLITE_OMIT_TRACE -DSQLITE_OMIT_UTF16
  -DSQLITE_OMIT_JSON -DSQLITE_OMIT_EXPLAIN -DSQLITE_OMIT_INTROSPECTION_PRAGMAS -DSQLITE_DQS=0
  -DSQLITE_MAX_EXPR_DEPTH=0 -DSQLITE_LIKE_DOESNT_MATCH_BLOBS -DSQLITE_OMIT_WINDOWFUNC -DSQLITE_OMIT_DATETIME_FUNCS
  -DSQLITE_OMIT_FOREIGN_KEY -DSQLITE_OMIT_ANALYZE -DSQLITE_OMIT_REINDEX -DSQLITE_OMIT_AUTOINCREMENT
  -DSQLITE_OMIT_INCRBLOB -DSQLITE_OMIT_AUTOMATIC_INDEX -DSQLITE_OMIT_GENERATED_COLUMNS -DSQLITE_OMIT_DESERIALIZE
  -DSQLITE_OMIT_COMPILEOPTION_DIAGS -DSQLITE_OMIT_LOCALTIME -DSQLITE_OMIT_UPSERT -DSQLITE_OMIT_XFER_OPT
  -DSQLITE_OMIT_CHECK -DSQLITE_UNTESTABLE)
sqlite_flags=(-Oz -DSQLITE_THREADSAFE=0 "${sqlite_opts[@]}")
key=$( { emcc --version | head -1; basename -a "$sdl_src" "$mixer_src" "$box2d_src" "$yaml_src" "$sqlite_src"
         echo "${sdl_flags[*]} ${mixer_flags[*]} ${box2d_flags[*]} ${yaml_flags[*]} ${sqlite_flags[*]}"; } |
       sha1sum | cut -c1-12)
libs=$out/libs/$key
prefix=$libs/prefix
lib_cmake() {  # name source flags...
  local name=$1 from=$2; shift 2
  [ -f "$libs/$name.done" ] && return 0
  log "building $name for wasm (kept in ${libs#"$top"/})"
  rm -rf "$libs/build-$name"
  emcmake cmake -S "$from" -B "$libs/build-$name" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DCMAKE_FIND_ROOT_PATH="$prefix" -DCMAKE_PREFIX_PATH="$prefix" "$@" > "$libs/$name.log" 2>&1 ||
    { tail -30 "$libs/$name.log"; exit 1; }
  cmake --build "$libs/build-$name" -j"$jobs" >> "$libs/$name.log" 2>&1 || { tail -30 "$libs/$name.log"; exit 1; }
  cmake --install "$libs/build-$name" >> "$libs/$name.log" 2>&1 || { tail -30 "$libs/$name.log"; exit 1; }
  touch "$libs/$name.done"
}
mkdir -p "$libs"
lib_cmake sdl2 "$sdl_src" "${sdl_flags[@]}"
lib_cmake sdl2-mixer "$mixer_src" -DSDL2_DIR="$prefix/lib/cmake/SDL2" "${mixer_flags[@]}"
lib_cmake box2d "$box2d_src" "${box2d_flags[@]}"
lib_cmake yaml-cpp "$yaml_src" "${yaml_flags[@]}"
if [ ! -f "$libs/sqlite3.done" ]; then
  log "building sqlite3 for wasm"
  rm -rf "$libs/build-sqlite3" && mkdir -p "$libs/build-sqlite3" "$prefix/include" "$prefix/lib"
  # the one-file form is made by the host's tools, then compiled for wasm
  (cd "$libs/build-sqlite3" && "$sqlite_src/configure" --disable-tcl > ../sqlite3.log 2>&1 &&
    make sqlite3.c OPTS="${sqlite_opts[*]}" >> ../sqlite3.log 2>&1 &&
    emcc "${sqlite_flags[@]}" -c sqlite3.c -o sqlite3.o && emar rcs "$prefix/lib/libsqlite3.a" sqlite3.o &&
    cp sqlite3.h "$prefix/include/") || { tail -30 "$libs/sqlite3.log"; exit 1; }
  touch "$libs/sqlite3.done"
fi

# --- the pictures, drawn by the native tool -------------------------------------------------
log "drawing the pictures"
cmake -S . -B "$out/host" -DCMAKE_BUILD_TYPE=Release -DDD_TESTS=OFF -DDD_BENCH=OFF > "$out/host.log" 2>&1
cmake --build "$out/host" -j"$jobs" --target pictures >> "$out/host.log" 2>&1 || { tail -30 "$out/host.log"; exit 1; }

# --- the game -------------------------------------------------------------------------------
log "building the game"
# the game's cache keeps where it found each library: new libraries need it forgotten
if [ "$(cat "$out/game/.libs-key" 2>/dev/null)" != "$key" ]; then
  rm -f "$out/game/CMakeCache.txt"
  mkdir -p "$out/game" && echo "$key" > "$out/game/.libs-key"
fi
emcmake cmake -S . -B "$out/game" -DCMAKE_BUILD_TYPE=Release -DDD_TESTS=OFF -DDD_BENCH=OFF \
  -DCMAKE_FIND_ROOT_PATH="$prefix" -DCMAKE_PREFIX_PATH="$prefix" \
  -DSQLite3_INCLUDE_DIR="$prefix/include" -DSQLite3_LIBRARY="$prefix/lib/libsqlite3.a" \
  -DDD_WEB_PICTURES="$out/host/pictures" -DDD_WEB_SITE="$out/site" > "$out/game.log"
cmake --build "$out/game" -j"$jobs" --target web_site
log "done: serve $(realpath --relative-to="$top" "$out/site") (python3 -m http.server -d ${out#"$top"/}/site 8000)"
