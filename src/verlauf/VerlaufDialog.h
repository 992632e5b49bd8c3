#pragma once

#include <string>
#include <vector>

#include "verlauf/Verlaufsfenster.h"

// "Verlauf" of an order: every event of its train number as the change record tells it, newest first.
class VerlaufDialog : public Verlaufsfenster {
    Q_OBJECT
public:
    // The history of train number zug (ISO 8859-1), shown modally; a record that cannot be read is told instead.
    static void Zeigen(QWidget* eltern, Umgebung& umgebung, const std::string& zug);

    VerlaufDialog(QWidget* eltern, Umgebung& umgebung, const std::string& zug, std::vector<Verlaufszeile> verlauf);

protected:
    Verlaufsdruck Druck() const override;
    std::string PdfName() const override;

private:
    std::string m_zug;
    std::vector<Verlaufszeile> m_verlauf;
};
