#!/usr/bin/env bash
# The Windows delivery: builds the window program and the companion for 64-bit Windows in Release (scripts/windows.sh
# into build-windows-release/) and writes into the output folder (default build-paket/)
#   Tagesweiser-<version>-windows-x64.zip   the program folder "Tagesweiser" to unpack where the user may write
#   Tagesweiser-<version>-setup.exe         the installer (NSIS, packaging/windows/Tagesweiser.nsi)
# Both hold the same files, taken from the build folder by the list below: the two programs, the Qt libraries and
# plugins they load, Qt's German texts, the compiler's runtime libraries and Version.info; never a data file. The
# version is that of CMake's project().
#   windows-paket.sh [--ohne-bauen] [AUSGABEORDNER]
# TW_PAKET_BAU names another build folder; --ohne-bauen packs what it holds without building. TW_PAKET_KENNUNG adds
# a mark to the names and the installer's title (the test run scripts/windows-paket-probe.sh packs with "PROBE").
# Check the result with scripts/windows-installer-test.sh AUSGABEORDNER/Tagesweiser-<version>-setup.exe.
set -euo pipefail
quelle=$(cd "$(dirname "$0")/.." && pwd)
bauen=true
if [ "${1:-}" = "--ohne-bauen" ]; then
    bauen=false
    shift
fi
ausgabe=${1:-$quelle/build-paket}
ausgabe=$(realpath -m "$ausgabe")
bau=${TW_PAKET_BAU:-$quelle/build-windows-release}
kennung=${TW_PAKET_KENNUNG:-}

version=$(sed -n 's/^project(Tagesweiser VERSION \([0-9.]*\).*/\1/p' "$quelle/CMakeLists.txt")
[ -n "$version" ] || { echo "windows-paket.sh: keine Version in project() von CMakeLists.txt" >&2; exit 1; }
name="Tagesweiser-$version${kennung:+-$kennung}"

for werkzeug in makensis zip file x86_64-w64-mingw32-strip; do
    command -v "$werkzeug" > /dev/null || { echo "windows-paket.sh: $werkzeug fehlt (scripts/pakete.sh)" >&2; exit 1; }
done

if $bauen; then
    if ! TW_WINDOWS_BAU="$bau" TW_WINDOWS_TYP=Release TW_WINDOWS_ZIELE="Tagesweiser tagesweiser-cli" \
        "$quelle/scripts/windows.sh" --nur-bauen; then
        echo "windows-paket.sh: der Bau von Tagesweiser.exe und tagesweiser-cli.exe für Windows ist fehlgeschlagen;" \
             "kein Paket" >&2
        exit 1
    fi
fi

# The program folder, as "<folder in the build>:<path in the program folder>". The build copies beside each program
# what it needs (cmake/WindowsLaufzeit.cmake); the window program's folder holds all of it. Only the platform plugin
# of Windows: the companion prints through it too. No image format plugins: the one picture, the icon, is a PNG,
# which Qt Gui reads itself. Qt 6 has the Windows printing in Qt6PrintSupport.dll, without a plugin.
dateien=(
    src/app:Tagesweiser.exe
    src/cli:tagesweiser-cli.exe
    src/app:Qt6Core.dll
    src/app:Qt6Gui.dll
    src/app:Qt6Widgets.dll
    src/app:Qt6PrintSupport.dll
    src/app:libstdc++-6.dll
    src/app:libgcc_s_seh-1.dll
    src/app:libwinpthread-1.dll
    src/app:platforms/qwindows.dll
    src/app:styles/qwindowsvistastyle.dll
    src/app:translations/qtbase_de.qm
)
if [ ! -f "$bau/src/app/Tagesweiser.exe" ]; then
    echo "windows-paket.sh: $bau/src/app/Tagesweiser.exe fehlt: das Fensterprogramm wurde nicht für Windows gebaut;" \
         "kein Paket" >&2
    exit 1
