#include "app/CTagesweiserDlg.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QEvent>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QSignalBlocker>
#include <QTimer>

#include "app/DatendateiWaechterView.h"
#include "app/Fensteraufteilung.h"
#include "app/TexteinpassungView.h"
#include "backup/Registerumbenennung.h"
#include "common/Programmversion.h"
#include "config/AufbewahrungsdauerDialog.h"
#include "config/CEingabeStellwerk.h"
#include "config/CHintergrundfarbe.h"
#include "config/CSchriftgroesse.h"
#include "config/Einrichtung.h"
#include "config/Einstellungsdialoge.h"
#include "config/Konfiguration.h"
#include "config/Zugnummernfarben.h"
#include "daylist/TageslisteModel.h"
#include "daylist/TageslisteView.h"
#include "form/FormularView.h"
#include "form/ListenmenueView.h"
#include "help/AboutDlg.h"
#include "help/Hilfetexte.h"
#include "masterlists/CZugmeldestellen.h"
#include "ondemand/Bedarfszuegeanzeigen.h"
#include "platform/LaufwerkswechselView.h"
#include "platform/Texteditor.h"
#include "print/DruckDialog.h"
#include "print/Tagesblattdruck.h"
#include "store/Registerpruefung.h"
#include "widgets/DatumsfeldView.h"
#include "widgets/Kaestchengruppe.h"
#include "widgets/Umwandlung.h"
#include "widgets/Zugriffstasten.h"
#include "zeichnen/Formkopf.h"
#include "zeichnen/QtZeichenflaeche.h"

