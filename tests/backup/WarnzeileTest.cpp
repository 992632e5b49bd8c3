/*
 * Runs a table of cases for joining the backup's warning with the notice of damaged lines: either
 * one alone shows its own text, both are joined by a line break, and the text of an invisible
 * warning ("alt") is dropped.
 */
#include <gtest/gtest.h>

#include "backup/Warnzeile.h"

TEST(Warnzeile, NoticeOfDamagedLinesStandsBelowTheBackupsWarning)
{
    struct Fall {
        Warnzeile sicherung;
        std::string hinweis;
        bool sichtbar;
        std::string text;
    };
    const Fall faelle[] = {
        {{false, ""}, "", false, ""},
        {{true, "Backup fehlt!"}, "", true, "Backup fehlt!"},
        {{false, "alt"}, "Zeile 3 kaputt!", true, "Zeile 3 kaputt!"},
        {{true, "Backup fehlt!"}, "Zeile 3 kaputt!", true, "Backup fehlt!\nZeile 3 kaputt!"},
    };
    for (const Fall& f : faelle) {
        const Warnzeile w = WarnzeileMitHinweis(f.sicherung, f.hinweis);
        EXPECT_EQ(w.sichtbar, f.sichtbar) << f.hinweis;
        EXPECT_EQ(w.text, f.text) << f.hinweis;
    }
}
