/*
 * Builds the controls of the entry form on the client area and hands out pointers to them. The
 * constructor runs four steps in a fixed order: fields, labels, then buttons and flags, and last
 * the Tab order. Each step relies on pointers that the earlier ones stored in m_e, which starts
 * out with null pointers. The helpers at the top turn a control's enum value into its object name,
 * so that no id is written out by hand. After construction the object changes nothing; callers
 * only read the pointers.
 */
#include "form/FormularbereichView.h"

#include <iterator>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "form/Formularfelder.h"
#include "widgets/DatumsfeldView.h"
#include "widgets/Kaestchengruppe.h"
#include "widgets/Steuerelementbau.h"

namespace {

using S = Steuerelement;
using F = Formularelement;

// Takes a Steuerelement and not a string, so that the name can only come from Elementname. The
// text behind that pointer lives as long as the program, so it may be passed on freely.
template <class T> T* neu(QWidget* flaeche, S id, const QString& zugaenglicherName)
{
    return NeuesElement<T>(flaeche, Elementname(id), zugaenglicherName);
}

QComboBox* auswahlfeld(QWidget* flaeche, S id, const QString& name)
{
    return NeuesAuswahlfeld(flaeche, Elementname(id), name);
}

QCheckBox* kaestchen(QWidget* flaeche, S id, const QString& beschriftung)
{
    return NeuesKaestchen(flaeche, Elementname(id), beschriftung);
}

// Takes the finished name, unlike the helpers above, because the buttons come from two enums:
// speichern is a Steuerelement, the others are Formularelement.
QPushButton* knopf(QWidget* flaeche, const char* id, const QString& beschriftung)
{
    return NeuerKnopf(flaeche, id, beschriftung);
}

} // namespace

FormularbereichView::FormularbereichView(QWidget* flaeche) : m_flaeche(flaeche)
{
    // The order of making is the order of the focus chain and of painting.
    felderAnlegen();
    // Must follow felderAnlegen: the labels are given the field pointers from m_e, which would
    // still be null before it.
    beschriftungenAnlegen();
    knoepfeAnlegen();
    // Comes last because it links the check boxes, the company box and the buttons, which must all
    // exist by then.
    tabfolgeSetzen();
}

void FormularbereichView::felderAnlegen()
{
    QWidget* f = m_flaeche;
    m_e.zugnummer = neu<QLineEdit>(f, S::Zugnummer, QStringLiteral("Zugnummer:"));
    m_e.am = neu<DatumsfeldView>(f, S::Am, QStringLiteral("am:"));
    m_e.bis = neu<DatumsfeldView>(f, S::Bis, QStringLiteral("bis:"));
    m_e.von = auswahlfeld(f, S::Von, QStringLiteral("von:"));
    m_e.nach = auswahlfeld(f, S::Nach, QStringLiteral("nach:"));
    m_e.via = auswahlfeld(f, S::Via, QStringLiteral("Via:"));
    m_e.ankunft = neu<QLineEdit>(f, S::Ankunft, QStringLiteral("Ankunft"));
    m_e.abfahrt = neu<QLineEdit>(f, S::Abfahrt, QStringLiteral("Abfahrt"));
    m_e.gleis = neu<QLineEdit>(f, S::Gleis, QStringLiteral("Gleis:"));
    m_e.geschwindigkeit = neu<QLineEdit>(f, S::Geschwindigkeit, QStringLiteral("Geschwindigkeit"));
    m_e.laenge = neu<QLineEdit>(f, S::Laenge, QString::fromUtf8("Länge"));
    m_e.fahrzeug = auswahlfeld(f, S::Fahrzeug, QStringLiteral("Fz/Zuggattung"));
    m_e.bemerkungen = neu<QLineEdit>(f, S::Bemerkungen, QStringLiteral("Bemerkungen"));
    // The running days as the field table names them, Montag first.
    for (const Formularfeld& feld : Formularfelder())
        if (feld.art == Feldart::Wochentag)
            m_e.verkehrstage[feld.wochentag] = kaestchen(f, feld.element, QString::fromUtf8(feld.name));
}

// Makes a label and, where fuer is given, ties it to the control it describes. Most callers drop
// the result; it is used for the labels whose text changes later and for the one that gets an
// alignment.
QLabel* FormularbereichView::beschriftung(Formularelement id, const QString& text, QWidget* fuer)
{
    return NeueBeschriftung(m_flaeche, Elementname(id), text, fuer);
}

