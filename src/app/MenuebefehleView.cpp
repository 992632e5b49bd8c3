/*
 * Connects the commands of the menu bar with the code that carries them out. The constructor hands
 * the menu one lambda per command; they all capture this object, so it must live as long as the
 * menu can trigger them. A typical command runs a dialog or function on the shared Umgebung and
 * then calls back through m_anbindung, by which the window rebuilds its list, reloads boxes or
 * starts anew. These callbacks are called without asking whether they are set, so the window has
 * to fill in those used here.
 */
#include "app/MenuebefehleView.h"

#include <QAction>
#include <QObject>
#include <QWidget>

#include "app/BeiBedarf.h"
#include "app/MenueleisteView.h"
#include "backup/Datensicherung.h"
#include "backup/Registerumbenennung.h"
#include "backup/TagesblattarchivView.h"
#include "common/Latin1.h"
#include "common/Umgebung.h"
#include "config/AufbewahrungsdauerDialog.h"
#include "config/CEingabeStellwerk.h"
#include "config/CHintergrundfarbe.h"
#include "config/CSchriftgroesse.h"
#include "config/Einstellungsdialoge.h"
#include "config/Konfiguration.h"
#include "help/AboutDlg.h"
#include "help/Hilfetexte.h"
#include "masterlists/CZugmeldestellen.h"
#include "ondemand/Bedarfszuegeanzeigen.h"
#include "platform/Texteditor.h"
#include "print/Nachweisdruck.h"
#include "store/Rueckgaengig.h"
#include "verlauf/DienstDialog.h"
#include "verlauf/DienstaenderungenDialog.h"
#include "verlauf/NachweiszeitraumDialog.h"
#include "verlauf/VerlaufDialog.h"

MenuebefehleView::MenuebefehleView(QWidget& fenster, Umgebung& umgebung, const Fensterdienste& dienste,
                                   Datensicherung& sicherung, TagesblattarchivView& tagesblaetter,
                                   MenueleisteView& menue, Menueanbindung anbindung)
    : m_fenster(fenster), m_umgebung(umgebung), m_dienste(dienste), m_sicherung(sicherung),
      m_tagesblaetter(tagesblaetter), m_menue(menue), m_anbindung(std::move(anbindung))
{
    // These four calls only register lambdas and read nothing from m_umgebung yet. A value needed
    // from the settings beforehand comes in later through AufbewahrungstageLesen.
    einstellungenVerbinden();
    sicherungVerbinden();
    dateienVerbinden();
    aenderungenVerbinden();
}

// Defined here, where the types of the dialogs held by smart pointers, such as m_farben, are
// complete; deleting them needs that.
MenuebefehleView::~MenuebefehleView() = default;

void MenuebefehleView::einstellungenVerbinden()
{
    using B = Menuebefehl;
    MenueleisteView& m = m_menue;
    m.BeiBefehl(B::Stellwerksbezeichnung, [this] { stellwerksbezeichnung(); });
    m.BeiBefehl(B::Aufbewahrungsdauer, [this] { aufbewahrungsdauer(); });
    m.BeiBefehl(B::Zugmeldestellen, [this] { stammlisteBearbeiten(Stammliste::Zugmeldestellen); });
    m.BeiBefehl(B::ViaStationen, [this] { stammlisteBearbeiten(Stammliste::Via); });
    m.BeiBefehl(B::Fahrzeugliste, [this] { stammlisteBearbeiten(Stammliste::Fahrzeuge); });
    m.BeiBefehl(B::Firmen, [this] { stammlisteBearbeiten(Stammliste::Firma); });
    m.BeiBefehl(B::Bedarfszuege, [this] { bedarfszuegeBearbeiten(); });
    m.BeiBefehl(B::Zugnummernfarben, [this] { zugnummernfarben(); });
    m.BeiBefehl(B::Schriftgroesse, [this] { schriftgroesse(); });
    // The id is captured by value, because the loop variable is gone by the time the command is
    // chosen.
    for (const Menuebefehl id : Einstellungsbefehle)
        m.BeiBefehl(id, [this, id] { einstellungsbefehl(id); });
}

