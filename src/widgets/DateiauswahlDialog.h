#pragma once

#include "backup/Dateiauswahl.h"

class QWidget;

// The folder chooser and the open-file dialog of the desktop, over the main window.
class DateiauswahlDialog : public Dateiauswahl {
public:
    explicit DateiauswahlDialog(QWidget* besitzer) : m_besitzer(besitzer) {}
    std::string OrdnerWaehlen() override;
    std::optional<std::filesystem::path> DateiWaehlen(const std::filesystem::path& startordner,
                                                      const std::string& filtername,
                                                      const std::string& muster) override;

private:
    QWidget* m_besitzer;
};