void FormularbereichView::beschriftungenAnlegen()
{
    beschriftung(F::ZugnummerBeschriftung, QStringLiteral("Zugnummer:"), m_e.zugnummer);
    beschriftung(F::AmBeschriftung, QStringLiteral("am:"), m_e.am);
    beschriftung(F::BisBeschriftung, QStringLiteral("bis:"), m_e.bis);
    beschriftung(F::VonBeschriftung, QStringLiteral("von:"), m_e.von);
    beschriftung(F::NachBeschriftung, QStringLiteral("nach:"), m_e.nach);
    beschriftung(F::ViaBeschriftung, QStringLiteral("Via:"), m_e.via);
    beschriftung(F::AnkunftBeschriftung, QStringLiteral("Ankunft"), m_e.ankunft);
    beschriftung(F::AbfahrtBeschriftung, QStringLiteral("Abfahrt"), m_e.abfahrt);
    beschriftung(F::GleisBeschriftung, QStringLiteral("Gleis:"), m_e.gleis);
    beschriftung(F::GeschwindigkeitBeschriftung, QStringLiteral("Geschwindigkeit"), m_e.geschwindigkeit);
    beschriftung(F::LaengeBeschriftung, QString::fromUtf8("Länge"), m_e.laenge);
    beschriftung(F::FahrzeugBeschriftung, QStringLiteral("Fz/Zuggattung"), m_e.fahrzeug);
    beschriftung(F::BemerkungenBeschriftung, QStringLiteral("Bemerkungen"), m_e.bemerkungen);
    // From here on the labels have no control of their own: they head a group, such as the seven
    // running days, or are notes and units, so fuer stays null.
    beschriftung(F::VerkehrstageBeschriftung, QStringLiteral("Verkehrstage"));
    beschriftung(F::BetraNrHinweis, QStringLiteral("o. BetraNr."));
    beschriftung(F::Zeithinweis, QStringLiteral("(hhmm) ohne Trennzeichen"));
    beschriftung(F::KmH, QStringLiteral("km/h"));
    beschriftung(F::Meter, QStringLiteral("m"));
    // These two pointers are kept because the period found is shown here later (see
    // ZeitraumLabelsSetzen); the text given now is only a starting value.
    m_e.amGefunden = beschriftung(F::AmGefunden, QStringLiteral("db_am"));
    m_e.bisGefunden = beschriftung(F::BisGefunden, QStringLiteral("db_bis"));
}

void FormularbereichView::knoepfeAnlegen()
{
    QWidget* f = m_flaeche;
    // The letter after & is the Alt shortcut. The ten used in this method (G, A, R, U, Z, W, S, L,
    // F, N) all differ; if two buttons shared one, Qt would only move the focus between them
    // instead of pressing one.
    m_e.gegenrichtung = knopf(f, Elementname(F::Gegenrichtung), QStringLiteral("&Gegenrichtung"));
    // Made here and not with the other fields, so its label has to follow here too: m_e.firma is
    // still null while beschriftungenAnlegen runs.
    m_e.firma = auswahlfeld(f, S::Firma, QStringLiteral("Firma"));
    beschriftung(F::FirmaBeschriftung, QStringLiteral("Firma"), m_e.firma);

    m_e.auslegung = kaestchen(f, S::Auslegung, QStringLiteral("&Auslegung"));
    m_e.betra = kaestchen(f, S::Betra, QStringLiteral("Bet&ra"));
    m_e.auSend = kaestchen(f, S::AuSend, QStringLiteral("A&uSend"));
    m_e.bedarfszug = kaestchen(f, S::Bedarfszug, QStringLiteral("Bedarfs&zug"));
    m_e.richtungswechsel = kaestchen(f, S::Richtungswechsel, QStringLiteral("Richtungs&wechsel"));

    m_e.status = beschriftung(F::Status, QString());
    // A long message wraps; the layout gives it the room (see StatuszeileAnordnen).
    m_e.status->setWordWrap(true);
    m_e.speichern = knopf(f, Elementname(S::Speichern), QStringLiteral("&speichern"));
    // Qt presses a default button on Enter only inside a dialog. In the main window FormularView
    // takes the Enter key, so this line alone does not make Enter save.
    m_e.speichern->setDefault(true);
    // The tooltip only names the shortcut and binds nothing, so the text must change along with
    // the key.
    m_e.speichern->setToolTip(QStringLiteral("Tastenkürzel: Strg+S"));
    // No shortcut that a text field uses: Ctrl+Del deletes a word there.
    m_e.loeschen = knopf(f, Elementname(F::Loeschen), QString::fromUtf8("&löschen"));
    m_e.zuruecksetzen = knopf(f, Elementname(F::Zuruecksetzen), QString::fromUtf8("&Felder zurrücksetzen"));
    // Kept outside m_e, as it belongs to the timetable period and not to the order in the form;
    // the window gets it through Fahrplanende().
    m_fahrplanende =
        NeuesElement<DatumsfeldView>(f, Elementname(F::Fahrplanende), QStringLiteral("Ende der Fahrplanperiode"));
    beschriftung(F::FahrplanendeBeschriftung, QStringLiteral("Ende der Fahrplanperiode"), m_fahrplanende)
        ->setAlignment(Qt::AlignCenter);
    m_ende = knopf(f, Elementname(F::Ende), QStringLiteral("E&nde"));
}

void FormularbereichView::tabfolgeSetzen()
{
    // The running days and the flags are one stop each, their boxes reached by the arrow keys; the flags' row comes
    // before the company box beside it, as it stands from left to right.
    new Kaestchengruppe({m_e.verkehrstage.begin(), m_e.verkehrstage.end()}, m_flaeche);
    new Kaestchengruppe({m_e.auslegung, m_e.betra, m_e.auSend, m_e.bedarfszug, m_e.richtungswechsel}, m_flaeche);
    // The company box was made before the flags, so the order of making alone would put it ahead
    // of them. This row moves it between Richtungswechsel and speichern.
    QWidget* const reihe[] = {m_e.gegenrichtung, m_e.auslegung,        m_e.betra, m_e.auSend,
                              m_e.bedarfszug,    m_e.richtungswechsel, m_e.firma, m_e.speichern};
    // Each call puts the second widget directly behind the first, so the pairs must run from front
    // to back: eight entries give seven calls, each starting from the widget just placed.
    for (std::size_t i = 1; i < std::size(reihe); ++i)
        QWidget::setTabOrder(reihe[i - 1], reihe[i]);
}