void MenuebefehleView::sicherungVerbinden()
{
    using B = Menuebefehl;
    MenueleisteView& m = m_menue;
    // The check mark shows the opposite of the setting, so it is set from the settings again after
    // the switch.
    m.BeiBefehl(B::KeinZweitesBackup, [this] {
        m_sicherung.Zweites().ZweitesBackupUmschalten();
        m_menue.HakenSetzen();
    });
    m.BeiBefehl(B::TagesbackupGestern, [this] { m_sicherung.TagesbackupErstellen(); });
    m.BeiBefehl(B::BackupZuruecklesen, [this] {
        const Zuruecklesebericht bericht = m_sicherung.Zuruecklesen();
        // The rebuild is spared when no entries changed, but the status is reported either way.
        if (bericht.eintraegeGeaendert)
            m_anbindung.tageslisteAufbauen();
        m_anbindung.melden(bericht.status);
    });
    m.BeiBefehl(B::BackupordnerFestlegen, [this] {
        // A folder taken switches the second backup on; the copies due go to it at once.
        if (!m_sicherung.Zweites().BackupordnerFestlegen())
            return;
        m_menue.HakenSetzen();
        m_anbindung.tageslisteAufbauen();
    });
    m.BeiBefehl(B::AufExternesKopieren, [this] { m_sicherung.AufExternesKopieren(); });
    m.BeiBefehl(B::VomExternenKopieren, [this] { m_sicherung.VomExternenKopieren(); });
}

void MenuebefehleView::dateienVerbinden()
{
    using B = Menuebefehl;
    MenueleisteView& m = m_menue;
    // Files of the menus "Backups" and "Hilfe" open in the desktop's text editor, the archive folder in its file
    // manager.
    m.BeiBefehl(B::LogdateiAnsehen, [this] { dateiAnsehen(LogdateiPfad(m_umgebung)); });
    // The path is worked out inside the lambda, at the click, so it follows the environment as it
    // is then and not as it was when the menu was wired.
    m.BeiBefehl(B::FehlerdateiAnsehen, [this] { dateiAnsehen(FehlerdateiPfad(m_umgebung)); });
    m.BeiBefehl(B::TagesblaetterAnzeigen, [this] { m_tagesblaetter.Archiv().OrdnerZeigen(m_dienste.texteditor); });

    m.BeiBefehl(B::Anleitung, [this] { hilfeZeigen(Anleitungstext()); });
    m.BeiBefehl(B::UeberTagesweiser, [this] { ueberTagesweiser(); });
    m.BeiBefehl(B::FrageUndAntwort, [this] { hilfeZeigen(FrageUndAntwortText()); });
    m.BeiBefehl(B::Versionsverlauf, [this] { dateiAnsehen(VersionsdateiPfad(m_umgebung)); });
    m.BeiBefehl(B::NachweisSicherheit, [this] { hilfeZeigen(NachweisSicherheitText()); });
}

void MenuebefehleView::aenderungenVerbinden()
{
    using B = Menuebefehl;
    MenueleisteView& m = m_menue;
    m.BeiBefehl(B::Rueckgaengig, [this] { rueckgaengig(); });
    m.BeiBefehl(B::VerlaufDesFormulars, [this] { formularverlauf(); });
    m.BeiBefehl(B::DienstUebernehmen, [this] { dienstUebernehmen(); });
    m.BeiBefehl(B::AenderungenSeitDienstbeginn, [this] { DienstaenderungenDialog::Zeigen(&m_fenster, m_umgebung); });
    m.BeiBefehl(B::NachweisDrucken, [this] { nachweisDrucken(); });
}

// Keeps a copy of the retention setting. The command "Aufbewahrungsdauer" passes this copy on, not
// the live setting, so this has to run after the settings are loaded and before the command is
// used.
void MenuebefehleView::AufbewahrungstageLesen()
{
    m_aufbewahrungstage = m_umgebung.einstellungen.Aufbewahrung;
}

