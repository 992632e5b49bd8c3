#!/usr/bin/env bash
# Drives the window program built for Windows (build-windows/src/app/Tagesweiser.exe) under Wine on its own Xvfb
# display, by keyboard as a user would, and checks what it wrote:
#   windows-fenster-test.sh BILDORDNER [ZIP]
# With ZIP (Tagesweiser-<version>-windows-x64.zip) the program is the one unpacked from it, else the build's.
# 1. a new folder: the set-up dialog is completed (Betriebsstelle, "Kein zweites Backup", OK);
# 2. an order is typed into the form and saved with "speichern": its line must be in the register;
# 3. the program is closed with Escape and must end;
# 4. started again with the day-sheet archive beginning the day before yesterday (the last day whose sheet is due), it
#    must write that day's sheet as a PDF whose text (pdftotext) carries the signal box and the form's title: the
#    window's fonts reach the PDF as text;
# 5. "Drucken" opens Wine's print dialog, where the printer "Testdrucker" is chosen in place of the default one; the
#    PostScript it receives must be one A4 page whose text, read back by OCR, carries the signal box, the form's
#    title and the order of step 2;
# 6. in that window the order is loaded from the list, changed and saved (still one line, the new remark), then marked
#    as run today through the row's menu (the mark in its line);
# 7. by keyboard from the menus: two settings windows open and close, the log opens in Notepad, the day sheets' folder
#    in Explorer;
# 8. a USB stick as drive E: (a Wine drive configured as removable): the folder chosen on it in "Backupordner
#    festlegen" gets the backups and switches the second backup on; pulling the stick brings the red warning line and
#    plugging it in takes it away; the folder stays in the configuration through restarts, another setting and a start
#    with the stick out (no question, the warning), and the day's backup reaches the stick once it is back.
# Wine takes its printers from CUPS: a CUPS server of the test's own (scripts/testdrucker.sh) holds two queues whose
# device is a file.
# Printing through the print dialog is left out: Windows's own dialog needs an installed printer, which Wine has not.
# A screenshot of every step goes to BILDORDNER. TW_WINDOWS_BAU names another build folder.
set -euo pipefail
quelle=$(cd "$(dirname "$0")/.." && pwd)
bau="${TW_WINDOWS_BAU:-$quelle/build-windows}"
bilder="${1:?Aufruf: windows-fenster-test.sh BILDORDNER}"
programm="$bau/src/app/Tagesweiser.exe"
zip="${2:-}"
if [ -n "$zip" ]; then
    [ -f "$zip" ] || { echo "FEHLER: $zip fehlt (erst scripts/windows-paket.sh)" >&2; exit 1; }
else
    [ -f "$programm" ] || { echo "FEHLER: $programm fehlt (erst scripts/windows.sh --nur-bauen)" >&2; exit 1; }
fi
for werkzeug in Xvfb xdotool import convert wine pdftotext pdftoppm pdfinfo x86_64-w64-mingw32-gcc cupsd lpadmin lpstat \
    ps2pdf tesseract; do
    command -v "$werkzeug" > /dev/null || { echo "FEHLER: $werkzeug fehlt (scripts/pakete.sh)" >&2; exit 1; }
done
mkdir -p "$bilder"
rm -f "$bilder"/[0-9][0-9]-*.png "$bilder/fehler.png" "$bilder/wine.log" "$bilder/cups.log" "$bilder"/druck.*
bilder=$(cd "$bilder" && pwd)
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" WINEPREFIX="$bau/wine"
# Wine's own dialogs speak English, whatever the developer's language.
export LC_ALL=C.UTF-8
if [ ! -f "$WINEPREFIX/system.reg" ]; then
    env -u DISPLAY -u WAYLAND_DISPLAY wineboot -i > /dev/null 2>&1
fi
# Wine's desktop process, when still running from programs started without a display, would keep the window off the
# screen.
wineserver -k > /dev/null 2>&1 || true
timeout 30 wineserver -w > /dev/null 2>&1 || true

