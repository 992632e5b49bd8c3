#pragma once

#include "cli/Befehle.h"

// mark-run --train N --day DD.MM.YYYY and mark-not-run --train N --day DD.MM.YYYY: the commands of the day list's
// context menu on a row with that train number and that day. Prints "geschrieben" or "unverändert"; a refusal or a
// failed write has told its message on standard error and exits 1.
Befehl GefahrenBefehl();
Befehl NichtGefahrenBefehl();