// The setting changes first, because check marks, layout and list are all renewed from it; the
// configuration is written last. A command that is no display setting ends here without any of
// these steps.
void MenuebefehleView::einstellungsbefehl(Menuebefehl befehl)
{
    if (!EinstellungsbefehlAusfuehren(befehl, m_umgebung.einstellungen))
        return;
    m_menue.HakenSetzen();
    if (befehl == Menuebefehl::UeberschriftAusblenden)
        // The list moves by the heading's band and the heading is painted anew.
        m_anbindung.anordnen();
    m_anbindung.tageslisteAufbauen();
    KonfigurationSchreiben(m_umgebung);
}

void MenuebefehleView::ueberTagesweiser()
{
    CAboutDlg dialog(&m_fenster);
    dialog.exec();
}

void MenuebefehleView::stammlisteBearbeiten(Stammliste liste)
{
    CZugmeldestellen dialog(m_umgebung, liste, &m_fenster);
    dialog.exec();
    // Saved or not, the boxes show the file as it is now.
    m_anbindung.stammlisteNeuLaden(liste);
}

void MenuebefehleView::bedarfszuegeBearbeiten()
{
    // Templates are read anew at every lookup, so the window has nothing to reload.
    Bedarfszuegeanzeigen dialog(m_umgebung, &m_fenster);
    dialog.exec();
}

void MenuebefehleView::aufbewahrungsdauer()
{
    AufbewahrungsdauerDialog& dialog = BeiBedarf(m_aufbewahrung, m_umgebung.meldungen, &m_fenster);
    AufbewahrungsdauerAendern(m_umgebung, dialog, m_aufbewahrungstage);
}

void MenuebefehleView::stellwerksbezeichnung()
{
    CEingabeStellwerk& dialog = BeiBedarf(m_stellwerk, &m_fenster);
    Registerumbenennung uebernahme(m_umgebung);
    // The lambda lets StellwerkAendern itself have the window show name and state anew. What is
    // left to do here depends only on the result.
    const Stellwerkergebnis ergebnis = StellwerkAendern(m_umgebung, dialog, uebernahme, [this] {
        m_anbindung.stellwerkZeigen();
        m_anbindung.zustandZeigen();
    });
    // The two tests are independent: after neuStarten the message for the same result is still
    // looked up and shown. So neuStarten must return and leave this object alive.
    if (ergebnis == Stellwerkergebnis::neuinitialisieren)
        m_anbindung.neuStarten();
    if (const std::optional<std::string> meldung = Stellwerksmeldung(ergebnis, m_umgebung.einstellungen))
        m_anbindung.melden(*meldung);
}

void MenuebefehleView::schriftgroesse()
{
    if (SchriftgroesseAendern(m_umgebung, BeiBedarf(m_schrift, m_umgebung.meldungen, &m_fenster)))
        m_anbindung.neuStarten();
}

void MenuebefehleView::zugnummernfarben()
{
    // The dialog is made at the first use and kept, so the signal is connected just once.
    // Connecting at every opening would run farbenZeigen several times for one change.
    if (!m_farben) {
        m_farben = std::make_unique<CHintergrundfarbe>(m_umgebung, &m_fenster, m_dienste.farbwahl);
        // The colour samples and the list show every change (and its cancelling) at once.
        QObject::connect(m_farben.get(), &CHintergrundfarbe::Geaendert, &m_fenster,
                         [this] { m_anbindung.farbenZeigen(); });
    }
    const bool ok = m_farben->Oeffnen();
    // The check mark of "Kopfmacher unterstreichen" follows the dialog's end, OK or cancelled.
    m_menue.HakenSetzen();
    // Cancelling needs neither step, as the dialog has already reported it through Geaendert.
    if (ok) {
        KonfigurationSchreiben(m_umgebung);
        m_anbindung.tageslisteAufbauen();
    }
}

// Differs in name from the free function DateiAnsehen only by the small first letter; it adds the
// environment and the editor.
void MenuebefehleView::dateiAnsehen(const std::filesystem::path& datei)
{
    DateiAnsehen(m_umgebung, m_dienste.texteditor, datei);
}