. "$quelle/scripts/anzeige.sh"
. "$quelle/scripts/testdrucker.sh"
ordner=$(mktemp -d /tmp/tagesweiser-fenster.XXXXXX)
drucker=$(mktemp -d /tmp/tagesweiser-cups.XXXXXX)
programmPid=""
aufraeumen() {
    if [ -n "$programmPid" ] && kill -0 "$programmPid" 2> /dev/null; then
        wineserver -k > /dev/null 2>&1 || true
    fi
    anzeige_beenden
    testdrucker_beenden "$bilder/cups.log"
    rm -rf "$ordner" "$drucker"
}
trap aufraeumen EXIT
anzeige_starten "$bilder/xvfb.log"

fehler() {
    echo "FEHLER: $*" >&2
    bild "fehler" || true
    exit 1
}
bild() {
    import -display "$DISPLAY" -window root "$bilder/$1.png"
}
# The window with this exact title, waited for up to $2 seconds.
fenster() {
    local id
    id=$(fenster_suchen "$1" "$2")
    [ -n "$id" ] || fehler "das Fenster \"$1\" erscheint nicht"
    echo "$id"
}
fokus() {
    xdotool windowfocus --sync "$1" > /dev/null 2>&1 || xdotool windowfocus "$1" || true
    sleep 0.5
}
tasten() {
    for taste in "$@"; do
        xdotool key "$taste"
        sleep 0.15
    done
}
# Tab, $1 times.
tab() {
    for _ in $(seq "$1"); do
        tasten Tab
    done
}
tippen() {
    xdotool type --delay 60 "$1"
    sleep 0.3
}
starten() {
    (cd "$ordner" && exec wine ./Tagesweiser.exe) >> "$bilder/wine.log" 2>&1 &
    programmPid=$!
}
# Escape ends the main window; the program must end within 30 seconds.
beenden() {
    fokus "$1"
    xdotool key Escape
    for _ in $(seq 60); do
        kill -0 "$programmPid" 2> /dev/null || break
        sleep 0.5
    done
    kill -0 "$programmPid" 2> /dev/null && fehler "das Programm endet nicht nach Escape"
    wait "$programmPid" || fehler "das Programm endet mit Status $?"
    programmPid=""
}

testdrucker_starten "$drucker" || fehler "kein Drucker für Wine (siehe $bilder/cups.log)"

# The program with what it needs beside it, in a new folder: the unpacked zip as the user gets it, else the build's.
if [ -n "$zip" ]; then
    unzip -q "$zip" -d "$ordner/zip"
    mv "$ordner/zip/Tagesweiser/"* "$ordner/"
    rm -rf "$ordner/zip"
else
    cp -a "$bau/src/app/"*.dll "$programm" "$bau/src/app/platforms" "$bau/src/app/styles" "$bau/src/app/translations" \
        "$ordner/"
fi
box="Testdorf Tf"
heute=$(date +%d.%m.%Y)

# 1. The set-up dialog.
starten
dialog=$(fenster "Tagesweiser einrichten" 120)
sleep 2
bild 01-einrichten
fokus "$dialog"
xdotool key alt+b
tippen "$box"
xdotool key alt+k
sleep 0.5
bild 02-einrichten-ausgefuellt
xdotool key Return
haupt=$(fenster "digitaler Tagesweiser .*" 60)
sleep 3
bild 03-hauptfenster
grep -q "^Stellwerk=$box" "$ordner/Tagesweiser.cfg" 2> /dev/null || fehler "Tagesweiser.cfg nennt \"$box\" nicht"

# 2. An order through the form: the focus starts on the chosen day; twelve steps reach "Zugnummer:", then "von:",
# "nach:", "Ankunft", "Bemerkungen" and, past the running days, "Gegenrichtung", the flags and "Firma", the button
# "speichern".
fokus "$haupt"
tab 12
tippen 4711
tab 7
tippen Adorf
tab 1
tippen Bedorf
tab 2
tippen 1203
tab 6
tippen "Fenstertest unter Wine"
tab 5
bild 04-formular-ausgefuellt
xdotool key space
sleep 3
bild 05-gespeichert
zeile=$(grep -a "^4711#$heute#$heute#12:03#" "$ordner/${box}Tagesweiser.dat" || true)
[ -n "$zeile" ] || fehler "keine Zeile 4711 vom $heute mit Ankunft 12:03 im Verzeichnis"
echo "$zeile" | grep -q "#Adorf#Bedorf#" || fehler "von/nach fehlen: $zeile"
echo "$zeile" | grep -q "#Fenstertest unter Wine#" || fehler "die Bemerkung fehlt: $zeile"

