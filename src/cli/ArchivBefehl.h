#pragma once

#include "cli/Befehle.h"

// archive: makes the day sheets of the archive that are due, as every list rebuild of the window does, and prints
// the path of each file written (the sheet, and its copy in the second backup folder). A failure is told on
// standard error with the warning text; the exit status is then 1.
Befehl ArchivBefehl();
