#include "app/CTagesweiserDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QSignalBlocker>
#include <QTimer>

#include "app/BeiBedarf.h"
#include "app/DatendateiWaechterView.h"
#include "app/Fensteraufteilung.h"
#include "app/Fensterelemente.h"
#include "app/FensterflaecheView.h"
#include "app/KopfbereichView.h"
#include "app/MenuebefehleView.h"
#include "app/MenueleisteView.h"
#include "app/TexteinpassungView.h"
#include "common/Programmversion.h"
#include "config/Einrichtung.h"
#include "config/Einstellungsdialoge.h"
#include "config/Konfiguration.h"
#include "daylist/TageslisteModel.h"
#include "daylist/TageslisteView.h"
#include "form/Ereignissperre.h"
#include "form/FormularView.h"
#include "form/FormularbereichView.h"
#include "form/ListenmenueView.h"
#include "platform/LaufwerkswechselView.h"
#include "print/DruckDialog.h"
#include "print/Tagesblattdruck.h"
#include "store/Registerpruefung.h"
#include "verlauf/VerlaufDialog.h"
#include "widgets/DatumsfeldView.h"
#include "widgets/Umwandlung.h"

namespace {

// In milliseconds, as QTimer counts: 60 * 60 * 1000 = 3600000, one hour between two rebuilds of
// the list.
constexpr int Stundentakt = 3600000;
const char* const Version = Programmversion;

} // namespace