# 3. Closing.
beenden "$haupt"

# 4. The archive of day sheets begins the day before yesterday: the next start writes that day's sheet.
printf '%s\r\n' "$(date -d '2 days ago' +%d.%m.%Y)" > "$ordner/${box}Tagesblattarchiv.dat"
blatt="$ordner/Tagesblätter/$box $(date -d '2 days ago' +%Y-%m-%d).pdf"
starten
haupt=$(fenster "digitaler Tagesweiser .*" 120)
for _ in $(seq 120); do
    [ -s "$blatt" ] && break
    sleep 0.5
done
sleep 2
bild 06-nach-tagesblatt
[ -s "$blatt" ] || fehler "kein Tagesblatt $blatt"
cp "$blatt" "$bilder/tagesblatt.pdf"
text=$(pdftotext -layout "$blatt" - 2> /dev/null || true)
echo "$text" > "$bilder/tagesblatt.txt"
echo "$text" | grep -q "$box" || fehler "der Text des Tagesblatts nennt \"$box\" nicht (siehe $bilder/tagesblatt.txt)"
echo "$text" | grep -q "Anordnungen über den Zugverkehr" || fehler "der Titel fehlt im Text des Tagesblatts"
if command -v pdftoppm > /dev/null; then
    pdftoppm -png -r 60 -f 1 -l 1 "$blatt" "$bilder/07-tagesblatt"
fi

# 5. Printing: "Drucken" (top right, clicked) opens Wine's print dialog with the default printer "Ablage" and the focus
# on the printer's name, where "t" chooses "Testdrucker"; Return prints. The sheet is the chosen day's, today's, with
# the order of step 2. Qt draws the text of a print as outlines, so the page is read back by OCR.
fokus "$haupt"
xdotool mousemove --window "$haupt" 985 58 click 1
druckdialog=$(fenster "Print" 60)
sleep 1
bild 08-druckdialog
fokus "$druckdialog"
tasten t
sleep 0.5
bild 09-druckdialog-testdrucker
tasten Return
for _ in $(seq 120); do
    lpstat -W completed -o Testdrucker 2> /dev/null | grep -q . && break
    sleep 0.5
done
sleep 1
bild 10-gedruckt
druck="$drucker/ausgabe/Testdrucker.ps"
[ -s "$druck" ] || fehler "nichts auf Testdrucker gedruckt (09-druckdialog-testdrucker.png)"
[ -e "$drucker/ausgabe/Ablage.ps" ] && fehler "auf den Standarddrucker gedruckt statt auf den gewählten"
xdotool search --name "^Tagesweiser\$" > /dev/null 2>&1 && fehler "eine Meldung nach dem Druck (10-gedruckt.png)"
ps2pdf "$druck" "$bilder/druck.pdf" 2> /dev/null || fehler "der Druck ist kein gültiges PostScript"
seiten=$(pdfinfo "$bilder/druck.pdf" 2> /dev/null | sed -n 's/^Pages: *//p')
[ "$seiten" = 1 ] || fehler "der Druck hat $seiten Seiten statt einer"
pdfinfo "$bilder/druck.pdf" | grep -q "^Page size: *595 x 842 pts (A4)" || fehler "der Druck ist nicht A4"
pdftoppm -png -r 200 -f 1 -l 1 "$bilder/druck.pdf" "$drucker/seite"
tesseract "$drucker/seite-1.png" "$bilder/druck" -l deu > /dev/null 2>&1 || fehler "Tesseract liest den Druck nicht"
for erwartet in "$box" "Anordnungen über den Zugverkehr" 4711; do
    grep -q "$erwartet" "$bilder/druck.txt" || fehler "\"$erwartet\" fehlt auf dem Druck (siehe $bilder/druck.txt)"
done
pdftoppm -png -r 60 -f 1 -l 1 "$bilder/druck.pdf" "$bilder/11-druck"

