#pragma once

#include <QWidget>

#include "config/Einstellungsdialoge.h"

class QLineEdit;
class QToolButton;

// An integer edit with its up-down control: the arrows (buttons or the keys Up and Down) step the number within the
// range; typed numbers are not limited. The edit carries `feldId`, the up-down control `drehId` as object name.
class ZahlenfeldView : public QWidget {
    Q_OBJECT
public:
    ZahlenfeldView(const char* feldId, const char* drehId, const QString& name, Drehbereich bereich, QWidget* parent);

    void Zeigen(int wert);
    QString Text() const;
    QLineEdit* Feld() const { return m_feld; }

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void drehen(int schritt);

    Drehbereich m_bereich;
    int m_wert = 0;
    QLineEdit* m_feld = nullptr;
};
