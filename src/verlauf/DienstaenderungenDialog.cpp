/*
 * Lists the changes of a shift or of a chosen span of days, grouped by order, and supplies the
 * same data for printing. Anzeigen reads the record, keeps the result together with the choice it
 * was read for, and has zeigen rebuild heading and tree from these members. Heading, tree and
 * printout therefore agree even when the user has since altered the radio buttons or dates without
 * pressing the button. The static Zeigen does the first reading before the window appears, and the
 * base class brings the window's frame, printing and PDF output.
 */
#include "verlauf/DienstaenderungenDialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

#include "common/Latin1.h"
#include "common/Umgebung.h"
#include "widgets/DatumsfeldView.h"
#include "widgets/Umwandlung.h"

namespace {

// Must describe the same form as the "dd.MM.yyyy" used with Qt below, since dates pass between the
// two date types as text.
const char* const Tagesmuster = "%d.%m.%Y";

QDateTime alsFeldwert(const COleDateTime& tag)
{
    // Going through the text drops any time of day, so the field holds midnight. UTC has no
    // daylight saving, so that midnight exists on every date.
    return QDateTime(QDate::fromString(QText(tag.Format(Tagesmuster)), QStringLiteral("dd.MM.yyyy")), QTime(0, 0),
                     Qt::UTC);
}

COleDateTime ausFeld(const DatumsfeldView& feld)
{
    // The reverse of alsFeldwert: only the date is written out and parsed, so the result carries
    // no time of day from the field.
    return COleDateTime::Parse(Latin1AusUtf8(Utf8Text(feld.date().toString(QStringLiteral("dd.MM.yyyy")))));
}

DatumsfeldView* datumsfeld(QWidget* eltern, const char* name, const COleDateTime& tag)
{
    auto* feld = new DatumsfeldView(eltern);
    feld->setObjectName(QString::fromLatin1(name));
    feld->setAccessibleName(QString::fromLatin1(name));
    feld->setDateTime(alsFeldwert(tag));
    // The whole date in the window's font, whatever the font size, beside the calendar's button.
    const QFontMetrics m(eltern->font());
    // The sample has one digit more than a real date, which leaves some slack; twice the font
    // height makes room for the button.
    feld->setMinimumWidth(m.horizontalAdvance(QStringLiteral("00.00.00000")) + 2 * m.height());
    return feld;
}

} // namespace

void DienstaenderungenDialog::Zeigen(QWidget* eltern, Umgebung& umgebung)
{
    // The first reading uses the constructor's preset, the changes since the shift began. If it
    // fails, Anzeigen has told the user and no empty window opens.
    DienstaenderungenDialog dialog(eltern, umgebung);
    if (dialog.Anzeigen())
        dialog.exec();
}

DienstaenderungenDialog::DienstaenderungenDialog(QWidget* eltern, Umgebung& umgebung)
    : Verlaufsfenster(eltern, umgebung, QStringLiteral("Änderungen seit Dienstbeginn"))
{
    setObjectName(QStringLiteral("Dienstaenderungen"));
    auto* wahl = new QHBoxLayout;
    m_seitDienst = new QRadioButton(QStringLiteral("seit &Dienstbeginn"), this);
    m_seitDienst->setObjectName(QStringLiteral("SeitDienstbeginn"));
    // Both radio buttons have the window as parent, so Qt makes them exclude each other without a
    // button group.
    m_seitDienst->setChecked(true);
    m_zeitraum = new QRadioButton(QStringLiteral("&Zeitraum von"), this);
    m_zeitraum->setObjectName(QStringLiteral("Zeitraum"));
    const COleDateTime heute = umgebung.uhr.Heute();
    m_von = datumsfeld(this, "von", heute);
    m_bis = datumsfeld(this, "bis", heute);
    auto* bis = new QLabel(QStringLiteral("&bis"), this);
    bis->setBuddy(m_bis);
    auto* anzeigen = new QPushButton(QStringLiteral("&Anzeigen"), this);
    anzeigen->setObjectName(QStringLiteral("Anzeigen"));
    // Keeps Enter pressed elsewhere in the window, for example in a date field, from triggering
    // this button.
    anzeigen->setAutoDefault(false);
    for (QWidget* w : std::initializer_list<QWidget*>{m_seitDienst, m_zeitraum, m_von, bis, m_bis, anzeigen})
        wahl->addWidget(w);
    wahl->addStretch(1);
    // The base class reserved this layout above heading and tree; the row of controls becomes its
    // content.
    oben().addLayout(wahl);
    // Choosing a day means the period.
    for (DatumsfeldView* feld : {m_von, m_bis})
        connect(feld, &QDateTimeEdit::dateTimeChanged, m_zeitraum, [this] { m_zeitraum->setChecked(true); });
    // Changing a choice or a date alone reads nothing; the list changes only on this click.
    connect(anzeigen, &QPushButton::clicked, this, [this] { Anzeigen(); });
    // The base class switches the branch marks off for flat lists; here events hang below their
    // order and can be folded.
    baum().setRootIsDecorated(true);
}

