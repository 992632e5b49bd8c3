#include "form/FormularView.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTimeEdit>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>
#include <QValidator>

#include <algorithm>
#include <utility>

#include "common/Latin1.h"
#include "common/Umgebung.h"
#include "daylist/Tagesauswahl.h"
#include "daylist/TageslisteView.h"
#include "form/Formularfelder.h"
#include "form/Zeiteingabe.h"
#include "platform/Warnton.h"
#include "store/Zeichenpruefung.h"
#include "widgets/DatumsfeldView.h"
#include "widgets/Umwandlung.h"
#include "widgets/Zugriffstasten.h"

namespace {

// Refuses a typed or pasted text that the check refuses (a character the data files cannot store, or one that no
// time holds) and tells why. The control then keeps its text as it was.
class Zeichenfilter : public QValidator {
public:
    using Pruefung = Zeichenbefund (*)(const std::string&);

    Zeichenfilter(Pruefung pruefen, std::function<void(const Anzeigetext&)> melden, QObject* eltern)
        : QValidator(eltern), m_pruefen(pruefen), m_melden(std::move(melden))
    {
    }

    State validate(QString& eingabe, int& /*position*/) const override
    {
        const Zeichenbefund befund = m_pruefen(Utf8Text(eingabe));
        if (befund.speicherbar)
            return Acceptable;
        // The check gives its reason in UTF-8.
        m_melden(Anzeigetext::Utf8(befund.grund));
        return Invalid;
    }

private:
    Pruefung m_pruefen;
    std::function<void(const Anzeigetext&)> m_melden;
};

void textZeigen(QLineEdit* feld, const std::string& utf8)
{
    const QString text = QUtf8(utf8);
    // Setting the same text again would move the caret of a field the user is typing in.
    if (feld->text() == text)
        return;
    feld->setText(text);
    // A field the user is not in shows the beginning of a text longer than the field.
    if (!feld->hasFocus())
        feld->setCursorPosition(0);
}

// A drop-down box shows the text as given; an item with exactly this text becomes the current one.
void auswahlZeigen(QComboBox* feld, const QString& text)
{
    if (feld->currentText() == text)
        return;
    const int eintrag = feld->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    feld->setCurrentIndex(eintrag);
    if (feld->currentText() != text)
        feld->setEditText(text);
    if (feld->lineEdit() != nullptr && !feld->lineEdit()->hasFocus())
        feld->lineEdit()->setCursorPosition(0);
}

void datumZeigen(QDateTimeEdit* feld, const COleDateTime& wert)
{
    const QDateTime zeit = QDatumZeit(wert);
    if (zeit.isValid() && feld->dateTime() != zeit)
        feld->setDateTime(zeit);
}

void kaestchenZeigen(QCheckBox* kaestchen, bool wert)
{
    if (kaestchen->isChecked() != wert)
        kaestchen->setChecked(wert);
}

} // namespace

FormularView::FormularView(QWidget* fenster, const Formularsteuerelemente& elemente, Fensteranbindung anbindung,
                           Umgebung& umgebung, Tagesauswahl& auswahl, ::Warnton& warnton, Zugnummernhaken& haken)
    : QObject(fenster), m_fenster(fenster), m_e(elemente), m_anbindung(std::move(anbindung)), m_umgebung(umgebung),
      m_auswahl(auswahl), m_warnton(warnton), m_formular(umgebung, *this, haken)
{
    setObjectName(QStringLiteral("Formular"));
    for (QLabel* label : {m_e.status, m_e.amGefunden, m_e.bisGefunden})
        label->setTextFormat(Qt::PlainText);

    m_kontextmenue = new QMenu(fenster);
    m_kontextmenue->setObjectName(QStringLiteral("142"));
    m_felderNichtZuruecksetzen = m_kontextmenue->addAction(QString::fromUtf8("Felder NICHT zurücksetzen"));
    m_felderNichtZuruecksetzen->setObjectName(QStringLiteral("32815"));

    // A new date in "am:" or "bis:" moves "bis:", the running days and the lookup at once, not only when the typing
    // ends: the form never shows a period other than the one it would write.
    m_e.am->SofortMelden(true);
    m_e.bis->SofortMelden(true);
    zeichenfilterSetzen();
    verbinden();
    // The Enter key of every control of the window and the focus changes pass here before the controls see them.
    QCoreApplication::instance()->installEventFilter(this);
}

