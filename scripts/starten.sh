#!/usr/bin/env bash
# Builds Tagesweiser in Release, installs it into its own program folder (default ~/Tagesweiser), puts it into the
# desktop's application menu and starts it there.
set -euo pipefail
quelle=$(cd "$(dirname "$0")/.." && pwd)
ziel=${1:-$HOME/Tagesweiser}
"$quelle/scripts/pakete.sh"
cmake -S "$quelle" -B "$quelle/build-release" -DCMAKE_BUILD_TYPE=Release -DTW_BUILD_TESTS=OFF > /dev/null
cmake --build "$quelle/build-release" -j"$(nproc)"
cmake --install "$quelle/build-release" --prefix "$ziel" > /dev/null
echo "Installiert in $ziel"
"$quelle/scripts/desktopeintrag.sh" "$ziel"
cd "$ziel"
exec ./Tagesweiser
