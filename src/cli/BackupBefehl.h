#pragma once

#include "cli/Befehle.h"

// backup: reads the backup register as the window does at start (creating it when it is missing), runs the backup
// check of every list rebuild and prints one line per backup file it made. A failed copy is told on standard error
// with its result and the warning text; the exit status is then 1.
Befehl BackupBefehl();
