#pragma once

#include <filesystem>
#include <string>
#include <vector>

// What the companion takes from the system it runs on: its arguments as UTF-8 and the folder of its own executable.
// One implementation per system (KonsolePosix.cpp, KonsoleWindows.cpp).

// The arguments after the program's name, in UTF-8. Also sets standard output and error to bytes as written: UTF-8
// with bare "\n" line ends on every system.
std::vector<std::string> KonsoleEinrichten(int argc, char** argv);

// The folder of the running executable; the current folder when it cannot be learnt.
std::filesystem::path Programmordner();
