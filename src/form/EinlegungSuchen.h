#pragma once

#include <filesystem>

#include "store/Einlegung.h"

// The first record of a data file (entries or on-demand trains) with the reference's train number (exact) whose
// period covers the reference's period: its Am at most the reference's Am, its Bis at least the reference's Bis,
// the times of day included. Records whose Ankunft begins with "(" are passed over, and so are lines without a
// train number. The record found comes with Gefunden set and "(" and ")" removed from its Abfahrt; when there is
// none (or the file cannot be read) a new record with Gefunden not set.
Einlegung EinlegungSuchen(const std::filesystem::path& datei, const Einlegung& referenz);
