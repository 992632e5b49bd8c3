#!/usr/bin/env bash
# The desktop entry of a program folder whose name holds blanks, quotes, "$", "%" and a backslash: every icon size is
# installed, desktop-file-validate accepts the entry, and Exec and Path name exactly that folder.
set -euo pipefail
quelle=$1
command -v desktop-file-validate > /dev/null || { echo "desktop-file-validate fehlt"; exit 77; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
ordner="$tmp/Mein Ordner \"A\" \$B 50% x\\y"
mkdir -p "$ordner"
XDG_DATA_HOME="$tmp/daten" "$quelle/scripts/desktopeintrag.sh" "$ordner" > /dev/null
eintrag="$tmp/daten/applications/tagesweiser.desktop"
desktop-file-validate "$eintrag"
for groesse in 16 24 32 48 64 128 256; do
    test -s "$tmp/daten/icons/hicolor/${groesse}x${groesse}/apps/tagesweiser.png"
done
test -s "$tmp/daten/icons/hicolor/scalable/apps/tagesweiser.svg"
grep -qxF "Exec=\"$tmp/Mein Ordner \\\\\"A\\\\\" \\\\\$B 50%% x\\\\\\\\y/Tagesweiser\"" "$eintrag" || {
    echo "Exec falsch:"; grep '^Exec=' "$eintrag"; exit 1; }
grep -qxF "Path=$tmp/Mein Ordner \"A\" \$B 50% x\\\\y" "$eintrag" || {
    echo "Path falsch:"; grep '^Path=' "$eintrag"; exit 1; }
grep -qx 'Icon=tagesweiser' "$eintrag"
echo "Desktop-Eintrag in Ordnung"
