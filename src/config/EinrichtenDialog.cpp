/*
 * Collects the values for setting up the program and lets OK through only while they are
 * admissible. Oeffnen fills the fields with a suggestion and returns the values after OK, or
 * nothing after "Abbrechen"; the settings themselves are not changed here. Each change of a field
 * leads to pruefen, which checks all values together, shows or hides the reasons, switches OK and
 * fits the height. When drives come or go, LaufwerkeAnbieten rebuilds the folder list and keeps
 * the choice.
 */
#include "config/EinrichtenDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "common/Latin1.h"
#include "common/Umgebung.h"
#include "platform/LaufwerkswechselView.h"
#include "widgets/DateiauswahlDialog.h"
#include "widgets/DatumsfeldView.h"
#include "widgets/Umwandlung.h"

namespace {

QString U(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

// A reason below its field, in the colour of a refusal; hidden while the field is fine.
QLabel* grund(QWidget* eltern, const char* name)
{
    auto* label = new QLabel(eltern);
    label->setObjectName(QString::fromLatin1(name));
    label->setWordWrap(true);
    label->setStyleSheet(QStringLiteral("color: rgb(170, 0, 0);"));
    label->hide();
    return label;
}

// An empty text means that the field is fine: the label disappears, and the description for screen
// readers is emptied with it.
void grundZeigen(QLabel* label, QWidget* feld, const std::string& text)
{
    label->setText(QText(text));
    label->setVisible(!text.empty());
    // Screen readers tell the reason with the field.
    feld->setAccessibleDescription(QText(text));
}

} // namespace

EinrichtenDialog::EinrichtenDialog(const Umgebung& umgebung, QWidget* parent)
    : QDialog(parent), m_umgebung(umgebung),
      m_ordnerwahl([this](const std::vector<Wechsellaufwerk>& laufwerke, const std::string& start) {
          return WechsellaufwerksordnerWaehlen(this, laufwerke, start);
      })
{
    setObjectName(QStringLiteral("Einrichten"));
    setWindowTitle(QStringLiteral("Tagesweiser einrichten"));
    anlegen();
    // A stick plugged in while the dialog is open is offered at once.
    auto* wechsel = new LaufwerkswechselView(this);
    connect(wechsel, &LaufwerkswechselView::Gewechselt, this, &EinrichtenDialog::LaufwerkeAnbieten);
}

void EinrichtenDialog::anlegen()
{
    auto* spalte = new QVBoxLayout(this);
    auto* hinweis = new QLabel(QText(Einrichtungshinweis(m_umgebung)), this);
    hinweis->setObjectName(QStringLiteral("Hinweis"));
    hinweis->setWordWrap(true);
    hinweis->setTextInteractionFlags(Qt::TextSelectableByMouse);
    spalte->addWidget(hinweis);

    auto* raster = new QGridLayout;
    spalte->addLayout(raster);
    // The field has to exist before its label, which takes it as buddy so that the "&" letter
    // moves the focus there. The accessible name is given separately, because the label text
    // contains the "&".
    auto beschriftung = [this, raster](int zeile, const QString& text, QWidget* feld, const QString& name) {
        auto* label = new QLabel(text, this);
        label->setBuddy(feld);
        feld->setAccessibleName(name);
        raster->addWidget(label, zeile, 0);
    };

    m_stellwerk = new QLineEdit(this);
    m_stellwerk->setObjectName(QStringLiteral("Betriebsstelle"));
    m_stellwerk->setMinimumWidth(m_stellwerk->fontMetrics().horizontalAdvance(QLatin1Char('x')) * 50);
    beschriftung(0, QStringLiteral("&Betriebsstelle:"), m_stellwerk, QStringLiteral("Betriebsstelle:"));
    raster->addWidget(m_stellwerk, 0, 1, 1, 2);
    m_stellwerkGrund = grund(this, "BetriebsstelleGrund");
    raster->addWidget(m_stellwerkGrund, 1, 1, 1, 2);

    m_fahrplanende = new DatumsfeldView(this);
    m_fahrplanende->setObjectName(QStringLiteral("Fahrplanende"));
    // Room for the whole date and the calendar button.
    m_fahrplanende->setMinimumWidth(m_fahrplanende->fontMetrics().horizontalAdvance(QStringLiteral("00.00.00000")) +
                                    m_fahrplanende->sizeHint().height() * 2);
    beschriftung(2, QStringLiteral("&Ende der Fahrplanperiode:"), m_fahrplanende,
                 QStringLiteral("Ende der Fahrplanperiode:"));
    raster->addWidget(m_fahrplanende, 2, 1, Qt::AlignLeft);
    m_fahrplanendeGrund = grund(this, "FahrplanendeGrund");
    raster->addWidget(m_fahrplanendeGrund, 3, 1, 1, 2);

    m_ordner = new QComboBox(this);
    m_ordner->setObjectName(QStringLiteral("Backupordner"));
    m_ordner->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    beschriftung(4, QStringLiteral("&Zweites Backup:"), m_ordner, QStringLiteral("Zweites Backup:"));
    raster->addWidget(m_ordner, 4, 1);
    m_waehlen = new QPushButton(U("Ordner &wählen ..."), this);
    m_waehlen->setObjectName(QStringLiteral("OrdnerWaehlen"));
    m_waehlen->setAccessibleName(U("Ordner wählen ..."));
    // Keeps Enter for OK; otherwise it would open the folder choice while this button has the
    // focus.
    m_waehlen->setAutoDefault(false);
    raster->addWidget(m_waehlen, 4, 2);
    m_ordnerGrund = grund(this, "BackupordnerGrund");
    raster->addWidget(m_ordnerGrund, 5, 1, 1, 2);
    m_keinBackup = new QCheckBox(QStringLiteral("&Kein zweites Backup"), this);
    m_keinBackup->setObjectName(QStringLiteral("KeinZweitesBackup"));
    m_keinBackup->setAccessibleName(QStringLiteral("Kein zweites Backup"));
    raster->addWidget(m_keinBackup, 6, 1, 1, 2);
    raster->setColumnStretch(1, 1);

    auto* knoepfe = new QDialogButtonBox(this);
    m_ok = knoepfe->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    m_ok->setObjectName(QStringLiteral("1"));
    m_ok->setDefault(true);
    QPushButton* abbrechen = knoepfe->addButton(QStringLiteral("Abbrechen"), QDialogButtonBox::RejectRole);
    abbrechen->setObjectName(QStringLiteral("2"));
    abbrechen->setAutoDefault(false);
    // Checks afresh instead of relying on the button, whose state dates from the last pruefen. If
    // the values are refused, the dialog simply stays open.
    connect(knoepfe, &QDialogButtonBox::accepted, this, [this] {
        if (EinrichtungPruefen(m_umgebung, Werte()).Zulaessig())
            accept();
    });
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
    spalte->addWidget(knoepfe);

    // Connected only after all controls exist, because pruefen reads and changes every one of
    // them, m_ok included.
    connect(m_stellwerk, &QLineEdit::textChanged, this, &EinrichtenDialog::pruefen);
    connect(m_fahrplanende, &QDateTimeEdit::dateTimeChanged, this, &EinrichtenDialog::pruefen);
    connect(m_ordner, &QComboBox::currentIndexChanged, this, &EinrichtenDialog::pruefen);
    connect(m_keinBackup, &QCheckBox::toggled, this, &EinrichtenDialog::pruefen);
    connect(m_waehlen, &QPushButton::clicked, this, &EinrichtenDialog::ordnerWaehlen);

    setTabOrder(m_stellwerk, m_fahrplanende);
    setTabOrder(m_fahrplanende, m_ordner);
    setTabOrder(m_ordner, m_waehlen);
    setTabOrder(m_waehlen, m_keinBackup);
    setTabOrder(m_keinBackup, m_ok);
    setTabOrder(m_ok, abbrechen);
}

std::optional<Einrichtungswerte> EinrichtenDialog::Oeffnen(const Einrichtungswerte& vorschlag)
{
    zeigen(vorschlag);
    m_stellwerk->setFocus();
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    return Werte();
}

// The list is filled before ordnerSetzen searches it: a suggested folder that is a mounted drive
// gets the entry with the drive's name, any other an entry of its own.
void EinrichtenDialog::zeigen(const Einrichtungswerte& werte)
{
    m_stellwerk->setText(QString::fromUtf8(werte.stellwerk.data(), static_cast<qsizetype>(werte.stellwerk.size())));
    // With an invalid date the field keeps the date it already shows.
    if (werte.fahrplanende.IstGueltig())
        m_fahrplanende->setDateTime(QDatumZeit(werte.fahrplanende));
    m_keinBackup->setChecked(werte.keinZweitesBackup);
    LaufwerkeAnbieten();
    ordnerSetzen(werte.backupordner);
    pruefen();
}

Einrichtungswerte EinrichtenDialog::Werte() const
{
    Einrichtungswerte werte;
    // The signal-box name travels as UTF-8 here, while the folder below is ISO 8859-1; the two
    // conversions must not be swapped.
    const QByteArray utf8 = m_stellwerk->text().toUtf8();
    werte.stellwerk.assign(utf8.constData(), static_cast<std::size_t>(utf8.size()));
    werte.fahrplanende = OleDatumZeit(m_fahrplanende->dateTime());
    // The folder is the data of the entry, not its visible text, which also carries the drive's
    // name. The first entry has empty data, so "Kein Ordner gewählt" gives an empty folder.
    werte.backupordner = Latin1Text(m_ordner->currentData().toString());
    werte.keinZweitesBackup = m_keinBackup->isChecked();
    return werte;
}

// Checks the whole set at once, since one field can decide about another. It changes no value, so
// it can be called at any time once anlegen is done.
void EinrichtenDialog::pruefen()
{
    const Einrichtungspruefung p = EinrichtungPruefen(m_umgebung, Werte());
    grundZeigen(m_stellwerkGrund, m_stellwerk, p.stellwerk);
    grundZeigen(m_fahrplanendeGrund, m_fahrplanende, p.fahrplanende);
    grundZeigen(m_ordnerGrund, m_ordner, p.backupordner);
    // The folder choice is only disabled, not cleared; removing the tick brings the earlier folder
    // back into use.
    const bool mitOrdner = !m_keinBackup->isChecked();
    m_ordner->setEnabled(mitOrdner);
    m_waehlen->setEnabled(mitOrdner);
    m_ok->setEnabled(p.Zulaessig());
    // Has to come after the reasons are set, because their visibility decides the height.
    hoeheAnpassen();
}

void EinrichtenDialog::hoeheAnpassen()
{
    // A reason that appears or goes takes its lines; the dialog grows or shrinks with it and is never cut.
    layout()->activate();
    // The reasons wrap, so the height needed depends on the present width; the size hint serves
    // only a layout without that dependence.
    const int hoehe =
        layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width()) : layout()->totalSizeHint().height();
    // The width stays as the user set it, and an unchanged height causes no resize.
    if (hoehe > 0 && hoehe != height())
        resize(width(), hoehe);
}

