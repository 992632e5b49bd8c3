#!/usr/bin/env bash
# Tests the Windows delivery made by scripts/windows-paket.sh, the installer under Wine, in a Wine prefix of its own in a
# temporary folder (removed at the end; HOME points there too, so nothing reaches the user's desktop or menu):
#   windows-installer-test.sh SETUP.EXE [ZIP [BILDORDNER]]   (ZIP: by default the one beside SETUP.EXE)
# 1. The zip: it unpacks into "Tagesweiser", holds exactly the expected files, every .exe and .dll is a 64-bit Windows
#    program (no Linux file), each library a program imports is there, Version.info is the project's.
# 2. Silent install into a new folder with a blank and an umlaut in its name: the files (the same as in the zip), the
#    uninstaller, the entry in the Apps list (HKCU), the Start-menu and desktop shortcuts naming Tagesweiser.exe with
#    the folder to start in; the installed companion prints an empty sheet into a PDF (Qt and its plugin load); the
#    Start-menu entry, opened on an Xvfb display of its own, starts the installed window program: its set-up dialog
#    appears and names the new folder (a screenshot goes to BILDORDNER when given).
#    A second installation into another folder gets an entry and shortcuts of its own, named by its folder; removing
#    it leaves the first one's entry and shortcuts as they were.
#    Uninstalling removes it all, the folder included (the uninstaller copies itself away; the test waits for it).
# 3. Silent install into the default folder C:\Tagesweiser holding an earlier version (old program files, data files
#    with umlauts in their names, "Tagesblätter" with a PDF, the earlier version's one entry and shortcut): every data
#    file stays byte for byte, the program files are the new ones, the earlier entry and shortcut gave way to the
#    folder's own; once more as an update over itself; then "Uninstall.exe /S _?=C:\Tagesweiser" (waits; an
#    uninstaller started so cannot remove itself): the data are still there byte for byte, the program files gone.
# 4. A program still running in the folder stops the silent installation (status 2) before anything is written.
# Ends within 10 minutes; a failure says what and exits 1.
set -euo pipefail
if [ -z "${TW_INSTALLER_TEST_LAEUFT:-}" ]; then
    TW_INSTALLER_TEST_LAEUFT=1 exec timeout -k 10 600 "$0" "$@"
