#pragma once

#include <functional>
#include <map>

#include "app/Menuebefehle.h"

class QAction;
class QMainWindow;
class QMenu;
class QString;

// The menu bar of the main window: the menus "Einstellungen", "Darstellung", "Backups", "Änderungen" and "Hilfe" with
// their commands, each with its id as object name, and the check marks, which show the settings.
class MenueleisteView {
public:
    MenueleisteView(QMainWindow& fenster, const Einstellungen& einstellungen);

    // Runs `tun` when the command is chosen.
    void BeiBefehl(Menuebefehl id, std::function<void()> tun);
    QAction& Befehl(Menuebefehl id) const { return *m_befehle.at(id); }
    // Every check mark as the settings give it.
    void HakenSetzen();

private:
    enum class Art { Befehl, Abhakbar };
    void befehl(QMenu* menue, Menuebefehl id, const QString& text, Art art = Art::Befehl);

    QMainWindow& m_fenster;
    const Einstellungen& m_einstellungen;
    std::map<Menuebefehl, QAction*> m_befehle;
};
