#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include "widgets/DatumsfeldView.h"

namespace {

// A date picker on 16.12.2026 09:00 beside another field, shown and active, with its announced changes counted.
class Datumsfeld : public ::testing::Test {
protected:
    void SetUp() override
    {
        feld = new DatumsfeldView(&fenster);
        anderes = new QLineEdit(&fenster);
        anderes->move(0, 40);
        feld->setDateTime(QDateTime(QDate(2026, 12, 16), QTime(9, 0), Qt::UTC));
        QObject::connect(feld, &QDateTimeEdit::dateTimeChanged, [this] { ++gemeldet; });
        fenster.show();
        fenster.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&fenster));
        // A click into the day selects it.
        QLineEdit* text = feld->findChild<QLineEdit*>();
        QTest::mouseClick(text, Qt::LeftButton, Qt::NoModifier, QPoint(4, text->height() / 2));
    }

    void Tippen(const char* tasten)
    {
        for (const char* t = tasten; *t; ++t)
            QTest::keyClick(feld, *t);
    }

    QString Text() const { return feld->findChild<QLineEdit*>()->text(); }

    QWidget fenster;
    DatumsfeldView* feld = nullptr;
    QLineEdit* anderes = nullptr;
    int gemeldet = 0;
};

TEST_F(Datumsfeld, ACompleteTypedDateIsTheValueAtOnceAndAnnouncedWhenTheTypingEnds)
{
    Tippen("1");
    EXPECT_EQ(Text(), QStringLiteral("1.12.2026"));
    EXPECT_EQ(feld->date(), QDate(2026, 12, 16)); // "1" may still become "18"
    EXPECT_FALSE(feld->OffeneEingabe().isEmpty());
    Tippen("8");
    EXPECT_EQ(feld->date(), QDate(2026, 12, 18));
    EXPECT_EQ(feld->time(), QTime(9, 0));
    EXPECT_TRUE(feld->OffeneEingabe().isEmpty());
    // Typing goes on in the next part as before.
    Tippen("01202");
    EXPECT_EQ(Text(), QStringLiteral("18.01.202"));
    EXPECT_EQ(feld->date(), QDate(2026, 1, 18));
    EXPECT_EQ(feld->OffeneEingabe(), QStringLiteral("18.01.202"));
    Tippen("7");
    EXPECT_EQ(feld->date(), QDate(2027, 1, 18));
    EXPECT_EQ(gemeldet, 0);

    anderes->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(gemeldet, 1);
    EXPECT_EQ(feld->date(), QDate(2027, 1, 18));
}

TEST_F(Datumsfeld, AnnouncingAtOnceTellsEachCompleteDateWhileTheTypingGoesOn)
{
    feld->SofortMelden(true);
    Tippen("1");
    EXPECT_EQ(gemeldet, 0); // "1" may still become "18"
    Tippen("8");
    EXPECT_EQ(gemeldet, 1);
    QTest::keyClick(feld, Qt::Key_Tab);
    EXPECT_TRUE(feld->hasFocus());
    EXPECT_EQ(gemeldet, 1);
    // A half-typed year is not announced; the year complete is.
    feld->setSelectedSection(QDateTimeEdit::YearSection);
    Tippen("202");
    EXPECT_EQ(gemeldet, 1);
    Tippen("7");
    EXPECT_EQ(feld->date(), QDate(2027, 12, 18));
    EXPECT_EQ(gemeldet, 2);
    anderes->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(gemeldet, 2);
}

TEST_F(Datumsfeld, EndingTheTypingTakesAOneDigitDayButNoIncompleteYear)
{
    Tippen("1");
    feld->Abschliessen();
    EXPECT_EQ(feld->date(), QDate(2026, 12, 1));
    EXPECT_EQ(gemeldet, 1);
    EXPECT_TRUE(feld->OffeneEingabe().isEmpty());

    QLineEdit* text = feld->findChild<QLineEdit*>();
    QTest::mouseClick(text, Qt::LeftButton, Qt::NoModifier, QPoint(4, text->height() / 2));
    Tippen("1912202");
    feld->Abschliessen();
    // The year stays unfinished: the picker shows that it holds another date than it shows.
    EXPECT_EQ(Text(), QStringLiteral("19.12.202"));
    EXPECT_EQ(feld->OffeneEingabe(), QStringLiteral("19.12.202"));
}

} // namespace
