#pragma once

// Counts, for as long as it lives, the form's own work on its controls (reading them, showing the record, filling a
// list). While the count is above zero the notifications the controls send are the form's own doing and are not
// taken for the user's input. Not the writers' file lock of store/ (Schreibsperre).
class Ereignissperre {
public:
    explicit Ereignissperre(int& zaehler) : m_zaehler(zaehler) { ++m_zaehler; }
    ~Ereignissperre() { --m_zaehler; }
    Ereignissperre(const Ereignissperre&) = delete;
    Ereignissperre& operator=(const Ereignissperre&) = delete;

private:
    int& m_zaehler;
};
