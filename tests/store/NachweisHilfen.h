#pragma once

#include <gtest/gtest.h>

#include <string>
#include <unordered_map>

#include "common/Datei.h"
#include "common/Umgebung.h"
#include "store/Aenderungsnachweis.h"

// The record agrees with the data files: its chain is whole, the replay of its events gives each file's lines
// exactly, and the last values are the files' SHA-256.
inline void NachweisStimmt(const Umgebung& umgebung, const std::string& wo)
{
    SCOPED_TRACE(wo);
    const std::optional<Nachweisinhalt> n = NachweisLesen(umgebung);
    ASSERT_TRUE(n);
    ASSERT_EQ(n->ersterFehler, 0u);
    ASSERT_TRUE(n->abgebrochen.empty());
    const Nachweisstaende staende = NachweisNachspielen(*n);
    const Nachweisstand stand = NachweisstandLesen(umgebung);
    for (const char* datei : {NachweisdateiEintraege, NachweisdateiBedarfszuege}) {
        std::string inhalt;
        int code = 0;
        ASSERT_TRUE(DatendateiLesen(umgebung, datei, inhalt, code));
        std::unordered_map<std::string, long> zeilen;
        size_t anfang = 0;
        std::string_view zeile;
        while (NaechsteZeile(inhalt, anfang, zeile))
            if (!zeile.empty())
                ++zeilen[std::string(zeile)];
        const auto it = staende.jetzt.find(datei);
        EXPECT_EQ(zeilen, it == staende.jetzt.end() ? decltype(zeilen)() : it->second) << datei;
        bool gefunden = false;
        for (const Dateiwert& w : stand.dateiwerte)
            if (w.datei == datei) {
                gefunden = true;
                EXPECT_EQ(Sha256Hex(w.wert), Sha256Hex(Sha256::Von(inhalt))) << datei;
            }
        EXPECT_TRUE(gefunden) << datei;
    }
}