FormularView::~FormularView()
{
    QCoreApplication::instance()->removeEventFilter(this);
}

void FormularView::zeichenfilterSetzen()
{
    const auto melden = [this](const Anzeigetext& grund) { m_formular.ZeichenAbgelehnt(grund); };
    auto* filter = new Zeichenfilter(&ZeichenPruefen, melden, this);
    for (QLineEdit* feld : {m_e.zugnummer, m_e.gleis, m_e.geschwindigkeit, m_e.laenge, m_e.bemerkungen})
        feld->setValidator(filter);
    for (QComboBox* feld : {m_e.von, m_e.nach, m_e.via, m_e.fahrzeug, m_e.firma})
        feld->setValidator(filter);
    // Both time fields take the same characters.
    auto* zeitfilter = new Zeichenfilter(&ZeitzeichenPruefen, melden, this);
    for (QLineEdit* feld : {m_e.ankunft, m_e.abfahrt})
        feld->setValidator(zeitfilter);
}

void FormularView::verbinden()
{
    ::Formular* f = &m_formular;
    connect(m_e.zugnummer, &QLineEdit::textEdited, this, [f] { f->ZugnummerGeaendert(); });
    connect(m_e.am, &QDateTimeEdit::dateTimeChanged, this, [f] { f->AmGeaendert(); });
    connect(m_e.bis, &QDateTimeEdit::dateTimeChanged, this, [f] { f->BisGeaendert(); });
    connect(m_e.gegenrichtung, &QPushButton::clicked, this, [f] { f->Gegenrichtung(); });
    connect(m_e.zuruecksetzen, &QPushButton::clicked, this, [f] { f->FelderZuruecksetzen(); });
    connect(m_e.bedarfszug, &QCheckBox::clicked, this, [f] { f->BedarfszugGeklickt(); });
    // A button may be pressed while a picker still has the focus (a shortcut, a screen reader): the typed date is
    // taken and handled first, as leaving the picker would.
    connect(m_e.speichern, &QPushButton::clicked, this, [this, f] {
        f->KlickVorbereiten(Steuerelement::Sonstiges, [this] { datumseingabenAbschliessen(); });
        f->Speichern();
    });
    connect(m_e.loeschen, &QPushButton::clicked, this, [this, f] {
        f->KlickVorbereiten(Steuerelement::Sonstiges, [this] { datumseingabenAbschliessen(); });
        f->Loeschen();
    });
    connect(m_felderNichtZuruecksetzen, &QAction::triggered, this, [f] { f->FelderNichtZuruecksetzen(); });
    // Ctrl+S from any control of the window (not while a dialog over it is open) presses "speichern" as the mouse
    // does: the focus goes to the button, the control left runs its handler as the press is prepared (eventFilter),
    // then the button clicks.
    auto* speichernTaste = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_S), m_fenster);
    speichernTaste->setObjectName(QStringLiteral("Strg+S"));
    connect(speichernTaste, &QShortcut::activated, this, [this] {
        if (QApplication::activeModalWidget() != nullptr)
            return;
        m_e.speichern->setFocus(Qt::MouseFocusReason);
        m_e.speichern->click();
    });
    connect(m_e.tagesliste, &QAbstractItemView::doubleClicked, this,
            [this] { m_formular.EinlegungLaden(m_e.tagesliste->AusgewaehlteZeile()); });
}

void FormularView::datumseingabenAbschliessen()
{
    m_e.am->Abschliessen();
    m_e.bis->Abschliessen();
}

void FormularView::KontextmenueZeigen(const QPoint& bildschirmpunkt)
{
    m_kontextmenue->popup(bildschirmpunkt);
}

