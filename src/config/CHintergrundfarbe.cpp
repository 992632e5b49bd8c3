/*
 * Builds the colour dialog for train numbers and edits the program settings while it is open.
 * Oeffnen first keeps a snapshot of the colour settings, then fills and shows the controls and
 * runs the dialog. From there lesen carries the controls' states towards the settings and zeigen
 * carries the settings back into the controls. OK takes the controls over once more, while reject
 * puts the snapshot back. The flag m_zeigt marks the time in which the code itself fills the
 * controls, so that this does not count as input.
 */
#include "config/CHintergrundfarbe.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/Umgebung.h"
#include "widgets/Umwandlung.h"

namespace {

// The system's colour chooser, opened at the colour it is to change.
class QtFarbwahl : public Farbwahl {
public:
    explicit QtFarbwahl(QWidget* besitzer) : m_besitzer(besitzer) {}
    std::optional<Farbe> FarbeWaehlen(const Farbe& bisher) override
    {
        const QColor farbe = QColorDialog::getColor(QColor(bisher.rot, bisher.gruen, bisher.blau), m_besitzer,
                                                    QStringLiteral("Farbe"));
        // A cancelled chooser gives an invalid QColor, which must not be turned into a Farbe; the
        // empty optional tells the caller that nothing was chosen.
        if (!farbe.isValid())
            return std::nullopt;
        return Farbe{farbe.red(), farbe.green(), farbe.blue()};
    }

private:
    // Not owned. The dialog passes itself here and owns this object through m_eigeneWahl, so the
    // pointer stays usable for as long as a choice can be asked for.
    QWidget* m_besitzer;
};

QColor qFarbe(const Farbe& f)
{
    return QColor(f.rot, f.gruen, f.blau);
}

// One row of the colour grid. The numbers become object names of the controls, and the button
// numbers also tell farbknopf which colour is meant; via is the index into both Viafelder and
// m_via.
struct Zeile {
    int beschriftung;
    const char* text;
    int hintergrund;
    int schrift;
    int via; // -1: no via box
};
// The button numbers do not rise with the rows: "Via 2:" has background button 1103 and "Via 3:"
// has 1102. Do not sort them or compute them from the row.
const Zeile zeilen[] = {{1105, "Kopfmacher:", 1100, 1110, -1},
                        {1106, "Via 1:", 1101, 1111, 0},
                        {1107, "Via 2:", 1103, 1116, 1},
                        {1108, "Via 3:", 1102, 1117, 2},
                        {1109, "Via 4:", 1104, 1118, 3}};

struct Regel {
    int id;
    const char* text;
};
// The order is shared with the value tables in lesen and zeigen, which pair check boxes and
// settings by index alone: index 3 is box 1122 and viaFarbenDrucken. A new rule needs an entry in
// all three places and a larger m_regeln.
const Regel regeln[] = {{1119, "Kopfmacher überschreibt Via-Farben"},
                        {1120, "AuSend überschreibt Via-Farben"},
                        {1121, "AuSend überschreibt Kopfmacher-Farbe"},
                        {1122, "Via-Farben auch drucken"},
                        {1123, "Kopfmacher unterstreichen"},
                        {1124, "AuSend Zugnummer rot"}};

} // namespace

// m_eigeneWahl is declared before m_wahl and is therefore initialised first, which the reference
// to *m_eigeneWahl relies on. A chooser passed in is only referred to and has to outlive the
// dialog.
CHintergrundfarbe::CHintergrundfarbe(Umgebung& umgebung, QWidget* parent, Farbwahl* wahl)
    : QDialog(parent), m_umgebung(umgebung), m_eigeneWahl(wahl ? nullptr : std::make_unique<QtFarbwahl>(this)),
      m_wahl(wahl ? *wahl : *m_eigeneWahl)
{
    setObjectName(QStringLiteral("146"));
    setWindowTitle(QStringLiteral("Zugnummernhintergründe"));
    anlegen();
}

CHintergrundfarbe::~CHintergrundfarbe() = default;