bool DienstaenderungenDialog::Anzeigen()
{
    // Choice and dates are taken into locals first and reach the members only after a successful
    // reading. After a failure the old list thus keeps its matching heading.
    const bool spanne = m_zeitraum->isChecked();
    const COleDateTime von = ausFeld(*m_von), bis = ausFeld(*m_bis);
    std::optional<Dienstaenderungen> d =
        spanne ? AenderungenZwischenLesen(umgebung(), von, bis) : AenderungenSeitDienstbeginnLesen(umgebung());
    if (!d) {
        umgebung().meldungen.Nachricht(L1("Der Änderungsnachweis kann nicht gelesen werden."), Programmname);
        return false;
    }
    m_aenderungen = std::move(*d);
    m_spanne = spanne;
    m_vonTag = von;
    m_bisTag = bis;
    zeigen();
    return true;
}

std::string DienstaenderungenDialog::zeitraum() const
{
    // Tests the stored m_spanne, not the radio button, so the text names the span that was read.
    // With 1 and 3 March 2026 it gives "Vom 01.03.2026 bis 03.03.2026". Without a span, a missing
    // ab means there is no earlier handover to name.
    if (m_spanne)
        return "Vom " + m_vonTag.Format(Tagesmuster) + " bis " + m_bisTag.Format(Tagesmuster);
    if (!m_aenderungen.ab)
        return L1("Seit Beginn des Änderungsnachweises (noch keine frühere Dienstübernahme)");
    const Dienstuebergabe& ab = *m_aenderungen.ab;
    return L1("Seit der Dienstübernahme durch ") + ab.name + " (" + ab.namenszeichen + ") am " + ab.zeit;
}

void DienstaenderungenDialog::zeigen()
{
    // Deletes the old items as well, so pointers to rows must not be kept across a call.
    baum().clear();
    // Zero and one have wordings of their own; from two on the number is put in front, as in "3
    // Aufträge geändert".
    const size_t n = m_aenderungen.auftraege.size();
    const std::string anzahl = n == 0   ? L1("keine Änderungen")
                               : n == 1 ? L1("ein Auftrag geändert")
                                        : std::to_string(n) + L1(" Aufträge geändert");
    kopf().setText(QText(zeitraum() + ": " + anzahl + "."));
    for (const Auftragsaenderungen& a : m_aenderungen.auftraege) {
        auto* auftrag = new QTreeWidgetItem(&baum(), {QStringLiteral("Zug ") + QText(a.zugnummer)});
        // Takes effect only on an item already in a tree, which the constructor above saw to.
        // Without it the order's title would widen the time column when the columns are fitted.
        auftrag->setFirstColumnSpanned(true);
        QFont fett = font();
        fett.setBold(true);
        auftrag->setFont(0, fett);
        for (const Verlaufszeile& z : a.zeilen)
            ereignisEinfuegen(z, auftrag);
    }
    if (baum().topLevelItemCount() > 0)
        baum().setCurrentItem(baum().topLevelItem(0));
    // Must come after filling, because the column widths are measured from the rows present.
    einpassen();
}

Verlaufsdruck DienstaenderungenDialog::Druck() const
{
    Verlaufsdruck d;
    d.titel = L1("Änderungen seit Dienstbeginn");
    d.kopfzeilen = druckkopf();
    // The title is the same for both choices, so this line is what tells the reader of the
    // printout which span it covers.
    d.kopfzeilen.push_back(zeitraum());
    // With no orders the sections stay empty, and the printing code then sets "Keine Änderungen."
    // instead.
    for (const Auftragsaenderungen& a : m_aenderungen.auftraege)
        d.abschnitte.push_back({"Zug " + a.zugnummer, a.zeilen});
    return d;
}

std::string DienstaenderungenDialog::PdfName() const
{
    // Carries today's date, whatever period is shown, for example "Änderungen 15.12.2026".
    return L1("Änderungen ") + umgebung().uhr.Heute().Format(Tagesmuster);
}
