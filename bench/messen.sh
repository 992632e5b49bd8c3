#!/usr/bin/env bash
# Builds Release in build-bench/ and prints the figures: the benchmarks of the day list rebuild (one day, 365-day
# preview, with the backup check, with the archive check), of the store update, of the train-number check of one
# keystroke and of archiving one day sheet, and the peak memory of "tagesweiser-cli daylist" with a 365-day preview on
# the generated 10,000-entry register. The archive draws with Qt Gui, so the views are built too.
set -euo pipefail
quelle=$(cd "$(dirname "$0")/.." && pwd)
bau="$quelle/build-bench"
cmake -S "$quelle" -B "$bau" -DCMAKE_BUILD_TYPE=Release -DTW_BUILD_BENCH=ON -DTW_BUILD_VIEWS=ON \
      -DTW_BUILD_TESTS=OFF > /dev/null
cmake --build "$bau" -j"$(nproc)" --target tw_bench tw_archiv_bench tw_register_schreiben tagesweiser-cli > /dev/null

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