// Creates the controls once, without values; those come with Oeffnen. The numeric object names are
// more than labels for lookup: beschriftungenFaerben reads them back as numbers to find the
// colours of a text.
void CHintergrundfarbe::anlegen()
{
    auto* spalte = new QVBoxLayout(this);
    auto* titel = new QLabel(QStringLiteral("Hintergrundfarben der Zugnummern"), this);
    titel->setObjectName(QStringLiteral("1061"));
    spalte->addWidget(titel);

    auto* raster = new QGridLayout;
    raster->setHorizontalSpacing(10);
    raster->addWidget(new QLabel(QStringLiteral("Hintergrund"), this), 0, 1);
    raster->addWidget(new QLabel(QStringLiteral("Schriftfarbe"), this), 0, 2);
    raster->addWidget(new QLabel(QStringLiteral("Via-Station"), this), 0, 3);
    int r = 1;
    for (const Zeile& z : zeilen) {
        const QString name = QString::fromUtf8(z.text);
        auto* beschriftung = new QLabel(name, this);
        beschriftung->setObjectName(QString::number(z.beschriftung));
        beschriftung->setMargin(2);
        raster->addWidget(beschriftung, r, 0);
        const std::pair<int, const char*> knoepfe[] = {{z.hintergrund, "Hintergrund"}, {z.schrift, "Schriftfarbe"}};
        for (std::size_t k = 0; k < 2; ++k) {
            auto* knopf = new QPushButton(QStringLiteral("Farbe ändern"), this);
            knopf->setObjectName(QString::number(knoepfe[k].first));
            knopf->setAccessibleName(name + QLatin1Char(' ') + QString::fromLatin1(knoepfe[k].second) +
                                     QStringLiteral(": Farbe ändern"));
            // Push buttons in a QDialog are auto-default, so Enter would open the colour chooser
            // when one of them has the focus. Without it Enter stays with OK.
            knopf->setAutoDefault(false);
            const int id = knoepfe[k].first;
            connect(knopf, &QPushButton::clicked, this, [this, id] { farbknopf(id); });
            raster->addWidget(knopf, r, static_cast<int>(k) + 1);
        }
        if (z.via >= 0) {
            auto* feld = new QComboBox(this);
            feld->setEditable(true);
            // A typed name stays in the edit field and does not become a list entry, and without a
            // completer it is not extended to a similar name from the list.
            feld->setInsertPolicy(QComboBox::NoInsert);
            feld->setCompleter(nullptr);
            feld->setMinimumContentsLength(18);
            feld->setObjectName(QString::number(Viafelder[z.via]));
            feld->setAccessibleName(name + QStringLiteral(" Via-Station"));
            beschriftung->setBuddy(feld);
            m_via[static_cast<std::size_t>(z.via)] = feld;
            if (UebernimmtSofort(Viafelder[z.via]))
                connect(feld, &QComboBox::editTextChanged, this, [this] {
                    // editTextChanged also comes when the code sets the text. Without this guard,
                    // filling the boxes would hand half-filled controls to the settings.
                    if (!m_zeigt)
                        uebernehmen();
                });
            raster->addWidget(feld, r, 3);
        }
        ++r;
    }
    spalte->addLayout(raster);

    auto* gruppe = new QGroupBox(QStringLiteral("Prioritäten in der Darstellung"), this);
    auto* boxen = new QVBoxLayout(gruppe);
    for (std::size_t i = 0; i < m_regeln.size(); ++i) {
        const QString text = QString::fromUtf8(regeln[i].text);
        auto* box = new QCheckBox(text, gruppe);
        box->setObjectName(QString::number(regeln[i].id));
        box->setAccessibleName(text);
        // clicked is emitted for the user's clicks but not for setChecked, so zeigen can set the
        // boxes without a guard; toggled would need one.
        if (UebernimmtSofort(regeln[i].id))
            connect(box, &QCheckBox::clicked, this, &CHintergrundfarbe::uebernehmen);
        m_regeln[i] = box;
        boxen->addWidget(box);
    }
    spalte->addWidget(gruppe);

    auto* knoepfe = new QDialogButtonBox(this);
    QPushButton* ok = knoepfe->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("1"));
    ok->setDefault(true);
    knoepfe->addButton(QStringLiteral("Abbrechen"), QDialogButtonBox::RejectRole)->setObjectName(QStringLiteral("2"));
    // The settings have to be taken over before accept ends exec, because the caller of Oeffnen
    // goes on with them as soon as it gets true.
    connect(knoepfe, &QDialogButtonBox::accepted, this, [this] {
        uebernehmen();
        accept();
    });
    // QDialog::reject is virtual, so this reaches the override in this class and the snapshot is
    // put back.
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
    spalte->addWidget(knoepfe);
    // The size hint is complete only now that all rows and buttons are in the layout.
    setFixedSize(sizeHint());
}

