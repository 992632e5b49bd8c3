#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need (as root); does nothing when all are there.
# The change record: SHA-256 from OpenSSL (libssl-dev); the companion's JSON from nlohmann-json3-dev and its command
# line from libcli11-dev (both header only, also for the Windows build).
# The Windows build: the MinGW-w64 cross compiler, Wine to run what it built, GoogleTest's source for it.
# The Windows delivery (scripts/windows-paket.sh): NSIS for the installer, zip; its test: unzip, file, python3.
# The window under Wine: Xvfb, xdotool and ImageMagick (screenshots) for scripts/windows-fenster-test.sh; for its
# printing step a private CUPS server (cups-daemon, cups-client for lpadmin) whose file queue Wine prints to, and
# Ghostscript to turn the PostScript it catches into PDF, and Tesseract with its German data to read the page (Qt
# draws the text of a print as outlines there, so the PDF has no text to extract).
set -euo pipefail
pakete=(build-essential cmake pkg-config qt6-base-dev libgl-dev libgtest-dev libgmock-dev libbenchmark-dev
        libcanberra-dev libssl-dev nlohmann-json3-dev libcli11-dev fonts-liberation2 qt6-translations-l10n poppler-utils desktop-file-utils clang
        libclang-rt-14-dev
        mingw-w64 wine wine64 googletest qt6-base-dev-tools xz-utils ninja-build nsis zip unzip file python3
        xvfb xdotool imagemagick cups-daemon cups-client ghostscript
        tesseract-ocr tesseract-ocr-deu)
fehlend=()
for p in "${pakete[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || fehlend+=("$p")
done
if [ ${#fehlend[@]} -gt 0 ]; then
    echo "Installiere: ${fehlend[*]}"
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${fehlend[@]}"
fi
