#!/usr/bin/env bash
# The companion's one-day list on the generated 10,000-entry register, built Release for Linux (build-bench/) and for
# Windows (build-windows-release/, run under Wine): the median wall time of 11 calls each, process start included, and
# their ratio. Wine's server is kept running, as it is in a desktop session.
set -euo pipefail
quelle=$(cd "$(dirname "$0")/.." && pwd)
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" WINEPREFIX="$quelle/build-windows/wine"
unset DISPLAY WAYLAND_DISPLAY
TW_JOBS=${TW_JOBS:-$(nproc)} TW_WINDOWS_BAU="$quelle/build-windows-release" TW_WINDOWS_TYP=Release TW_WINDOWS_ZIELE=tagesweiser-cli \
    "$quelle/scripts/windows.sh" --nur-bauen > /dev/null
cmake -S "$quelle" -B "$quelle/build-bench" -DCMAKE_BUILD_TYPE=Release -DTW_BUILD_BENCH=ON -DTW_BUILD_VIEWS=ON \
      -DTW_BUILD_TESTS=OFF > /dev/null
cmake --build "$quelle/build-bench" -j"$(nproc)" --target tw_register_schreiben tagesweiser-cli > /dev/null

ordner=$(mktemp -d)
wineserver -p 60
trap 'wineserver -k > /dev/null 2>&1 || :; rm -rf "$ordner"' EXIT
"$quelle/build-bench/bench/tw_register_schreiben" "$ordner" 10000 > /dev/null
winOrdner=$(winepath -w "$ordner")

# Median wall time in milliseconds of 11 runs of the command.
median() {
    local zeiten=()
    for _ in $(seq 11); do
        local anfang ende
        anfang=$(date +%s%N)
        "$@" > /dev/null
        ende=$(date +%s%N)
        zeiten+=($(((ende - anfang) / 1000000)))
    done
    printf '%s\n' "${zeiten[@]}" | sort -n | sed -n 6p
}

wine cmd /c exit > /dev/null 2>&1 || :
linux=$(median "$quelle/build-bench/src/cli/tagesweiser-cli" --folder "$ordner" --now "15.12.2026 09:00" \
        daylist --day 15.12.2026)
windows=$(median wine "$quelle/build-windows-release/src/cli/tagesweiser-cli.exe" --folder "$winOrdner" \
          --now "15.12.2026 09:00" daylist --day 15.12.2026)
echo "tagesweiser-cli daylist --day (10.000 Eintragungen): Linux $linux ms, Windows unter Wine $windows ms," \
     "Verhältnis $(awk "BEGIN { printf \"%.1f\", $windows / $linux }")"
