/*
 * Builds the controls of the top area and moves values between them and plain state structs. The
 * constructor makes each control once and keeps in m_e those needed later. Zeigen and Lesen are
 * the two directions for the day selection, while the other showing methods only write into labels
 * and samples. No signal is connected here, so whoever takes the controls from Steuerelemente has
 * to react to them and call Lesen.
 */
#include "app/KopfbereichView.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/Farbmuster.h"
#include "app/Fensteraufteilung.h"
#include "app/Fensterelemente.h"
#include "app/TexteinpassungView.h"
#include "backup/Warnzeile.h"
#include "common/Einstellungen.h"
#include "widgets/DatumsfeldView.h"
#include "widgets/Steuerelementbau.h"
#include "widgets/Umwandlung.h"

namespace {

using E = Fensterelement;

QLabel* beschriftung(QWidget* flaeche, Fensterelement id, const QString& text, QWidget* fuer = nullptr)
{
    return NeueBeschriftung(flaeche, Elementname(id), text, fuer);
}

QLabel* mittig(QLabel* label)
{
    label->setAlignment(Qt::AlignCenter);
    return label;
}

} // namespace

KopfbereichView::KopfbereichView(QWidget* flaeche) : m_flaeche(flaeche)
{
    m_e.tag = NeuesElement<DatumsfeldView>(flaeche, Elementname(E::Datum), QStringLiteral("Datum"));
    // Access keys: every letter once in the window, the menu bar's E, D, B and H included.
    m_e.heute = NeuerKnopf(flaeche, Elementname(E::Heute), QStringLiteral("heu&te"));
    m_e.wochentag = beschriftung(flaeche, E::Wochentag, QStringLiteral("Wochentag"));
    m_e.wochentag->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    m_e.vorschau = NeuesKaestchen(flaeche, Elementname(E::Vorschau), QStringLiteral("&Vorschau ="));
    m_e.vorschautage = NeuesElement<QLineEdit>(flaeche, Elementname(E::Vorschautage), QStringLiteral("Tage"));
    beschriftung(flaeche, E::VorschautageBeschriftung, QStringLiteral("Tage"), m_e.vorschautage);
    m_e.offene = NeuesKaestchen(flaeche, Elementname(E::OffeneVonGestern), QStringLiteral("&Offene Z von gestern"));
    m_e.verspaetungen =
        NeuesKaestchen(flaeche, Elementname(E::Verspaetungen), QString::fromUtf8("Vers&pätungen >20h anzeigen"));
    m_e.betren =
        NeuesKaestchen(flaeche, Elementname(E::BetrenZusammenfassen), QStringLiteral("Betren zusa&mmenfassen"));

    m_e.stellwerk = beschriftung(flaeche, E::Stellwerk, QString());
    m_e.stellwerk->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The place ends 2 pixels higher to make room for the warning line; the name stays centred where it was.
    m_e.stellwerk->setContentsMargins(0, 2, 0, 0);
    m_e.titel = mittig(beschriftung(flaeche, E::Titel, QString::fromUtf8("Anordnungen über den Zugverkehr")));
    m_e.warnzeile = mittig(beschriftung(flaeche, E::Warnzeile, QString()));
    m_e.warnzeile->setWordWrap(true);
    m_e.warnzeile->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
    // The title shows first; WarnzeileZeigen later swaps the two, so that one of them is hidden
    // while the other shows.
    m_e.warnzeile->hide();

    m_e.tagZahl = mittig(beschriftung(flaeche, E::TagZahl, QStringLiteral("00")));
    mittig(beschriftung(flaeche, E::TagBeschriftung, QStringLiteral("(Tag)")));
    m_e.monatZahl = mittig(beschriftung(flaeche, E::MonatZahl, QStringLiteral("00")));
    mittig(beschriftung(flaeche, E::MonatBeschriftung, QStringLiteral("(Monat)")));

    const Fensterelement viaIds[] = {E::Via1, E::Via2, E::Via3, E::Via4};
    // The samples count from 1, the array from 0: i = 0 gives the id of Via1, the name "Via1" and
    // the number 1. The number 0 goes to the heading's sample below.
    for (int i = 0; i < 4; ++i)
        m_e.viaMuster[static_cast<std::size_t>(i)] =
            new Farbmuster(Elementname(viaIds[i]), QStringLiteral("Via%1").arg(i + 1), i + 1, flaeche);
    m_e.kopfMuster = new Farbmuster(Elementname(E::Kopfmuster), QStringLiteral("Kopf"), 0, flaeche);

    m_e.drucken = NeuerKnopf(flaeche, Elementname(E::Drucken), QStringLiteral("Dru&cken"));
    m_e.leeresBlatt = NeuerKnopf(flaeche, Elementname(E::LeeresBlatt), QStringLiteral("Leeres Blatt druc&ken"));
}

