#!/usr/bin/env bash
# Builds with AddressSanitizer and UndefinedBehaviorSanitizer and runs every test through ctest (offscreen Qt),
# after a short bounded run of each fuzz target when clang is there; then builds the logic tests and the companion
# for Windows and runs them under Wine (scripts/windows.sh), compares the two companions (scripts/windows-vergleich.sh),
# drives the window under Wine (scripts/windows-fenster-test.sh) and checks the packed zip and installer
# (scripts/windows-paket.sh, scripts/windows-installer-test.sh).
set -euo pipefail
quelle=$(cd "$(dirname "$0")/.." && pwd)
"$quelle/scripts/pakete.sh"
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=0
export UBSAN_OPTIONS=print_stacktrace=1

if command -v clang++ > /dev/null; then
    cmake -S "$quelle" -B "$quelle/build-fuzz" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
          -DTW_FUZZ=ON -DTW_BUILD_VIEWS=OFF -DTW_BUILD_TESTS=OFF > /dev/null
    cmake --build "$quelle/build-fuzz" -j"$(nproc)"
    "$quelle/fuzz/laufen.sh" "$quelle/build-fuzz/fuzz" 20
fi

cmake -S "$quelle" -B "$quelle/build-test" -DCMAKE_BUILD_TYPE=Debug -DTW_SANITIZE=ON -DTW_WERROR=ON \
      -DTW_BUILD_BENCH=ON > /dev/null
cmake --build "$quelle/build-test" -j"$(nproc)"
(cd "$quelle/build-test" && ctest --output-on-failure -j"$(nproc)" --timeout 600)

"$quelle/scripts/windows.sh"
# Both companions on the same folders: the same output and the same files.
WINEPREFIX="$quelle/build-windows/wine" "$quelle/scripts/windows-vergleich.sh" \
    "$quelle/build-test/src/cli/tagesweiser-cli" "$quelle/build-windows/src/cli/tagesweiser-cli.exe" \
    "$quelle/build-test/bench/tw_register_schreiben"
# The delivery packed from this build, zip and installer, checked under Wine; then the window unpacked from the zip,
# under Wine and Xvfb, driven by keyboard (the screenshots stay in build-windows/installer-bilder/ and fenster-bilder/).
paket="$quelle/build-windows/paket"
TW_PAKET_BAU="$quelle/build-windows" "$quelle/scripts/windows-paket.sh" --ohne-bauen "$paket"
"$quelle/scripts/windows-installer-test.sh" "$paket"/Tagesweiser-*-setup.exe "$paket"/Tagesweiser-*-windows-x64.zip \
    "$quelle/build-windows/installer-bilder"
"$quelle/scripts/windows-fenster-test.sh" "$quelle/build-windows/fenster-bilder" "$paket"/Tagesweiser-*-windows-x64.zip