bool FormularView::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (ereignis->type() == QEvent::KeyPress && objekt->isWidgetType()) {
        const auto* tastenereignis = static_cast<QKeyEvent*>(ereignis);
        const int taste = tastenereignis->key();
        auto* widget = static_cast<QWidget*>(objekt);
        if ((taste == Qt::Key_Return || taste == Qt::Key_Enter) && widget->window() == m_fenster) {
            if (widget == m_e.tagesliste) {
                m_formular.EinlegungLaden(m_e.tagesliste->AusgewaehlteZeile());
                return true;
            }
            const Steuerelement fokus = steuerelementVon(widget);
            if (fokus == Steuerelement::Am)
                m_e.am->Uebernehmen();
            else if (fokus == Steuerelement::Bis)
                m_e.bis->Uebernehmen();
            m_formular.Entertaste(fokus);
            // Used up even when the logic leaves it to "speichern": a push button would click on it, and Enter never
            // saves.
            return true;
        }
    } else if (ereignis->type() == QEvent::FocusOut) {
        const Qt::FocusReason grund = static_cast<QFocusEvent*>(ereignis)->reason();
        // Opening a drop-down list or another window (a message box, another program) does not leave the field; the
        // handler runs when the user really moves on.
        if (grund == Qt::PopupFocusReason || grund == Qt::ActiveWindowFocusReason)
            return QObject::eventFilter(objekt, ereignis);
        // A mouse press on "speichern" or "löschen" takes the focus before the button sees the press: what leaving
        // the field does comes before the click, and the form logic judges it.
        QWidget* ziel = QApplication::focusWidget();
        if (grund == Qt::MouseFocusReason && objekt->isWidgetType() && (ziel == m_e.speichern || ziel == m_e.loeschen))
            m_formular.KlickVorbereiten(steuerelementVon(static_cast<QWidget*>(objekt)),
                                        [this, objekt] { fokusVerloren(objekt); });
        else
            fokusVerloren(objekt);
    } else if (ereignis->type() == QEvent::MouseButtonRelease && (objekt == m_e.speichern || objekt == m_e.loeschen)) {
        // A press released beside the button clicks nothing; a click has been handled by the time this runs.
        QTimer::singleShot(0, this, [this] { m_formular.KlickEntfallen(); });
    }
    return QObject::eventFilter(objekt, ereignis);
}

void FormularView::fokusVerloren(QObject* objekt)
{
    if (objekt == m_e.zugnummer) {
        m_formular.ZugnummerVerlassen();
    } else if (objekt == m_e.am) {
        m_e.am->Uebernehmen();
        m_formular.AmGeaendert();
    } else if (objekt == m_e.bis) {
        // Its change handler runs as the picker takes the date (here, not after the filter: a click on "speichern"
        // must see what it changes).
        m_e.bis->Abschliessen();
    } else if (objekt == m_e.ankunft) {
        m_formular.ZeitEingabeNormieren(Steuerelement::Ankunft);
    } else if (objekt == m_e.abfahrt) {
        m_formular.ZeitEingabeNormieren(Steuerelement::Abfahrt);
    } else if (objekt == m_e.von) {
        m_formular.RichtungVerlassen(Steuerelement::Von);
    } else if (objekt == m_e.nach) {
        m_formular.RichtungVerlassen(Steuerelement::Nach);
    } else if (objekt == m_e.gleis) {
        m_formular.GleisVerlassen();
    }
}

QComboBox* FormularView::auswahlfeld(Auswahlfeld feld) const
{
    switch (feld) {
    case Auswahlfeld::Von: return m_e.von;
    case Auswahlfeld::Nach: return m_e.nach;
    case Auswahlfeld::Via: return m_e.via;
    case Auswahlfeld::Fahrzeug: return m_e.fahrzeug;
    case Auswahlfeld::Firma: return m_e.firma;
    }
    return nullptr;
}