# 6. Load and mark on the restarted window, whose form is empty. A click on the row of 4711 (the first below the day's
# heading) and Enter load the order into the form; its remark changed and saved with Ctrl+S from the remarks field
# must change that order, not add one.
# Shift+F10 on the row opens its menu, whose first command "Zug gefahren" marks the train run today.
register="$ordner/${box}Tagesweiser.dat"
zeile4711() {
    grep -a "^4711#" "$register" || true
}
fokus "$haupt"
xdotool mousemove --window "$haupt" 75 199 click 1
sleep 0.5
tasten Return
sleep 1
bild 12-geladen
xdotool mousemove --window "$haupt" 892 662 click 1
sleep 0.5
tasten ctrl+a
tippen "Geladen und geaendert"
tasten ctrl+s
sleep 3
bild 13-geaendert
[ "$(zeile4711 | wc -l)" -eq 1 ] || fehler "nach Laden und Speichern nicht genau eine Zeile 4711: $(zeile4711)"
zeile4711 | grep -q "#Geladen und geaendert#" || fehler "die geänderte Bemerkung fehlt: $(zeile4711)"
zeile4711 | grep -q "#Adorf#Bedorf#" || fehler "das geladene Ziel fehlt: $(zeile4711)"
xdotool mousemove --window "$haupt" 75 199 click 1
sleep 0.5
tasten shift+F10
sleep 1
bild 14-zeilenmenue
tasten Down Return
sleep 2
bild 15-gefahren
zeile4711 | grep -q "#$heute|" || fehler "4711 ist nicht als heute gefahren markiert: $(zeile4711)"

# 7. Settings and editors from the menus, by keyboard: "Aufbewahrungsdauer" and "Zugmeldestellen bearbeiten"
# (Einstellungen) open their windows, which Escape closes; "Logdatei ansehen" (Backups) opens the log in Notepad and
# "Tagesblätter anzeigen" the folder of the day sheets in Explorer; these two programs are ended by the test: under
# Wine, Alt+F4 hands the held Alt key on to the main window, whose menu bar would then take the next keys.
# Opens the command of the menu ALT-LETTER reached by DOWN arrow presses, waits for the window TITLE, takes a picture
# and closes the window with KEY, or with "ende:PATTERN" ends the program whose command line matches PATTERN:
# menuebefehl ALT-LETTER DOWN TITLE PICTURE KEY.
menuebefehl() {
    local id
    aktivieren
    tasten "$1"
    for _ in $(seq "$2"); do
        tasten Down
    done
    tasten Return
    id=$(fenster "$3" 30)
    sleep 1
    bild "$4"
    if [[ "$5" == ende:* ]]; then
        pkill -f "${5#ende:}" || true
    else
        fokus "$id"
        tasten "$5"
    fi
    for _ in $(seq 20); do
        [ -z "$(xdotool search --name "^$3\$" 2> /dev/null || true)" ] && return 0
        sleep 0.5
    done
    fehler "das Fenster \"$3\" schließt nicht mit $5"
}
# Makes the main window the active one for Wine again after another program's window: a click on the form's title.
aktivieren() {
    fokus "$haupt"
    xdotool mousemove --window "$haupt" 593 73 click 1
    sleep 0.5
}
menuebefehl alt+e 1 "Aufbewahrungsdauer" 16-aufbewahrungsdauer Escape
menuebefehl alt+e 2 "Zugmeldestellen bearbeiten" 17-zugmeldestellen Escape
menuebefehl alt+b 6 ".*${box}\.log.*" 18-logdatei 'ende:notepad\.exe'
menuebefehl alt+b 8 "Tagesbl.*tter" 19-tagesblaetter 'ende:explorer\.exe .*Tagesbl'
aktivieren

