#include "app/CTagesweiserDlg.h"

#include <algorithm>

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
#include <QVBoxLayout>

#include "app/DatendateiWaechterView.h"
#include "app/Fensteraufteilung.h"
#include "app/Menuebefehle.h"
#include "app/TexteinpassungView.h"
#include "common/Programmversion.h"
#include "config/AufbewahrungsdauerDialog.h"
#include "config/CEingabeStellwerk.h"
#include "config/CHintergrundfarbe.h"
#include "config/CSchriftgroesse.h"
#include "config/EinrichtenDialog.h"
#include "config/Einstellungsdialoge.h"
#include "config/Konfiguration.h"
#include "config/cFahrplanperiode.h"
#include "daylist/TageslisteModel.h"
#include "daylist/TageslisteView.h"
#include "form/FormularView.h"
#include "form/ListenmenueView.h"
#include "help/AboutDlg.h"
#include "help/Hilfetexte.h"
#include "masterlists/CZugmeldestellen.h"
#include "ondemand/Bedarfszuegeanzeigen.h"
#include "platform/LaufwerkswechselView.h"
#include "print/DruckDialog.h"
#include "print/Tagesblattdruck.h"
#include "widgets/DateiauswahlDialog.h"
#include "widgets/DatumsfeldView.h"
#include "widgets/Umwandlung.h"
#include "zeichnen/Formkopf.h"
#include "zeichnen/QtZeichenflaeche.h"