bool CHintergrundfarbe::Oeffnen()
{
    // The snapshot has to come before any control can change a setting; reject returns to exactly
    // this state.
    m_stand = FarbstandMerken(m_umgebung.einstellungen);
    const std::vector<std::string> auswahl = ViaAuswahl(m_umgebung);
    // clear and the first addItem change the edit text of a box, which would otherwise be taken
    // for typing and overwrite the stored via names before zeigen has read them.
    m_zeigt = true;
    for (QComboBox* feld : m_via) {
        feld->clear();
        for (const std::string& name : auswahl)
            feld->addItem(QText(name));
    }
    m_zeigt = false;
    zeigen();
    m_regeln[0]->setFocus();
    return exec() == QDialog::Accepted;
}

// Collects the states of all controls, including those that take effect only with OK. The settings
// stay untouched here.
Farbsteuerung CHintergrundfarbe::lesen() const
{
    Farbsteuerung s;
    for (std::size_t i = 0; i < m_via.size(); ++i)
        s.via[i] = Latin1Text(m_via[i]->currentText());
    // Same order as the table regeln, since the loop below pairs box and target by index.
    bool* werte[] = {&s.kopfUeberschreibtVia, &s.auSendUeberschreibtVia, &s.auSendUeberschreibtKopf,
                     &s.viaFarbenDrucken,     &s.kopfUnterstreichen,     &s.auSendRot};
    for (std::size_t i = 0; i < m_regeln.size(); ++i)
        *werte[i] = m_regeln[i]->isChecked();
    return s;
}

// Counterpart of lesen: sets the controls from the settings, so anything in the controls that was
// not taken over before is lost.
void CHintergrundfarbe::zeigen()
{
    const Farbsteuerung s = FarbsteuerungZeigen(m_umgebung.einstellungen);
    m_zeigt = true;
    for (std::size_t i = 0; i < m_via.size(); ++i)
        // The name is shown whether or not the list holds it.
        m_via[i]->setEditText(QText(s.via[i]));
    const bool werte[] = {s.kopfUeberschreibtVia, s.auSendUeberschreibtVia, s.auSendUeberschreibtKopf,
                          s.viaFarbenDrucken,     s.kopfUnterstreichen,     s.auSendRot};
    for (std::size_t i = 0; i < m_regeln.size(); ++i)
        m_regeln[i]->setChecked(werte[i]);
    m_zeigt = false;
    // Comes last and on every showing, because the row labels serve as samples of the colours just
    // chosen.
    beschriftungenFaerben();
}

// Restores before announcing, so that receivers of Geaendert already read the old values. Needs a
// preceding Oeffnen, because m_stand holds no snapshot until then.
void CHintergrundfarbe::reject()
{
    FarbstandZuruecksetzen(m_stand, m_umgebung.einstellungen);
    emit Geaendert();
    QDialog::reject();
}

void CHintergrundfarbe::uebernehmen()
{
    FarbsteuerungUebernehmen(lesen(), m_umgebung.einstellungen);
    emit Geaendert();
}

// Hands over the current controls along with the button number, so that zeigen, which reloads the
// controls from the settings afterwards, does not throw away names and ticks not yet confirmed.
void CHintergrundfarbe::farbknopf(int knopf)
{
    const bool gewaehlt = FarbknopfGeklickt(m_umgebung.einstellungen, lesen(), knopf, m_wahl);
    // The controls' states were taken over even when the chooser was cancelled.
    emit Geaendert();
    if (gewaehlt) {
        zeigen();
        update();
    }
}

void CHintergrundfarbe::beschriftungenFaerben()
{
    const Einstellungen& e = m_umgebung.einstellungen;
    // Texts of the dialog are drawn black on white, the row labels in the colours of their row.
    for (QWidget* w : findChildren<QWidget*>()) {
        if (!qobject_cast<QLabel*>(w) && !qobject_cast<QCheckBox*>(w))
            continue;
        // A label without an object name, such as the column headings, gives 0 here, because toInt
        // returns 0 for text that is no number.
        const Beschriftungsfarbe f = BeschriftungsfarbeVon(e, w->objectName().toInt());
        QPalette farben = w->palette();
        farben.setColor(QPalette::WindowText, qFarbe(f.schrift));
        farben.setColor(QPalette::Window, qFarbe(f.hintergrund));
        w->setPalette(farben);
        // Without this a label does not paint its Window colour, and the background of the row
        // would not show.
        w->setAutoFillBackground(true);
        w->update();
    }
}
