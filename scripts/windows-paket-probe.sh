#!/usr/bin/env bash
# TEST ONLY, never a delivery: tries the Windows packaging and its installer test while the window program does not
# build for Windows. Builds the companion in Release (build-windows-release/), makes a stand-in build folder in
# build-paket-probe/bau/ whose "Tagesweiser.exe" is a COPY OF THE COMPANION (with Qt's style plugin from the Qt for
# Windows of that build and Qt's German texts from Debian, as the window program's build would put them beside it), packs
# it with scripts/windows-paket.sh marked "PROBE" (Tagesweiser-<version>-PROBE-setup.exe, title "... (PROBE)") into
# build-paket-probe/ and runs scripts/windows-installer-test.sh on the result.
set -euo pipefail
quelle=$(cd "$(dirname "$0")/.." && pwd)
bau=${TW_PAKET_BAU:-$quelle/build-windows-release}
probe="$quelle/build-paket-probe"

TW_WINDOWS_BAU="$bau" TW_WINDOWS_TYP=Release TW_WINDOWS_ZIELE="tagesweiser-cli" "$quelle/scripts/windows.sh" --nur-bauen
qt=$(sed -n 's/^TW_QT_WINDOWS:[A-Z]*=//p' "$bau/CMakeCache.txt")

ersatz="$probe/bau"
rm -rf "$ersatz"
mkdir -p "$ersatz/src/cli" "$ersatz/src/app/styles" "$ersatz/src/app/translations"
cp -a "$bau/src/cli/." "$ersatz/src/cli/"
cp -a "$bau/src/cli/." "$ersatz/src/app/"
# The stand-in for the window program: the companion under its name.
cp "$bau/src/cli/tagesweiser-cli.exe" "$ersatz/src/app/Tagesweiser.exe"
cp "$qt/plugins/styles/qwindowsvistastyle.dll" "$ersatz/src/app/styles/"
cp /usr/share/qt6/translations/qtbase_de.qm "$ersatz/src/app/translations/"

TW_PAKET_BAU="$ersatz" TW_PAKET_KENNUNG=PROBE "$quelle/scripts/windows-paket.sh" --ohne-bauen "$probe"
version=$(sed -n 's/^project(Tagesweiser VERSION \([0-9.]*\).*/\1/p' "$quelle/CMakeLists.txt")
"$quelle/scripts/windows-installer-test.sh" "$probe/Tagesweiser-$version-PROBE-setup.exe"
