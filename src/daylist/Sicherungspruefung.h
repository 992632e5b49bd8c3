#pragma once

// The backup check that every rebuild of the day list runs first. The default makes no backup.
class Sicherungspruefung {
public:
    virtual ~Sicherungspruefung() = default;
    // Makes the backups that are due. False abandons the rebuild (the list stays as it was).
    virtual bool SicherungenPruefen() { return true; }
};
