#pragma once

#include <string>

// Who changed something, as the change record names it: the computer's name and the user logged in to the system,
// ISO 8859-1 ("?" for a character beyond it), empty when the system does not tell. One implementation per system in
// platform/.
std::string Rechnername();
std::string Benutzername();
