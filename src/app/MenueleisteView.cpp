/*
 * Builds the whole menu bar in the constructor and keeps the action of every command in m_befehle,
 * keyed by its id. The private befehl() is the one place that fills this map; BeiBefehl, Befehl
 * and HakenSetzen look ids up with at(), so an id that never got a menu entry throws
 * std::out_of_range. A click travels from the action to the functions connected with BeiBefehl.
 * Check marks go the other way, from the settings to the actions, and a click never decides them.
 */
#include "app/MenueleisteView.h"

#include <QAction>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include "app/Fensterelemente.h"

namespace {

// For texts with umlauts or an ellipsis, whose bytes in the source are UTF-8; the plain ASCII
// texts use QStringLiteral and need no conversion at run time.
QString U(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

} // namespace

// The settings are kept by reference, so they must outlive this object, and HakenSetzen sees their
// values at the time of its call. No check mark is set here: all stay clear until the first
// HakenSetzen.
MenueleisteView::MenueleisteView(QMainWindow& fenster, const Einstellungen& einstellungen)
    : m_fenster(fenster), m_einstellungen(einstellungen)
{
    // The bar belongs to the window, the menus to the bar and the actions to their menus. The raw
    // pointers in m_befehle are therefore valid just as long as the window keeps this bar.
    auto* leiste = new QMenuBar(&fenster);
    leiste->setObjectName(QString::fromLatin1(Elementname(Fensterelement::Menueleiste)));
    fenster.setMenuBar(leiste);
    // Alt and the underlined letter open a menu from the keyboard; the arrow keys reach every command in it.
    using B = Menuebefehl;
    constexpr Art abhakbar = Art::Abhakbar;

    QMenu* einstellungenMenue = leiste->addMenu(QStringLiteral("&Einstellungen"));
    befehl(einstellungenMenue, B::Stellwerksbezeichnung, QStringLiteral("Stellwerksbezeichnung"));
    befehl(einstellungenMenue, B::Aufbewahrungsdauer, QStringLiteral("Aufbewahrungsdauer"));
    befehl(einstellungenMenue, B::Zugmeldestellen, QStringLiteral("Zugmeldestellen bearbeiten"));
    befehl(einstellungenMenue, B::ViaStationen, QStringLiteral("Via Stationen bearbeiten"));
    befehl(einstellungenMenue, B::Fahrzeugliste, QStringLiteral("Fahrzeugliste bearbeiten"));
    befehl(einstellungenMenue, B::Firmen, QStringLiteral("Firmen bearbeiten"));
    befehl(einstellungenMenue, B::Bedarfszuege, U("Bedarfszüge bearbeiten"));
    befehl(einstellungenMenue, B::AkustischeMeldungen, QStringLiteral("Akkustische Meldungen"), abhakbar);

    QMenu* darstellung = leiste->addMenu(QStringLiteral("&Darstellung"));
    befehl(darstellung, B::KopfmacherUnterstreichen, QStringLiteral("Kopfmacher unterstreichen"), abhakbar);
    befehl(darstellung, B::Zugnummernfarben, QStringLiteral("Zugnummer - Farben"));
    befehl(darstellung, B::FahrzeugVorZugnummer, QStringLiteral("Fahrzeug vor Zugnummer"), abhakbar);
    befehl(darstellung, B::AuSendSpalte2, QStringLiteral("auSend auch Spalte2"), abhakbar);
    befehl(darstellung, B::UeberschriftAusblenden, U("Spaltenüberschrift ausblenden"), abhakbar);
    befehl(darstellung, B::Schriftgroesse, U("Schriftgröße anpassen"));
    // The three orders are not joined in a QActionGroup, so Qt does not make them exclude each
    // other. Which of them carries a mark comes from MenuehakenBestimmen alone.
    QMenu* sortieren = darstellung->addMenu(QStringLiteral("&Sortieren nach"));
    befehl(sortieren, B::NachZugnummer, QStringLiteral("Zugnummer"), abhakbar);
    befehl(sortieren, B::NachAnkunft, U("Zeit (primär Ankunft)"), abhakbar);
    befehl(sortieren, B::NachAbfahrt, U("Zeit (primär Abfahrt)"), abhakbar);

    QMenu* backups = leiste->addMenu(QStringLiteral("&Backups"));
    befehl(backups, B::KeinZweitesBackup, QStringLiteral("Kein zweites Backup"), abhakbar);
    befehl(backups, B::TagesbackupGestern, QStringLiteral("Tagesbackup(gestern) erstellen"));
    befehl(backups, B::BackupZuruecklesen, U("Backup zurücklesen"));
    befehl(backups, B::BackupordnerFestlegen, QStringLiteral("Backupordner festlegen"));
    befehl(backups, B::AufExternesKopieren, QStringLiteral("Backups auf Externes Laufwerk kopieren"));
    befehl(backups, B::VomExternenKopieren, QStringLiteral("Backups vom Externen Laufwerk kopieren"));
    befehl(backups, B::LogdateiAnsehen, QStringLiteral("Logdatei ansehen"));
    befehl(backups, B::FehlerdateiAnsehen, QStringLiteral("Fehlerdatei ansehen"));
    befehl(backups, B::TagesblaetterAnzeigen, U("Tagesblätter anzeigen"));

    // Alt+Ä: every other letter of the word is an access key of the window already.
    QMenu* aenderungen = leiste->addMenu(U("&Änderungen"));
    befehl(aenderungen, B::Rueckgaengig, U("&Rückgängig"));
    // Ctrl+Z stays with the text fields, which undo typing with it.
    Befehl(B::Rueckgaengig).setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_Z));
    // Nothing has been changed yet that could be taken back. While the action is disabled its
    // shortcut does nothing either.
    Befehl(B::Rueckgaengig).setEnabled(false);
    // The access letters within this menu (R, V, Ü, B, D) differ from each other, so one key press
    // runs the command at once; a new entry needs a letter still free.
    befehl(aenderungen, B::VerlaufDesFormulars, U("&Verlauf der Zugnummer im Formular…"));
    aenderungen->addSeparator();
    befehl(aenderungen, B::DienstUebernehmen, U("Dienst &übernehmen…"));
    befehl(aenderungen, B::AenderungenSeitDienstbeginn, U("Änderungen seit Dienst&beginn"));
    befehl(aenderungen, B::NachweisDrucken, U("Änderungsnachweis &drucken…"));

    QMenu* hilfe = leiste->addMenu(QStringLiteral("&Hilfe"));
    befehl(hilfe, B::Anleitung, QStringLiteral("Anleitung und Hinweise"));
    // Linux window managers have no system menu to extend, so the about box is reached from here.
    befehl(hilfe, B::UeberTagesweiser, U("Über den Digitalen Tagesweiser"));
    befehl(hilfe, B::FrageUndAntwort, QStringLiteral("Frage und Antwort"));
    befehl(hilfe, B::Versionsverlauf, U("Version + Änderungsverlauf"));
    befehl(hilfe, B::NachweisSicherheit, U("Wie sicher ist der Änderungsnachweis?"));
}