CTagesweiserDlg::CTagesweiserDlg(const std::filesystem::path& ordner, const Fensterdienste& dienste, QWidget* parent)
    : QMainWindow(parent), m_dienste(dienste),
      m_umgebung(ordner, m_dienste.uhr, m_dienste.meldungen, m_dienste.laufwerke),
      m_sicherung(m_umgebung, m_dienste.dateiauswahl), m_tagesblaetter(m_umgebung, m_sicherung, this),
      m_nachweis(m_umgebung), m_auswahl(m_umgebung, m_tagesblaetter, m_dienste.fahrplanperiode),
      m_heute(m_umgebung.uhr.Jetzt())
{
    m_auswahl.DienstmarkenSetzen(&m_dienstmarken);
    if (m_dienste.fensterSteht)
        m_dienste.fensterSteht(*this, m_umgebung);
    m_umgebung.einstellungen.Fahrplanperiode = m_heute;

    setObjectName(QString::fromLatin1(Elementname(Fensterelement::Fenster)));
    setWindowIcon(QIcon(QStringLiteral(":/Tagesweiser.png")));
    setWindowTitle(QStringLiteral("digitaler Tagesweiser ") + QString::fromLatin1(Version));

    m_menue = std::make_unique<MenueleisteView>(*this, m_umgebung.einstellungen);
    flaecheAnlegen();
    m_kopf = std::make_unique<KopfbereichView>(m_flaeche);
    listeAnlegen();
    formularAnlegen();
    for (QWidget* w : m_flaeche->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (!w->objectName().isEmpty())
            m_platzierte[w->objectName()] = w;

    menuebefehleVerbinden();
    kopfbereichVerbinden();
    formularVerbinden();
    sicherungVerbinden();
    ereignisseVerbinden();
    beobachterAnlegen();

    resize(Entwurfsbreite, Entwurfshoehe + menuBar()->sizeHint().height());
    // A narrower window is widened when the user lets go of its edge.
    setMinimumWidth(Mindestbreite);

    einrichten();
    Initialisieren();
}

// The event hooks and the form go first, by the order of their members.
CTagesweiserDlg::~CTagesweiserDlg() = default;

// ---- Construction -------------------------------------------------------------------------------------------------

void CTagesweiserDlg::flaecheAnlegen()
{
    m_flaeche = new FensterflaecheView(this);
    setCentralWidget(m_flaeche);
}

void CTagesweiserDlg::listeAnlegen()
{
    m_modell = new TageslisteModel(m_auswahl.Zeilen(), this);
    m_liste = new TageslisteView(m_auswahl.Zeilen(), m_umgebung.einstellungen, m_flaeche);
    m_liste->setObjectName(QString::fromLatin1(Elementname(Fensterelement::Tagesliste)));
    m_liste->setAccessibleName(QStringLiteral("Tagesliste"));
    m_liste->setModel(m_modell);
    m_liste->verticalHeader()->setDefaultSectionSize(m_liste->fontMetrics().height() + 4);
    // The 19 columns at their base widths; the hidden ones hold the row's state and day.
    for (int spalte = 0; spalte < Spaltenzahl; ++spalte)
        m_liste->setColumnWidth(spalte, Spaltengrundbreiten[static_cast<std::size_t>(spalte)]);
    m_liste->setColumnHidden(SpalteZustand, true);
    m_liste->setColumnHidden(SpalteDatum, true);
    m_flaeche->FormkopfZeigen(*m_liste, m_umgebung.einstellungen);
}

void CTagesweiserDlg::formularAnlegen()
{
    m_formularbereich = std::make_unique<FormularbereichView>(m_flaeche);
    m_fe = m_formularbereich->Steuerelemente();
    m_fahrplanende = m_formularbereich->Fahrplanende();
    m_ende = m_formularbereich->Ende();
}

// ---- Wiring -------------------------------------------------------------------------------------------------------

void CTagesweiserDlg::menuebefehleVerbinden()
{
    Menueanbindung a;
    a.neuStarten = [this] { Initialisieren(); };
    a.zustandZeigen = [this] { DatenZeigen(); };
    a.tageslisteAufbauen = [this] { TageslisteAufbauen(); };
    a.anordnen = [this] { anordnen(); };
    a.stellwerkZeigen = [this] {
        m_kopf->StellwerkZeigen(m_umgebung.einstellungen.Stellwerk, m_umgebung.namenszeichen);
    };
    a.farbenZeigen = [this] {
        m_kopf->FarbenZeigen(m_umgebung.einstellungen);
        m_liste->viewport()->update();
    };
    a.melden = [this](const std::string& text) {
        Formularlogik().StatusMelden(Statusmeldung::Erfolg(Anzeigetext::AusLatin1(text)));
    };
    a.stammlisteNeuLaden = [this](Stammliste liste) { Formularlogik().StammlisteNeuLaden(liste); };
    a.letzteAenderung = [this] { return Formularlogik().LetzteAenderung(); };
    a.aenderungVergessen = [this] { Formularlogik().AenderungVergessen(); };
    a.formularZugnummer = [this] {
        DatenLesen();
        return Formular().Zugnummer;
    };
    a.druckerwahl = [this]() -> Druckerwahl& { return BeiBedarf(m_druckdialog, this); };
    m_menuebefehle = std::make_unique<MenuebefehleView>(*this, m_umgebung, m_dienste, m_sicherung, m_tagesblaetter,
                                                        *m_menue, std::move(a));
}

void CTagesweiserDlg::kopfbereichVerbinden()
{
    Tagesauswahl::Zustand& z = m_auswahl.zustand;
    const KopfbereichView::Elemente& k = m_kopf->Steuerelemente();
    connect(k.tag, &QDateTimeEdit::dateTimeChanged, this, [this] {
        if (m_zeigt == 0)
            auswahlEreignis([this] { return m_auswahl.TagGeaendert(); });
    });
    connect(k.heute, &QPushButton::clicked, this,
            [this] { auswahlEreignis([this] { return m_auswahl.HeuteGedrueckt(); }); });
    connect(k.vorschau, &QCheckBox::clicked, this,
            [this] { auswahlEreignis([this] { return m_auswahl.VorschauGeklickt(); }); });
    connect(k.vorschautage, &QLineEdit::editingFinished, this,
            [this] { auswahlEreignis([this] { return m_auswahl.VorschautageVerlassen(); }); });
    connect(k.offene, &QCheckBox::clicked, this, &CTagesweiserDlg::TageslisteAufbauen);
    // These two flip the stored value and show the whole stored state before the rebuild: text typed into the
    // form that was not taken over yet is replaced by the stored value.
    auto umschalten = [this](bool& wert) {
        wert = !wert;
        DatenZeigen();
        listeNeuAufbauen([this] { m_auswahl.TageslisteAufbauen(); }, [this] { DatenZeigen(); });
    };
    connect(k.verspaetungen, &QCheckBox::clicked, this, [umschalten, &z] { umschalten(z.verspaetungenAnzeigen); });
    connect(k.betren, &QCheckBox::clicked, this, [umschalten, &z] { umschalten(z.betrenZusammenfassen); });
    connect(m_fahrplanende, &QDateTimeEdit::dateTimeChanged, this, [this] {
        if (m_zeigt == 0)
            fahrplanendeGeaendert();
    });
    connect(k.drucken, &QPushButton::clicked, this, [this] { tagesblattDrucken(Blatt::Tagesblatt); });
    connect(k.leeresBlatt, &QPushButton::clicked, this, [this] { tagesblattDrucken(Blatt::Leer); });
}

void CTagesweiserDlg::formularVerbinden()
{
    m_fe.vorschautage = m_kopf->Steuerelemente().vorschautage;
    m_fe.tagesliste = m_liste;

    Fensteranbindung a;
    a.tageslisteAufbauen = [this] { TageslisteAufbauen(); };
    a.gewaehltenTagZeigen = [this](const COleDateTime& tag) {
        const Ereignissperre zeigt(m_zeigt);
        m_kopf->TagZeigen(tag, m_heute);
    };
    a.zeileAuswaehlen = [this](std::size_t zeile) {
        const QModelIndex index = m_modell->index(static_cast<int>(zeile), 0);
        if (!index.isValid())
            return;
        m_liste->selectionModel()->setCurrentIndex(index,
                                                   QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        // Only the rows scroll; the columns stay where the user put them.
        const int spaltenstand = m_liste->horizontalScrollBar()->value();
        m_liste->scrollTo(index);
        m_liste->horizontalScrollBar()->setValue(spaltenstand);
    };
    a.vorschautageUebernehmen = [this] { auswahlEreignis([this] { return m_auswahl.VorschautageVerlassen(); }); };
    a.fokusWeiter = [this] { focusNextChild(); };
    m_formularAnsicht = std::make_unique<FormularView>(this, m_fe, std::move(a), m_umgebung, m_auswahl,
                                                       m_dienste.warnton, m_zugnummernhaken);

    // The list's own menu marks trains run or not run.
    new ListenmenueView(
        m_liste, m_umgebung, [this] { TageslisteAufbauen(); }, m_formularAnsicht->Logik(),
        [this](const std::string& zug) { VerlaufDialog::Zeigen(this, m_umgebung, zug); });

    // A right click outside the day list (and outside the fields, which keep their own menus) offers "Felder NICHT
    // zurücksetzen". The list's own menu belongs to marking trains run.
    m_flaeche->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_flaeche, &QWidget::customContextMenuRequested, this, [this](const QPoint& punkt) {
        if (!m_liste->geometry().contains(punkt))
            m_formularAnsicht->KontextmenueZeigen(m_flaeche->mapToGlobal(punkt));
    });
}

void CTagesweiserDlg::sicherungVerbinden()
{
    m_sicherung.Zweites().BeiAnzeige([this] { warnzeileZeigen(); });
}
void CTagesweiserDlg::ereignisseVerbinden()
{
    m_ereignishaken = std::make_unique<QObject>();
    // Escape closes the window as the close box and "Ende" do; Enter never does.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
    connect(m_ende, &QPushButton::clicked, this, &QWidget::close);
    // The client area: its controls are placed at every size, and placed anew with new system fonts.
    connect(m_flaeche, &FensterflaecheView::Vergroessert, m_ereignishaken.get(), [this] { anordnen(); });
    connect(m_flaeche, &FensterflaecheView::SchriftGeaendert, m_ereignishaken.get(), [this] {
        anordnen();
        m_liste->viewport()->update();
    });
    // A label of the client area got a new text (status line, warning line, day, via names): it is fitted anew.
    connect(m_flaeche, &FensterflaecheView::LayoutVerlangt, m_ereignishaken.get(), [this] { kopfschriftenSetzen(); });
    // The painted heading above the list follows its columns.
    connect(m_liste->horizontalScrollBar(), &QScrollBar::valueChanged, m_flaeche, qOverload<>(&QWidget::update));
    connect(m_liste->horizontalHeader(), &QHeaderView::sectionResized, m_flaeche, qOverload<>(&QWidget::update));
    connect(m_kopf->Steuerelemente().tag, &DatumsfeldView::Verlassen, m_ereignishaken.get(),
            [this] { tagVerlassen(); });
}

void CTagesweiserDlg::beobachterAnlegen()
{
    if (m_dienste.laufwerkswechselFolgen) {
        // Every mount or unmount of a drive reaches the window.
        auto* wechsel = new LaufwerkswechselView(this);
        connect(wechsel, &LaufwerkswechselView::Gewechselt, this, &CTagesweiserDlg::Laufwerkswechsel);
        m_laufwerkswechsel = wechsel;
    }
    // Changes of the data files by another program (the companion, a restore, an editor) show in the list.
    m_waechter = new DatendateiWaechterView(m_umgebung, m_modell, this);
    connect(m_waechter, &DatendateiWaechterView::Geaendert, this, &CTagesweiserDlg::datenVonAussenGeaendert);

    m_stundentakt = new QTimer(this);
    m_stundentakt->setObjectName(QString::fromLatin1(Elementname(Fensterelement::Stundentakt)));
    m_stundentakt->setInterval(Stundentakt);
    connect(m_stundentakt, &QTimer::timeout, this, &CTagesweiserDlg::TageslisteAufbauen);
}

// ---- The start ----------------------------------------------------------------------------------------------------

void CTagesweiserDlg::einrichten()
{
    // A drive notice while the dialog is open is dropped: there is no configuration to read yet, and the start
    // checks the drive right after.
    const QSignalBlocker ohneLaufwerkswechsel(m_laufwerkswechsel);
    // The blocker above holds until this method ends. Signals blocked in that time are discarded,
    // not delivered later.
    EinrichtungAusfuehren(m_umgebung, m_dienste.einrichtung);
}

void CTagesweiserDlg::Initialisieren()
{
    anfangszustandAbgleichen();
    einstellungenLesen();
    tagesauswahlStarten();
    kopfbereichEinrichten();
    datendateienPruefen();
    // The form: master lists, period today with its weekday, status line and period labels empty, keep-fields mode
    // off.
    m_formularAnsicht->Logik().Einrichten();
    DatenZeigen();
    zweitesBackupPruefen();
    // Before the first rebuild, whose backups copy the record onto the stick.
    nachweisPruefen();
    TageslisteAufbauen();
    m_menue->Befehl(Menuebefehl::Stellwerksbezeichnung).setEnabled(true);
}

// Showing and reading back brings the state into the form the controls can hold. If the chosen day
// is still invalid, for example, the field shows m_heute, and DatenLesen then stores that date.
void CTagesweiserDlg::anfangszustandAbgleichen()
{
    DatenZeigen();
    DatenLesen();
}

void CTagesweiserDlg::einstellungenLesen()
{
    m_umgebung.einstellungen.sortierung = Sortierung::keine;
    KonfigurationLesen(m_umgebung);
    // The retention dialog starts from the days read.
    m_menuebefehle->AufbewahrungstageLesen();
    // The backups themselves are made by the first rebuild.
    m_sicherung.RegisterLesen();
}

void CTagesweiserDlg::tagesauswahlStarten()
{
    m_heute = m_umgebung.uhr.Jetzt();
    // Preview days "0" and the chosen day today; at the start yesterday's open trains on, late trains and combined
    // Betras off, while a re-initialisation keeps the dispatcher's display options.
    if (m_gestartet)
        m_auswahl.NeuStarten();
    else
        m_auswahl.Starten();
    m_gestartet = true;
    m_auswahl.zustand.gewaehlterTag = m_heute;
    m_auswahl.VorschauendeSetzen(m_heute);
}

void CTagesweiserDlg::kopfbereichEinrichten()
{
    m_kopf->StellwerkZeigen(m_umgebung.einstellungen.Stellwerk, m_umgebung.namenszeichen);
    // The list's top follows the heading setting; the heading fonts follow the font size.
    anordnen();
    m_stundentakt->start();
}

void CTagesweiserDlg::datendateienPruefen()
{
    // Once for the files of each signal-box name, not at every re-initialisation or rebuild: a line cut short stays
    // until the user mends it, and the log should not fill with it.
    if (m_dateienGeprueft == m_umgebung.einstellungen.Stellwerk)
        return;
    m_dateienGeprueft = m_umgebung.einstellungen.Stellwerk;
    m_dateihinweis = GekuerzteZeilenMelden(m_umgebung);
    warnzeileZeigen();
}

void CTagesweiserDlg::zweitesBackupPruefen()
{
    m_sicherung.Zweites().Startpruefung();
    m_menue->HakenSetzen();
}

// ---- The day list -------------------------------------------------------------------------------------------------

void CTagesweiserDlg::TageslisteAufbauen()
{
    auswahlEreignis([this] { return m_auswahl.TageslisteAufbauen(); });
    // The warning of a file changed outside goes with its day; the hourly rebuild sees the day change.
    warnzeileZeigen();
    // Every change of the window rebuilds the list: "Rückgängig" names it from now on.
    m_menuebefehle->RueckgaengigZeigen();
}

// The frame for events of the day selection: first the controls are read, so the event works on
// what the user sees, then the event runs inside the model change, then the result is shown. The
// event's bool is not used here; list and controls are shown anew either way. The event runs
// before this returns, so capturing it by reference is enough.
void CTagesweiserDlg::auswahlEreignis(const std::function<bool()>& ereignis)
{
    DatenLesen();
    listeNeuAufbauen([&ereignis] { ereignis(); }, [this] { DatenZeigen(); });
}

// Changes the rows through the model and keeps the scroll position. `zeigen` runs after the labels
// and the list font are set but before the scroll bars are put back, so whatever it moves in the
// list is undone. If the new list is shorter, Qt limits the value: a position of 40 becomes 25
// when the new maximum is 25.
void CTagesweiserDlg::listeNeuAufbauen(const std::function<void()>& aufbau, const std::function<void()>& zeigen)
{
    const int senkrecht = m_liste->verticalScrollBar()->value();
    const int waagerecht = m_liste->horizontalScrollBar()->value();
    m_modell->Aendern(aufbau);
    beschriftungZeigen();
    zeigen();
    m_liste->verticalScrollBar()->setValue(senkrecht);
    m_liste->horizontalScrollBar()->setValue(waagerecht);
    m_liste->viewport()->update();
}

void CTagesweiserDlg::beschriftungZeigen()
{
    const Listenbeschriftung& b = m_auswahl.Beschriftung();
    m_kopf->BeschriftungZeigen(b);
    QFont schrift = m_liste->font();
    schrift.setPixelSize(PixelgroesseFuerZellenhoehe(schrift, b.schrifthoehe));
    if (schrift != m_liste->font()) {
        m_liste->setFont(schrift);
        m_liste->verticalHeader()->setDefaultSectionSize(QFontMetrics(schrift).height() + 2);
    }
}

void CTagesweiserDlg::datenVonAussenGeaendert()
{
    // A change by the companion is in the record already; one by an editor is recorded now and warned of.
    nachweisPruefen();
    const QModelIndexList markiert = m_liste->selectionModel()->selectedRows();
    std::optional<Listenzeile> gewaehlt;
    if (!markiert.isEmpty() && static_cast<std::size_t>(markiert.constFirst().row()) < Zeilen().size())
        gewaehlt = Zeilen()[static_cast<std::size_t>(markiert.constFirst().row())];
    // Only the list is built anew; the form and the fields above keep what they show, typed text included.
    listeNeuAufbauen([this] { m_auswahl.TageslisteAufbauen(); },
                     [this, &gewaehlt] {
                         if (!gewaehlt)
                             return;
                         if (const auto wieder = ZeileWiederfinden(Zeilen(), *gewaehlt))
                             m_liste->selectionModel()->setCurrentIndex(m_modell->index(static_cast<int>(*wieder), 0),
                                                                        QItemSelectionModel::ClearAndSelect |
                                                                            QItemSelectionModel::Rows);
                     });
}

// ---- Exchange with the controls -----------------------------------------------------------------------------------

void CTagesweiserDlg::DatenLesen()
{
    // Needs the form logic, which exists from formularVerbinden on, so neither this nor
    // DatenZeigen may run earlier.
    kopfLesen();
    m_formularAnsicht->Logik().Lesen();
}

void CTagesweiserDlg::DatenZeigen()
{
    const Ereignissperre zeigt(m_zeigt);
    kopfZeigen();
    m_formularAnsicht->Logik().Zeigen();
}

void CTagesweiserDlg::kopfLesen()
{
    m_kopf->Lesen(m_auswahl.zustand);
    m_umgebung.einstellungen.Fahrplanperiode = OleDatumZeit(m_fahrplanende->dateTime());
}

void CTagesweiserDlg::kopfZeigen()
{
    m_kopf->Zeigen(m_auswahl.zustand, m_heute);
    m_kopf->FarbenZeigen(m_umgebung.einstellungen);
    m_fahrplanende->Zeigen(m_umgebung.einstellungen.Fahrplanperiode, m_heute);
}

const Einlegung& CTagesweiserDlg::Formular() const
{
    // The record as the form last read it; text typed since then is not in it until DatenLesen has
    // run.
    return m_formularAnsicht->Logik().Satz();
}

::Formular& CTagesweiserDlg::Formularlogik()
{
    return m_formularAnsicht->Logik();
}

void CTagesweiserDlg::SpeichernBeschriftungSetzen(const QString& text)
{
    m_formularAnsicht->SpeichernBeschriftungSetzen(text.toStdString());
}

void CTagesweiserDlg::tagVerlassen()
{
    if (m_zeigt > 0)
        return;
    // A typed day is taken (and handled as a change) before the field is left.
    m_kopf->Steuerelemente().tag->Uebernehmen(DatumsfeldView::Ankuendigung::Melden);
    auswahlEreignis([this] { return m_auswahl.TagVerlassen(); });
}

void CTagesweiserDlg::fahrplanendeGeaendert()
{
    // Takes over the other fields too and already puts the new date into the settings;
    // FahrplanendeUebernehmen then receives the same date.
    DatenLesen();
    FahrplanendeUebernehmen(m_umgebung, OleDatumZeit(m_fahrplanende->dateTime()));
}

// ---- Layout and painting ------------------------------------------------------------------------------------------

void CTagesweiserDlg::anordnen()
{
    const int breite = m_flaeche->width();
    const int hoehe = m_flaeche->height();
    auto setzen = [](QWidget* w, const Rechteck& r) {
        // Right and bottom edges are exclusive: from 10 to 110 gives a width of 100.
        w->setGeometry(r.links, r.oben, r.rechts - r.links, r.unten - r.oben);
    };
    // The table decides what is placed. Names without a control are skipped, and the positions
    // depend on the height of the client area, not on its width.
    for (const Platz& platz : Fensterplaetze()) {
        const auto gefunden = m_platzierte.find(QString::fromLatin1(platz.name));
        if (gefunden != m_platzierte.end())
            setzen(gefunden->second, PlatzRechteck(platz, hoehe));
    }
    // The list takes its size from both width and height, and its top edge depends on whether the
    // column heading is shown.
    setzen(m_liste, Listenrechteck(breite, hoehe, m_umgebung.einstellungen.mitKopf));
    const int schriftgroesse = m_umgebung.einstellungen.Schriftgroesse;
    for (int spalte = 0; spalte < Spaltenzahl; ++spalte)
        if (!m_liste->isColumnHidden(spalte))
            m_liste->setColumnWidth(spalte, Spaltenbreite(spalte, breite, schriftgroesse));
    kopfschriftenSetzen();
    m_flaeche->update();
}

void CTagesweiserDlg::kopfschriftenSetzen()
{
    const QFont systemschrift = m_flaeche->font();
    m_kopf->SchriftenSetzen(KopfschriftenBerechnen(m_umgebung.einstellungen.Schriftgroesse), m_liste->font(),
                            systemschrift);
    StatuszeileAnordnen(*m_fe.status, systemschrift, m_flaeche->height());
}

void CTagesweiserDlg::nachweisPruefen()
{
    m_nachweis.Pruefen();
    warnzeileZeigen();
}

void CTagesweiserDlg::warnzeileZeigen()
{
    const Warnzeile zeile = WarnzeileMitHinweis(
        WarnzeilenVereinen(m_nachweis.Anzeige(m_umgebung.uhr.Jetzt()), m_sicherung.Zweites().Anzeige()),
        m_dateihinweis);
    if (m_kopf->WarnzeileZeigen(zeile))
        kopfschriftenSetzen();
}

// ---- Menu commands ------------------------------------------------------------------------------------------------

void CTagesweiserDlg::tagesblattDrucken(Blatt blatt)
{
    Tagesblattdruck druck(m_umgebung, m_auswahl, BeiBedarf(m_druckdialog, this));
    druck.Drucken(blatt, [this](const std::function<bool()>& ereignis) { auswahlEreignis(ereignis); });
}

void CTagesweiserDlg::Laufwerkswechsel()
{
    // What was typed is taken first, so that showing the settings read anew does not replace it.
    DatenLesen();
    const bool wiederDa = m_sicherung.Zweites().Geraetewechsel();
    m_menue->HakenSetzen();
    DatenZeigen();
    // The stick of the second backup is back: the rebuild makes the copies left out while it was away.
    if (wiederDa)
        TageslisteAufbauen();
}
