#pragma once

#include <vector>

#include <QTableView>

#include "common/Einstellungen.h"
#include "common/Geometrie.h"
#include "daylist/Listenzeile.h"
#include "zeichnen/Formkopf.h"

class TageslisteDelegate;

// The day list as the paper form shows it: cells coloured by the delegate, then over them the grey boxes, the blue
// rules of the day headings, the strokes through run trains, the Kopfmacher underline and empty boxes down to the
// bottom. The grey boxes are the grid; the view draws no grid of its own and shows no headers.
class TageslisteView : public QTableView {
    Q_OBJECT
public:
    TageslisteView(const std::vector<Listenzeile>& zeilen, const Einstellungen& einstellungen,
                   QWidget* parent = nullptr);

    // The box of a cell in the viewport's coordinates (right and bottom exclusive); a column's box exists without
    // rows, with the row's place as the view would give it.
    Rechteck Zellrechteck(int zeile, int spalte) const;

    // The list's place in `bezug` (an ancestor) and the edges of its columns as laid out now, for the form heading
    // above it. The edges come from the columns themselves, so they are known when the list has no row.
    Listenlage Kopflage(const QWidget* bezug) const;

    // The row selected last (the commands on a row work on it); nullptr when no row is selected.
    const Listenzeile* AusgewaehlteZeile() const;
    const std::vector<Listenzeile>& Zeilen() const { return m_zeilen; }

    // The model was reset (every rebuild): the heading and Betra rows get their spans again.
    void reset() override;

protected:
    void paintEvent(QPaintEvent* ereignis) override;

private:
    const std::vector<Listenzeile>& m_zeilen;
    const Einstellungen& m_einstellungen;
    TageslisteDelegate* m_delegate = nullptr;
};
