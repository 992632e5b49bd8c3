/*
 * Checks the table model over a vector of rows that the test owns and the model refers to, so what
 * is pushed into or cleared from the vector shows in the model's answers. A change goes through
 * Aendern, which wraps it in a model reset, or is announced afterwards with ZeilenNeu. In between,
 * the model must cope with indexes that outlived their rows.
 */
#include <vector>

#include <QSignalSpy>

#include <gtest/gtest.h>

#include "common/Latin1.h"
#include "daylist/TageslisteModel.h"

TEST(TageslisteModel, ZeigtDieZeilenDerLogik)
{
    std::vector<Listenzeile> zeilen;
    TageslisteModel modell(zeilen);
    EXPECT_EQ(modell.rowCount(), 0);
    EXPECT_EQ(modell.columnCount(), 19);

    Listenzeile zeile;
    zeile[SpalteVerkehrt] = "4711";
    zeile[SpalteBemerkungen] = L1("80km/h , Lü");
    zeile[SpalteZustand] = "gefahren";
    zeile[SpalteDatum] = "15.12.2026 ";
    QSignalSpy zurueckgesetzt(&modell, &QAbstractItemModel::modelReset);
    // The push has to run inside Aendern: done outside, the row would be there but no modelReset
    // would tell a view to read it.
    modell.Aendern([&] { zeilen.push_back(zeile); });
    EXPECT_EQ(zurueckgesetzt.count(), 1);
    ASSERT_EQ(modell.rowCount(), 1);

    EXPECT_EQ(modell.data(modell.index(0, SpalteVerkehrt)).toString(), QStringLiteral("4711"));
    EXPECT_EQ(modell.data(modell.index(0, SpalteBemerkungen)).toString(), QString::fromUtf8("80km/h , Lü"));
    EXPECT_EQ(modell.data(modell.index(0, SpalteZustand)).toString(), QStringLiteral("gefahren"));
    EXPECT_EQ(modell.data(modell.index(0, SpalteDatum)).toString(), QStringLiteral("15.12.2026 "));
    EXPECT_EQ(modell.data(modell.index(0, SpalteAn)).toString(), QString());

    auto ausrichtung = [&](int spalte) {
        // The mask drops vertical flags, so the comparison holds whatever vertical alignment the
        // model adds.
        return modell.data(modell.index(0, spalte), Qt::TextAlignmentRole).value<Qt::Alignment>() &
               Qt::AlignHorizontal_Mask;
    };
    EXPECT_EQ(ausrichtung(SpalteVerkehrt), Qt::AlignHCenter);
    EXPECT_EQ(ausrichtung(SpalteFaelltAus), Qt::AlignHCenter);
    for (int spalte : {0, 3, 8, 12})
        EXPECT_EQ(ausrichtung(spalte), Qt::AlignLeft) << spalte;

    EXPECT_EQ(modell.headerData(2, Qt::Horizontal).toString(), QString::fromUtf8("fällt aus"));
    EXPECT_EQ(modell.headerData(18, Qt::Horizontal).toString(), QStringLiteral("Datum"));
}

TEST(TageslisteModel, ZeilenAusserhalbDerListeSindLeer)
{
    // The rows may shrink before the view hears of it (a message box of the rebuild lets it paint).
    std::vector<Listenzeile> zeilen(3);
    TageslisteModel modell(zeilen);
    const QModelIndex letzte = modell.index(2, 0);
    // The index still names row 2 while the vector is empty, so data() must compare the row with
    // the present size and return an invalid QVariant instead of reading past the end.
    zeilen.clear();
    EXPECT_FALSE(modell.data(letzte).isValid());
    modell.ZeilenNeu();
    EXPECT_EQ(modell.rowCount(), 0);
}
