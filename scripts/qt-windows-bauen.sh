#!/usr/bin/env bash
# Builds Qt 6.4.2 (qtbase: Core, Gui, Widgets, PrintSupport, Test and the Windows platform, style and print plugins)
# for 64-bit Windows with Debian's MinGW-w64 cross compiler from Debian's source package qt6-base, and installs it
# into ZIEL. About an hour on two cores. Needs root (apt-get) and the network to Debian's archive.
#   qt-windows-bauen.sh ZIEL
set -euo pipefail
quelle=$(cd "$(dirname "$0")/.." && pwd)
ziel=$1
arbeit=$(mktemp -d /tmp/qt6-windows.XXXXXX)
trap 'rm -rf "$arbeit"' EXIT

DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends qt6-base-dev qt6-base-dev-tools \
    mingw-w64 cmake ninja-build dpkg-dev xz-utils

# The source package through a source list of its own (the system's lists stay as they are).
spiegel=$(sed -n 's/^URIs: *//p' /etc/apt/sources.list.d/debian.sources 2> /dev/null | head -n 1)
spiegel=${spiegel:-http://deb.debian.org/debian}
mkdir -p "$arbeit/apt/lists/partial" "$arbeit/src"
printf 'Types: deb-src\nURIs: %s\nSuites: bookworm\nComponents: main\nSigned-By: %s\n' "$spiegel" \
    /usr/share/keyrings/debian-archive-keyring.gpg > "$arbeit/apt/quellen.sources"
optionen=(-o Dir::Etc::sourcelist="$arbeit/apt/quellen.sources" -o Dir::Etc::sourceparts=-
          -o Dir::State::Lists="$arbeit/apt/lists")
apt-get "${optionen[@]}" update -qq
(cd "$arbeit/src" && apt-get "${optionen[@]}" source --download-only qt6-base=6.4.2+dfsg-10)
tar -xJf "$arbeit/src/qt6-base_6.4.2+dfsg.orig.tar.xz" -C "$arbeit/src"

# Debian's source leaves out src/3rdparty/wintab (tablet input): tablet events are switched off.
mkdir -p "$arbeit/bau"
cd "$arbeit/bau"
"$arbeit/src/qtbase-everywhere-src-6.4.2/configure" -prefix "$ziel" -xplatform win32-g++ -qt-host-path /usr \
    -release -shared -nomake tests -nomake examples -no-opengl -no-dbus -no-icu \
    -qt-zlib -qt-pcre -qt-libpng -qt-libjpeg -qt-freetype -qt-harfbuzz \
    -no-feature-network -no-feature-sql -no-feature-tabletevent -no-feature-concurrent \
    -- -DCMAKE_TOOLCHAIN_FILE="$quelle/cmake/mingw-w64.cmake" -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
cmake --build . --parallel "$(nproc)"
cmake --install .
touch "$ziel/fertig"
