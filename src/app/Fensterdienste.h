#pragma once

#include <functional>

class Dateiauswahl;
class Einrichtungsdialog;
class Fahrplanperiodenfrage;
class Farbwahl;
class Laufwerke;
class Meldungen;
class QWidget;
class Texteditor;
class Uhr;
class Umgebung;
class Warnton;

// What the main window asks of the world outside it. The program's window gets the real ones (QtFensterdienste);
// tests hand in fakes, so that no test waits for a dialog, plays a sound or asks the system for its drives. Every
// service outlives the window.
struct Fensterdienste {
    const Uhr& uhr;
    const Laufwerke& laufwerke;
    Meldungen& meldungen;
    Warnton& warnton;
    Texteditor& texteditor;
    // The folder chooser and the open-file dialog of the backup commands.
    Dateiauswahl& dateiauswahl;
    // The reminder that the timetable period ends soon, asked by the list rebuild.
    Fahrplanperiodenfrage& fahrplanperiode;
    // "Tagesweiser einrichten", asked once at the start in a folder without a configuration.
    Einrichtungsdialog& einrichtung;
    // Only the program's window follows the mounts of drives; a test calls Laufwerkswechsel() itself.
    bool laufwerkswechselFolgen = false;
    // Told before the start, once the window and its program folder exist: the real boxes and dialogs open over
    // the window and check their answers against that folder.
    std::function<void(QWidget& fenster, const Umgebung& umgebung)> fensterSteht;
    // The colour chooser of "Zugnummer - Farben"; without one, the system's.
    Farbwahl* farbwahl = nullptr;
};
