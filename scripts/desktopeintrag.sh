#!/usr/bin/env bash
# Makes a program folder start from the desktop's menu: installs the desktop entry "tagesweiser.desktop" (program
# and working folder = the program folder) and the program's icon in its sizes into the user's data folder
# (XDG_DATA_HOME, default ~/.local/share). Usage: desktopeintrag.sh PROGRAMMORDNER
set -euo pipefail
quelle=$(cd "$(dirname "$0")/.." && pwd)
if [ $# -ne 1 ] || [ ! -d "$1" ]; then
    echo "Aufruf: $0 PROGRAMMORDNER" >&2
    exit 2
fi
ordner=$(cd "$1" && pwd)
if [[ "$ordner" == *[[:cntrl:]]* ]]; then
    echo "Der Programmordner darf keine Steuerzeichen im Namen haben: kein Desktop-Eintrag angelegt." >&2
    exit 1
fi
daten=${XDG_DATA_HOME:-$HOME/.local/share}
anwendungen="$daten/applications"
symbole="$daten/icons/hicolor"

for groesse in 16 24 32 48 64 128 256; do
    install -D -m 644 "$quelle/resources/symbole/tagesweiser-$groesse.png" \
        "$symbole/${groesse}x${groesse}/apps/tagesweiser.png"
done
install -D -m 644 "$quelle/resources/Tagesweiser.svg" "$symbole/scalable/apps/tagesweiser.svg"

# A value of type string: a backslash is written doubled.
als_text() {
    local s=$1
    printf '%s' "${s//\\/\\\\}"
}
# The program as the one quoted argument of Exec: inside the quotes '"', '`', '$' and '\' get a backslash, then the
# whole is a string value (backslashes doubled once more) in which '%' is written '%%'.
als_programm() {
    local s=$1
    s=${s//\\/\\\\}
    s=${s//\"/\\\"}
    s=${s//\`/\\\`}
    s=${s//\$/\\\$}
    s=$(als_text "\"$s\"")
    printf '%s' "${s//%/%%}"
}

mkdir -p "$anwendungen"
eintrag="$anwendungen/tagesweiser.desktop"
neu=$(mktemp --suffix=.desktop "$anwendungen/.tagesweiser.XXXXXX")
trap 'rm -f "$neu"' EXIT
cat > "$neu" <<EINTRAG
[Desktop Entry]
Type=Application
Version=1.4
Name=Tagesweiser
GenericName=Anordnungen über den Zugverkehr
Comment=Digitaler Tagesweiser: Anordnungen über den Zugverkehr für den Fahrdienstleiter erfassen, anzeigen und drucken
Icon=tagesweiser
Exec=$(als_programm "$ordner/Tagesweiser")
Path=$(als_text "$ordner")
Terminal=false
StartupNotify=true
StartupWMClass=Tagesweiser
Categories=Office;
Keywords=Zugverkehr;Fahrdienstleiter;Stellwerk;Anordnungen;Betra;
EINTRAG
chmod 644 "$neu"
if command -v desktop-file-validate > /dev/null; then
    desktop-file-validate "$neu"
fi
mv "$neu" "$eintrag"
trap - EXIT

# Menus and docks that keep caches see the new entry and icon at once.
if command -v update-desktop-database > /dev/null; then
    update-desktop-database -q "$anwendungen" || true
fi
touch "$symbole"
if command -v gtk-update-icon-cache > /dev/null && [ -f "$symbole/index.theme" ]; then
    gtk-update-icon-cache -q -t "$symbole" || true
fi
echo "Desktop-Eintrag: $eintrag"
