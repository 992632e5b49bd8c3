#pragma once

#include "rechts/Rechts.h" // runs sideways
