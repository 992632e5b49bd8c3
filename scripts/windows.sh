#!/usr/bin/env bash
# Builds the logic tests and the companion for 64-bit Windows (MinGW-w64 cross compiler, Qt 6.4.2 for Windows) in
# build-windows/ and runs the tests under Wine.
#   windows.sh [--nur-bauen]
# Qt for Windows comes from QT_WINDOWS (a prefix) when set, else from qt6-windows-6.4.2-mingw.tar.xz in
# ../shared/qt6-windows/ (unpacked into build-windows-qt/), else from the cache folder
# (${XDG_CACHE_HOME:-~/.cache}/tagesweiser/), where it is built from Debian's source when missing (about an hour).
# GoogleTest is built from Debian's source (/usr/src/googletest) with the cross compiler into build-windows-gtest/.
set -euo pipefail
quelle=$(cd "$(dirname "$0")/.." && pwd)
bau="$quelle/build-windows"
nurBauen=false
[ "${1:-}" = "--nur-bauen" ] && nurBauen=true
jobs=${TW_JOBS:-$(nproc)}
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" WINEPREFIX="$bau/wine"
if [ -z "${CMAKE_CXX_COMPILER_LAUNCHER:-}" ] && command -v ccache > /dev/null; then
    export CMAKE_CXX_COMPILER_LAUNCHER=ccache
fi
generator=()
command -v ninja > /dev/null && generator=(-G Ninja)
werkzeugkette="$quelle/cmake/mingw-w64.cmake"
qtVersion=6.4.2

# The prefix of Qt for Windows on standard output.
qt_windows() {
    if [ -n "${QT_WINDOWS:-}" ]; then
        [ -d "$QT_WINDOWS/lib/cmake/Qt6" ] || { echo "QT_WINDOWS=$QT_WINDOWS enthält kein Qt 6" >&2; exit 1; }
        echo "$QT_WINDOWS"
        return
    fi
    local archiv=""
    for ordner in "$quelle/../shared/qt6-windows" "$quelle/../../shared/qt6-windows"; do
        if [ -f "$ordner/qt6-windows-$qtVersion-mingw.tar.xz" ]; then
            archiv="$ordner/qt6-windows-$qtVersion-mingw.tar.xz"
            break
        fi
    done
    if [ -n "$archiv" ]; then
        local ziel="$quelle/build-windows-qt"
        local marke
        marke="$(stat -c '%s %Y' "$archiv")"
        if [ ! -f "$ziel/entpackt" ] || [ "$(cat "$ziel/entpackt")" != "$marke" ]; then
            rm -rf "$ziel"
            mkdir -p "$ziel"
            tar -xJf "$archiv" -C "$ziel"
            echo "$marke" > "$ziel/entpackt"
        fi
        echo "$ziel/qt6-windows"
        return
    fi
    local zwischenspeicher="${XDG_CACHE_HOME:-$HOME/.cache}/tagesweiser/qt6-windows-$qtVersion"
    if [ ! -f "$zwischenspeicher/fertig" ]; then
        "$quelle/scripts/qt-windows-bauen.sh" "$zwischenspeicher" >&2
    fi
    echo "$zwischenspeicher"
}

# GoogleTest and GoogleMock for Windows from Debian's source package.
gtest_windows() {
    local ziel="$quelle/build-windows-gtest"
    local version
    version=$(dpkg-query -W -f='${Version}' googletest)
    if [ ! -f "$ziel/fertig" ] || [ "$(cat "$ziel/fertig")" != "$version" ]; then
        rm -rf "$ziel"
        cmake -S /usr/src/googletest -B "$ziel/bau" "${generator[@]}" -DCMAKE_TOOLCHAIN_FILE="$werkzeugkette" \
              -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$ziel/prefix" > /dev/null
        cmake --build "$ziel/bau" -j"$jobs" > /dev/null
        cmake --install "$ziel/bau" > /dev/null
        echo "$version" > "$ziel/fertig"
    fi
    echo "$ziel/prefix"
}

qt=$(qt_windows)
gtest=$(gtest_windows)
cmake -S "$quelle" -B "$bau" "${generator[@]}" -DCMAKE_TOOLCHAIN_FILE="$werkzeugkette" -DCMAKE_BUILD_TYPE=Debug \
      -DTW_QT_WINDOWS="$qt" -DTW_WINDOWS_PREFIXE="$gtest" -DTW_WERROR=ON -DCMAKE_CROSSCOMPILING_EMULATOR=wine \
      > /dev/null
cmake --build "$bau" -j"$jobs" --target tw_tests tagesweiser-cli
$nurBauen && exit 0

# A Wine prefix of the build's own, made once without any window.
if [ ! -f "$WINEPREFIX/system.reg" ]; then
    env -u DISPLAY -u WAYLAND_DISPLAY wineboot -i > /dev/null 2>&1
fi
wineserver -p30 || true # one server for all test runs, ended 30 s after the last
cd "$bau"
status=0
env -u DISPLAY -u WAYLAND_DISPLAY ctest --output-on-failure -j"$jobs" --timeout 600 || status=$?
wineserver -k || true
exit $status
