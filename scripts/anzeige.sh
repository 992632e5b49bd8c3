# Sourced by the tests that drive windows under Wine (scripts/windows-fenster-test.sh, windows-installer-test.sh).
# anzeige_starten LOGDATEI starts an Xvfb display of its own on the first free number from 90 and exports DISPLAY;
# anzeige_beenden, from the caller's clean-up, ends it. fenster_suchen TITEL SEKUNDEN prints the id of the window
# whose title matches the pattern TITEL whole, waiting up to SEKUNDEN for it; nothing when it does not appear.
anzeigePid=""

anzeige_starten() {
    local nummer=90
    while [ -e "/tmp/.X11-unix/X$nummer" ] || [ -e "/tmp/.X$nummer-lock" ]; do
        nummer=$((nummer + 1))
    done
    export DISPLAY=":$nummer"
    Xvfb "$DISPLAY" -screen 0 1400x1000x24 -nolisten tcp > "$1" 2>&1 &
    anzeigePid=$!
    for _ in $(seq 50); do
        [ -e "/tmp/.X11-unix/X$nummer" ] && return 0
        sleep 0.2
    done
    echo "FEHLER: Xvfb startet nicht auf $DISPLAY (siehe $1)" >&2
    return 1
}

anzeige_beenden() {
    if [ -n "$anzeigePid" ]; then
        kill "$anzeigePid" 2> /dev/null || true
        anzeigePid=""
    fi
}

fenster_suchen() {
    local id=""
    for _ in $(seq $(($2 * 2))); do
        id=$(xdotool search --name "^$1\$" 2> /dev/null | head -1 || true)
        [ -n "$id" ] && break
        sleep 0.5
    done
    echo "$id"
}
