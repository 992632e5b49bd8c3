#!/usr/bin/env bash
# Builds the logic tests, the companion and the window program for 64-bit Windows (MinGW-w64 cross compiler, Qt 6.4.2
# for Windows) in build-windows/ and runs the tests under Wine.
#   windows.sh [--nur-bauen]
# TW_WINDOWS_BAU names another build folder, TW_WINDOWS_TYP another build type (Debug by default), TW_WINDOWS_ZIELE
# other targets.
# Qt for Windows comes from QT_WINDOWS (a prefix) when set, else from qt6-windows-6.4.2-mingw.tar.xz in
# ../shared/qt6-windows/ (unpacked into build-windows-qt/), else from the cache folder
# (${XDG_CACHE_HOME:-~/.cache}/tagesweiser/), where it is built from Debian's source when missing (about an hour).
# GoogleTest is built from Debian's source (/usr/src/googletest) with the cross compiler into build-windows-gtest/.
set -euo pipefail
quelle=$(cd "$(dirname "$0")/.." && pwd)
bau="${TW_WINDOWS_BAU:-$quelle/build-windows}"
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
cmake -S "$quelle" -B "$bau" "${generator[@]}" -DCMAKE_TOOLCHAIN_FILE="$werkzeugkette" -DCMAKE_BUILD_TYPE="${TW_WINDOWS_TYP:-Debug}" \
      -DTW_QT_WINDOWS="$qt" -DTW_WINDOWS_PREFIXE="$gtest" -DTW_WERROR=ON -DCMAKE_CROSSCOMPILING_EMULATOR=wine \
      > /dev/null
# shellcheck disable=SC2086
cmake --build "$bau" -j"$jobs" --target ${TW_WINDOWS_ZIELE:-tw_tests tagesweiser-cli Tagesweiser}
$nurBauen && exit 0

# A Wine prefix of the build's own, made once without any window.
if [ ! -f "$WINEPREFIX/system.reg" ]; then
    env -u DISPLAY -u WAYLAND_DISPLAY wineboot -i > /dev/null 2>&1
fi

# Wine's own services (services.exe, rpcss, explorer, ...) start with the first Windows program of a session and keep
# the Unix standard error they were started with. Were that a test's, ctest would wait for its output to end until
# the session ends, and each test would start them anew. A keeper program started first gives them /dev/null and holds
# the session for the whole run; it waits for input on a pipe that this script closes at its end.
halter="$bau/wine-halter"
rm -f "$halter"
mkfifo "$halter"
env -u DISPLAY -u WAYLAND_DISPLAY wine cmd /c "set /p halt=" < "$halter" > /dev/null 2>&1 &
halterPid=$!
exec 3> "$halter"
# Whichever program comes first starts the services: this one, with /dev/null too, and the tests only once they run.
env -u DISPLAY -u WAYLAND_DISPLAY wine cmd /c exit > /dev/null 2>&1 3>&- || true
# At the end, whatever happened: the keeper is let go and every program of this prefix ended, then the server waited
# for, so nothing of the run is left behind holding a pipe.
aufraeumen() {
    exec 3>&- || true
    wineserver -k > /dev/null 2>&1 || true
    timeout 30 wineserver -w > /dev/null 2>&1 || true
    wait "$halterPid" 2> /dev/null || true
    rm -f "$halter"
}
trap aufraeumen EXIT

# A test that fails is run once more: now and then Wine fails to start a program at all (no output, gone within
# 0.05 s), which says nothing of the test. Each test ends within its own timeout; the whole run within an hour (a
# test whose output stays held open past its timeout cannot stop it).
cd "$bau"
status=0
env -u DISPLAY -u WAYLAND_DISPLAY timeout -k 30 3600 ctest --output-on-failure -j"$jobs" --timeout 300 --repeat until-pass:2 3>&- || status=$?
[ $status -eq 124 ] && echo "windows.sh: ctest did not end within an hour" >&2
exit $status
