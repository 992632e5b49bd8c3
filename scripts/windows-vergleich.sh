#!/usr/bin/env bash
# Runs the Linux companion and the Windows companion (under Wine) side by side on copies of one program folder and
# compares what they print and the files they leave (the change record with its computer, user and seal lines set
# aside), and history and verify: the sample folder and a generated 10,000-entry register. Then two
# Windows companions save 40 orders each into one folder at the same time, and none may be lost.
#   windows-vergleich.sh LINUX_CLI WINDOWS_CLI REGISTER_SCHREIBEN
# REGISTER_SCHREIBEN is bench's tw_register_schreiben (writes the 10,000-entry register into a folder).
# Wine's prefix comes from WINEPREFIX as windows.sh sets it.
set -euo pipefail
quelle=$(cd "$(dirname "$0")/.." && pwd)
linux=$1
windows=$2
registerSchreiben=$3
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY WAYLAND_DISPLAY
arbeit=$(mktemp -d)
fehler=0
# One Wine server for the whole comparison, so each call starts quickly; ended with everything else at the end.
wineserver -p 60
trap 'wineserver -k > /dev/null 2>&1 || :; rm -rf "$arbeit"' EXIT

abweichung() {
    echo "windows-vergleich: $*" >&2
    fehler=1
}

winpfad() {
    winepath -w "$1" 2> /dev/null
}

# The computer and the user of the change record's events are each system's own: history's keys set aside.
ohneRechner() {
    sed 's/"rechner":"[^"]*","benutzer":"[^"]*"/"rechner":"","benutzer":""/g'
}

# Runs one command with both companions, each in its own folder; the exit status, standard output and standard error
# must be equal, each folder's own path taken out (backup and archive name the files they made, the change record's
# findings its path) and history's computer and user set aside.
beide() {
    local lin win winOrdner
    winOrdner=$(winpfad "$arbeit/win")
    lin=$("$linux" --folder "$arbeit/lin" --now "$jetzt" "$@" 2> "$arbeit/lin.err"; echo "status $?")
    win=$(wine "$windows" --folder "$winOrdner" --now "$jetzt" "$@" 2> "$arbeit/win.err"; echo "status $?")
    lin=$(ohneRechner <<< "${lin//"$arbeit/lin/"/ORDNER/}")
    win=$(sed '/^ORDNER\//s#\\#/#g' <<< "${win//"$winOrdner\\"/ORDNER/}" | ohneRechner)
    [ "$lin" = "$win" ] || abweichung "$* gibt unter Windows anderes aus: $(diff <(echo "$lin") <(echo "$win") | head -5)"
    cmp -s <(sed "s#$arbeit/lin/#ORDNER/#g" "$arbeit/lin.err") \
           <(sed "s#${winOrdner//\\/\\\\}\\\\#ORDNER/#g" "$arbeit/win.err") ||
        abweichung "$*: Fehlerausgabe weicht ab: $(diff "$arbeit/lin.err" "$arbeit/win.err" | head -5)"
}

# Every file of the two folders, byte for byte; the log with the folder's own path taken out.
ordnerVergleichen() {
    local wann=$1
    diff <(cd "$arbeit/lin" && find . -type f | sort) <(cd "$arbeit/win" && find . -type f | sort) > /dev/null ||
        abweichung "$wann: andere Dateien: $(diff <(cd "$arbeit/lin" && find . -type f | sort) \
                                                  <(cd "$arbeit/win" && find . -type f | sort) | head -5)"
    local linWin
    linWin=$(winpfad "$arbeit/win")
    while IFS= read -r -d '' datei; do
        local name=${datei#"$arbeit/lin/"}
        [ -f "$arbeit/win/$name" ] || continue
        case "$name" in
            *.log | Backupfehler.dat)
                diff -q <(sed "s#$arbeit/lin#ORDNER#g" "$datei") \
                        <(sed 's#\\#/#g' "$arbeit/win/$name" | sed "s#${linWin//\\//}#ORDNER#g") > /dev/null ||
                    abweichung "$wann: $name weicht ab" ;;
            *Aenderungsnachweis*.dat)
                # The events name each system's computer and user, and the seals cover them: those lines set aside,
                # the rest byte for byte; each chain is checked by its own companion's verify.
                cmp -s <(grep -av -E '^(Rechner|Benutzer|Siegel)( |'$'\r'')' "$datei") \
                       <(grep -av -E '^(Rechner|Benutzer|Siegel)( |'$'\r'')' "$arbeit/win/$name") ||
                    abweichung "$wann: $name weicht ab" ;;
            *.pdf)
                cmp -s <(pdftotext -layout "$datei" -) <(pdftotext -layout "$arbeit/win/$name" -) ||
                    abweichung "$wann: der Text von $name weicht ab" ;;
            *) cmp -s "$datei" "$arbeit/win/$name" || abweichung "$wann: $name weicht ab" ;;
        esac
    done < <(find "$arbeit/lin" -type f -print0)
}