namespace {

constexpr int Stundentakt = 3600000;
const char* const Version = Programmversion;

QString U(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

QString Id(const char* id)
{
    return QString::fromLatin1(id);
}

// A control of the client area with its id as object name and the name screen readers and tests find it by.
template <class T> T* neu(QWidget* flaeche, const char* id, const QString& zugaenglicherName)
{
    auto* w = new T(flaeche);
    w->setObjectName(Id(id));
    w->setAccessibleName(zugaenglicherName);
    return w;
}

// A caption may mark its access key with "&"; the accessible name is the caption as shown.
QCheckBox* kaestchen(QWidget* flaeche, const char* id, const QString& beschriftung)
{
    auto* box = neu<QCheckBox>(flaeche, id, OhneZugriffstaste(beschriftung));
    box->setText(beschriftung);
    return box;
}

QPushButton* knopf(QWidget* flaeche, const char* id, const QString& beschriftung)
{
    auto* k = neu<QPushButton>(flaeche, id, OhneZugriffstaste(beschriftung));
    k->setText(beschriftung);
    k->setAutoDefault(false);
    return k;
}

DatumsfeldView* datumsfeld(QWidget* flaeche, const char* id, const QString& name)
{
    return neu<DatumsfeldView>(flaeche, id, name);
}

// An editable drop-down box as the form has them: it keeps exactly what is typed (no completion, no insertion
// into the list).
QComboBox* auswahlfeld(QWidget* flaeche, const char* id, const QString& name)
{
    auto* feld = neu<QComboBox>(flaeche, id, name);
    feld->setEditable(true);
    feld->setInsertPolicy(QComboBox::NoInsert);
    feld->setCompleter(nullptr);
    feld->setMaxVisibleItems(20);
    return feld;
}

void datumZeigen(QDateTimeEdit* feld, const COleDateTime& wert, const COleDateTime& ersatz)
{
    const QDateTime zeit = QDatumZeit(wert.IstGueltig() ? wert : ersatz);
    if (zeit.isValid())
        feld->setDateTime(zeit);
}

// Runs `tun` for every event of the given kinds that reaches its target, before the target handles it. Each job of
// the window that hangs on an event of a control has a hook of its own; the hooks belong to `besitzer`, and go with
// it.
class Ereignishaken : public QObject {
public:
    Ereignishaken(QObject* besitzer, QObject* ziel, std::initializer_list<QEvent::Type> arten,
                  std::function<void()> tun)
        : QObject(besitzer), m_arten(arten), m_tun(std::move(tun))
    {
        ziel->installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* ereignis) override
    {
        if (std::find(m_arten.begin(), m_arten.end(), ereignis->type()) != m_arten.end())
            m_tun();
        return false;
    }

private:
    std::vector<QEvent::Type> m_arten;
    std::function<void()> m_tun;
};

// A dialog made at its first use and kept.
template <class D, class... Argumente> D& beiBedarf(std::unique_ptr<D>& dialog, Argumente&&... argumente)
{
    if (!dialog)
        dialog = std::make_unique<D>(std::forward<Argumente>(argumente)...);
    return *dialog;
}

} // namespace

CTagesweiserDlg::CTagesweiserDlg(const std::filesystem::path& ordner, const Fensterdienste& dienste, QWidget* parent)
    : QMainWindow(parent), m_dienste(dienste),
      m_umgebung(ordner, m_dienste.uhr, m_dienste.meldungen, m_dienste.laufwerke),
      m_sicherung(m_umgebung, m_dienste.dateiauswahl), m_tagesblaetter(m_umgebung, m_sicherung, this),
      m_nachweis(m_umgebung),
      m_auswahl(m_umgebung, m_tagesblaetter, m_dienste.fahrplanperiode), m_heute(m_umgebung.uhr.Jetzt())
{
    if (m_dienste.fensterSteht)
        m_dienste.fensterSteht(*this, m_umgebung);
    m_umgebung.einstellungen.Fahrplanperiode = m_heute;

    setObjectName(QStringLiteral("102"));
    setWindowIcon(QIcon(QStringLiteral(":/Tagesweiser.png")));
    setWindowTitle(QStringLiteral("digitaler Tagesweiser ") + QString::fromLatin1(Version));

    menueAnlegen();
    flaecheAnlegen();
    kopfbereichAnlegen();
    listeAnlegen();
    formularAnlegen();
    for (QWidget* w : m_flaeche->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (!w->objectName().isEmpty())
            m_platzierte[w->objectName()] = w;

    menueVerbinden();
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

CTagesweiserDlg::~CTagesweiserDlg()
{
    // The event hooks and the form go first: destroying the controls moves the focus, and no handler may run on a
    // window that is half torn down.
    delete m_ereignishaken;
    delete m_formularAnsicht;
}

// ---- Construction -------------------------------------------------------------------------------------------------

QAction* CTagesweiserDlg::befehl(QMenu* menue, Menuebefehl id, const QString& text, bool abhakbar)
{
    QAction* aktion = menue->addAction(text);
    aktion->setObjectName(QString::number(Befehlsnummer(id)));
    aktion->setCheckable(abhakbar);
    if (abhakbar)
        // The check mark shows the setting; until its command is wired a click must not move it.
        connect(aktion, &QAction::triggered, this, &CTagesweiserDlg::menuehakenSetzen);
    m_befehle[id] = aktion;
    return aktion;
}

void CTagesweiserDlg::menueAnlegen()
{
    auto* leiste = new QMenuBar(this);
    leiste->setObjectName(QStringLiteral("133"));
    setMenuBar(leiste);
    // Alt and the underlined letter open a menu from the keyboard; the arrow keys reach every command in it.
    using B = Menuebefehl;

    QMenu* einstellungen = leiste->addMenu(QStringLiteral("&Einstellungen"));
    befehl(einstellungen, B::Stellwerksbezeichnung, QStringLiteral("Stellwerksbezeichnung"));
    befehl(einstellungen, B::Aufbewahrungsdauer, QStringLiteral("Aufbewahrungsdauer"));
    befehl(einstellungen, B::Zugmeldestellen, QStringLiteral("Zugmeldestellen bearbeiten"));
    befehl(einstellungen, B::ViaStationen, QStringLiteral("Via Stationen bearbeiten"));
    befehl(einstellungen, B::Fahrzeugliste, QStringLiteral("Fahrzeugliste bearbeiten"));
    befehl(einstellungen, B::Firmen, QStringLiteral("Firmen bearbeiten"));
    befehl(einstellungen, B::Bedarfszuege, U("Bedarfszüge bearbeiten"));
    befehl(einstellungen, B::AkustischeMeldungen, QStringLiteral("Akkustische Meldungen"), true);

    QMenu* darstellung = leiste->addMenu(QStringLiteral("&Darstellung"));
    befehl(darstellung, B::KopfmacherUnterstreichen, QStringLiteral("Kopfmacher unterstreichen"), true);
    befehl(darstellung, B::Zugnummernfarben, QStringLiteral("Zugnummer - Farben"));
    befehl(darstellung, B::FahrzeugVorZugnummer, QStringLiteral("Fahrzeug vor Zugnummer"), true);
    befehl(darstellung, B::AuSendSpalte2, QStringLiteral("auSend auch Spalte2"), true);
    befehl(darstellung, B::UeberschriftAusblenden, U("Spaltenüberschrift ausblenden"), true);
    befehl(darstellung, B::Schriftgroesse, U("Schriftgröße anpassen"));
    QMenu* sortieren = darstellung->addMenu(QStringLiteral("&Sortieren nach"));
    befehl(sortieren, B::NachZugnummer, QStringLiteral("Zugnummer"), true);
    befehl(sortieren, B::NachAnkunft, U("Zeit (primär Ankunft)"), true);
    befehl(sortieren, B::NachAbfahrt, U("Zeit (primär Abfahrt)"), true);

    QMenu* backups = leiste->addMenu(QStringLiteral("&Backups"));
    befehl(backups, B::KeinZweitesBackup, QStringLiteral("Kein zweites Backup"), true);
    befehl(backups, B::TagesbackupGestern, QStringLiteral("Tagesbackup(gestern) erstellen"));
    befehl(backups, B::BackupZuruecklesen, U("Backup zurücklesen"));
    befehl(backups, B::BackupordnerFestlegen, QStringLiteral("Backupordner festlegen"));
    befehl(backups, B::AufExternesKopieren, QStringLiteral("Backups auf Externes Laufwerk kopieren"));
    befehl(backups, B::VomExternenKopieren, QStringLiteral("Backups vom Externen Laufwerk kopieren"));
    befehl(backups, B::LogdateiAnsehen, QStringLiteral("Logdatei ansehen"));
    befehl(backups, B::FehlerdateiAnsehen, QStringLiteral("Fehlerdatei ansehen"));
    befehl(backups, B::TagesblaetterAnzeigen, U("Tagesblätter anzeigen"));

    QMenu* hilfe = leiste->addMenu(QStringLiteral("&Hilfe"));
    befehl(hilfe, B::Anleitung, QStringLiteral("Anleitung und Hinweise"));
    // Linux window managers have no system menu to extend, so the about box is reached from here.
    befehl(hilfe, B::UeberTagesweiser, U("Über den Digitalen Tagesweiser"));
    befehl(hilfe, B::FrageUndAntwort, QStringLiteral("Frage und Antwort"));
    befehl(hilfe, B::Versionsverlauf, U("Version + Änderungsverlauf"));
    befehl(hilfe, B::NachweisSicherheit, U("Wie sicher ist der Änderungsnachweis?"));
}

void CTagesweiserDlg::flaecheAnlegen()
{
    m_flaeche = new QWidget(this);
    m_flaeche->setObjectName(QStringLiteral("Flaeche"));
    m_flaeche->setAutoFillBackground(true);
    QPalette farben = m_flaeche->palette();
    farben.setColor(QPalette::Window, QColor(Fensterfarbe.rot, Fensterfarbe.gruen, Fensterfarbe.blau));
    m_flaeche->setPalette(farben);
    setCentralWidget(m_flaeche);
}

QLabel* CTagesweiserDlg::beschriftung(const char* id, const QString& text, QWidget* fuer)
{
    auto* label = new QLabel(text, m_flaeche);
    label->setObjectName(Id(id));
    if (fuer)
        label->setBuddy(fuer);
    return label;
}

void CTagesweiserDlg::kopfbereichAnlegen()
{
    Kopfbereich& k = m_kopf;
    k.tag = datumsfeld(m_flaeche, "1035", QStringLiteral("Datum"));
    // Access keys: every letter once in the window, the menu bar's E, D, B and H included.
    k.heute = knopf(m_flaeche, "1043", QStringLiteral("heu&te"));
    k.wochentag = beschriftung("1127", QStringLiteral("Wochentag"));
    k.wochentag->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    k.vorschau = kaestchen(m_flaeche, "1041", QStringLiteral("&Vorschau ="));
    k.vorschautage = neu<QLineEdit>(m_flaeche, "1074", QStringLiteral("Tage"));
    beschriftung("Tage", QStringLiteral("Tage"), k.vorschautage);
    k.offene = kaestchen(m_flaeche, "1126", QStringLiteral("&Offene Z von gestern"));
    k.verspaetungen = kaestchen(m_flaeche, "1103", U("Vers&pätungen >20h anzeigen"));
    k.betren = kaestchen(m_flaeche, "1104", QStringLiteral("Betren zusa&mmenfassen"));

    k.stellwerk = beschriftung("1051", QString());
    k.stellwerk->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The place ends 2 pixels higher to make room for the warning line; the name stays centred where it was.
    k.stellwerk->setContentsMargins(0, 2, 0, 0);
    k.titel = beschriftung("1061", U("Anordnungen über den Zugverkehr"));
    k.titel->setAlignment(Qt::AlignCenter);
    k.warnzeile = beschriftung("1062", QString());
    k.warnzeile->setAlignment(Qt::AlignCenter);
    k.warnzeile->setWordWrap(true);
    k.warnzeile->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
    k.warnzeile->hide();

    k.tagZahl = beschriftung("1065", QStringLiteral("00"));
    k.tagZahl->setAlignment(Qt::AlignCenter);
    beschriftung("1063", QStringLiteral("(Tag)"))->setAlignment(Qt::AlignCenter);
    k.monatZahl = beschriftung("1066", QStringLiteral("00"));
    k.monatZahl->setAlignment(Qt::AlignCenter);
    beschriftung("1064", QStringLiteral("(Monat)"))->setAlignment(Qt::AlignCenter);

    const char* const viaIds[] = {"1134", "1135", "1136", "1137"};
    for (int i = 0; i < 4; ++i) {
        QLabel* muster = beschriftung(viaIds[i], QStringLiteral("Via%1").arg(i + 1));
        muster->setAlignment(Qt::AlignCenter);
        muster->setFrameShape(QFrame::Box);
        muster->setAutoFillBackground(true);
        k.viaMuster[static_cast<std::size_t>(i)] = muster;
    }
    k.kopfMuster = beschriftung("1138", QStringLiteral("Kopf"));
    k.kopfMuster->setAlignment(Qt::AlignCenter);
    k.kopfMuster->setFrameShape(QFrame::Box);
    k.kopfMuster->setAutoFillBackground(true);

    k.drucken = knopf(m_flaeche, "1076", QStringLiteral("Dru&cken"));
    k.leeresBlatt = knopf(m_flaeche, "1100", QStringLiteral("Leeres Blatt druc&ken"));
}

void CTagesweiserDlg::listeAnlegen()
{
    m_modell = new TageslisteModel(m_auswahl.Zeilen(), this);
    m_liste = new TageslisteView(m_auswahl.Zeilen(), m_umgebung.einstellungen, m_flaeche);
    m_liste->setObjectName(QStringLiteral("1034"));
    m_liste->setAccessibleName(QStringLiteral("Tagesliste"));
    m_liste->setModel(m_modell);
    m_liste->verticalHeader()->setDefaultSectionSize(m_liste->fontMetrics().height() + 4);
    // The 19 columns at their base widths; the hidden ones hold the row's state and day.
    for (int spalte = 0; spalte < Spaltenzahl; ++spalte)
        m_liste->setColumnWidth(spalte, Spaltengrundbreiten[static_cast<std::size_t>(spalte)]);
    m_liste->setColumnHidden(SpalteZustand, true);
    m_liste->setColumnHidden(SpalteDatum, true);
}

void CTagesweiserDlg::formularAnlegen()
{
    m_fe.zugnummer = neu<QLineEdit>(m_flaeche, "1000", QStringLiteral("Zugnummer:"));
    m_fe.am = datumsfeld(m_flaeche, "1025", QStringLiteral("am:"));
    m_fe.bis = datumsfeld(m_flaeche, "1026", QStringLiteral("bis:"));
    m_fe.von = auswahlfeld(m_flaeche, "1010", QStringLiteral("von:"));
    m_fe.nach = auswahlfeld(m_flaeche, "1011", QStringLiteral("nach:"));
    m_fe.via = auswahlfeld(m_flaeche, "1024", QStringLiteral("Via:"));
    m_fe.ankunft = neu<QLineEdit>(m_flaeche, "1030", QStringLiteral("Ankunft"));
    m_fe.abfahrt = neu<QLineEdit>(m_flaeche, "1031", QStringLiteral("Abfahrt"));
    m_fe.gleis = neu<QLineEdit>(m_flaeche, "1039", QStringLiteral("Gleis:"));
    m_fe.geschwindigkeit = neu<QLineEdit>(m_flaeche, "1014", QStringLiteral("Geschwindigkeit"));
    m_fe.laenge = neu<QLineEdit>(m_flaeche, "1032", U("Länge"));
    m_fe.fahrzeug = auswahlfeld(m_flaeche, "1018", QStringLiteral("Fz/Zuggattung"));
    m_fe.bemerkungen = neu<QLineEdit>(m_flaeche, "1015", QStringLiteral("Bemerkungen"));
    const char* const tagIds[] = {"1003", "1004", "1005", "1006", "1007", "1008", "1009"};
    const char* const tagNamen[] = {"Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag", "Sonntag"};
    for (std::size_t i = 0; i < 7; ++i)
        m_fe.verkehrstage[i] = kaestchen(m_flaeche, tagIds[i], QString::fromLatin1(tagNamen[i]));

    beschriftung("1080", QStringLiteral("Zugnummer:"), m_fe.zugnummer);
    beschriftung("1081", QStringLiteral("am:"), m_fe.am);
    beschriftung("1082", QStringLiteral("bis:"), m_fe.bis);
    beschriftung("1083", QStringLiteral("von:"), m_fe.von);
    beschriftung("1084", QStringLiteral("nach:"), m_fe.nach);
    beschriftung("1085", QStringLiteral("Via:"), m_fe.via);
    beschriftung("1086", QStringLiteral("Ankunft"), m_fe.ankunft);
    beschriftung("1087", QStringLiteral("Abfahrt"), m_fe.abfahrt);
    beschriftung("1088", QStringLiteral("Gleis:"), m_fe.gleis);
    beschriftung("1089", QStringLiteral("Geschwindigkeit"), m_fe.geschwindigkeit);
    beschriftung("1090", U("Länge"), m_fe.laenge);
    beschriftung("1091", QStringLiteral("Fz/Zuggattung"), m_fe.fahrzeug);
    beschriftung("1092", QStringLiteral("Bemerkungen"), m_fe.bemerkungen);
    beschriftung("1093", QStringLiteral("Verkehrstage"));
    beschriftung("1094", QStringLiteral("o. BetraNr."));
    beschriftung("1095", QStringLiteral("(hhmm) ohne Trennzeichen"));
    beschriftung("1096", QStringLiteral("km/h"));
    beschriftung("1097", QStringLiteral("m"));
    m_fe.amGefunden = beschriftung("1047", QStringLiteral("db_am"));
    m_fe.bisGefunden = beschriftung("1048", QStringLiteral("db_bis"));
    m_fe.gegenrichtung = knopf(m_flaeche, "1046", QStringLiteral("&Gegenrichtung"));

    m_fe.firma = auswahlfeld(m_flaeche, "1017", QStringLiteral("Firma"));
    beschriftung("1098", QStringLiteral("Firma"), m_fe.firma);

    m_fe.auslegung = kaestchen(m_flaeche, "1020", QStringLiteral("&Auslegung"));
    m_fe.betra = kaestchen(m_flaeche, "1022", QStringLiteral("Bet&ra"));
    m_fe.auSend = kaestchen(m_flaeche, "1013", QStringLiteral("A&uSend"));
    m_fe.bedarfszug = kaestchen(m_flaeche, "1016", QStringLiteral("Bedarfs&zug"));
    m_fe.richtungswechsel = kaestchen(m_flaeche, "1012", QStringLiteral("Richtungs&wechsel"));

    m_fe.status = beschriftung("1038", QString());
    // A long message wraps; the layout gives it the room (see StatuszeileAnordnen).
    m_fe.status->setWordWrap(true);
    m_fe.speichern = knopf(m_flaeche, "1021", QStringLiteral("&speichern"));
    m_fe.speichern->setDefault(true);
    m_fe.speichern->setToolTip(QStringLiteral("Tastenkürzel: Strg+S"));
    // No shortcut that a text field uses: Ctrl+Del deletes a word there.
    m_fe.loeschen = knopf(m_flaeche, "1023", U("&löschen"));
    m_fe.zuruecksetzen = knopf(m_flaeche, "1040", U("&Felder zurrücksetzen"));
    m_fahrplanende = datumsfeld(m_flaeche, "1071", QStringLiteral("Ende der Fahrplanperiode"));
    beschriftung("1099", QStringLiteral("Ende der Fahrplanperiode"), m_fahrplanende)->setAlignment(Qt::AlignCenter);
    m_ende = knopf(m_flaeche, "1", QStringLiteral("E&nde"));
    tabfolgeSetzen();
}

void CTagesweiserDlg::tabfolgeSetzen()
{
    // The running days and the flags are one stop each, their boxes reached by the arrow keys; the flags' row comes
    // before the company box beside it, as it stands from left to right.
    new Kaestchengruppe({m_fe.verkehrstage.begin(), m_fe.verkehrstage.end()}, this);
    new Kaestchengruppe({m_fe.auslegung, m_fe.betra, m_fe.auSend, m_fe.bedarfszug, m_fe.richtungswechsel}, this);
    QWidget* const reihe[] = {m_fe.gegenrichtung, m_fe.auslegung,        m_fe.betra, m_fe.auSend,
                              m_fe.bedarfszug,    m_fe.richtungswechsel, m_fe.firma, m_fe.speichern};
    for (std::size_t i = 1; i < std::size(reihe); ++i)
        setTabOrder(reihe[i - 1], reihe[i]);
}

// ---- Wiring -------------------------------------------------------------------------------------------------------

void CTagesweiserDlg::menueVerbinden()
{
    using B = Menuebefehl;
    auto bei = [this](Menuebefehl id, auto&& tun) { connect(m_befehle.at(id), &QAction::triggered, this, tun); };

    bei(B::Stellwerksbezeichnung, [this] { stellwerksbezeichnung(); });
    bei(B::Aufbewahrungsdauer, [this] { aufbewahrungsdauer(); });
    bei(B::Zugmeldestellen, [this] { stammlisteBearbeiten(Stammliste::Zugmeldestellen); });
    bei(B::ViaStationen, [this] { stammlisteBearbeiten(Stammliste::Via); });
    bei(B::Fahrzeugliste, [this] { stammlisteBearbeiten(Stammliste::Fahrzeuge); });
    bei(B::Firmen, [this] { stammlisteBearbeiten(Stammliste::Firma); });
    bei(B::Bedarfszuege, [this] { bedarfszuegeBearbeiten(); });
    bei(B::Zugnummernfarben, [this] { zugnummernfarben(); });
    bei(B::Schriftgroesse, [this] { schriftgroesse(); });
    for (const Menuebefehl id : Einstellungsbefehle)
        bei(id, [this, id] { einstellungsbefehl(id); });

    // Files of the menus "Backups" and "Hilfe" open in the desktop's text editor, the archive folder in its file
    // manager.
    bei(B::LogdateiAnsehen, [this] { dateiAnsehen(LogdateiPfad(m_umgebung)); });
    bei(B::FehlerdateiAnsehen, [this] { dateiAnsehen(FehlerdateiPfad(m_umgebung)); });
    bei(B::TagesblaetterAnzeigen, [this] { m_tagesblaetter.Archiv().OrdnerZeigen(m_dienste.texteditor); });

    bei(B::Anleitung, [this] { hilfeZeigen(Anleitungstext()); });
    bei(B::UeberTagesweiser, [this] { ueberTagesweiser(); });
    bei(B::FrageUndAntwort, [this] { hilfeZeigen(FrageUndAntwortText()); });
    bei(B::Versionsverlauf, [this] { dateiAnsehen(VersionsdateiPfad(m_umgebung)); });
    bei(B::NachweisSicherheit, [this] { hilfeZeigen(NachweisSicherheitText()); });
}

void CTagesweiserDlg::kopfbereichVerbinden()
{
    Tagesauswahl::Zustand& z = m_auswahl.zustand;
    connect(m_kopf.tag, &QDateTimeEdit::dateTimeChanged, this, [this] {
        if (!m_zeigt)
            auswahlEreignis([this] { return m_auswahl.TagGeaendert(); });
    });
    connect(m_kopf.heute, &QPushButton::clicked, this,
            [this] { auswahlEreignis([this] { return m_auswahl.HeuteGedrueckt(); }); });
    connect(m_kopf.vorschau, &QCheckBox::clicked, this,
            [this] { auswahlEreignis([this] { return m_auswahl.VorschauGeklickt(); }); });
    connect(m_kopf.vorschautage, &QLineEdit::editingFinished, this,
            [this] { auswahlEreignis([this] { return m_auswahl.VorschautageVerlassen(); }); });
    connect(m_kopf.offene, &QCheckBox::clicked, this, &CTagesweiserDlg::TageslisteAufbauen);
    // These two flip the stored value and show the whole stored state before the rebuild: text typed into the
    // form that was not taken over yet is replaced by the stored value.
    auto umschalten = [this](bool& wert) {
        wert = !wert;
        DatenZeigen();
        listeNeuAufbauen([this] { m_auswahl.TageslisteAufbauen(); }, [this] { DatenZeigen(); });
    };
    connect(m_kopf.verspaetungen, &QCheckBox::clicked, this, [umschalten, &z] { umschalten(z.verspaetungenAnzeigen); });
    connect(m_kopf.betren, &QCheckBox::clicked, this, [umschalten, &z] { umschalten(z.betrenZusammenfassen); });
    connect(m_fahrplanende, &QDateTimeEdit::dateTimeChanged, this, [this] {
        if (!m_zeigt)
            fahrplanendeGeaendert();
    });
    connect(m_kopf.drucken, &QPushButton::clicked, this, [this] { tagesblattDrucken(false); });
    connect(m_kopf.leeresBlatt, &QPushButton::clicked, this, [this] { tagesblattDrucken(true); });
}

void CTagesweiserDlg::formularVerbinden()
{
    m_fe.vorschautage = m_kopf.vorschautage;
    m_fe.tagesliste = m_liste;

    Fensteranbindung a;
    a.tageslisteAufbauen = [this] { TageslisteAufbauen(); };
    a.gewaehltenTagZeigen = [this](const COleDateTime& tag) {
        const bool vorher = m_zeigt;
        m_zeigt = true;
        datumZeigen(m_kopf.tag, tag, m_heute);
        m_zeigt = vorher;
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
    m_formularAnsicht =
        new FormularView(this, m_fe, std::move(a), m_umgebung, m_auswahl, m_dienste.warnton, m_zugnummernhaken);

    // The list's own menu marks trains run or not run.
    new ListenmenueView(
        m_liste, m_umgebung, [this] { TageslisteAufbauen(); }, m_formularAnsicht->Logik());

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
    using B = Menuebefehl;
    auto bei = [this](Menuebefehl id, auto&& tun) { connect(m_befehle.at(id), &QAction::triggered, this, tun); };
    bei(B::KeinZweitesBackup, [this] {
        m_sicherung.Zweites().ZweitesBackupUmschalten();
        menuehakenSetzen();
    });
    bei(B::TagesbackupGestern, [this] { m_sicherung.TagesbackupErstellen(); });
    bei(B::BackupZuruecklesen, [this] {
        const Zuruecklesebericht bericht = m_sicherung.Zuruecklesen();
        if (bericht.eintraegeGeaendert)
            TageslisteAufbauen();
        Formularlogik().StatusMelden(Statusmeldung::Erfolg(Anzeigetext::AusLatin1(bericht.status)));
    });
    bei(B::BackupordnerFestlegen, [this] {
        // A folder taken switches the second backup on; the copies due go to it at once.
        if (!m_sicherung.Zweites().BackupordnerFestlegen())
            return;
        menuehakenSetzen();
        TageslisteAufbauen();
    });
    bei(B::AufExternesKopieren, [this] { m_sicherung.AufExternesKopieren(); });
    bei(B::VomExternenKopieren, [this] { m_sicherung.VomExternenKopieren(); });
}

void CTagesweiserDlg::ereignisseVerbinden()
{
    m_ereignishaken = new QObject(this);
    auto beiEreignis = [this](QObject* ziel, std::initializer_list<QEvent::Type> arten, std::function<void()> tun) {
        new Ereignishaken(m_ereignishaken, ziel, arten, std::move(tun));
    };
    // Escape closes the window as the close box and "Ende" do; Enter never does.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
    connect(m_ende, &QPushButton::clicked, this, &QWidget::close);
    // The client area: its controls are placed at every size, and placed anew with new system fonts.
    beiEreignis(m_flaeche, {QEvent::Resize}, [this] { anordnen(); });
    beiEreignis(m_flaeche, {QEvent::FontChange, QEvent::ApplicationFontChange}, [this] {
        anordnen();
        m_liste->viewport()->update();
    });
    // A label of the client area got a new text (status line, warning line, day, via names): it is fitted anew.
    beiEreignis(m_flaeche, {QEvent::LayoutRequest}, [this] { kopfschriftenSetzen(); });
    beiEreignis(m_flaeche, {QEvent::Paint}, [this] {
        if (!isMinimized())
            formkopfMalen();
    });
    // The painted heading above the list follows its columns.
    connect(m_liste->horizontalScrollBar(), &QScrollBar::valueChanged, m_flaeche, qOverload<>(&QWidget::update));
    connect(m_liste->horizontalHeader(), &QHeaderView::sectionResized, m_flaeche, qOverload<>(&QWidget::update));
    for (QLabel* muster : m_kopf.viaMuster)
        beiEreignis(muster, {QEvent::Paint}, [this, muster] { musterMalen(muster); });
    beiEreignis(m_kopf.kopfMuster, {QEvent::Paint}, [this] { musterMalen(m_kopf.kopfMuster); });
    beiEreignis(m_kopf.tag, {QEvent::FocusOut}, [this] { tagVerlassen(); });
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
    m_stundentakt->setObjectName(QStringLiteral("Stundentakt"));
    m_stundentakt->setInterval(Stundentakt);
    connect(m_stundentakt, &QTimer::timeout, this, &CTagesweiserDlg::TageslisteAufbauen);
}

// ---- The start ----------------------------------------------------------------------------------------------------

void CTagesweiserDlg::einrichten()
{
    // A drive notice while the dialog is open is dropped: there is no configuration to read yet, and the start
    // checks the drive right after.
    const QSignalBlocker ohneLaufwerkswechsel(m_laufwerkswechsel);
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
    m_befehle.at(Menuebefehl::Stellwerksbezeichnung)->setEnabled(true);
}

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
    m_aufbewahrungstage = m_umgebung.einstellungen.Aufbewahrung;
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
    m_kopf.stellwerk->setText(QText(m_umgebung.einstellungen.Stellwerk));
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
    menuehakenSetzen();
}

// ---- The day list -------------------------------------------------------------------------------------------------

void CTagesweiserDlg::TageslisteAufbauen()
{
    auswahlEreignis([this] { return m_auswahl.TageslisteAufbauen(); });
    // The warning of a file changed outside goes with its day; the hourly rebuild sees the day change.
    warnzeileZeigen();
}

void CTagesweiserDlg::auswahlEreignis(const std::function<bool()>& ereignis)
{
    DatenLesen();
    listeNeuAufbauen([&ereignis] { ereignis(); }, [this] { DatenZeigen(); });
}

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
    m_kopf.wochentag->setText(QText(b.wochentag));
    m_kopf.tagZahl->setText(QText(b.tag));
    m_kopf.monatZahl->setText(QText(b.monat));
    for (std::size_t i = 0; i < m_kopf.viaMuster.size(); ++i)
        m_kopf.viaMuster[i]->setText(QText(b.via[i]));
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
    kopfLesen();
    m_formularAnsicht->Logik().Lesen();
}

void CTagesweiserDlg::DatenZeigen()
{
    const bool vorher = m_zeigt;
    m_zeigt = true;
    kopfZeigen();
    m_formularAnsicht->Logik().Zeigen();
    m_zeigt = vorher;
}

void CTagesweiserDlg::kopfLesen()
{
    Tagesauswahl::Zustand& z = m_auswahl.zustand;
    z.gewaehlterTag = OleDatumZeit(m_kopf.tag->dateTime());
    z.vorschau = m_kopf.vorschau->isChecked();
    z.vorschautage = Latin1Text(m_kopf.vorschautage->text());
    z.offeneVonGestern = m_kopf.offene->isChecked();
    z.verspaetungenAnzeigen = m_kopf.verspaetungen->isChecked();
    z.betrenZusammenfassen = m_kopf.betren->isChecked();
    m_umgebung.einstellungen.Fahrplanperiode = OleDatumZeit(m_fahrplanende->dateTime());
}

void CTagesweiserDlg::kopfZeigen()
{
    const Tagesauswahl::Zustand& z = m_auswahl.zustand;
    datumZeigen(m_kopf.tag, z.gewaehlterTag, m_heute);
    m_kopf.vorschau->setChecked(z.vorschau);
    m_kopf.vorschautage->setText(QText(z.vorschautage));
    m_kopf.offene->setChecked(z.offeneVonGestern);
    m_kopf.verspaetungen->setChecked(z.verspaetungenAnzeigen);
    m_kopf.betren->setChecked(z.betrenZusammenfassen);
    datumZeigen(m_fahrplanende, m_umgebung.einstellungen.Fahrplanperiode, m_heute);
}

const Einlegung& CTagesweiserDlg::Formular() const
{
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
    if (m_zeigt)
        return;
    // A typed day is taken (and handled as a change) before the field is left.
    m_kopf.tag->Uebernehmen(true);
    auswahlEreignis([this] { return m_auswahl.TagVerlassen(); });
}

void CTagesweiserDlg::fahrplanendeGeaendert()
{
    DatenLesen();
    FahrplanendeUebernehmen(m_umgebung, OleDatumZeit(m_fahrplanende->dateTime()));
}

// ---- Layout and painting ------------------------------------------------------------------------------------------

void CTagesweiserDlg::anordnen()
{
    const int breite = m_flaeche->width();
    const int hoehe = m_flaeche->height();
    auto setzen = [](QWidget* w, const Rechteck& r) {
        w->setGeometry(r.links, r.oben, r.rechts - r.links, r.unten - r.oben);
    };
    for (const Platz& platz : Fensterplaetze()) {
        const auto gefunden = m_platzierte.find(QString::fromLatin1(platz.name));
        if (gefunden != m_platzierte.end())
            setzen(gefunden->second, PlatzRechteck(platz, hoehe));
    }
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
    const Kopfschrifthoehen hoehen = KopfschriftenBerechnen(m_umgebung.einstellungen.Schriftgroesse);
    const QFont basis = m_liste->font();
    auto schrift = [&basis](int zellenhoehe, bool sorgfaeltig) {
        QFont f = basis;
        f.setPixelSize(PixelgroesseFuerZellenhoehe(basis, zellenhoehe));
        if (sorgfaeltig)
            f.setStyleStrategy(QFont::PreferQuality);
        return f;
    };
    // Each heading text shows whole: a text too large for its control is shown in a smaller font.
    SchriftEinpassen(*m_kopf.warnzeile, schrift(hoehen.warnzeile, false));
    const QFont stellwerk = schrift(hoehen.stellwerk, true);
    SchriftEinpassen(*m_kopf.stellwerk, stellwerk);
    SchriftEinpassen(*m_kopf.tagZahl, stellwerk);
    SchriftEinpassen(*m_kopf.monatZahl, stellwerk);
    SchriftEinpassen(*m_kopf.titel, schrift(hoehen.titel, true));
    const QFont systemschrift = m_flaeche->font();
    for (QLabel* muster : m_kopf.viaMuster)
        SchriftEinpassen(*muster, systemschrift, true);
    SchriftEinpassen(*m_kopf.kopfMuster, systemschrift, true);
    StatuszeileAnordnen(*m_fe.status, systemschrift, m_flaeche->height());
}

void CTagesweiserDlg::formkopfMalen()
{
    // Only the list's width is painted on, so a scrolled heading does not run beside the list.
    const QRect liste = m_liste->geometry();
    QPainter maler(m_flaeche);
    maler.setClipRect(QRect(liste.left(), 0, liste.width(), liste.top()));
    QtZeichenflaeche flaeche(maler);
    FormkopfZeichnen(flaeche, m_liste->Kopflage(m_flaeche), m_umgebung.einstellungen.mitKopf);
}

void CTagesweiserDlg::musterMalen(QLabel* muster)
{
    int regel = 0;
    for (std::size_t k = 0; k < m_kopf.viaMuster.size(); ++k)
        if (muster == m_kopf.viaMuster[k])
            regel = static_cast<int>(k) + 1;
    const auto [schrift, hintergrund] = Regelfarben(m_umgebung.einstellungen, regel);
    const QColor textfarbe(schrift.rot, schrift.gruen, schrift.blau);
    if (muster->palette().color(QPalette::WindowText) != textfarbe) {
        QPalette farben = muster->palette();
        farben.setColor(QPalette::WindowText, textfarbe);
        muster->setPalette(farben);
    }
    // The label draws its frame and text after this; only the text's own extent gets the background colour.
    if (muster->text().isEmpty())
        return;
    const QRect text = muster->fontMetrics()
                           .boundingRect(muster->contentsRect(), static_cast<int>(muster->alignment()), muster->text())
                           .intersected(muster->contentsRect());
    QPainter maler(muster);
    maler.fillRect(text, QColor(hintergrund.rot, hintergrund.gruen, hintergrund.blau));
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
    if (m_kopf.warnzeile->text() == QText(zeile.text) && m_kopf.warnzeile->isVisibleTo(m_flaeche) == zeile.sichtbar)
        return;
    m_kopf.warnzeile->setText(QText(zeile.text));
    m_kopf.warnzeile->setVisible(zeile.sichtbar);
    m_kopf.titel->setVisible(!zeile.sichtbar);
    kopfschriftenSetzen();
}

// ---- Menu commands ------------------------------------------------------------------------------------------------

void CTagesweiserDlg::menuehakenSetzen()
{
    for (const Menuehaken& haken : MenuehakenBestimmen(m_umgebung.einstellungen))
        m_befehle.at(haken.befehl)->setChecked(haken.gesetzt);
}

void CTagesweiserDlg::einstellungsbefehl(Menuebefehl befehl)
{
    if (!EinstellungsbefehlAusfuehren(befehl, m_umgebung.einstellungen))
        return;
    menuehakenSetzen();
    if (befehl == Menuebefehl::UeberschriftAusblenden)
        // The list moves by the heading's band and the heading is painted anew.
        anordnen();
    TageslisteAufbauen();
    KonfigurationSchreiben(m_umgebung);
}

void CTagesweiserDlg::ueberTagesweiser()
{
    CAboutDlg dialog(this);
    dialog.exec();
}

void CTagesweiserDlg::stammlisteBearbeiten(Stammliste liste)
{
    CZugmeldestellen dialog(m_umgebung, liste, this);
    dialog.exec();
    // Saved or not, the boxes show the file as it is now.
    Formularlogik().StammlisteNeuLaden(liste);
}

void CTagesweiserDlg::bedarfszuegeBearbeiten()
{
    // Templates are read anew at every lookup, so the window has nothing to reload.
    Bedarfszuegeanzeigen dialog(m_umgebung, this);
    dialog.exec();
}

void CTagesweiserDlg::aufbewahrungsdauer()
{
    AufbewahrungsdauerDialog& dialog = beiBedarf(m_dialoge.aufbewahrung, m_umgebung.meldungen, this);
    AufbewahrungsdauerAendern(m_umgebung, dialog, m_aufbewahrungstage);
}

void CTagesweiserDlg::stellwerksbezeichnung()
{
    CEingabeStellwerk& dialog = beiBedarf(m_dialoge.stellwerk, this);
    Registerumbenennung uebernahme(m_umgebung);
    const Stellwerkergebnis ergebnis = StellwerkAendern(m_umgebung, dialog, uebernahme, [this] {
        m_kopf.stellwerk->setText(QText(m_umgebung.einstellungen.Stellwerk));
        DatenZeigen();
    });
    if (ergebnis == Stellwerkergebnis::neuinitialisieren)
        Initialisieren();
    if (const std::optional<std::string> meldung = Stellwerksmeldung(ergebnis, m_umgebung.einstellungen))
        Formularlogik().StatusMelden(Statusmeldung::Erfolg(Anzeigetext::AusLatin1(*meldung)));
}

void CTagesweiserDlg::schriftgroesse()
{
    if (SchriftgroesseAendern(m_umgebung, beiBedarf(m_dialoge.schrift, m_umgebung.meldungen, this)))
        Initialisieren();
}

void CTagesweiserDlg::zugnummernfarben()
{
    if (!m_dialoge.farben) {
        m_dialoge.farben = std::make_unique<CHintergrundfarbe>(m_umgebung, this, m_dienste.farbwahl);
        // The colour samples and the list show every change (and its cancelling) at once.
        connect(m_dialoge.farben.get(), &CHintergrundfarbe::Geaendert, this, [this] {
            for (QLabel* muster : m_kopf.viaMuster)
                muster->update();
            m_kopf.kopfMuster->update();
            m_liste->viewport()->update();
        });
    }
    const bool ok = m_dialoge.farben->Oeffnen();
    // The check mark of "Kopfmacher unterstreichen" follows the dialog's end, OK or cancelled.
    menuehakenSetzen();
    if (ok) {
        KonfigurationSchreiben(m_umgebung);
        TageslisteAufbauen();
    }
}

void CTagesweiserDlg::dateiAnsehen(const std::filesystem::path& datei)
{
    DateiAnsehen(m_umgebung, m_dienste.texteditor, datei);
}

void CTagesweiserDlg::hilfeZeigen(const std::string& text)
{
    m_umgebung.meldungen.Nachricht(text, Programmname);
}

void CTagesweiserDlg::tagesblattDrucken(bool leeresBlatt)
{
    Tagesblattdruck druck(m_umgebung, m_auswahl, beiBedarf(m_dialoge.druck, this));
    druck.Drucken(leeresBlatt, [this](const std::function<bool()>& ereignis) { auswahlEreignis(ereignis); });
}

void CTagesweiserDlg::Laufwerkswechsel()
{
    // What was typed is taken first, so that showing the settings read anew does not replace it.
    DatenLesen();
    const bool wiederDa = m_sicherung.Zweites().Geraetewechsel();
    menuehakenSetzen();
    DatenZeigen();
    // The stick of the second backup is back: the rebuild makes the copies left out while it was away.
    if (wiederDa)
        TageslisteAufbauen();
}
