#include "app/CTagesweiserApp.h"

int main(int argc, char** argv)
{
    CTagesweiserApp app(argc, argv);
    return app.Ausfuehren();
}