# 8. A USB stick as Wine knows one: drive E: is a link in the prefix's dosdevices to a folder, and the registry calls
# it a floppy (read when Wine's server starts), so GetDriveTypeW says removable. The folder set up with "Kein zweites
# Backup" gets its second backup folder from "Backupordner festlegen", in the chooser that opens on the stick: the
# backups due reach it at once, and "Kein zweites Backup" is no longer marked. Then: a restart with the stick in, the
# stick pulled (the link removed) brings the red warning "Backup Ordner auf Wechseldatenträger nicht verfügbar! ..." in
# place of the title, plugged in again takes it away; another setting changed keeps the folder in the file. A start on
# a new day with the stick out asks nothing and shows the warning; plugging it in brings the day's backup to it. Red is
# counted on the screen, where nothing else is red.
rot() {
    bild "$1"
    convert "$bilder/$1.png" -fuzz 25% -fill black +opaque "rgb(255,0,0)" -fill white -opaque "rgb(255,0,0)" \
        -format "%[fx:round(mean*w*h)]" info:
}
# Waits up to 15 s for the red warning line ($2 = an): the picture $1 is the last one taken.
warnung() {
    for _ in $(seq 30); do
        sleep 0.5
        if [ "$2" = an ] && [ "$(rot "$1")" -ge 200 ]; then
            return 0
        elif [ "$2" = aus ] && [ "$(rot "$1")" -lt 50 ]; then
            return 0
        fi
    done
    return 1
}
konfiguration() {
    grep -aq "^$1"$'\r'"\$" "$ordner/Tagesweiser.cfg"
}
ordnerInDerKonfiguration() {
    konfiguration 'Backupverzeichniss=E:\\Tagesweiser Backup\\' ||
        fehler "Tagesweiser.cfg nennt den Backupordner nicht mehr ($1): $(grep -a '^Backupverzeichniss=' "$ordner/Tagesweiser.cfg")"
}
stickbackups() {
    ls "$stickordner/Backup_${box}_"*.bak 2> /dev/null || true
}
beenden "$haupt"
konfiguration 'Zeites Backup=' || fehler "die Einrichtung mit \"Kein zweites Backup\" steht nicht in Tagesweiser.cfg"
stick=$(mktemp -d /tmp/tagesweiser-stick.XXXXXX)
stickordner="$stick/Tagesweiser Backup"
mkdir -p "$stickordner"
# Wine reads the label of a drive that is a folder from this file.
echo "TW-STICK" > "$stick/.windows-label"
einstecken() {
    ln -sfn "$stick" "$WINEPREFIX/dosdevices/e:"
}
abziehen() {
    rm -f "$WINEPREFIX/dosdevices/e:"
}
einstecken
stickWeg() {
    abziehen
    wine reg delete 'HKLM\Software\Wine\Drives' /v e: /f > /dev/null 2>&1 || true
    rm -rf "$stick"
}
trap 'stickWeg; aufraeumen' EXIT
wine reg add 'HKLM\Software\Wine\Drives' /v e: /t REG_SZ /d floppy /f >> "$bilder/wine.log" 2>&1 ||
    fehler "E: nicht als Wechseldatenträger eingetragen"
wineserver -k > /dev/null 2>&1 || true
timeout 30 wineserver -w > /dev/null 2>&1 || true
starten
haupt=$(fenster "digitaler Tagesweiser .*" 120)
sleep 3
[ "$(rot 20-ohne-zweites-backup)" -lt 50 ] || fehler "rote Warnung ohne gewünschtes zweites Backup (20-ohne-zweites-backup.png)"

# "Backupordner festlegen" opens the folder chooser with the stick first, on which it starts; the folder is typed into
# its name field and taken with Return (a second Return when the first one only took the completion).
aktivieren
tasten alt+b Down Down Down Return
waehler=$(fenster "Ordner f.*r das zweite Backup w.*hlen" 30)
sleep 1
bild 21-backupordner-waehlen
fokus "$waehler"
tippen 'E:\Tagesweiser Backup'
bild 22-backupordner-getippt
for _ in 1 2 3; do
    [ -z "$(xdotool search --name "^Ordner f.*r das zweite Backup w.*hlen\$" 2> /dev/null || true)" ] && break
    tasten Return
    sleep 1.5
done
[ -z "$(xdotool search --name "^Ordner f.*r das zweite Backup w.*hlen\$" 2> /dev/null || true)" ] ||
    fehler "der Ordnerwähler nimmt den Ordner nicht (22-backupordner-getippt.png)"
for _ in $(seq 40); do
    [ -n "$(stickbackups)" ] && break
    sleep 0.5