fi
fehlend=()
for eintrag in "${dateien[@]}"; do
    [ -f "$bau/${eintrag%%:*}/${eintrag#*:}" ] || fehlend+=("$bau/${eintrag%%:*}/${eintrag#*:}")
done
if [ ${#fehlend[@]} -gt 0 ]; then
    printf 'windows-paket.sh: im Bau fehlt %s\n' "${fehlend[@]}" >&2
    echo "windows-paket.sh: kein Paket" >&2
    exit 1
fi

arbeit="$ausgabe/$name-arbeit"
ordner="$arbeit/Tagesweiser"
rm -rf "$arbeit"
mkdir -p "$ordner"
for eintrag in "${dateien[@]}"; do
    install -D -m 644 "$bau/${eintrag%%:*}/${eintrag#*:}" "$ordner/${eintrag#*:}"
done
install -m 644 "$quelle/resources/Version.info" "$ordner/Version.info"
# The compiler's runtime libraries come with their debugging information (libstdc++ alone some 20 MB): left out.
find "$ordner" -type f \( -name '*.exe' -o -name '*.dll' \) -exec x86_64-w64-mingw32-strip --strip-debug {} +

# Nothing built for Linux slips in: every program and library is one for 64-bit Windows.
while IFS= read -r -d '' datei; do
    case "$datei" in
        *.exe | *.dll)
            file -b "$datei" | grep -q '^PE32+ executable' ||
                { echo "windows-paket.sh: $datei ist kein 64-Bit-Windows-Programm: $(file -b "$datei")" >&2; exit 1; }
            ;;
        *)
            ! file -b "$datei" | grep -q '^ELF' || { echo "windows-paket.sh: $datei ist eine Linux-Datei" >&2; exit 1; }
            ;;
    esac
done < <(find "$ordner" -type f -print0)

# The installer writes and removes exactly these files: two lists made from the one above for packaging/windows.
liste="$arbeit/Programmdateien.nsh"
case "$ordner" in
    *[\"\$\`]*) echo "windows-paket.sh: der Ausgabeordner darf weder \" noch \$ noch \` enthalten" >&2; exit 1 ;;
esac
{
    echo "; Made by scripts/windows-paket.sh: the program's own files."
    echo "!macro TW_PROGRAMMDATEIEN_SCHREIBEN"
    unterordner=""
    while IFS= read -r pfad; do
        teil=$(dirname "$pfad")
        if [ "$teil" != "$unterordner" ]; then
            unterordner=$teil
            if [ "$teil" = . ]; then echo "    SetOutPath \"\$INSTDIR\""; else echo "    SetOutPath \"\$INSTDIR\\${teil//\//\\}\""; fi
        fi
        echo "    File \"$ordner/$pfad\""
    done < <(cd "$ordner" && find . -type f -printf '%P\n' | sort)
    echo "!macroend"
    echo "!macro TW_PROGRAMMDATEIEN_ENTFERNEN"
    while IFS= read -r pfad; do
        echo "    Delete \"\$INSTDIR\\${pfad//\//\\}\""
    done < <(cd "$ordner" && find . -type f -printf '%P\n' | sort)
    while IFS= read -r pfad; do
        echo "    RMDir \"\$INSTDIR\\${pfad//\//\\}\""
    done < <(cd "$ordner" && find . -mindepth 1 -type d -printf '%P\n' | sort -r)
    echo "!macroend"
} > "$liste"

zipdatei="$ausgabe/$name-windows-x64.zip"
rm -f "$zipdatei"
(cd "$arbeit" && zip -q -X -r -9 "$zipdatei" Tagesweiser)

setup="$ausgabe/$name-setup.exe"
groesse=$(du -sk "$ordner" | cut -f1)
makensis -V2 -INPUTCHARSET UTF8 -DVERSION="$version" -DKENNUNG="$kennung" -DDATEIEN="$liste" -DGROESSE_KB="$groesse" \
         -DAUSGABE="$setup" "$quelle/packaging/windows/Tagesweiser.nsi"
rm -rf "$arbeit"
echo "$zipdatei"
echo "$setup"
