#!/usr/bin/env python3
"""Prints the target path and the working folder of a Windows shortcut (.lnk), one a line (the folder line empty when
the shortcut names none). Used by windows-installer-test.sh.   lnk-ziel.py DATEI.lnk"""
import struct
import sys

HAS_ID_LIST, HAS_LINK_INFO, HAS_NAME, HAS_RELATIVE_PATH, HAS_WORKING_DIR, IS_UNICODE = 1, 2, 4, 8, 0x10, 0x80


def text_bis_null(daten, pos, breit):
    if breit:
        ende = pos
        while daten[ende:ende + 2] != b"\0\0":
            ende += 2
        return daten[pos:ende].decode("utf-16-le")
    return daten[pos:daten.index(b"\0", pos)].decode("cp1252")


def main():
    daten = open(sys.argv[1], "rb").read()
    if daten[:4] != b"L\0\0\0":
        sys.exit(f"{sys.argv[1]}: keine Verknüpfung")
    flags = struct.unpack_from("<I", daten, 0x14)[0]
    pos = 0x4C
    if flags & HAS_ID_LIST:
        pos += 2 + struct.unpack_from("<H", daten, pos)[0]
    ziel = ""
    if flags & HAS_LINK_INFO:
        groesse, kopf, info_flags = struct.unpack_from("<3I", daten, pos)
        if info_flags & 1:
            if kopf >= 0x24:
                ziel = text_bis_null(daten, pos + struct.unpack_from("<I", daten, pos + 0x1C)[0], True)
            else:
                ziel = text_bis_null(daten, pos + struct.unpack_from("<I", daten, pos + 0x10)[0], False)
        pos += groesse
    # The string data follow: name, relative path, working folder, ... each a count and its characters.
    texte = {}
    for flag in (HAS_NAME, HAS_RELATIVE_PATH, HAS_WORKING_DIR):
        if flags & flag:
            anzahl = struct.unpack_from("<H", daten, pos)[0]
            pos += 2
            breite = 2 if flags & IS_UNICODE else 1
            roh = daten[pos:pos + anzahl * breite]
            # Wine counts the closing NUL as well.
            texte[flag] = roh.decode("utf-16-le" if breite == 2 else "cp1252").rstrip("\0")
            pos += anzahl * breite
    print(ziel)
    print(texte.get(HAS_WORKING_DIR, ""))


main()