done
bild 23-backupordner-gewaehlt
ordnerInDerKonfiguration "nach der Wahl"
konfiguration 'Zeites Backup=ja' || fehler "die Wahl des Ordners schaltet das zweite Backup nicht ein"
sicherung=$(ls "$stickordner/Backup_${box}_t"*.bak 2> /dev/null | head -1 || true)
[ -n "$sicherung" ] || fehler "kein Tagesbackup auf dem Stick E: nach der Wahl des Ordners"
cmp -s "$sicherung" "$ordner/$(basename "$sicherung")" || fehler "das Backup auf dem Stick gleicht dem im Programmordner nicht"
# The menu "Backups" with "Kein zweites Backup" no longer marked; a click on the form's title closes it (Escape would
# leave the menu bar holding the keys).
aktivieren
tasten alt+b
sleep 1
bild 24-menue-backups
aktivieren
aktivieren

# Restart with the stick in, pull it, plug it in again.
beenden "$haupt"
starten
haupt=$(fenster "digitaler Tagesweiser .*" 120)
sleep 3
[ "$(rot 25-mit-stick)" -lt 50 ] || fehler "rote Warnung, obwohl der Stick steckt (25-mit-stick.png)"
abziehen
warnung 26-stick-abgezogen an || fehler "der abgezogene Stick zeigt keine Warnung (26-stick-abgezogen.png)"
ordnerInDerKonfiguration "Stick abgezogen"
einstecken
warnung 27-stick-wieder-da aus || fehler "die Warnung bleibt, obwohl der Stick wieder steckt (27-stick-wieder-da.png)"

# Another setting changed ("Akkustische Meldungen", the eighth command of "Einstellungen") is written with the folder.
aktivieren
tasten alt+e Down Down Down Down Down Down Down Return
sleep 1
konfiguration 'Sound=' || fehler "\"Akkustische Meldungen\" ist nicht in Tagesweiser.cfg ausgeschaltet"
ordnerInDerKonfiguration "nach einer anderen Einstellung"
beenden "$haupt"

# A new day (the register's daily backup yesterday) started with the stick out: no question, the warning, no copy on
# the stick; plugged in, the day's backup reaches it (the drive notice or the poll) and the warning goes.
abziehen
rm -f "$stickordner/"*.bak
sed -i "1s/.*/$(date -d yesterday +%d.%m.%Y)\r/" "$ordner/${box}Backup.dat"
starten
haupt=$(fenster "digitaler Tagesweiser .*" 120)
sleep 3
xdotool search --name "^Tagesweiser\$" > /dev/null 2>&1 && fehler "eine Frage beim Start ohne Stick (28-start-ohne-stick.png)"
warnung 28-start-ohne-stick an || fehler "ohne Stick beim Start keine Warnung (28-start-ohne-stick.png)"
[ -z "$(stickbackups)" ] || fehler "ein Backup auf dem abgezogenen Stick"
ordnerInDerKonfiguration "Start ohne Stick"
einstecken
for _ in $(seq 40); do
    [ -n "$(stickbackups)" ] && break
    sleep 0.5
done
[ -n "$(stickbackups)" ] || fehler "nach dem Einstecken kein Backup auf dem Stick"
warnung 29-stick-eingesteckt aus || fehler "die Warnung bleibt nach dem Einstecken (29-stick-eingesteckt.png)"
grep -aq "^$(date +%d.%m.%Y)"$'\r'"\$" <(head -1 "$ordner/${box}Backup.dat") ||
    fehler "das Tagesbackup ist nach dem Einstecken nicht eingetragen: $(head -1 "$ordner/${box}Backup.dat")"
beenden "$haupt"

# And once more: the folder is still chosen, and the stick in brings no warning.
starten
haupt=$(fenster "digitaler Tagesweiser .*" 120)
sleep 3
[ "$(rot 30-neustart)" -lt 50 ] || fehler "rote Warnung nach dem Neustart mit Stick (30-neustart.png)"
ordnerInDerKonfiguration "nach dem Neustart"
beenden "$haupt"
echo "windows-fenster-test: alles in Ordnung (Bilder in $bilder)"