namespace {

constexpr int Stundentakt = 3600000;
constexpr int BefehlTagesblaetterAnzeigen = 32830;
const char* const Version = Programmversion;

QString U(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

QString Id(const char* id)
{
    return QString::fromLatin1(id);
}

QString Id(int id)
{
    return QString::number(id);
}

// A control of the client area with its id as object name and the name screen readers and tests find it by.
template <class T> T* neu(QWidget* flaeche, const char* id, const QString& zugaenglicherName)
{
    auto* w = new T(flaeche);
    w->setObjectName(Id(id));
    w->setAccessibleName(zugaenglicherName);
    return w;
}

QCheckBox* kaestchen(QWidget* flaeche, const char* id, const QString& text)
{
    auto* box = neu<QCheckBox>(flaeche, id, text);
    box->setText(text);
    return box;
}

QPushButton* knopf(QWidget* flaeche, const char* id, const QString& text)
{
    auto* k = neu<QPushButton>(flaeche, id, text);
    k->setText(text);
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

} // namespace

int PixelgroesseFuerZellenhoehe(const QFont& basis, int zellenhoehe)
{
    QFont probe = basis;
    probe.setPixelSize(100);
    const qreal hoehe = QFontMetricsF(probe).height();
    if (hoehe <= 0)
        return qMax(1, zellenhoehe);
    return qMax(1, qRound(zellenhoehe * 100.0 / hoehe));
}

CTagesweiserDlg::CTagesweiserDlg(const std::filesystem::path& ordner, QWidget* parent)
    : CTagesweiserDlg(ordner, nullptr, nullptr, nullptr, SystemWarnton(), nullptr, nullptr, nullptr, parent)
{
}

CTagesweiserDlg::CTagesweiserDlg(const std::filesystem::path& ordner, const Uhr& uhr, Meldungen& meldungen,
                                 Fahrplanperiodenfrage& fahrplanperiode, QWidget* parent)
    : CTagesweiserDlg(ordner, &uhr, &meldungen, &fahrplanperiode, std::make_unique<StillerWarnton>(), nullptr, nullptr,
                      nullptr, parent)
{
}

CTagesweiserDlg::CTagesweiserDlg(const std::filesystem::path& ordner, const Uhr& uhr, Meldungen& meldungen,
                                 Fahrplanperiodenfrage& fahrplanperiode, Dateiauswahl& auswahl,
                                 const Laufwerke& laufwerke, QWidget* parent)
    : CTagesweiserDlg(ordner, &uhr, &meldungen, &fahrplanperiode, std::make_unique<StillerWarnton>(), nullptr, &auswahl,
                      &laufwerke, parent)
{
}

CTagesweiserDlg::CTagesweiserDlg(const std::filesystem::path& ordner, const Uhr& uhr, Meldungen& meldungen,
                                 Fahrplanperiodenfrage& fahrplanperiode, Einrichtungsdialog& einrichtung,
                                 QWidget* parent)
    : CTagesweiserDlg(ordner, &uhr, &meldungen, &fahrplanperiode, std::make_unique<StillerWarnton>(), nullptr, nullptr,
                      nullptr, parent, &einrichtung)
{
}

CTagesweiserDlg::CTagesweiserDlg(const std::filesystem::path& ordner, const Uhr& uhr, Meldungen& meldungen,
                                 Fahrplanperiodenfrage& fahrplanperiode, Warnton& warnton, QWidget* parent)
    : CTagesweiserDlg(ordner, &uhr, &meldungen, &fahrplanperiode, nullptr, &warnton, nullptr, nullptr, parent)
{
}

CTagesweiserDlg::CTagesweiserDlg(const std::filesystem::path& ordner, const Uhr* uhr, Meldungen* meldungen,
                                 Fahrplanperiodenfrage* fahrplanperiode, std::unique_ptr<Warnton> eigenerWarnton,
                                 Warnton* warnton, Dateiauswahl* auswahl, const Laufwerke* laufwerke, QWidget* parent,
                                 Einrichtungsdialog* einrichtung)
    : QWidget(parent), m_qtMeldungen(this), m_dialogAuswahl(std::make_unique<DateiauswahlDialog>(this)),
      m_umgebung(ordner, uhr ? *uhr : m_systemUhr, meldungen ? *meldungen : m_qtMeldungen,
                 laufwerke ? *laufwerke
                 : uhr     ? static_cast<const Laufwerke&>(m_keineLaufwerke)
                           : m_systemLaufwerke),
      m_heute(m_umgebung.uhr.Jetzt()), m_sicherung(m_umgebung, auswahl ? *auswahl
                                                               : uhr   ? static_cast<Dateiauswahl&>(m_keineAuswahl)
                                                                       : *m_dialogAuswahl),
      m_tagesblaetter(m_umgebung, m_sicherung, this),
      m_fahrplanperiodeDialog(fahrplanperiode ? nullptr : std::make_unique<cFahrplanperiode>(m_heute, this)),
      m_auswahl(m_umgebung, m_tagesblaetter, fahrplanperiode ? *fahrplanperiode : *m_fahrplanperiodeDialog),
      m_texteditor(SystemTexteditor()), m_eigenerWarnton(std::move(eigenerWarnton)),
      m_warnton(warnton ? *warnton : *m_eigenerWarnton), m_einrichtung(einrichtung ? einrichtung
                                                                       : uhr       ? &m_keineEinrichtung
                                                                                   : nullptr)
{
    m_umgebung.einstellungen.Fahrplanperiode = m_heute;

    setObjectName(QStringLiteral("102"));
    setWindowIcon(QIcon(QStringLiteral(":/Tagesweiser.png")));

    steuerelementeAnlegen();
    kopfbereichVerbinden();
    formularVerbinden();
    sicherungVerbinden();
    if (!uhr) {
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

    // Escape closes the window as the close box and "Ende" do; Enter never does.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
    connect(m_ende, &QPushButton::clicked, this, &QWidget::close);
    connect(m_druckenKnopf, &QPushButton::clicked, this, [this] { tagesblattDrucken(false); });
    connect(m_leeresBlattKnopf, &QPushButton::clicked, this, [this] { tagesblattDrucken(true); });

    resize(Entwurfsbreite, Entwurfshoehe + m_menue->sizeHint().height());
    // A narrower window is widened when the user lets go of its edge.
    setMinimumWidth(Mindestbreite);
    Initialisieren();
}

CTagesweiserDlg::~CTagesweiserDlg()
{
    // The form goes first: destroying the controls moves the focus, and no handler of the form may run on a window
    // that is half torn down.
    delete m_formularAnsicht;
}

void CTagesweiserDlg::steuerelementeAnlegen()
{
    auto* aussen = new QVBoxLayout(this);
    aussen->setContentsMargins(0, 0, 0, 0);
    aussen->setSpacing(0);
    menueAnlegen();
    aussen->setMenuBar(m_menue);

    m_flaeche = new QWidget(this);
    m_flaeche->setObjectName(QStringLiteral("Flaeche"));
    m_flaeche->setAutoFillBackground(true);
    m_flaeche->installEventFilter(this);
    aussen->addWidget(m_flaeche, 1);

    kopfbereichAnlegen();

    m_modell = new TageslisteModel(m_auswahl.Zeilen(), this);
    m_liste = new TageslisteView(m_auswahl.Zeilen(), m_umgebung.einstellungen, m_flaeche);
    m_liste->setObjectName(QStringLiteral("1034"));
    m_liste->setAccessibleName(QStringLiteral("Tagesliste"));
    m_liste->setModel(m_modell);
    m_liste->verticalHeader()->setDefaultSectionSize(m_liste->fontMetrics().height() + 4);
    m_platzierte[m_liste->objectName()] = m_liste;
    // The painted heading above the list follows its columns.
    connect(m_liste->horizontalScrollBar(), &QScrollBar::valueChanged, m_flaeche, qOverload<>(&QWidget::update));
    connect(m_liste->horizontalHeader(), &QHeaderView::sectionResized, m_flaeche, qOverload<>(&QWidget::update));
    for (QLabel* muster : m_viaMuster)
        muster->installEventFilter(this);
    m_kopfMuster->installEventFilter(this);

    formularAnlegen();

    for (QWidget* w : m_flaeche->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (!w->objectName().isEmpty())
            m_platzierte[w->objectName()] = w;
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
    m_tagFeld = datumsfeld(m_flaeche, "1035", QStringLiteral("Datum"));
    m_heuteKnopf = knopf(m_flaeche, "1043", QStringLiteral("heute"));
    m_wochentag = beschriftung("1127", QStringLiteral("Wochentag"));
    m_wochentag->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    m_vorschauBox = kaestchen(m_flaeche, "1041", QStringLiteral("Vorschau ="));
    m_vorschautageFeld = neu<QLineEdit>(m_flaeche, "1074", QStringLiteral("Tage"));
    beschriftung("Tage", QStringLiteral("Tage"), m_vorschautageFeld);
    m_offeneBox = kaestchen(m_flaeche, "1126", QStringLiteral("Offene Z von gestern"));
    m_verspaetungenBox = kaestchen(m_flaeche, "1103", U("Verspätungen >20h anzeigen"));
    m_betrenBox = kaestchen(m_flaeche, "1104", QStringLiteral("Betren zusammenfassen"));

    m_stellwerk = beschriftung("1051", QString());
    m_stellwerk->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The place ends 2 pixels higher to make room for the warning line; the name stays centred where it was.
    m_stellwerk->setContentsMargins(0, 2, 0, 0);
    m_titel = beschriftung("1061", U("Anordnungen über den Zugverkehr"));
    m_titel->setAlignment(Qt::AlignCenter);
    m_warnzeile = beschriftung("1062", QString());
    m_warnzeile->setAlignment(Qt::AlignCenter);
    m_warnzeile->setWordWrap(true);
    m_warnzeile->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
    m_warnzeile->hide();

    m_tagZahl = beschriftung("1065", QStringLiteral("00"));
    m_tagZahl->setAlignment(Qt::AlignCenter);
    beschriftung("1063", QStringLiteral("(Tag)"))->setAlignment(Qt::AlignCenter);
    m_monatZahl = beschriftung("1066", QStringLiteral("00"));
    m_monatZahl->setAlignment(Qt::AlignCenter);
    beschriftung("1064", QStringLiteral("(Monat)"))->setAlignment(Qt::AlignCenter);

    const char* const viaIds[] = {"1134", "1135", "1136", "1137"};
    for (int i = 0; i < 4; ++i) {
        QLabel* muster = beschriftung(viaIds[i], QStringLiteral("Via%1").arg(i + 1));
        muster->setAlignment(Qt::AlignCenter);
        muster->setFrameShape(QFrame::Box);
        muster->setAutoFillBackground(true);
        m_viaMuster[static_cast<std::size_t>(i)] = muster;
    }
    m_kopfMuster = beschriftung("1138", QStringLiteral("Kopf"));
    m_kopfMuster->setAlignment(Qt::AlignCenter);
    m_kopfMuster->setFrameShape(QFrame::Box);
    m_kopfMuster->setAutoFillBackground(true);

    m_druckenKnopf = knopf(m_flaeche, "1076", QStringLiteral("Drucken"));
    m_leeresBlattKnopf = knopf(m_flaeche, "1100", QStringLiteral("Leeres Blatt drucken"));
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
    m_fe.gegenrichtung = knopf(m_flaeche, "1046", QStringLiteral("Gegenrichtung"));

    m_fe.firma = auswahlfeld(m_flaeche, "1017", QStringLiteral("Firma"));
    beschriftung("1098", QStringLiteral("Firma"), m_fe.firma);

    m_fe.auslegung = kaestchen(m_flaeche, "1020", QStringLiteral("Auslegung"));
    m_fe.betra = kaestchen(m_flaeche, "1022", QStringLiteral("Betra"));
    m_fe.auSend = kaestchen(m_flaeche, "1013", QStringLiteral("AuSend"));
    m_fe.bedarfszug = kaestchen(m_flaeche, "1016", QStringLiteral("Bedarfszug"));
    m_fe.richtungswechsel = kaestchen(m_flaeche, "1012", QStringLiteral("Richtungswechsel"));

    m_fe.status = beschriftung("1038", QString());
    // A long message wraps; the layout gives it the room (see StatuszeileAnordnen).
    m_fe.status->setWordWrap(true);
    m_fe.speichern = knopf(m_flaeche, "1021", QStringLiteral("speichern"));
    m_fe.speichern->setDefault(true);
    m_fe.loeschen = knopf(m_flaeche, "1023", U("löschen"));
    m_fe.zuruecksetzen = knopf(m_flaeche, "1040", U("Felder zurrücksetzen"));
    m_fahrplanende = datumsfeld(m_flaeche, "1071", QStringLiteral("Ende der Fahrplanperiode"));
    beschriftung("1099", QStringLiteral("Ende der Fahrplanperiode"), m_fahrplanende)->setAlignment(Qt::AlignCenter);
    m_ende = knopf(m_flaeche, "1", QStringLiteral("Ende"));
}

QAction* CTagesweiserDlg::befehl(QMenu* menue, int id, const QString& text, bool abhakbar)
{
    QAction* aktion = menue->addAction(text);
    aktion->setObjectName(Id(id));
    aktion->setCheckable(abhakbar);
    if (abhakbar)
        // The check mark shows the setting; until its command is wired a click must not move it.
        connect(aktion, &QAction::triggered, this, &CTagesweiserDlg::menuehakenSetzen);
    m_befehle[id] = aktion;
    return aktion;
}

void CTagesweiserDlg::menueAnlegen()
{
    m_menue = new QMenuBar(this);
    m_menue->setObjectName(QStringLiteral("133"));
    // Alt and the underlined letter open a menu from the keyboard; the arrow keys reach every command in it.

    QMenu* einstellungen = m_menue->addMenu(QStringLiteral("&Einstellungen"));
    connect(befehl(einstellungen, 32789, QStringLiteral("Stellwerksbezeichnung")), &QAction::triggered, this,
            &CTagesweiserDlg::stellwerksbezeichnung);
    connect(befehl(einstellungen, 32783, QStringLiteral("Aufbewahrungsdauer")), &QAction::triggered, this,
            &CTagesweiserDlg::aufbewahrungsdauer);
    befehl(einstellungen, 32791, QStringLiteral("Zugmeldestellen bearbeiten"));
    befehl(einstellungen, 32798, QStringLiteral("Via Stationen bearbeiten"));
    befehl(einstellungen, 32790, QStringLiteral("Fahrzeugliste bearbeiten"));
    befehl(einstellungen, 32792, QStringLiteral("Firmen bearbeiten"));
    befehl(einstellungen, 32793, U("Bedarfszüge bearbeiten"));
    befehl(einstellungen, 32806, QStringLiteral("Akkustische Meldungen"), true);

    QMenu* darstellung = m_menue->addMenu(QStringLiteral("&Darstellung"));
    befehl(darstellung, 32805, QStringLiteral("Kopfmacher unterstreichen"), true);
    connect(befehl(darstellung, 32816, QStringLiteral("Zugnummer - Farben")), &QAction::triggered, this,
            &CTagesweiserDlg::zugnummernfarben);
    befehl(darstellung, 32809, QStringLiteral("Fahrzeug vor Zugnummer"), true);
    befehl(darstellung, 32810, QStringLiteral("auSend auch Spalte2"), true);
    befehl(darstellung, 32811, U("Spaltenüberschrift ausblenden"), true);
    connect(befehl(darstellung, 32807, U("Schriftgröße anpassen")), &QAction::triggered, this,
            &CTagesweiserDlg::schriftgroesse);
    QMenu* sortieren = darstellung->addMenu(QStringLiteral("&Sortieren nach"));
    befehl(sortieren, 32818, QStringLiteral("Zugnummer"), true);
    befehl(sortieren, 32819, U("Zeit (primär Ankunft)"), true);
    befehl(sortieren, 32820, U("Zeit (primär Abfahrt)"), true);

    QMenu* backups = m_menue->addMenu(QStringLiteral("&Backups"));
    befehl(backups, 32821, QStringLiteral("Kein zweites Backup"), true);
    befehl(backups, 32795, QStringLiteral("Tagesbackup(gestern) erstellen"));
    befehl(backups, 32796, U("Backup zurücklesen"));
    befehl(backups, 32797, QStringLiteral("Backupordner festlegen"));
    befehl(backups, 32799, QStringLiteral("Backups auf Externes Laufwerk kopieren"));
    befehl(backups, 32800, QStringLiteral("Backups vom Externen Laufwerk kopieren"));
    connect(befehl(backups, 32802, QStringLiteral("Logdatei ansehen")), &QAction::triggered, this,
            [this] { DateiAnsehen(m_umgebung, *m_texteditor, LogdateiPfad(m_umgebung)); });
    connect(befehl(backups, 32803, QStringLiteral("Fehlerdatei ansehen")), &QAction::triggered, this,
            [this] { DateiAnsehen(m_umgebung, *m_texteditor, FehlerdateiPfad(m_umgebung)); });
    connect(befehl(backups, BefehlTagesblaetterAnzeigen, U("Tagesblätter anzeigen")), &QAction::triggered, this,
            [this] { m_tagesblaetter.Archiv().OrdnerZeigen(*m_texteditor); });

    QMenu* hilfe = m_menue->addMenu(QStringLiteral("&Hilfe"));
    connect(befehl(hilfe, 32787, QStringLiteral("Anleitung und Hinweise")), &QAction::triggered, this,
            [this] { hilfeZeigen(Anleitungstext()); });
    // Linux window managers have no system menu to extend, so the about box is reached from here.
    connect(befehl(hilfe, 32788, U("Über den Digitalen Tagesweiser")), &QAction::triggered, this,
            &CTagesweiserDlg::ueberTagesweiser);
    connect(befehl(hilfe, 32801, QStringLiteral("Frage und Antwort")), &QAction::triggered, this,
            [this] { hilfeZeigen(FrageUndAntwortText()); });
    connect(befehl(hilfe, 32804, U("Version + Änderungsverlauf")), &QAction::triggered, this,
            [this] { DateiAnsehen(m_umgebung, *m_texteditor, VersionsdateiPfad(m_umgebung)); });

    for (const int id : Einstellungsbefehle)
        connect(m_befehle.at(id), &QAction::triggered, this, [this, id] { einstellungsbefehl(id); });

    auto listeBearbeiten = [this](Stammliste liste) { return [this, liste] { stammlisteBearbeiten(liste); }; };
    connect(m_befehle.at(32791), &QAction::triggered, this, listeBearbeiten(Stammliste::Zugmeldestellen));
    connect(m_befehle.at(32798), &QAction::triggered, this, listeBearbeiten(Stammliste::Via));
    connect(m_befehle.at(32790), &QAction::triggered, this, listeBearbeiten(Stammliste::Fahrzeuge));
    connect(m_befehle.at(32792), &QAction::triggered, this, listeBearbeiten(Stammliste::Firma));
    connect(m_befehle.at(32793), &QAction::triggered, this, &CTagesweiserDlg::bedarfszuegeBearbeiten);
}

void CTagesweiserDlg::Initialisieren()
{
    Einstellungen& e = m_umgebung.einstellungen;
    // 1. The controls show the initial state.
    DatenZeigen();
    // 2. No system menu to extend here; the about box hangs in the menu "Hilfe".
    // 3. Window icon.
    setWindowIcon(QIcon(QStringLiteral(":/Tagesweiser.png")));
    // 4. Background colour, then the controls into the state.
    QPalette farben = m_flaeche->palette();
    farben.setColor(QPalette::Window, QColor(Fensterfarbe.rot, Fensterfarbe.gruen, Fensterfarbe.blau));
    m_flaeche->setPalette(farben);
    m_flaeche->update();
    DatenLesen();
    // 5. Today at 00:00.
    m_heute = m_umgebung.uhr.Jetzt().Mitternacht();
    // 6. The program folder was handed in at construction.
    // 7. No empty sheet pending.
    m_leeresBlatt = false;
    // 8. Yesterday's open trains are shown. The form's period, its running days (8, 20, 21), the master lists in
    // its drop-down boxes (9), its status line and period labels (22) and the keep-fields mode (26) are set up
    // together by the form below.
    m_auswahl.Starten();
    // 10. The 19 columns of the day list, made once.
    spaltenEinrichten();
    // 11. No sort order until the configuration names one.
    e.sortierung = Sortierung::keine;
    // A new folder is set up first, so that the configuration read below holds the answers.
    einrichten();
    // 12. Configuration.
    KonfigurationLesen(m_umgebung);
    // 13. Today at 00:00 again.
    m_heute = m_umgebung.uhr.Jetzt().Mitternacht();
    // 14. Caption.
    setWindowTitle(QStringLiteral("digitaler Tagesweiser ") + QString::fromLatin1(Version));
    // 15. From here on today is the current date and time.
    m_heute = m_umgebung.uhr.Jetzt();
    // 16.-18. Check marks from the settings, the backup register; the preview days "0", late trains and combined
    // Betras off.
    m_sicherung.RegisterLesen();
    m_auswahl.Starten();
    menuehakenSetzen();
    anordnen();
    // 19. Hourly refresh, signal-box name and the heading fonts.
    m_stundentakt->start();
    m_stellwerk->setText(QText(e.Stellwerk));
    kopfschriftenSetzen();
    // 20. The chosen day is today.
    m_aufbewahrungstage = e.Aufbewahrung;
    m_auswahl.zustand.gewaehlterTag = m_heute;
    m_auswahl.VorschauendeSetzen(m_heute);
    // 8, 9, 20-22, 26. The form: master lists, period now with its weekday, status line and period labels empty,
    // keep-fields mode off.
    m_formularAnsicht->Logik().Einrichten();
    // 23.
    DatenZeigen();
    // 24. The second backup: its error state, then the folder checked or asked for.
    m_sicherung.Zweites().Startpruefung();
    menuehakenSetzen();
    // 25. The day list for the chosen day.
    TageslisteAufbauen();
    // 26. The keep-fields mode was switched off with the form above.
    DatenZeigen();
    // 27.
    m_befehle.at(32789)->setEnabled(true);
}

void CTagesweiserDlg::spaltenEinrichten()
{
    if (m_spaltenEingerichtet)
        return;
    m_spaltenEingerichtet = true;
    for (int spalte = 0; spalte < Spaltenzahl; ++spalte)
        m_liste->setColumnWidth(spalte, Spaltengrundbreiten[static_cast<std::size_t>(spalte)]);
    m_liste->setColumnHidden(SpalteZustand, true);
    m_liste->setColumnHidden(SpalteDatum, true);
}

void CTagesweiserDlg::TageslisteAufbauen()
{
    auswahlEreignis([this] { return m_auswahl.TageslisteAufbauen(); });
}

void CTagesweiserDlg::auswahlEreignis(const std::function<bool()>& ereignis)
{
    const int rollstand = m_liste->verticalScrollBar()->value();
    DatenLesen();
    m_modell->Aendern([&ereignis] { ereignis(); });
    beschriftungZeigen();
    DatenZeigen();
    m_liste->verticalScrollBar()->setValue(rollstand);
    m_liste->viewport()->update();
}

void CTagesweiserDlg::beschriftungZeigen()
{
    const Listenbeschriftung& b = m_auswahl.Beschriftung();
    m_wochentag->setText(QText(b.wochentag));
    m_tagZahl->setText(QText(b.tag));
    m_monatZahl->setText(QText(b.monat));
    for (std::size_t i = 0; i < m_viaMuster.size(); ++i)
        m_viaMuster[i]->setText(QText(b.via[i]));
    QFont schrift = m_liste->font();
    schrift.setPixelSize(PixelgroesseFuerZellenhoehe(schrift, b.schrifthoehe));
    if (schrift != m_liste->font()) {
        m_liste->setFont(schrift);
        m_liste->verticalHeader()->setDefaultSectionSize(QFontMetrics(schrift).height() + 2);
    }
}

void CTagesweiserDlg::kopfbereichVerbinden()
{
    Tagesauswahl::Zustand& z = m_auswahl.zustand;
    connect(m_tagFeld, &QDateTimeEdit::dateTimeChanged, this, [this] {
        if (!m_zeigt)
            auswahlEreignis([this] { return m_auswahl.TagGeaendert(); });
    });
    connect(m_heuteKnopf, &QPushButton::clicked, this,
            [this] { auswahlEreignis([this] { return m_auswahl.HeuteGedrueckt(); }); });
    connect(m_vorschauBox, &QCheckBox::clicked, this,
            [this] { auswahlEreignis([this] { return m_auswahl.VorschauGeklickt(); }); });
    connect(m_vorschautageFeld, &QLineEdit::editingFinished, this,
            [this] { auswahlEreignis([this] { return m_auswahl.VorschautageVerlassen(); }); });
    connect(m_offeneBox, &QCheckBox::clicked, this, &CTagesweiserDlg::TageslisteAufbauen);
    // These two flip the stored value and show the whole stored state before the rebuild: text typed into the
    // form that was not taken over yet is replaced by the stored value.
    auto umschalten = [this](bool& wert) {
        wert = !wert;
        DatenZeigen();
        m_modell->Aendern([this] { m_auswahl.TageslisteAufbauen(); });
        beschriftungZeigen();
        DatenZeigen();
    };
    connect(m_verspaetungenBox, &QCheckBox::clicked, this, [umschalten, &z] { umschalten(z.verspaetungenAnzeigen); });
    connect(m_betrenBox, &QCheckBox::clicked, this, [umschalten, &z] { umschalten(z.betrenZusammenfassen); });
    m_tagFeld->installEventFilter(this);
    connect(m_fahrplanende, &QDateTimeEdit::dateTimeChanged, this, [this] {
        if (!m_zeigt)
            fahrplanendeGeaendert();
    });
}

void CTagesweiserDlg::menuehakenSetzen()
{
    for (const Menuehaken& haken : MenuehakenBestimmen(m_umgebung.einstellungen))
        m_befehle.at(haken.befehl)->setChecked(haken.gesetzt);
}

void CTagesweiserDlg::einstellungsbefehl(int befehl)
{
    if (!EinstellungsbefehlAusfuehren(befehl, m_umgebung.einstellungen))
        return;
    menuehakenSetzen();
    if (befehl == BefehlUeberschriftAusblenden)
        // The list moves by the heading's band and the heading is painted anew.
        anordnen();
    TageslisteAufbauen();
    KonfigurationSchreiben(m_umgebung);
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
    SchriftEinpassen(*m_warnzeile, schrift(hoehen.warnzeile, false));
    const QFont stellwerk = schrift(hoehen.stellwerk, true);
    SchriftEinpassen(*m_stellwerk, stellwerk);
    SchriftEinpassen(*m_tagZahl, stellwerk);
    SchriftEinpassen(*m_monatZahl, stellwerk);
    SchriftEinpassen(*m_titel, schrift(hoehen.titel, true));
    const QFont systemschrift = m_flaeche->font();
    for (QLabel* muster : m_viaMuster)
        SchriftEinpassen(*muster, systemschrift, true);
    SchriftEinpassen(*m_kopfMuster, systemschrift, true);
    StatuszeileAnordnen(*m_fe.status, systemschrift, m_flaeche->height());
}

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
    const Einstellungen& e = m_umgebung.einstellungen;
    Farbe schrift = e.SchriftfarbeKopf;
    Farbe hintergrund = e.HintergrundfarbeKopf;
    for (std::size_t k = 0; k < m_viaMuster.size(); ++k)
        if (muster == m_viaMuster[k]) {
            schrift = e.SchriftfarbeVia[k];
            hintergrund = e.HintergrundfarbeVia[k];
        }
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

bool CTagesweiserDlg::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (objekt == m_flaeche && ereignis->type() == QEvent::Resize)
        anordnen();
    // A label of the client area got a new text (status line, warning line, day, via names): it is fitted anew.
    if (objekt == m_flaeche && ereignis->type() == QEvent::LayoutRequest)
        kopfschriftenSetzen();
    if (objekt == m_flaeche && ereignis->type() == QEvent::Paint && !isMinimized())
        formkopfMalen();
    // New system fonts change the text sizes: the controls are placed again and everything is painted anew.
    if (objekt == m_flaeche &&
        (ereignis->type() == QEvent::FontChange || ereignis->type() == QEvent::ApplicationFontChange)) {
        anordnen();
        m_liste->viewport()->update();
    }
    if (ereignis->type() == QEvent::Paint && objekt->isWidgetType() && objekt != m_flaeche) {
        auto* muster = qobject_cast<QLabel*>(objekt);
        if (muster &&
            (muster == m_kopfMuster || std::find(m_viaMuster.begin(), m_viaMuster.end(), muster) != m_viaMuster.end()))
            musterMalen(muster);
    }
    if (objekt == m_tagFeld && ereignis->type() == QEvent::FocusOut && !m_zeigt) {
        // A typed day is taken (and handled as a change) before the field is left.
        m_tagFeld->Uebernehmen(true);
        auswahlEreignis([this] { return m_auswahl.TagVerlassen(); });
    }
    return QWidget::eventFilter(objekt, ereignis);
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
    if (!m_aufbewahrungDialog)
        m_aufbewahrungDialog = std::make_unique<AufbewahrungsdauerDialog>(m_umgebung.meldungen, this);
    AufbewahrungsdauerAendern(m_umgebung, *m_aufbewahrungDialog, m_aufbewahrungstage);
}

void CTagesweiserDlg::stellwerksbezeichnung()
{
    if (!m_stellwerkDialog)
        m_stellwerkDialog = std::make_unique<CEingabeStellwerk>(this);
    const Stellwerkergebnis ergebnis = StellwerkAendern(m_umgebung, *m_stellwerkDialog, [this] {
        m_stellwerk->setText(QText(m_umgebung.einstellungen.Stellwerk));
        DatenZeigen();
    });
    if (ergebnis == Stellwerkergebnis::neuinitialisieren)
        Initialisieren();
}

void CTagesweiserDlg::schriftgroesse()
{
    if (!m_schriftDialog)
        m_schriftDialog = std::make_unique<CSchriftgroesse>(m_umgebung.meldungen, this);
    if (SchriftgroesseAendern(m_umgebung, *m_schriftDialog))
        Initialisieren();
}

void CTagesweiserDlg::zugnummernfarben()
{
    if (!m_farbenDialog)
        m_farbenDialog = std::make_unique<CHintergrundfarbe>(m_umgebung, this);
    const bool ok = m_farbenDialog->Oeffnen();
    // "Kopfmacher unterstreichen" may have been taken over even when the dialog was cancelled.
    menuehakenSetzen();
    if (ok) {
        KonfigurationSchreiben(m_umgebung);
        TageslisteAufbauen();
    }
}

void CTagesweiserDlg::fahrplanendeGeaendert()
{
    DatenLesen();
    FahrplanendeUebernehmen(m_umgebung, OleDatumZeit(m_fahrplanende->dateTime()));
}

void CTagesweiserDlg::hilfeZeigen(const std::string& text)
{
    m_umgebung.meldungen.Nachricht(text, Programmname);
}

void CTagesweiserDlg::tagesblattDrucken(bool leeresBlatt)
{
    if (!m_druckDialog)
        m_druckDialog = std::make_unique<DruckDialog>(this);
    Tagesblattdruck druck(m_umgebung, m_auswahl, *m_druckDialog);
    druck.Drucken(leeresBlatt, [this](const std::function<bool()>& ereignis) { auswahlEreignis(ereignis); });
}

void CTagesweiserDlg::sicherungVerbinden()
{
    Zweitsicherung& zweites = m_sicherung.Zweites();
    zweites.BeiAnzeige([this] { warnzeileZeigen(); });
    connect(m_befehle.at(BefehlKeinZweitesBackup), &QAction::triggered, this, [this] {
        m_sicherung.Zweites().ZweitesBackupUmschalten();
        menuehakenSetzen();
    });
    connect(m_befehle.at(32795), &QAction::triggered, this, [this] { m_sicherung.TagesbackupErstellen(); });
    connect(m_befehle.at(32796), &QAction::triggered, this, [this] {
        if (m_sicherung.Zuruecklesen())
            TageslisteAufbauen();
    });
    connect(m_befehle.at(32797), &QAction::triggered, this, [this] { m_sicherung.Zweites().BackupordnerFestlegen(); });
    connect(m_befehle.at(32799), &QAction::triggered, this, [this] { m_sicherung.AufExternesKopieren(); });
    connect(m_befehle.at(32800), &QAction::triggered, this, [this] { m_sicherung.VomExternenKopieren(); });
}

void CTagesweiserDlg::warnzeileZeigen()
{
    const Warnzeile& zeile = m_sicherung.Zweites().Anzeige();
    m_warnzeile->setText(QText(zeile.text));
    m_warnzeile->setVisible(zeile.sichtbar);
    m_titel->setVisible(!zeile.sichtbar);
    kopfschriftenSetzen();
}

void CTagesweiserDlg::einrichten()
{
    if (!m_ersterStart)
        return;
    m_ersterStart = false;
    // A drive notice while the dialog is open is dropped: there is no configuration to read yet, and the start
    // checks the drive right after.
    const QSignalBlocker ohneLaufwerkswechsel(m_laufwerkswechsel);
    if (m_einrichtung) {
        EinrichtungAusfuehren(m_umgebung, *m_einrichtung);
        return;
    }
    if (!EinrichtungNoetig(m_umgebung))
        return;
    EinrichtenDialog dialog(m_umgebung, this);
    EinrichtungAusfuehren(m_umgebung, dialog);
}

void CTagesweiserDlg::datenVonAussenGeaendert()
{
    const QModelIndexList markiert = m_liste->selectionModel()->selectedRows();
    std::optional<Listenzeile> gewaehlt;
    if (!markiert.isEmpty() && static_cast<std::size_t>(markiert.constFirst().row()) < Zeilen().size())
        gewaehlt = Zeilen()[static_cast<std::size_t>(markiert.constFirst().row())];
    const int senkrecht = m_liste->verticalScrollBar()->value();
    const int waagerecht = m_liste->horizontalScrollBar()->value();
    // Only the list is built anew; the form and the fields above keep what they show, typed text included.
    m_modell->Aendern([this] { m_auswahl.TageslisteAufbauen(); });
    beschriftungZeigen();
    if (gewaehlt)
        if (const auto wieder = ZeileWiederfinden(Zeilen(), *gewaehlt))
            m_liste->selectionModel()->setCurrentIndex(m_modell->index(static_cast<int>(*wieder), 0),
                                                       QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    m_liste->verticalScrollBar()->setValue(senkrecht);
    m_liste->horizontalScrollBar()->setValue(waagerecht);
    m_liste->viewport()->update();
}

void CTagesweiserDlg::Laufwerkswechsel()
{
    // What was typed is taken first, so that showing the settings read anew does not replace it.
    DatenLesen();
    m_sicherung.Zweites().Geraetewechsel();
    menuehakenSetzen();
    DatenZeigen();
}

void CTagesweiserDlg::SpeichernBeschriftungSetzen(const QString& text)
{
    m_fe.speichern->setText(text);
    m_fe.speichern->setAccessibleName(text);
}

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
    z.gewaehlterTag = OleDatumZeit(m_tagFeld->dateTime());
    z.vorschau = m_vorschauBox->isChecked();
    z.vorschautage = Latin1Text(m_vorschautageFeld->text());
    z.offeneVonGestern = m_offeneBox->isChecked();
    z.verspaetungenAnzeigen = m_verspaetungenBox->isChecked();
    z.betrenZusammenfassen = m_betrenBox->isChecked();
    m_umgebung.einstellungen.Fahrplanperiode = OleDatumZeit(m_fahrplanende->dateTime());
}

void CTagesweiserDlg::kopfZeigen()
{
    const Tagesauswahl::Zustand& z = m_auswahl.zustand;
    datumZeigen(m_tagFeld, z.gewaehlterTag, m_heute);
    m_vorschauBox->setChecked(z.vorschau);
    m_vorschautageFeld->setText(QText(z.vorschautage));
    m_offeneBox->setChecked(z.offeneVonGestern);
    m_verspaetungenBox->setChecked(z.verspaetungenAnzeigen);
    m_betrenBox->setChecked(z.betrenZusammenfassen);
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

void CTagesweiserDlg::formularVerbinden()
{
    m_fe.vorschautage = m_vorschautageFeld;
    m_fe.tagesliste = m_liste;

    Fensteranbindung a;
    a.tageslisteAufbauen = [this] { TageslisteAufbauen(); };
    a.gewaehltenTagZeigen = [this](const COleDateTime& tag) {
        const bool vorher = m_zeigt;
        m_zeigt = true;
        datumZeigen(m_tagFeld, tag, m_heute);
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
    m_formularAnsicht = new FormularView(this, m_fe, std::move(a), m_umgebung, m_auswahl, m_warnton, m_zugnummernhaken);

    // The list's own menu marks trains run or not run.
    new ListenmenueView(m_liste, m_umgebung, [this] { TageslisteAufbauen(); });

    // A right click outside the day list (and outside the fields, which keep their own menus) offers "Felder NICHT
    // zurücksetzen". The list's own menu belongs to marking trains run.
    m_flaeche->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_flaeche, &QWidget::customContextMenuRequested, this, [this](const QPoint& punkt) {
        if (!m_liste->geometry().contains(punkt))
            m_formularAnsicht->KontextmenueZeigen(m_flaeche->mapToGlobal(punkt));
    });
}