// Adds one command to a menu and enters it in m_befehle; it must run before anything asks for the
// id. The object name is the command's number in decimal digits, by which findChild can reach the
// action.
void MenueleisteView::befehl(QMenu* menue, Menuebefehl id, const QString& text, Art art)
{
    QAction* aktion = menue->addAction(text);
    aktion->setObjectName(QString::number(Befehlsnummer(id)));
    aktion->setCheckable(art == Art::Abhakbar);
    // Qt flips the mark before it emits triggered, and this connection is the action's first, so
    // it runs ahead of those made by BeiBefehl. With a setting that is off, a click sets the mark,
    // HakenSetzen clears it, and then the command turns the setting on: the command must call
    // HakenSetzen again to show that.
    if (art == Art::Abhakbar)
        // The check mark shows the setting; until its command is wired a click must not move it.
        QObject::connect(aktion, &QAction::triggered, &m_fenster, [this] { HakenSetzen(); });
    // A second entry with the same id would replace the first here; the first would stay in its
    // menu, but out of reach of BeiBefehl and HakenSetzen.
    m_befehle[id] = aktion;
}

// Each call adds a connection and replaces none: two calls for one id run both functions, in the
// order they were connected. The window is the context object, so the connection ends with it.
void MenueleisteView::BeiBefehl(Menuebefehl id, std::function<void()> tun)
{
    QObject::connect(m_befehle.at(id), &QAction::triggered, &m_fenster, std::move(tun));
}

// Touches just the commands that MenuehakenBestimmen lists. setChecked does not emit triggered, so
// this can be called from within a command without starting it again.
void MenueleisteView::HakenSetzen()
{
    for (const Menuehaken& haken : MenuehakenBestimmen(m_einstellungen))
        m_befehle.at(haken.befehl)->setChecked(haken.gesetzt);
}