# The same commands on a folder filled by fuellen (called with the folder), with a line of the register to save.
vergleichen() {
    local fall=$1 fuellen=$2 tag=$3
    rm -rf "${arbeit:?}/lin" "$arbeit/win"
    mkdir -p "$arbeit/lin" "$arbeit/win"
    "$fuellen" "$arbeit/lin"
    cp -a "$arbeit/lin/." "$arbeit/win/"
    jetzt="$tag 09:00"
    local zeile='77001#14.12.2026#20.12.2026#06:12#06:14#Bedorf#Cedorf######Montag#Dienstag#Mittwoch#Donnerstag#Freitag#Samstag#Sonntag###Talbahn AG, Gmünd###RB##'
    beide daylist --day "$tag"
    beide daylist --day "$tag" --preview 365
    beide save "$zeile"
    beide mark-run --train 77001 --day "$tag"
    beide delete "${zeile/Talbahn AG, Gmünd/nicht da}"
    ordnerVergleichen "$fall nach save, mark-run, delete"
    beide backup
    ordnerVergleichen "$fall nach backup"
    local sicherung
    sicherung=$(cd "$arbeit/lin" && ls -- *.bak | head -1)
    beide save "${zeile/77001/77002}"
    "$linux" --folder "$arbeit/lin" --now "$jetzt" restore "$arbeit/lin/$sicherung" > /dev/null 2>&1 || :
    wine "$windows" --folder "$(winpfad "$arbeit/win")" --now "$jetzt" restore "$(winpfad "$arbeit/win/$sicherung")" \
        > /dev/null 2>&1 || :
    ordnerVergleichen "$fall nach restore"
    beide history
    beide history --train 77001 --from "$tag" --to "$tag"
    beide verify
    "$linux" --folder "$arbeit/lin" --now "$jetzt" print --day "$tag" --pdf "$arbeit/lin/Tag.pdf" > /dev/null 2>&1 || :
    wine "$windows" --folder "$(winpfad "$arbeit/win")" --now "$jetzt" print --day "$tag" \
        --pdf "$(winpfad "$arbeit/win/Tag.pdf")" > /dev/null 2>&1 || :
    [ -s "$arbeit/lin/Tag.pdf" ] || abweichung "$fall: print schrieb kein PDF"
    # The archive started two days before, so it makes the sheets of the two days before today.
    printf '%s\r\n' "$(date -d "$(echo "$tag" | awk -F. '{print $3"-"$2"-"$1}') - 2 days" +%d.%m.%Y)" |
        tee "$arbeit/lin/Adorf AfTagesblattarchiv.dat" > "$arbeit/win/Adorf AfTagesblattarchiv.dat"
    beide archive
    [ -n "$(ls "$arbeit/lin/Tagesblätter" 2> /dev/null)" ] || abweichung "$fall: archive legte kein Tagesblatt an"
    ordnerVergleichen "$fall nach print und archive"
}

beispiel() { cp -a "$quelle/../shared/sample/." "$1/" 2> /dev/null || cp -a "$quelle/../../shared/sample/." "$1/"; rm -f "$1/README.md"; }
grossesRegister() { "$registerSchreiben" "$1" 10000 > /dev/null; }

vergleichen Beispielordner beispiel 15.12.2026
vergleichen "10.000 Eintragungen" grossesRegister 15.12.2026

# Two companions save 40 orders each into one folder at once: every order is in the register afterwards.
rm -rf "${arbeit:?}/win"
mkdir -p "$arbeit/win"
beispiel "$arbeit/win"
vorher=$(grep -c . "$arbeit/win/Adorf AfTagesweiser.dat")
speichernReihe() {
    local erste=$1
    for i in $(seq "$erste" $((erste + 39))); do
        wine "$windows" --folder "$(winpfad "$arbeit/win")" --now "15.12.2026 09:00" save \
            "$i#15.12.2026#15.12.2026#06:12#06:14#Bedorf#Cedorf#######Dienstag###########RB##" > /dev/null 2>&1 ||
            echo "save $i: status $?" >&2
    done
}
speichernReihe 81000 &
speichernReihe 82000 &
wait
nachher=$(grep -c . "$arbeit/win/Adorf AfTagesweiser.dat")
for i in $(seq 81000 81039) $(seq 82000 82039); do
    grep -q "^$i#" "$arbeit/win/Adorf AfTagesweiser.dat" || abweichung "gleichzeitiges Speichern: $i fehlt"
done
[ "$nachher" -eq $((vorher + 80)) ] || abweichung "gleichzeitiges Speichern: $vorher + 80 erwartet, $nachher Zeilen"

[ $fehler -eq 0 ] && echo "windows-vergleich: Linux und Windows gleich; 80 gleichzeitige Speicherungen vollständig"
exit $fehler
