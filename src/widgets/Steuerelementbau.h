#pragma once

#include <QString>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QWidget;

// The making of a window's controls: each with its id as object name and the name screen readers and tests find it
// by. A caption may mark its access key with "&"; the accessible name is the caption as shown.
template <class T> T* NeuesElement(QWidget* flaeche, const char* id, const QString& zugaenglicherName)
{
    auto* w = new T(flaeche);
    w->setObjectName(QString::fromLatin1(id));
    w->setAccessibleName(zugaenglicherName);
    return w;
}

QCheckBox* NeuesKaestchen(QWidget* flaeche, const char* id, const QString& beschriftung);
// A button that Enter in another control does not press.
QPushButton* NeuerKnopf(QWidget* flaeche, const char* id, const QString& beschriftung);
// An editable drop-down box that keeps exactly what is typed (no completion, no insertion into the list).
QComboBox* NeuesAuswahlfeld(QWidget* flaeche, const char* id, const QString& name);
// A label; `fuer` is the control its access key leads to.
QLabel* NeueBeschriftung(QWidget* flaeche, const char* id, const QString& text, QWidget* fuer = nullptr);
