// The computer's name and the user (Linux).
#include <pwd.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>

#include "common/Latin1.h"
#include "common/Rechnerangaben.h"

std::string Rechnername()
{
    char name[256] = {};
    if (gethostname(name, sizeof(name) - 1) != 0)
        return std::string();
    return Latin1AusUtf8(name);
}

std::string Benutzername()
{
    // The account of the process, not $USER, which any caller can set.
    if (const passwd* pw = getpwuid(geteuid()); pw && pw->pw_name)
        return Latin1AusUtf8(pw->pw_name);
    return std::string();
}
