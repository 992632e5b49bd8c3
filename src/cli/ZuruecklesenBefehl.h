#pragma once

#include "cli/Befehle.h"

// restore FILE: "Backup zurücklesen" after the file was chosen and confirmed. The register it replaces is kept as a
// file of its own first and its path printed (nothing when there was no register yet). A failure is told on standard
// error with the register as it was; the exit status is then 1.
Befehl ZuruecklesenBefehl();
