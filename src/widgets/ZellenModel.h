#pragma once

#include <functional>
#include <string>

#include <QAbstractTableModel>
#include <QStringList>

// Shows the text cells an editor's logic holds (ISO 8859-1), without a copy; the view asks for each cell.
class ZellenModel : public QAbstractTableModel {
public:
    using Zeilenzahl = std::function<int()>;
    using Zelle = std::function<const std::string&(int zeile, int spalte)>;

    ZellenModel(QStringList ueberschriften, Zeilenzahl zeilenzahl, Zelle zelle, QObject* eltern = nullptr);

    int rowCount(const QModelIndex& eltern = QModelIndex()) const override;
    int columnCount(const QModelIndex& eltern = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int rolle = Qt::DisplayRole) const override;
    QVariant headerData(int abschnitt, Qt::Orientation richtung, int rolle = Qt::DisplayRole) const override;

    // After the logic changed one cell, or rows came or went.
    void ZelleGeaendert(int zeile, int spalte);
    void Neu();

private:
    QStringList m_ueberschriften;
    Zeilenzahl m_zeilenzahl;
    Zelle m_zelle;
};
