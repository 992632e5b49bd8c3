#pragma once

#include <filesystem>
#include <string>

class Texteditor;
class Umgebung;

// The built-in help: the guide and the questions and answers shown in message boxes, and the files the dispatcher
// may look into. Texts are ISO 8859-1.

// "Anleitung und Hinweise".
std::string Anleitungstext();
// "Frage und Antwort": four questions, each "Frage: " and "Antwort: ", separated by blank lines.
std::string FrageUndAntwortText();
// "Wie sicher ist der Änderungsnachweis?": what the record of changes and its witnesses protect against, and what not.
std::string NachweisSicherheitText();

// The files of the menu commands: the log of the signal box, the error file of the backups and the version history
// delivered beside the program.
std::filesystem::path LogdateiPfad(const Umgebung& umgebung);
std::filesystem::path FehlerdateiPfad(const Umgebung& umgebung);
std::filesystem::path VersionsdateiPfad(const Umgebung& umgebung);

// Opens a file in the desktop's text editor without waiting. A file that does not exist, or an editor that cannot be
// started, is told in a message box instead.
void DateiAnsehen(Umgebung& umgebung, Texteditor& editor, const std::filesystem::path& datei);
