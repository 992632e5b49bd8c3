/*
 * Builds controls as children of the given widget, which owns them from then on. Captions lose
 * their access key mark for the accessible name but keep it in the visible text.
 */
#include "widgets/Steuerelementbau.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "widgets/Zugriffstasten.h"

QCheckBox* NeuesKaestchen(QWidget* flaeche, const char* id, const QString& beschriftung)
{
    auto* box = NeuesElement<QCheckBox>(flaeche, id, OhneZugriffstaste(beschriftung));
    box->setText(beschriftung);
    return box;
}

QPushButton* NeuerKnopf(QWidget* flaeche, const char* id, const QString& beschriftung)
{
    auto* k = NeuesElement<QPushButton>(flaeche, id, OhneZugriffstaste(beschriftung));
    k->setText(beschriftung);
    k->setAutoDefault(false);
    return k;
}

QComboBox* NeuesAuswahlfeld(QWidget* flaeche, const char* id, const QString& name)
{
    auto* feld = NeuesElement<QComboBox>(flaeche, id, name);
    feld->setEditable(true);
    feld->setInsertPolicy(QComboBox::NoInsert);
    // setEditable(true) gives the box a completer of its own, so taking it away has to come after
    // that call.
    feld->setCompleter(nullptr);
    feld->setMaxVisibleItems(20);
    return feld;
}

QLabel* NeueBeschriftung(QWidget* flaeche, const char* id, const QString& text, QWidget* fuer)
{
    // Made directly, not through NeuesElement, so no accessible name is set here.
    auto* label = new QLabel(text, flaeche);
    label->setObjectName(QString::fromLatin1(id));
    if (fuer)
        label->setBuddy(fuer);
    return label;
}
