#!/bin/sh
# Pictures of the main window on the sample folder (tests/qt/FensterbildTest.cpp), at scale 1 and 2, saved as PNG
# files into a folder; with a second folder given, each picture is compared with the one of the same name there
# (ImageMagick `compare -metric AE`, 0 = pixel-identical).
#   scripts/fensterbilder.sh BUILD_DIR OUT_DIR [REFERENCE_DIR]
set -eu
bau=$1
ziel=$2
vergleich=${3:-}
mkdir -p "$ziel"
for skala in 1 2; do
    mkdir -p "$ziel/skala$skala"
    QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=$skala ASAN_OPTIONS=detect_leaks=0 TW_FENSTERBILDER="$ziel/skala$skala" \
        "$bau/tests/tw_qt_tests" --gtest_filter='Fensterbild.*' >"$ziel/skala$skala.log" 2>&1 ||
        { cat "$ziel/skala$skala.log"; exit 1; }
done
[ -n "$vergleich" ] || exit 0
fehler=0
for bild in "$vergleich"/skala*/*.png; do
    name=${bild#"$vergleich"/}
    abweichung=$(compare -metric AE "$bild" "$ziel/$name" null: 2>&1 || true)
    echo "$name: $abweichung"
    [ "$abweichung" = 0 ] || fehler=1
done
exit $fehler
