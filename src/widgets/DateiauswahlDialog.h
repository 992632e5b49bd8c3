#pragma once

#include <string>
#include <utility>
#include <vector>

#include "common/Dateiauswahl.h"
#include "common/Laufwerke.h"

class QWidget;

// The folder chooser for the second backup and Qt's open-file dialog, over the main window. The folder chooser offers
// the removable drives plugged in now first and starts on the first of them. The open-file dialog lists in detail,
// newest backup first, with the name column fitted to the longest name and the dialog widened to show it.
class DateiauswahlDialog : public Dateiauswahl {
public:
    // neuer: the order of the open-file dialog's list, newest first.
    DateiauswahlDialog(QWidget* besitzer, const Laufwerke& laufwerke, NeuereDatei neuer)
        : m_besitzer(besitzer), m_laufwerke(laufwerke), m_neuer(std::move(neuer))
    {
    }
    std::string OrdnerWaehlen() override;
    std::optional<std::filesystem::path> DateiWaehlen(const std::filesystem::path& startordner,
                                                      const std::string& filtername,
                                                      const std::string& muster) override;

private:
    QWidget* m_besitzer;
    const Laufwerke& m_laufwerke;
    NeuereDatei m_neuer;
};

// The folder chooser for the second backup, a folder on a removable drive: it starts in `start` (else the home folder)
// and offers the drives mounted now first in its side bar (on Windows by label and letter). The chosen folder
// (ISO 8859-1), or the empty text when cancelled.
std::string WechsellaufwerksordnerWaehlen(QWidget* besitzer, const std::vector<Wechsellaufwerk>& laufwerke,
                                          const std::string& start);
