/*
 * Shows each message as a modal box made on the stack: the texts are converted with QText, exec()
 * blocks until the user answers, and the button pressed becomes the return value. Closing a box
 * with Escape counts as the declining answer wherever there is a choice.
 */
#include "app/QtMeldungen.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>

#include "widgets/Umwandlung.h"

// Without an owner the box is a top-level window of its own and does not depend on the main
// window.
void QtMeldungen::Nachricht(const std::string& text, const std::string& titel, bool ohneBesitzer)
{
    QMessageBox box(QMessageBox::NoIcon, QText(titel), QText(text), QMessageBox::Ok,
                    ohneBesitzer ? nullptr : m_besitzer);
    box.exec();
}

bool QtMeldungen::Frage(const std::string& text, const std::string& titel)
{
    QMessageBox box(QMessageBox::NoIcon, QText(titel), QText(text), QMessageBox::Yes | QMessageBox::No, m_besitzer);
    box.setDefaultButton(QMessageBox::No);
    // Qt's standard captions depend on the translation loaded, so the German ones are set
    // explicitly.
    box.button(QMessageBox::Yes)->setText(QStringLiteral("Ja"));
    box.button(QMessageBox::No)->setText(QStringLiteral("Nein"));
    return box.exec() == QMessageBox::Yes;
}

bool QtMeldungen::Bestaetigen(const std::string& text, const std::string& titel)
{
    QMessageBox box(QMessageBox::Critical, QText(titel), QText(text), QMessageBox::Ok | QMessageBox::Cancel,
                    m_besitzer);
    box.setDefaultButton(QMessageBox::Cancel);
    // Only a press of OK confirms; Escape gives Cancel and so false.
    return box.exec() == QMessageBox::Ok;
}

bool QtMeldungen::HinweisMitAbbrechen(const std::string& text, const std::string& titel)
{
    QMessageBox box(QMessageBox::NoIcon, QText(titel), QText(text), QMessageBox::Ok | QMessageBox::Cancel,
                    m_besitzer);
    box.setDefaultButton(QMessageBox::Ok);
    box.button(QMessageBox::Cancel)->setText(QStringLiteral("Abbrechen"));
    return box.exec() == QMessageBox::Ok;
}

// Returns the index of the chosen answer in `knoepfe`. Callers put the answer that changes nothing
// last: with three answers, Escape returns 2.
std::size_t QtMeldungen::Auswahl(const std::string& text, const std::string& titel,
                                 const std::vector<std::string>& knoepfe)
{
    QMessageBox box(QMessageBox::NoIcon, QText(titel), QText(text), QMessageBox::NoButton, m_besitzer);
    std::vector<QPushButton*> gedrueckt;
    for (std::size_t i = 0; i < knoepfe.size(); ++i) {
        const bool zurueck = i + 1 == knoepfe.size();
        QPushButton* knopf =
            box.addButton(QText(knoepfe[i]), zurueck ? QMessageBox::RejectRole : QMessageBox::AcceptRole);
        // The style may arrange the buttons by role, so the index and not the place on screen
        // identifies an answer.
        knopf->setObjectName(QString::number(i));
        gedrueckt.push_back(knopf);
    }
    // Without answers no box is shown; back() below needs at least one button.
    if (gedrueckt.empty())
        return 0;
    box.setDefaultButton(gedrueckt.back());
    box.setEscapeButton(gedrueckt.back());
    box.exec();
    for (std::size_t i = 0; i < gedrueckt.size(); ++i)
        if (box.clickedButton() == gedrueckt[i])
            return i;
    // Reached when no button of the list was recorded as clicked: it counts as the last answer.
    return gedrueckt.size() - 1;
}
