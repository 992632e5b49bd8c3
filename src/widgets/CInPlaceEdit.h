#pragma once

#include <optional>

#include <QLineEdit>
#include <QString>

// The edit box laid over one cell of a list while that cell is being edited. Enter ends the edit, Escape cancels
// it; either way, and when the box loses the focus otherwise, it reports the end once and then goes away.
// Characters the data files cannot hold are refused as they are typed or pasted, with the reason as a tool tip.
class CInPlaceEdit : public QLineEdit {
    Q_OBJECT
public:
    // The box belongs to the list's viewport; it takes the focus with the whole text selected.
    CInPlaceEdit(QWidget* viewport, int zeile, int spalte, const QString& text, Qt::Alignment ausrichtung);

    int Zeile() const { return m_zeile; }
    int Spalte() const { return m_spalte; }
    const QString& Anfangstext() const { return m_anfangstext; }
    bool Abgebrochen() const { return m_abgebrochen; }

    // Ends the edit now as if the focus had left (the text is taken); used before a dialog saves.
    void Beenden();

signals:
    // The text when the edit ended, nothing when it was cancelled. Sent once.
    void BearbeitungBeendet(int zeile, int spalte, std::optional<QString> text);

protected:
    bool event(QEvent* ereignis) override;
    void keyPressEvent(QKeyEvent* ereignis) override;
    void focusOutEvent(QFocusEvent* ereignis) override;

private:
    void verbreitern();
    void beenden();

    int m_zeile;
    int m_spalte;
    QString m_anfangstext;
    bool m_abgebrochen = false;
    bool m_beendet = false;
};
