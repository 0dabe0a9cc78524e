#!/usr/bin/env bash
# Builds the Debian package discduel_<version>_<arch>.deb in the top folder, then checks its
# files and dependencies.
#
#   scripts/package.sh [--chroot DIR]
#
# --chroot DIR also installs the package with apt into the Debian 12 tree DIR (made with
# `debootstrap --variant=minbase bookworm DIR`; needs root and the network for the libraries)
# and starts the game there from its menu entry's command.
set -euo pipefail
cd "$(dirname "$0")/.."
chroot_dir=""
if [ "${1:-}" = "--chroot" ]; then chroot_dir="$(realpath "${2:?--chroot needs a folder}")"; fi

scripts/install-deps.sh
build=build-package
jobs=$(nproc); [ "$jobs" -le 6 ] || jobs=6
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DDD_TESTS=OFF -DDD_BENCH=OFF -DCMAKE_INSTALL_PREFIX=/usr >/dev/null
cmake --build "$build" -j"$jobs" --target discduel pictures icons

version=$(sed -n 's/^project(DiscDuel VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
arch=$(dpkg --print-architecture)
deb="discduel_${version}_${arch}.deb"
stage="$build/stage"
rm -rf "$stage"
DESTDIR="$PWD/$stage" cmake --install "$build" >/dev/null
strip --strip-unneeded --remove-section=.comment --remove-section=.note "$stage/usr/games/discduel"
gzip -9n "$stage/usr/share/man/man6/discduel.6"
mkdir -p "$stage/usr/share/doc/discduel"
cat > "$stage/usr/share/doc/discduel/copyright" <<'TEXT'
Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: Disc Duel
Comment: The program and all its content (pictures, fonts, sounds and music, written as
 text or drawn by the program's own code) are the work of the Disc Duel developers.

Files: *
Copyright: The Disc Duel developers
License: LicenseRef-DiscDuel
 Every right is kept by the Disc Duel developers until they choose a licence.
TEXT

# the libraries the program links, as dpkg-shlibdeps names their packages
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/debian"
printf 'Source: discduel\n\nPackage: discduel\nArchitecture: any\n' > "$work/debian/control"
depends=$(cd "$work" && dpkg-shlibdeps -O -e "$OLDPWD/$stage/usr/games/discduel" 2>/dev/null |
  sed -n 's/^shlibs:Depends=//p')
[ -n "$depends" ] || { echo "package: dpkg-shlibdeps found no libraries" >&2; exit 1; }

mkdir -p "$stage/DEBIAN"
cat > "$stage/DEBIAN/control" <<TEXT
Package: discduel
Version: $version
Architecture: $arch
Maintainer: The Disc Duel developers <team@discduel.org>
Installed-Size: $(du -sk --exclude=DEBIAN "$stage" | cut -f1)
Depends: $depends
Section: games
Priority: optional
Homepage: https://discduel.org/
Description: arcade flying-disc duel for one or two players
 Two characters face each other across a net and throw, bank and lob a disc
 at the goals behind each other, dash, catch and answer with earned super
 throws. Play a friend on one keyboard or two game controllers, or the
 computer at three levels; three challenges and a tournament are played alone.
TEXT
dpkg-deb --root-owner-group -Zxz -z6 --build "$stage" "$deb" >/dev/null
echo "package: $deb ($(du -h "$deb" | cut -f1))"
echo "depends: $depends"

# what a player's system needs from it: the files in their places, the libraries by name
list=$(dpkg-deb -c "$deb")
for f in ./usr/games/discduel ./usr/share/applications/org.discduel.DiscDuel.desktop \
  ./usr/share/metainfo/org.discduel.DiscDuel.metainfo.xml ./usr/share/man/man6/discduel.6.gz \
  ./usr/share/icons/hicolor/16x16/apps/discduel.png ./usr/share/icons/hicolor/512x512/apps/discduel.png \
  ./usr/share/icons/hicolor/scalable/apps/discduel.svg \
  ./usr/share/discduel/content/Scenes/SplashScene.yaml ./usr/share/doc/discduel/copyright; do
  grep -q " $f\$" <<< "$list" || { echo "package: $f is missing" >&2; exit 1; }
done
grep -q ' ./usr/share/discduel/pictures/.*\.sprites$' <<< "$list" || { echo "package: no baked pictures" >&2; exit 1; }
if grep -q 'baked.stamp\|/build' <<< "$list"; then echo "package: holds build files" >&2; exit 1; fi
info=$(dpkg-deb -f "$deb" Depends)
for lib in libsdl2-2.0-0 libsdl2-mixer-2.0-0 libyaml-cpp libsqlite3-0 libbox2d libc6 libstdc++6; do
  grep -q "$lib" <<< "$info" || { echo "package: no dependency on $lib" >&2; exit 1; }
done
echo "package: contents and dependencies checked"

if [ -n "$chroot_dir" ]; then
  cp "$deb" "$chroot_dir/tmp/"
  cp /etc/resolv.conf "$chroot_dir/etc/resolv.conf"
  # its own process and mount space, so the chroot's /proc (which SDL reads the program's place
  # from) goes away with it
  unshare --mount --pid --fork --mount-proc="$chroot_dir/proc" chroot "$chroot_dir" /bin/sh -ec "
    export DEBIAN_FRONTEND=noninteractive PATH=/usr/sbin:/usr/bin:/sbin:/bin
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends /tmp/$deb >/dev/null
    cmd=\$(sed -n 's/^Exec=//p' /usr/share/applications/org.discduel.DiscDuel.desktop)
    cd /tmp
    SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \$cmd --headless --frames 60 --stats --data-dir /tmp/dd-data
    # leave the tree as it was, so the next check pulls the libraries in again
    apt-get purge -y -qq --autoremove discduel >/dev/null
    rm -rf /tmp/dd-data /tmp/$deb"
  echo "package: installed and started in $chroot_dir"
fi