fi
quelle=$(cd "$(dirname "$0")/.." && pwd)
if [ $# -lt 1 ] || [ $# -gt 3 ] || [ ! -f "$1" ]; then
    echo "Aufruf: $0 SETUP.EXE [ZIP [BILDORDNER]]" >&2
    exit 2
fi
setup=$(realpath "$1")
zip=$(realpath "${2:-${setup%-setup.exe}-windows-x64.zip}")
bilder=${3:-}

fehler() {
    echo "windows-installer-test.sh: FEHLER: $*" >&2
    exit 1
}
ok() { echo "ok: $*"; }

# The files of the program folder; Tagesweiser.exe is the window program, tagesweiser-cli.exe the companion.
erwartet=(Tagesweiser.exe tagesweiser-cli.exe Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll Qt6PrintSupport.dll
          libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll platforms/qwindows.dll styles/qwindowsvistastyle.dll
          translations/qtbase_de.qm Version.info)

tmp=$(mktemp -d "${TMPDIR:-/tmp}/tagesweiser-installer.XXXXXX")
export WINEPREFIX="$tmp/wine" HOME="$tmp/heim" WINEDEBUG=-all LC_ALL=C.UTF-8
# No Mono or Gecko prompt, and no menu entries or icons of the installed shortcuts on this Linux desktop.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
unset DISPLAY WAYLAND_DISPLAY
mkdir -p "$HOME"
. "$quelle/scripts/anzeige.sh"
aufraeumen() {
    anzeige_beenden
    wineserver -k > /dev/null 2>&1 || true
    timeout 30 wineserver -w > /dev/null 2>&1 || true
    rm -rf "$tmp"
}
trap aufraeumen EXIT

# ---- 1. The zip
[ -f "$zip" ] || fehler "kein Zip: $zip"
mkdir "$tmp/zip"
unzip -q "$zip" -d "$tmp/zip" || fehler "$zip lässt sich nicht entpacken"
[ "$(ls -A "$tmp/zip")" = Tagesweiser ] || fehler "das Zip enthält nicht genau den Ordner Tagesweiser: $(ls -A "$tmp/zip")"
paket="$tmp/zip/Tagesweiser"
diff <(printf '%s\n' "${erwartet[@]}" | sort) <(cd "$paket" && find . -type f -printf '%P\n' | sort) > "$tmp/liste" ||
    fehler "das Zip hält andere Dateien als erwartet (< fehlt, > zu viel):"$'\n'"$(cat "$tmp/liste")"
while IFS= read -r -d '' datei; do
    art=$(file -b "$datei")
    case "$datei" in
        *.exe | *.dll) [[ "$art" == "PE32+ executable"*"x86-64"* ]] || fehler "${datei#"$paket"/}: $art" ;;
        *) [[ "$art" != ELF* ]] || fehler "${datei#"$paket"/} ist eine Linux-Datei: $art" ;;
    esac
    # Every library of the package that a program or plugin loads lies in the program folder.
    if [[ "$datei" == *.exe || "$datei" == *.dll ]]; then
        while read -r dll; do
            [ -f "$paket/$dll" ] || fehler "${datei#"$paket"/} braucht $dll, das im Paket fehlt"
        done < <(x86_64-w64-mingw32-objdump -p "$datei" | sed -n 's/^\s*DLL Name: \(\(Qt6\|lib\).*\)$/\1/p')
    fi
done < <(find "$paket" -type f -print0)
cmp -s "$paket/Version.info" "$quelle/resources/Version.info" || fehler "Version.info im Zip ist nicht die des Projekts"
ok "Zip: ${#erwartet[@]} Dateien wie erwartet, alle Programme und Bibliotheken PE32+ x86-64, keine Linux-Datei"

# ---- The Wine prefix
timeout 240 wineboot -i > "$tmp/wineboot.log" 2>&1 || fehler "wineboot: $(tail -5 "$tmp/wineboot.log")"
wine cmd /c exit > /dev/null 2>&1 || true
laufwerk="$WINEPREFIX/drive_c"
benutzer="$laufwerk/users/$(id -un)"
startmenue="$benutzer/AppData/Roaming/Microsoft/Windows/Start Menu/Programs"
[ -d "$startmenue" ] || fehler "kein Startmenü im Wine-Präfix: $startmenue"

