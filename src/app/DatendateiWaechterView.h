#pragma once

#include <QObject>

#include "app/Datenabgleich.h"

class QAbstractItemModel;
class QFileSystemWatcher;
class QTimer;
class Umgebung;

// Watches the data files of the signal box in use and the program folder, and tells when another program has
// changed a data file since the day list was last built. The state of the files is taken at every rebuild of the
// list (the model's reset), so the window's own writes, which always rebuild, are not told again.
class DatendateiWaechterView : public QObject {
    Q_OBJECT
public:
    DatendateiWaechterView(const Umgebung& umgebung, QAbstractItemModel* liste, QObject* parent);

signals:
    void Geaendert();

private:
    // The list is about to be built: the files' state now, and the paths of the signal box now in use.
    void neuAufgebaut();
    void beobachten();
    void gemeldet();
    void pruefen();

    const Umgebung& m_umgebung;
    QFileSystemWatcher* m_waechter = nullptr;
    QTimer* m_verzoegerung = nullptr;
    Datendateistand m_stand;
};
