#pragma once

#include <memory>

#include "common/Laufwerke.h"

// The drive queries of the system the program was built for: LinuxLaufwerke or WindowsLaufwerke.
std::unique_ptr<Laufwerke> SystemLaufwerke();