QWidget* FormularView::steuerelement(Steuerelement element) const
{
    switch (element) {
    case Steuerelement::Zugnummer: return m_e.zugnummer;
    case Steuerelement::Am: return m_e.am;
    case Steuerelement::Bis: return m_e.bis;
    case Steuerelement::Von: return m_e.von;
    case Steuerelement::Nach: return m_e.nach;
    case Steuerelement::Via: return m_e.via;
    case Steuerelement::Ankunft: return m_e.ankunft;
    case Steuerelement::Abfahrt: return m_e.abfahrt;
    case Steuerelement::Gleis: return m_e.gleis;
    case Steuerelement::Geschwindigkeit: return m_e.geschwindigkeit;
    case Steuerelement::Laenge: return m_e.laenge;
    case Steuerelement::Fahrzeug: return m_e.fahrzeug;
    case Steuerelement::Bemerkungen: return m_e.bemerkungen;
    case Steuerelement::Firma: return m_e.firma;
    case Steuerelement::Montag: return m_e.verkehrstage[0];
    case Steuerelement::Dienstag: return m_e.verkehrstage[1];
    case Steuerelement::Mittwoch: return m_e.verkehrstage[2];
    case Steuerelement::Donnerstag: return m_e.verkehrstage[3];
    case Steuerelement::Freitag: return m_e.verkehrstage[4];
    case Steuerelement::Samstag: return m_e.verkehrstage[5];
    case Steuerelement::Sonntag: return m_e.verkehrstage[6];
    case Steuerelement::Auslegung: return m_e.auslegung;
    case Steuerelement::Betra: return m_e.betra;
    case Steuerelement::AuSend: return m_e.auSend;
    case Steuerelement::Bedarfszug: return m_e.bedarfszug;
    case Steuerelement::Richtungswechsel: return m_e.richtungswechsel;
    case Steuerelement::Speichern: return m_e.speichern;
    case Steuerelement::Vorschautage: return m_e.vorschautage;
    case Steuerelement::Sonstiges: return nullptr;
    }
    return nullptr;
}

Steuerelement FormularView::steuerelementVon(const QWidget* widget) const
{
    const Steuerelement benannt[] = {
        Steuerelement::Zugnummer,   Steuerelement::Am,
        Steuerelement::Bis,         Steuerelement::Von,
        Steuerelement::Nach,        Steuerelement::Via,
        Steuerelement::Ankunft,     Steuerelement::Abfahrt,
        Steuerelement::Gleis,       Steuerelement::Geschwindigkeit,
        Steuerelement::Laenge,      Steuerelement::Fahrzeug,
        Steuerelement::Bemerkungen, Steuerelement::Firma,
        Steuerelement::Speichern,   Steuerelement::Vorschautage,
    };
    // The key may reach a part of a control (the edit inside a drop-down box or a date picker).
    for (; widget && widget != m_fenster; widget = widget->parentWidget())
        for (const Steuerelement element : benannt)
            if (steuerelement(element) == widget)
                return element;
    return Steuerelement::Sonstiges;
}

// --- Formularoberflaeche ---

Formularwerte FormularView::FormularLesen() const
{
    Formularwerte w;
    for (const Formularfeld& feld : Formularfelder()) {
        QWidget* widget = steuerelement(feld.element);
        if (feld.datum != nullptr)
            w.*feld.datumswert = OleDatumZeit(static_cast<DatumsfeldView*>(widget)->dateTime());
        else if (feld.text == nullptr)
            Flagfeld(w, feld) = static_cast<QCheckBox*>(widget)->isChecked();
        else if (auto* box = qobject_cast<QComboBox*>(widget))
            w.*feld.textwert = Utf8Text(box->currentText());
        else
            w.*feld.textwert = Utf8Text(static_cast<QLineEdit*>(widget)->text());
    }
    w.AmOffen = Utf8Text(m_e.am->OffeneEingabe());
    w.BisOffen = Utf8Text(m_e.bis->OffeneEingabe());
    w.AmOffenAls = OleDatumZeit(m_e.am->OffenesDatum());
    w.BisOffenAls = OleDatumZeit(m_e.bis->OffenesDatum());
    return w;
}

void FormularView::FormularZeigen(const Formularwerte& w)
{
    for (const Formularfeld& feld : Formularfelder()) {
        QWidget* widget = steuerelement(feld.element);
        if (feld.datum != nullptr)
            datumZeigen(static_cast<DatumsfeldView*>(widget), w.*feld.datumswert);
        else if (feld.text == nullptr)
            kaestchenZeigen(static_cast<QCheckBox*>(widget), Flagfeld(w, feld));
        else if (auto* box = qobject_cast<QComboBox*>(widget))
            auswahlZeigen(box, QUtf8(w.*feld.textwert));
        else
            textZeigen(static_cast<QLineEdit*>(widget), w.*feld.textwert);
    }
}

