#!/usr/bin/env bash
# Builds Release in build-bench/ and prints the figures: the benchmarks of the day list rebuild (one day, 365-day
# preview, with the backup check, with the archive check), of the store update, of the train-number check of one
# keystroke, of the change record (a save with its event, the start check, the day list beside a long record) and of
# archiving one day sheet, the peak memory of "tagesweiser-cli daylist" with a 365-day preview on the generated
# 10,000-entry register, and "tagesweiser-cli history --train" and "verify" as whole processes on a record of 100,000
# events (median of 11). The archive draws with Qt Gui, so the views are built too.
set -euo pipefail
quelle=$(cd "$(dirname "$0")/.." && pwd)
bau="$quelle/build-bench"
cmake -S "$quelle" -B "$bau" -DCMAKE_BUILD_TYPE=Release -DTW_BUILD_BENCH=ON -DTW_BUILD_VIEWS=ON \
      -DTW_BUILD_TESTS=OFF > /dev/null
cmake --build "$bau" -j"$(nproc)" --target tw_bench tw_archiv_bench tw_register_schreiben tw_nachweis_schreiben \
      tagesweiser-cli > /dev/null

"$bau/bench/tw_bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
"$bau/bench/tw_archiv_bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

ordner=$(mktemp -d)
trap 'rm -rf "$ordner"' EXIT
"$bau/bench/tw_register_schreiben" "$ordner" 10000
/usr/bin/time -v "$bau/src/cli/tagesweiser-cli" --folder "$ordner" --now "15.12.2026 09:00" \
    daylist --day 15.12.2026 --preview 365 > "$ordner/liste.json" 2> "$ordner/zeit.txt"
echo
echo "tagesweiser-cli daylist --preview 365: $(wc -l < "$ordner/liste.json") Zeilen"
grep -E "Elapsed \(wall clock\)|Maximum resident set size" "$ordner/zeit.txt" | sed 's/^\s*/  /'

# The companion on a record of 100,000 events: each call a whole process, its median of 11.
nachweis="$ordner/nachweis"
mkdir "$nachweis"
zug=$("$bau/bench/tw_nachweis_schreiben" "$nachweis" 100000)
median() {
    local zeiten=()
    for _ in $(seq 11); do
        local anfang=$(date +%s%N)
        "$@" > /dev/null
        zeiten+=($((($(date +%s%N) - anfang) / 1000000)))
    done
    printf '%s\n' "${zeiten[@]}" | sort -n | sed -n 6p
}
cli=("$bau/src/cli/tagesweiser-cli" --folder "$nachweis" --now "15.12.2026 09:00")
echo
echo "Änderungsnachweis mit 100000 Einträgen ($(stat -c %s "$nachweis/Adorf AfAenderungsnachweis.dat") Bytes):"
echo "  history --train $zug ($("${cli[@]}" history --train "$zug" | wc -l) Einträge): $(median "${cli[@]}" history --train "$zug") ms"
echo "  verify: $(median "${cli[@]}" verify) ms"
# The day list does not read the record: the companion's daylist does not open it.
if command -v strace > /dev/null; then
    echo "  daylist öffnet den Änderungsnachweis: $(strace -f -e trace=openat "${cli[@]}" daylist --day 15.12.2026 \
        2>&1 > /dev/null | grep -c Aenderungsnachweis || true) mal"
fi
