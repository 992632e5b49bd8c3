#include <QDesktopServices>
#include <QString>
#include <QUrl>

#include "platform/Texteditor.h"

namespace {

// Hands the file to the desktop, which opens it in the application the user chose for text files. The path goes
// as a file URL in one piece: no shell and no command line sees it.
class DesktopTexteditor : public Texteditor {
public:
    bool Oeffnen(const std::filesystem::path& datei) override
    {
        const QString pfad = QString::fromStdString(datei.u8string());
        return QDesktopServices::openUrl(QUrl::fromLocalFile(pfad));
    }
};

} // namespace

std::unique_ptr<Texteditor> SystemTexteditor()
{
    return std::make_unique<DesktopTexteditor>();
}
