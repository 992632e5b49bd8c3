#pragma once

#include "cli/Befehle.h"

// handover NAME: the shift handover, recorded with the initials of --namenszeichen.
Befehl DienstBefehl();
