#pragma once

#include "oben/Oben.h" // runs up
