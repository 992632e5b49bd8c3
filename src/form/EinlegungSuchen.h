#pragma once

#include <filesystem>

#include "store/Einlegung.h"

// The first record of a data file (entries or on-demand trains) with the reference's train number (exact) whose
// period covers the reference's period: its first day on or before the reference's first day and its last day on or
// after the reference's last day, whatever the hour of either. Records whose Ankunft begins with "(" are passed
// over, and so are lines without a train number and lines cut short. The record found comes with Gefunden set and "(" and ")" removed
// from its Abfahrt; when there is none (or the file cannot be read) a new record with Gefunden not set.
Einlegung EinlegungSuchen(const std::filesystem::path& datei, const Einlegung& referenz);