void FormularView::AuswahllisteSetzen(Auswahlfeld feld, const std::vector<std::string>& eintraege)
{
    QComboBox* box = auswahlfeld(feld);
    QStringList texte;
    texte.reserve(static_cast<qsizetype>(eintraege.size()));
    for (const std::string& eintrag : eintraege)
        texte << QUtf8(eintrag);
    box->clear();
    box->addItems(texte);
}

void FormularView::AuswahleintragEinfuegen(Auswahlfeld feld, std::size_t position, const std::string& text)
{
    QComboBox* box = auswahlfeld(feld);
    // The first item of an empty box would become its text; the box keeps what it shows.
    const QString bisher = box->currentText();
    box->insertItem(static_cast<int>(std::min<std::size_t>(position, static_cast<std::size_t>(box->count()))),
                    QUtf8(text));
    auswahlZeigen(box, bisher);
}

void FormularView::Nachricht(const std::string& text)
{
    m_umgebung.meldungen.Nachricht(Latin1AusUtf8(text), Programmname);
}

bool FormularView::Frage(const std::string& text, const std::string& titel)
{
    return m_umgebung.meldungen.Frage(Latin1AusUtf8(text), Latin1AusUtf8(titel));
}

void FormularView::StatuszeileSetzen(const std::string& text)
{
    m_e.status->setText(QUtf8(text));
}

void FormularView::Warnton()
{
    m_warnton.Abspielen();
}

void FormularView::SpeichernBeschriftungSetzen(const std::string& text)
{
    const QString beschriftung = QUtf8(text);
    // Alt+S presses it whatever it says, where the caption has an "s" to underline.
    m_e.speichern->setText(MitZugriffstaste(beschriftung, QLatin1Char('s')));
    m_e.speichern->setAccessibleName(beschriftung);
}

void FormularView::ZeitraumLabelsSetzen(const std::string& am, const std::string& bis)
{
    m_e.amGefunden->setText(QUtf8(am));
    m_e.bisGefunden->setText(QUtf8(bis));
}

void FormularView::FokusSetzen(Steuerelement element, bool textMarkieren)
{
    QWidget* widget = steuerelement(element);
    if (!widget)
        return;
    widget->setFocus(Qt::OtherFocusReason);
    if (!textMarkieren)
        return;
    if (auto* feld = qobject_cast<QLineEdit*>(widget))
        feld->selectAll();
    else if (auto* box = qobject_cast<QComboBox*>(widget); box && box->lineEdit())
        box->lineEdit()->selectAll();
    else if (auto* datum = qobject_cast<QAbstractSpinBox*>(widget))
        datum->selectAll();
}

void FormularView::FokusWeiter()
{
    m_anbindung.fokusWeiter();
}

void FormularView::TageslisteAufbauen()
{
    m_anbindung.tageslisteAufbauen();
}

const std::vector<Listenzeile>& FormularView::Tageslistenzeilen() const
{
    return m_auswahl.Zeilen();
}

void FormularView::TageslistenzeileAuswaehlen(std::size_t index)
{
    m_anbindung.zeileAuswaehlen(index);
}

void FormularView::GewaehltenTagSetzen(const COleDateTime& tag)
{
    m_auswahl.zustand.gewaehlterTag = tag;
    m_anbindung.gewaehltenTagZeigen(tag);
}

bool FormularView::VorschauAn() const
{
    return m_auswahl.zustand.vorschau;
}

COleDateTime FormularView::Vorschauende() const
{
    return m_auswahl.Vorschauende();
}

void FormularView::VorschauendeSetzen(const COleDateTime& ende)
{
    m_auswahl.VorschauendeSetzen(ende);
}

void FormularView::VorschautageUebernehmen()
{
    m_anbindung.vorschautageUebernehmen();
}
