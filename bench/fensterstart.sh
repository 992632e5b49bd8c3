#!/usr/bin/env bash
# The start of the window as a user sees it: the time from starting the program to its window being mapped on the
# screen, on a copy of the sample program folder (tests/data/beispiel) with the clock at 15.12.2026 09:00, under an
# Xvfb server of its own. RUNS starts (default 10) in each of three desktops:
#   ohne Bus         - a session bus without the accessibility bus;
#   mit Bus          - the accessibility bus running and switched on (org.a11y.Status IsEnabled), as on a desktop
#                      where a screen reader may be used; its registry already answers (another program started it);
#   mit Bus, neu     - the same, but each start in a new session, so the program is the first one to ask the
#                      accessibility registry, which the bus then starts.
# Prints the minimum, median and maximum of each in seconds.
#
#   bench/fensterstart.sh [RUNS] [PROGRAM]
#
# Without PROGRAM it builds the window in Release in build-bench/. Needs the Debian packages xvfb, x11-utils (xev),
# dbus-daemon (dbus-run-session), at-spi2-core and libfaketime; it names the missing ones.
set -euo pipefail
quelle=$(cd "$(dirname "$0")/.." && pwd)
fehlend=()
for werkzeug in Xvfb:xvfb xev:x11-utils dbus-run-session:dbus-daemon /usr/libexec/at-spi-bus-launcher:at-spi2-core \
    /usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1:libfaketime; do
    command -v "${werkzeug%%:*}" > /dev/null || [ -e "${werkzeug%%:*}" ] || fehlend+=("${werkzeug#*:}")
done
if [ ${#fehlend[@]} -gt 0 ]; then
    echo "Es fehlen Pakete: apt-get install ${fehlend[*]}" >&2
    exit 1
fi
laeufe=${1:-10}
programm=${2:-}

# Inside a session bus (the script calls itself through dbus-run-session): starts the accessibility bus when asked,
# then measures `laeufe` starts and prints each time in seconds.
if [ -n "${TW_FENSTERSTART_INNEN:-}" ]; then
    if [ "$TW_FENSTERSTART_INNEN" = "mit Bus" ]; then
        /usr/libexec/at-spi-bus-launcher --launch-immediately > /dev/null 2>&1 &
        bus=$!
        trap 'kill $bus 2> /dev/null || true' EXIT
        for _ in $(seq 100); do
            dbus-send --session --dest=org.freedesktop.DBus --print-reply /org/freedesktop/DBus \
                org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2> /dev/null | grep -q "boolean true" && break
            sleep 0.05
        done
        dbus-send --session --dest=org.a11y.Bus --print-reply /org/a11y/bus org.freedesktop.DBus.Properties.Set \
            string:org.a11y.Status string:IsEnabled variant:boolean:true > /dev/null
        if [ -n "${TW_FENSTERSTART_REGISTRY:-}" ]; then
            # Another accessible program has already started the registry, as on a desktop after the log-in.
            adresse=$(dbus-send --session --dest=org.a11y.Bus --print-reply /org/a11y/bus org.a11y.Bus.GetAddress |
                sed -n 's/^ *string "\(.*\)"$/\1/p')
            for _ in 1 2 3; do
                dbus-send --bus="$adresse" --dest=org.a11y.atspi.Registry --print-reply /org/a11y/atspi/registry \
                    org.freedesktop.DBus.Peer.Ping > /dev/null 2>&1 && break
                sleep 0.2
            done
        fi
    fi
    for _ in $(seq "$laeufe"); do
        ordner=$(mktemp -d)
        cp "$quelle"/tests/data/beispiel/* "$ordner"/
        cp "$programm" "$ordner/Tagesweiser"
        # Every map of a top-level window; the first one that is not a popup is the program's window.
        exec 3< <(exec stdbuf -oL xev -root -event substructure)
        xev=$!
        sleep 0.3
        beginn=$EPOCHREALTIME
        (cd "$ordner" && LD_PRELOAD=/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1 \
            FAKETIME="@2026-12-15 09:00:00" FAKETIME_DONT_FAKE_MONOTONIC=1 exec ./Tagesweiser) > /dev/null 2>&1 &
        fenster=$!
        ende=""
        karte=0
        while read -r -t 20 zeile <&3; do
            case "$zeile" in
            MapNotify*) karte=1 ;;
            *"override NO"*) if [ $karte = 1 ]; then ende=$EPOCHREALTIME; break; fi ;;
            *"override YES"*) karte=0 ;;
            esac
        done
        kill "$fenster" "$xev" 2> /dev/null || true
        wait "$fenster" 2> /dev/null || true
        exec 3<&-
        rm -rf "$ordner"
        if [ -z "$ende" ]; then
            echo "kein Fenster" >&2
            exit 1
        fi
        awk -v a="$beginn" -v b="$ende" 'BEGIN { printf "%.3f\n", b - a }'
    done
    exit 0
fi

if [ -z "$programm" ]; then
    bau="$quelle/build-bench"
    cmake -S "$quelle" -B "$bau" -DCMAKE_BUILD_TYPE=Release -DTW_BUILD_VIEWS=ON -DTW_BUILD_TESTS=OFF > /dev/null
    cmake --build "$bau" -j"$(nproc)" --target Tagesweiser > /dev/null
    programm="$bau/src/app/Tagesweiser"
fi
programm=$(realpath "$programm")

# An X server of its own on the first free display.
exec 4< <(exec Xvfb -displayfd 1 -screen 0 1600x1100x24 -nolisten tcp 2> /dev/null)
xvfb=$!
read -r -t 10 anzeige <&4
trap 'kill $xvfb 2> /dev/null || true' EXIT
export DISPLAY=":$anzeige"
unset AT_SPI_BUS_ADDRESS QT_LINUX_ACCESSIBILITY_ALWAYS_ON QT_ACCESSIBILITY

innen() { # MODE RUNS [registry]
    TW_FENSTERSTART_INNEN="$1" TW_FENSTERSTART_REGISTRY="${3:-}" dbus-run-session -- "$0" "$2" "$programm" \
        2> /dev/null
}
zusammenfassen() { # NAME, times on standard input
    sort -n | awk -v m="$1" '{ z[NR] = $1 } END { printf "%-14s min %.3f s, median %.3f s, max %.3f s (%d Starts)\n",
        m ":", z[1], (NR % 2 ? z[(NR + 1) / 2] : (z[NR / 2] + z[NR / 2 + 1]) / 2), z[NR], NR }'
}

innen "ohne Bus" "$laeufe" | zusammenfassen "ohne Bus"
innen "mit Bus" "$laeufe" ja | zusammenfassen "mit Bus"
for _ in $(seq "$laeufe"); do innen "mit Bus" 1; done | zusammenfassen "mit Bus, neu"
