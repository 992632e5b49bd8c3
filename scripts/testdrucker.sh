# Sourced by scripts/windows-fenster-test.sh: printers for Wine, which takes its printers from CUPS.
# testdrucker_starten ORDNER starts a CUPS server of the test's own, with its configuration, socket, spool and log in
# ORDNER (the machine's /etc/cups and any server of its own are not touched), reached by libcups (and so by Wine)
# through CUPS_SERVER, which it exports. Both queues have a PostScript printer's description (A4, colour, TrueType
# fonts sent as Type 42) and hand what they get unchanged to ORDNER/ausgabe/<queue>.ps: "Ablage" is the default,
# "Testdrucker" the one to choose in the dialog. testdrucker_beenden LOGDATEI stops the server and keeps its log.
testdruckerPid=""
testdruckerOrdner=""

testdrucker_starten() {
    local drucker=$1 schlange
    testdruckerOrdner=$drucker
    # The filters run as the user lp, hence a folder others may enter.
    chmod 755 "$drucker"
    mkdir -p "$drucker"/{etc,spool,cache,state,log,ausgabe,bin/filter}
    ln -s /usr/lib/cups/daemon "$drucker/bin/daemon"
    ln -s /usr/lib/cups/backend "$drucker/bin/backend"
    cat > "$drucker/bin/filter/durchreichen" << 'ENDE'
#!/bin/sh
# The document as it came: job user title copies options [file].
exec cat ${6:+"$6"}
ENDE
    chmod 755 "$drucker/bin/filter/durchreichen"
    cat > "$drucker/etc/cups-files.conf" << ENDE
ServerRoot $drucker/etc
ServerBin $drucker/bin
RequestRoot $drucker/spool
CacheDir $drucker/cache
StateDir $drucker/state
TempDir $drucker/spool
AccessLog $drucker/log/access_log
ErrorLog $drucker/log/error_log
PageLog $drucker/log/page_log
Printcap $drucker/printcap
FileDevice Yes
ENDE
    cat > "$drucker/etc/cupsd.conf" << ENDE
Listen $drucker/cups.sock
LogLevel info
Browsing No
WebInterface No
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order allow,deny
    Allow all
  </Limit>
</Policy>
ENDE
    testdrucker_beschreibung > "$drucker/Testdrucker.ppd"
    unset PRINTER LPDEST
    export CUPS_SERVER="$drucker/cups.sock"
    cupsd -f -c "$drucker/etc/cupsd.conf" -s "$drucker/etc/cups-files.conf" > "$drucker/log/cupsd.log" 2>&1 &
    testdruckerPid=$!
    # lpstat -r ends with 0 whether the server runs or not; its words tell.
    for _ in $(seq 50); do
        [ "$(lpstat -r 2> /dev/null)" = "scheduler is running" ] && break
        sleep 0.2
    done
    for schlange in Ablage Testdrucker; do
        lpadmin -p "$schlange" -E -v "file://$drucker/ausgabe/$schlange.ps" -P "$drucker/Testdrucker.ppd" \
            2>> "$drucker/log/error_log" || {
            echo "FEHLER: die Druckerschlange $schlange lässt sich nicht anlegen ($drucker/log/error_log)" >&2
            return 1
        }
    done
    lpadmin -d Ablage || { echo "FEHLER: Ablage wird nicht Standarddrucker" >&2; return 1; }
}

testdrucker_beenden() {
    if [ -n "$testdruckerPid" ]; then
        kill "$testdruckerPid" 2> /dev/null || true
        wait "$testdruckerPid" 2> /dev/null || true
        testdruckerPid=""
    fi
    if [ -n "$testdruckerOrdner" ] && [ -f "$testdruckerOrdner/log/error_log" ]; then
        cp "$testdruckerOrdner/log/error_log" "$1" || true
    fi
}

# The description of a PostScript printer for A4 in colour, whose documents pass the filter "durchreichen".
testdrucker_beschreibung() {
    cat << 'ENDE'
*PPD-Adobe: "4.3"
*FormatVersion: "4.3"
*FileVersion: "1.0"
*LanguageVersion: English
*LanguageEncoding: ISOLatin1
*PCFileName: "TESTDRU.PPD"
*Manufacturer: "Tagesweiser"
*Product: "(Testdrucker)"
*ModelName: "Testdrucker"
*ShortNickName: "Testdrucker"
*NickName: "Testdrucker PostScript"
*PSVersion: "(3010.000) 0"
*LanguageLevel: "3"
*ColorDevice: True
*DefaultColorSpace: RGB
*FileSystem: False
*Throughput: "1"
*LandscapeOrientation: Plus90
*TTRasterizer: Type42
*cupsFilter: "application/postscript 0 durchreichen"
*OpenUI *PageSize/Media Size: PickOne
*OrderDependency: 10 AnySetup *PageSize
*DefaultPageSize: A4
*PageSize A4/A4: "<</PageSize[595 842]/ImagingBBox null>>setpagedevice"
*CloseUI: *PageSize
*OpenUI *PageRegion: PickOne
*OrderDependency: 10 AnySetup *PageRegion
*DefaultPageRegion: A4
*PageRegion A4/A4: "<</PageSize[595 842]/ImagingBBox null>>setpagedevice"
*CloseUI: *PageRegion
*DefaultImageableArea: A4
*ImageableArea A4/A4: "18 36 577 806"
*DefaultPaperDimension: A4
*PaperDimension A4/A4: "595 842"
*DefaultResolution: 600dpi
*DefaultFont: Courier
*Font Courier: Standard "(002.004S)" Standard ROM
ENDE
}