// Rebuilds the list from the drives mounted now. If "E:\" was chosen and its stick is pulled,
// ordnerSetzen finds no entry for it and adds one with the bare path, so the choice survives and
// pruefen judges it.
void EinrichtenDialog::LaufwerkeAnbieten()
{
    const std::string gewaehlt = Latin1Text(m_ordner->currentData().toString());
    {
        // Without the block, clear and the first addItem would each start pruefen on a half-filled
        // list with no folder chosen. It ends with this scope, so ordnerSetzen signals again.
        const QSignalBlocker sperre(m_ordner);
        m_ordner->clear();
        m_ordner->addItem(U("Kein Ordner gewählt"), QString());
        for (const Wechsellaufwerk& l : m_umgebung.laufwerke.Eingesteckte())
            m_ordner->addItem(QText(l.bezeichnung) + QStringLiteral(" (") + QText(l.ordner) + QStringLiteral(")"),
                              QText(l.ordner));
    }
    ordnerSetzen(gewaehlt);
    // Needed although ordnerSetzen may signal: if the first entry was chosen, the index is 0
    // before and after, no signal comes, and the check would be left out.
    pruefen();
}

// Selects the entry with this folder and adds one when there is none, so a folder outside the
// mounted drives can be held too.
void EinrichtenDialog::ordnerSetzen(const std::string& ordner)
{
    int stelle = m_ordner->findData(QText(ordner));
    if (stelle < 0) {
        m_ordner->addItem(QText(ordner), QText(ordner));
        // The new entry is the last: with three entries before, count is 4 and the index 3.
        stelle = m_ordner->count() - 1;
    }
    m_ordner->setCurrentIndex(stelle);
}

void EinrichtenDialog::ordnerWaehlen()
{
    const std::vector<Wechsellaufwerk> laufwerke = m_umgebung.laufwerke.Eingesteckte();
    std::string start = Latin1Text(m_ordner->currentData().toString());
    // Starts at the folder already chosen, otherwise at the first mounted drive; without either
    // the start stays empty.
    if (start.empty() && !laufwerke.empty())
        start = laufwerke.front().ordner;
    const std::string ordner = m_ordnerwahl(laufwerke, start);
    // An empty answer leaves the earlier choice as it is.
    if (!ordner.empty())
        ordnerSetzen(ordner);
    // The focus moves from the button to the box that shows the result.
    m_ordner->setFocus();
}
