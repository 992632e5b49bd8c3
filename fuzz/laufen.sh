#!/usr/bin/env bash
# Runs every fuzz target in the folder for the given number of seconds from its seed corpus.
set -euo pipefail
ordner=$1
sekunden=${2:-20}
quelle=$(cd "$(dirname "$0")" && pwd)
for ziel in "$ordner"/fuzz_*; do
    [ -x "$ziel" ] || continue
    name=$(basename "$ziel")
    korpus=$(mktemp -d)
    arbeit=$(mktemp -d) # the program folders the targets make go here and are removed with it
    cp "$quelle/korpus/${name#fuzz_}"/* "$korpus"/ 2> /dev/null || true
    echo "Fuzz $name: $sekunden s"
    TMPDIR="$arbeit" "$ziel" -max_total_time="$sekunden" -max_len=4096 -print_final_stats=0 "$korpus" \
        > "$korpus.log" 2>&1 || { tail -40 "$korpus.log"; rm -rf "$korpus" "$korpus.log" "$arbeit"; exit 1; }
    rm -rf "$korpus" "$korpus.log" "$arbeit"
done