void MenuebefehleView::hilfeZeigen(const std::string& text)
{
    m_umgebung.meldungen.Nachricht(text, Programmname);
}

void MenuebefehleView::RueckgaengigZeigen()
{
    const std::uint64_t nr = m_anbindung.letzteAenderung();
    if (nr == m_rueckgaengigGezeigt)
        return; // the record is read only when there is another change to name
    m_rueckgaengigGezeigt = nr;
    QAction& befehl = m_menue.Befehl(Menuebefehl::Rueckgaengig);
    // The number 0 stands for no change to take back. Then, and also when no text is found for a
    // number, the item falls back to the plain word and is disabled.
    const std::optional<Utf8> text = nr == 0 ? std::nullopt : RueckgaengigTextUtf8(m_umgebung, nr);
    QString beschriftung = text ? QString::fromStdString(*text) : QString::fromUtf8("Rückgängig");
    // In a menu text a single & marks the access key, so one from the record is doubled to show as
    // itself: "Gleis 1 & 2" becomes "&Gleis 1 && 2". This has to come before the leading & is
    // added, or that one would be doubled too.
    beschriftung.replace(QLatin1Char('&'), QStringLiteral("&&"));
    befehl.setText(QLatin1Char('&') + beschriftung);
    befehl.setEnabled(text.has_value());
}

void MenuebefehleView::rueckgaengig()
{
    // Number and text are fetched anew rather than taken from the menu item, which may have been
    // labelled earlier. Without a text no question is put.
    const std::uint64_t nr = m_anbindung.letzteAenderung();
    const std::optional<Utf8> text = nr == 0 ? std::nullopt : RueckgaengigTextUtf8(m_umgebung, nr);
    if (!text || !m_umgebung.meldungen.Frage(RueckgaengigFrage(*text), Programmname))
        return;
    // The number was fixed before the question, so the change passed on is the one named there,
    // even if another is recorded while the box is open.
    const Rueckgaengigergebnis ergebnis = Rueckgaengig(m_umgebung, nr);
    // On a refusal the change is not forgotten, so the command stays on offer, and the list is not
    // rebuilt.
    if (!ergebnis) {
        m_umgebung.meldungen.Nachricht(ergebnis.grund, Programmname);
        return;
    }
    // The undo itself is not offered for undoing: the change is back as it was before, which is what was asked.
    m_anbindung.aenderungVergessen();
    m_anbindung.tageslisteAufbauen();
    m_anbindung.melden(L1("Änderung rückgängig gemacht (Eintrag ") + std::to_string(nr) + ").");
}

void MenuebefehleView::dienstUebernehmen()
{
    if (!DienstDialog::Zeigen(&m_fenster, m_umgebung))
        return;
    // The label holds the Namenszeichen beside the signal-box name, so it changes with the
    // dispatcher.
    m_anbindung.stellwerkZeigen();
    // The shift begins now: the marks of orders changed since its beginning start anew.
    m_anbindung.tageslisteAufbauen();
}

void MenuebefehleView::nachweisDrucken()
{
    // The printer is asked for only after a period is chosen; cancelling ends the command before
    // that.
    if (const std::optional<NachweiszeitraumDialog::Zeitraum> z =
            NachweiszeitraumDialog::Waehlen(&m_fenster, m_umgebung))
        NachweisblattDrucken(m_umgebung, m_anbindung.druckerwahl(), z->von, z->bis);
}

void MenuebefehleView::formularverlauf()
{
    // The number is read from the form at the click. Only an empty one brings the hint; anything
    // else goes to the dialog as it is.
    const std::string zug = m_anbindung.formularZugnummer();
    if (zug.empty())
        m_umgebung.meldungen.Nachricht(L1("Für den Verlauf bitte eine Zugnummer in das Formular eingeben."),
                                       Programmname);
    else
        VerlaufDialog::Zeigen(&m_fenster, m_umgebung, zug);
}
