/*
 * Shows the events of one train number as a flat list and supplies them for printing. Zeigen reads
 * the record first and opens the window only if that worked; the constructor takes over the events
 * and fills heading and tree once. Druck uses the same stored events, so paper and window agree
 * and nothing is read again.
 */
#include "verlauf/VerlaufDialog.h"

#include <QLabel>
#include <QTreeWidget>

#include "common/Latin1.h"
#include "common/Umgebung.h"
#include "widgets/Umwandlung.h"

void VerlaufDialog::Zeigen(QWidget* eltern, Umgebung& umgebung, const std::string& zug)
{
    std::optional<std::vector<Verlaufszeile>> verlauf = VerlaufLesen(umgebung, zug);
    // No value means the record could not be read, which is different from an empty list: that one
    // opens the window with a heading saying there is no change.
    if (!verlauf) {
        umgebung.meldungen.Nachricht(L1("Der Änderungsnachweis kann nicht gelesen werden; der Verlauf des Zuges ") +
                                         zug + L1(" ist nicht zu zeigen."),
                                     Programmname);
        return;
    }
    VerlaufDialog dialog(eltern, umgebung, zug, std::move(*verlauf));
    dialog.exec();
}

VerlaufDialog::VerlaufDialog(QWidget* eltern, Umgebung& umgebung, const std::string& zug,
                             std::vector<Verlaufszeile> verlauf)
    : Verlaufsfenster(eltern, umgebung, QStringLiteral("Verlauf von Zug ") + QText(zug)), m_zug(zug),
      m_verlauf(std::move(verlauf))
{
    setObjectName(QStringLiteral("Verlauf"));
    // Uses the member, since the parameter verlauf has been moved from by now. None, one and
    // several events each get their own sentence.
    kopf().setText(m_verlauf.empty()
                       ? QStringLiteral("Der Änderungsnachweis verzeichnet für Zug %1 keine Änderung.").arg(QText(zug))
                   : m_verlauf.size() == 1
                       ? QStringLiteral("Zug %1: ein Ereignis.").arg(QText(zug))
                       : QStringLiteral("Zug %1: %2 Ereignisse, das neueste zuerst.").arg(QText(zug)).arg(m_verlauf.size()));
    // Without a parent item the rows land at the top level, in the order in which they were read.
    for (const Verlaufszeile& z : m_verlauf)
        ereignisEinfuegen(z);
    if (baum().topLevelItemCount() > 0)
        baum().setCurrentItem(baum().topLevelItem(0));
    einpassen();
}

Verlaufsdruck VerlaufDialog::Druck() const
{
    Verlaufsdruck d;
    d.titel = "Verlauf von Zug " + m_zug;
    d.kopfzeilen = druckkopf();
    // The empty section title suppresses a title line, as the page title already names the train.
    d.abschnitte.push_back({{}, m_verlauf});
    return d;
}

std::string VerlaufDialog::PdfName() const
{
    // For train 4711 the file is offered as "Verlauf 4711.pdf"; the base class adds the ending.
    return "Verlauf " + m_zug;
}