// Fills six fields of z and leaves the rest as the caller passed it. The preview days go over as
// the text in the field, so they may be empty.
void KopfbereichView::Lesen(Tagesauswahl::Zustand& z) const
{
    z.gewaehlterTag = OleDatumZeit(m_e.tag->dateTime());
    z.vorschau = m_e.vorschau->isChecked();
    z.vorschautage = Latin1Text(m_e.vorschautage->text());
    z.offeneVonGestern = m_e.offene->isChecked();
    z.verspaetungenAnzeigen = m_e.verspaetungen->isChecked();
    z.betrenZusammenfassen = m_e.betren->isChecked();
}

// setChecked emits toggled when a box changes, and setText emits textChanged when the text does.
// Neither is blocked here, so a slot wired to them runs while the later controls still show the
// old state.
void KopfbereichView::Zeigen(const Tagesauswahl::Zustand& z, const COleDateTime& heute)
{
    TagZeigen(z.gewaehlterTag, heute);
    m_e.vorschau->setChecked(z.vorschau);
    m_e.vorschautage->setText(QText(z.vorschautage));
    m_e.offene->setChecked(z.offeneVonGestern);
    m_e.verspaetungen->setChecked(z.verspaetungenAnzeigen);
    m_e.betren->setChecked(z.betrenZusammenfassen);
}

void KopfbereichView::TagZeigen(const COleDateTime& tag, const COleDateTime& heute)
{
    m_e.tag->Zeigen(tag, heute);
}

void KopfbereichView::BeschriftungZeigen(const Listenbeschriftung& b)
{
    m_e.wochentag->setText(QText(b.wochentag));
    m_e.tagZahl->setText(QText(b.tag));
    m_e.monatZahl->setText(QText(b.monat));
    for (std::size_t i = 0; i < m_e.viaMuster.size(); ++i)
        m_e.viaMuster[i]->setText(QText(b.via[i]));
}

void KopfbereichView::StellwerkZeigen(const std::string& name, const std::string& namenszeichen)
{
    // The name "Adorf" with the sign "Mx" gives "Adorf — Dienst: Mx"; an empty sign leaves the
    // name alone, without the dash.
    QString text = QText(name);
    if (!namenszeichen.empty())
        text += QString::fromUtf8(" — Dienst: ") + QText(namenszeichen);
    m_e.stellwerk->setText(text);
}

bool KopfbereichView::WarnzeileZeigen(const Warnzeile& zeile)
{
    // isVisibleTo asks whether the line would show if the client area did. Plain isVisible is
    // false while the window is hidden, so before it opens an unchanged warning would count as new
    // each time.
    if (m_e.warnzeile->text() == QText(zeile.text) && m_e.warnzeile->isVisibleTo(m_flaeche) == zeile.sichtbar)
        return false;
    m_e.warnzeile->setText(QText(zeile.text));
    m_e.warnzeile->setVisible(zeile.sichtbar);
    m_e.titel->setVisible(!zeile.sichtbar);
    return true;
}

void KopfbereichView::FarbenZeigen(const Einstellungen& einstellungen)
{
    for (Farbmuster* muster : m_e.viaMuster)
        muster->FarbenZeigen(einstellungen);
    m_e.kopfMuster->FarbenZeigen(einstellungen);
}

void KopfbereichView::SchriftenSetzen(const Kopfschrifthoehen& hoehen, const QFont& basis, const QFont& systemschrift)
{
    enum class Darstellung { Schnell, Sorgfaeltig };
    // Each call starts from a fresh copy of `basis`, so the size and strategy set for one text do
    // not carry over to the next.
    auto schrift = [&basis](int zellenhoehe, Darstellung darstellung) {
        QFont f = basis;
        f.setPixelSize(PixelgroesseFuerZellenhoehe(basis, zellenhoehe));
        if (darstellung == Darstellung::Sorgfaeltig)
            f.setStyleStrategy(QFont::PreferQuality);
        return f;
    };
    // Each heading text shows whole: a text too large for its control is shown in a smaller font.
    SchriftEinpassen(*m_e.warnzeile, schrift(hoehen.warnzeile, Darstellung::Schnell));
    // Name, day and month start from the same font but are fitted one by one, so a long name can
    // end up smaller than the numbers.
    const QFont stellwerk = schrift(hoehen.stellwerk, Darstellung::Sorgfaeltig);
    SchriftEinpassen(*m_e.stellwerk, stellwerk);
    SchriftEinpassen(*m_e.tagZahl, stellwerk);
    SchriftEinpassen(*m_e.monatZahl, stellwerk);
    SchriftEinpassen(*m_e.titel, schrift(hoehen.titel, Darstellung::Sorgfaeltig));
    // The samples start from the system font as it is, with no cell height of their own.
    for (QLabel* muster : m_e.viaMuster)
        SchriftEinpassen(*muster, systemschrift, Schriftherkunft::Geerbt);
    SchriftEinpassen(*m_e.kopfMuster, systemschrift, Schriftherkunft::Geerbt);
}
