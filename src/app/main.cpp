#include "app/CTagesweiserApp.h"

int main(int argc, char** argv)
{
#ifdef _WIN32
    // FreeType draws the fonts on Windows: with the system's GDI engine every style of a family has one name, so a
    // printed PDF would carry the first style drawn for all its text.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "windows:fontengine=freetype");
#endif
    CTagesweiserApp app(argc, argv);
    return app.Ausfuehren();
}