# Runs a Windows program, at most 2 minutes; its output in $tmp/ausgabe.
windows() {
    timeout -k 5 120 wine "$@" > "$tmp/ausgabe" 2>&1
}
# An installation's name part, as the installer makes it from its Windows folder: "C:\Stw\Tagesweiser" gives
# "C-Stw-Tagesweiser". Its entry in the Apps list and its shortcuts carry it.
kennung() {
    local k=${1//:/}
    k=${k//\\/-}
    echo "${k//\//-}"
}
apps='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall'
# A value of the Apps entry of the installation in WINDOWSORDNER (the earlier versions' one entry without it).
registereintrag() {
    local schluessel="$apps\Tagesweiser"
    [ -n "${2:-}" ] && schluessel="$apps\Tagesweiser ($(kennung "$2"))"
    windows reg query "$schluessel" /v "$1" || return 1
    # Console programs write in the OEM code page (437 here).
    iconv -f CP437 -t UTF-8 "$tmp/ausgabe" | sed -n "s/^\s*$1\s\+REG_[A-Z_]*\s\+//p" | tr -d '\r'
}
# The Start-menu and desktop shortcuts of the installation in WINDOWSORDNER.
startlink() { echo "$startmenue/Tagesweiser ($(kennung "$1")).lnk"; }
desktoplink() { echo "$benutzer/Desktop/Tagesweiser ($(kennung "$1")).lnk"; }
# The installed folder holds the package's files, byte for byte, and the uninstaller.
programm_pruefen() {
    local ordner=$1 datei
    for datei in "${erwartet[@]}"; do
        cmp -s "$paket/$datei" "$ordner/$datei" || fehler "$ordner/$datei fehlt oder ist nicht die des Pakets"
    done
    [ -f "$ordner/Uninstall.exe" ] || fehler "$ordner/Uninstall.exe fehlt"
}
# Target and working folder of a shortcut: they name Tagesweiser.exe in the folder WINDOWSORDNER.
verknuepfung_pruefen() {
    local lnk=$1 windowsordner=$2
    [ -f "$lnk" ] || fehler "keine Verknüpfung $lnk"
    mapfile -t teile < <(python3 "$quelle/scripts/lnk-ziel.py" "$lnk")
    [ "${teile[0]}" = "$windowsordner\\Tagesweiser.exe" ] || fehler "$lnk zeigt auf '${teile[0]}'"
    [ "${teile[1]}" = "$windowsordner" ] || fehler "$lnk startet in '${teile[1]}'"
}
# The program files are gone from the folder (ORDNER, WINDOWSORDNER), its shortcuts and entry too.
entfernt_pruefen() {
    local ordner=$1 windowsordner=$2 datei
    for datei in "${erwartet[@]}"; do
        [ ! -e "$ordner/$datei" ] || fehler "nach der Deinstallation ist $ordner/$datei noch da"
    done
    for datei in platforms styles translations; do
        [ ! -e "$ordner/$datei" ] || fehler "nach der Deinstallation ist der Ordner $ordner/$datei noch da"
    done
    [ ! -e "$(startlink "$windowsordner")" ] || fehler "nach der Deinstallation ist die Verknüpfung im Startmenü noch da"
    [ ! -e "$(desktoplink "$windowsordner")" ] || fehler "nach der Deinstallation ist die Verknüpfung auf dem Desktop noch da"
    ! registereintrag DisplayName "$windowsordner" > /dev/null || fehler "nach der Deinstallation ist der Eintrag in HKCU noch da"
}

# ---- 2. A new folder
neu_windows='C:\Stellwerk Mühlhausen\Tagesweiser'
neu="$laufwerk/Stellwerk Mühlhausen/Tagesweiser"
# /D= comes last and without quotes; Wine joins the words with a blank.
windows "$setup" /S /D=C:\\Stellwerk Mühlhausen\\Tagesweiser || fehler "die Installation in $neu_windows endete mit $?"
programm_pruefen "$neu"
verknuepfung_pruefen "$(startlink "$neu_windows")" "$neu_windows"
verknuepfung_pruefen "$(desktoplink "$neu_windows")" "$neu_windows"
[ "$(registereintrag InstallLocation "$neu_windows")" = "$neu_windows" ] ||
    fehler "InstallLocation in HKCU: $(cat "$tmp/ausgabe")"
[ "$(registereintrag UninstallString "$neu_windows")" = "\"$neu_windows\\Uninstall.exe\"" ] ||
    fehler "UninstallString in HKCU: $(cat "$tmp/ausgabe")"
[ "$(registereintrag DisplayName "$neu_windows")" = "Tagesweiser ($neu_windows)" ] ||
    fehler "DisplayName in HKCU: $(cat "$tmp/ausgabe")"
ok "neuer Ordner $neu_windows: Programmdateien, Uninstall.exe, Startmenü und Desktop (Ziel Tagesweiser.exe), HKCU"

# A second installation beside it: its own entry and shortcuts; removing it leaves the first one's.
zweit_windows='C:\Zweites Stellwerk'
zweit="$laufwerk/Zweites Stellwerk"
windows "$setup" /S /D=C:\\Zweites Stellwerk || fehler "die Installation in $zweit_windows endete mit $?"
programm_pruefen "$zweit"
for o in "$neu_windows" "$zweit_windows"; do
    verknuepfung_pruefen "$(startlink "$o")" "$o"
    verknuepfung_pruefen "$(desktoplink "$o")" "$o"
    [ "$(registereintrag InstallLocation "$o")" = "$o" ] || fehler "InstallLocation von $o in HKCU: $(cat "$tmp/ausgabe")"
done
windows "$zweit_windows\\Uninstall.exe" /S || fehler "Uninstall.exe /S in $zweit_windows endete mit $?"
for _ in $(seq 120); do
    [ -e "$zweit" ] || break
    sleep 0.5
done
[ ! -e "$zweit" ] || fehler "nach der Deinstallation ist $zweit noch da"
entfernt_pruefen "$zweit" "$zweit_windows"
verknuepfung_pruefen "$(startlink "$neu_windows")" "$neu_windows"
verknuepfung_pruefen "$(desktoplink "$neu_windows")" "$neu_windows"
[ "$(registereintrag InstallLocation "$neu_windows")" = "$neu_windows" ] ||
    fehler "nach dem Entfernen von $zweit_windows fehlt der Eintrag von $neu_windows: $(cat "$tmp/ausgabe")"
programm_pruefen "$neu"
ok "zweite Installation $zweit_windows: eigener Eintrag und eigene Verknüpfungen; entfernt, die erste bleibt ganz"
# The installed companion runs and prints through Qt and its Windows platform plugin.
mkdir "$laufwerk/leer"
windows "$neu_windows\\tagesweiser-cli.exe" --folder 'C:\leer' print --empty --day 15.12.2026 --pdf 'C:\leer\blatt.pdf' ||
    fehler "tagesweiser-cli.exe print: $(cat "$tmp/ausgabe")"
[ "$(head -c 5 "$laufwerk/leer/blatt.pdf")" = "%PDF-" ] || fehler "tagesweiser-cli.exe print schrieb kein PDF"
ok "das installierte tagesweiser-cli.exe druckt ein leeres Blatt als PDF"
# The Start-menu entry as Explorer opens it, on a display of its own. The set-up dialog is left unanswered and the
# program killed: so far it has written only its lock, which a killed program leaves behind.
anzeige_starten "$tmp/xvfb.log" || fehler "kein Xvfb"
# Wine's desktop process, started by the programs before without a display, would keep the window off the screen.
wineserver -k > /dev/null 2>&1 || true
timeout 30 wineserver -w > /dev/null 2>&1 || true
wine start /unix "$(startlink "$neu_windows")" > "$tmp/ausgabe" 2>&1 || fehler "start Tagesweiser.lnk: $(cat "$tmp/ausgabe")"
einrichten=$(fenster_suchen "Tagesweiser einrichten" 120)
[ -n "$einrichten" ] || fehler "der Eintrag im Startmenü startet kein Programm mit dem Einrichtungsdialog"
sleep 1
if [ -n "$bilder" ]; then
    mkdir -p "$bilder"
    import -display "$DISPLAY" -window root "$bilder/startmenue-einrichten.png"
fi
gestartet=$(pgrep -af 'Tagesweiser\\Tagesweiser\.exe' || true)
[[ "$gestartet" == *"$neu_windows\\Tagesweiser.exe"* ]] ||
    fehler "aus dem Startmenü läuft nicht $neu_windows\\Tagesweiser.exe, sondern: $gestartet"
wineserver -k > /dev/null 2>&1 || true
timeout 30 wineserver -w > /dev/null 2>&1 || true
anzeige_beenden
unset DISPLAY
rm -f "$neu/Tagesweiser.lock"
ok "der Eintrag im Startmenü startet das installierte Tagesweiser.exe (Einrichtungsdialog erscheint)"
# Uninstalling as the Apps list does: the uninstaller copies itself into the temporary folder and returns at once.
windows "$neu_windows\\Uninstall.exe" /S || fehler "Uninstall.exe /S endete mit $?"
for _ in $(seq 120); do
    [ -e "$neu" ] || break
    sleep 0.5
done
[ ! -e "$neu" ] || fehler "nach der Deinstallation ist $neu noch da: $(cd "$neu" && find . | head)"
[ -e "$laufwerk/Stellwerk Mühlhausen" ] || fehler "die Deinstallation entfernte auch den Ordner darüber"
entfernt_pruefen "$neu" "$neu_windows"
ok "Deinstallation aus dem neuen Ordner: alles entfernt, der leere Ordner auch"

# ---- 3. A folder of an earlier version with its data
ordner="$laufwerk/Tagesweiser"
mkdir -p "$ordner/Tagesblätter"
# Data as the program writes them: ISO 8859-1 with CR LF ("ü" = FC, "ä" = E4), a binary PDF.
latin1() { printf '%s\r\n' "$@" | iconv -f UTF-8 -t ISO-8859-1; }
latin1 "[Einstellungen]" "Stellwerk=Mühlhausen Mf" "Backupverzeichniss=E:\\Tagesweiser" > "$ordner/Tagesweiser.cfg"
latin1 "4711|15.12.2026|15.12.2026|Sonderzug über Gleis 3|" > "$ordner/Mühlhausen MfTagesweiser.dat"
latin1 "61234|Bedarfszug Mühlhausen - Süd|" > "$ordner/Mühlhausen MfBedarfszug.dat"
latin1 "14.12.2026 06:00 C:\\Tagesweiser\\Mühlhausen MfTagesweiser.dat angelegt" > "$ordner/Mühlhausen Mf.log"
latin1 "Mühlhausen" "Großenhain" > "$ordner/Zugmeldestellen.dat"
latin1 "Süd" > "$ordner/VIA.dat"
latin1 "BR 218" > "$ordner/Fahrzeuge.dat"
latin1 "Güterverkehr GmbH" > "$ordner/Firma.dat"
latin1 "14.12.2026 Tagesbackup fehlgeschlagen" > "$ordner/Backupfehler.dat"
latin1 "Montag 14.12.2026" > "$ordner/Mühlhausen MfBackup.dat"
latin1 "15.11.2026" > "$ordner/Mühlhausen MfTagesblattarchiv.dat"
for name in "Backup_Mühlhausen Mf_Montag.bak" "Backup_Mühlhausen Mf_November.bak" \
            "Backup_Mühlhausen Mf_vor Zurücklesen_2026-12-01_08-00-00.bak"; do
    cp "$ordner/Mühlhausen MfTagesweiser.dat" "$ordner/$name"
done
{ printf '%%PDF-1.4\n%%\xe2\xe3\xcf\xd3\n'; head -c 20000 /dev/urandom; printf '\n%%%%EOF\n'; } \
    > "$ordner/Tagesblätter/Mühlhausen Mf 2026-12-13.pdf"
# The earlier version's program files, to be replaced.
echo "alte Version" > "$ordner/Tagesweiser.exe"
echo "alte Version" > "$ordner/Qt6Core.dll"
echo "Version 1.0.13" > "$ordner/Version.info"
daten=$(cd "$ordner" && find . -type f ! -name Tagesweiser.exe ! -name Qt6Core.dll ! -name Version.info -printf '%P\n' |
        sort)
(cd "$ordner" && while IFS= read -r d; do sha256sum "$d"; done <<< "$daten") > "$tmp/daten.sha256"
# The earlier version's one entry and shortcut, for all folders, named "Tagesweiser".
windows reg add "$apps\\Tagesweiser" /v InstallLocation /d 'C:\Tagesweiser' /f || fehler "reg add: $(cat "$tmp/ausgabe")"
cp "$laufwerk/windows/system32/cmd.exe" "$startmenue/Tagesweiser.lnk"
daten_pruefen() {
    (cd "$ordner" && sha256sum --quiet -c "$tmp/daten.sha256") > "$tmp/vergleich" 2>&1 ||
        fehler "$1: Daten verändert oder fehlend:"$'\n'"$(cat "$tmp/vergleich")"
}

windows "$setup" /S || fehler "die Installation in den Ordner C:\\Tagesweiser endete mit $?"
programm_pruefen "$ordner"
daten_pruefen "Installation über die frühere Version"
verknuepfung_pruefen "$(startlink 'C:\Tagesweiser')" 'C:\Tagesweiser'
[ "$(registereintrag InstallLocation 'C:\Tagesweiser')" = 'C:\Tagesweiser' ] ||
    fehler "InstallLocation in HKCU: $(cat "$tmp/ausgabe")"
[ ! -e "$startmenue/Tagesweiser.lnk" ] || fehler "die Verknüpfung der früheren Version ist noch da"
! registereintrag InstallLocation > /dev/null || fehler "der Eintrag der früheren Version ist noch da"
ok "Vorgabeordner C:\\Tagesweiser mit früherer Version: neue Programmdateien, $(wc -l < "$tmp/daten.sha256") Datendateien unverändert"
windows "$setup" /S /D=C:\\Tagesweiser || fehler "die zweite Installation in C:\\Tagesweiser endete mit $?"
programm_pruefen "$ordner"
daten_pruefen "Aktualisierung"
ok "Aktualisierung über sich selbst: Datendateien unverändert"

windows "C:\\Tagesweiser\\Uninstall.exe" /S _?=C:\\Tagesweiser || fehler "Uninstall.exe /S _?= endete mit $?"
daten_pruefen "Deinstallation"
entfernt_pruefen "$ordner" 'C:\Tagesweiser'
rest=$(cd "$ordner" && find . -type f -printf '%P\n' | sort)
[ "$rest" = "$(printf '%s\nUninstall.exe' "$daten" | sort)" ] ||
    fehler "nach der Deinstallation liegt im Ordner anderes als die Daten:"$'\n'"$rest"
ok "Deinstallation: die Daten sind alle da und unverändert, die Programmdateien entfernt"

# ---- 4. A program still running in the folder: the silent installation stops with status 2 and changes nothing.
# The stand-in that keeps running: Wine's cmd.exe under the program's name, waiting for a line on a pipe.
laeuft="$laufwerk/Laeuft"
mkdir "$laeuft"
cp "$laufwerk/windows/system32/cmd.exe" "$laeuft/Tagesweiser.exe"
mkfifo "$tmp/halter"
timeout 120 wine 'C:\Laeuft\Tagesweiser.exe' /c "set /p x=" < "$tmp/halter" > /dev/null 2>&1 &
exec 3> "$tmp/halter"
for _ in $(seq 40); do
    pgrep -f 'Laeuft.Tagesweiser.exe' > /dev/null && break
    sleep 0.5
done
pgrep -f 'Laeuft.Tagesweiser.exe' > /dev/null || fehler "das laufende Programm in C:\\Laeuft startete nicht"
status=0
windows "$setup" /S /D=C:\\Laeuft || status=$?
exec 3>&-
[ $status -eq 2 ] || fehler "die Installation in einen Ordner mit laufendem Programm endete mit $status statt 2"
[ "$(ls -A "$laeuft")" = Tagesweiser.exe ] || fehler "die abgebrochene Installation schrieb in den Ordner: $(ls -A "$laeuft")"
ok "laufendes Programm im Ordner: die Installation bricht ab (Status 2) und schreibt nichts"
echo "windows-installer-test.sh: alle Prüfungen bestanden"
