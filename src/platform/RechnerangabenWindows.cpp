// The computer's name and the user (Windows).
#include <windows.h>

#include "common/Latin1.h"
#include "common/Rechnerangaben.h"

namespace {

// Fetches the computer and user names from Windows as UTF-16 and brings them to Latin-1 by way of
// UTF-8; a failed query gives an empty string.
std::string latin1(const wchar_t* text, int laenge)
{
    // The first call only measures; both callers pass a length without the NUL, so none ends up in
    // the string.
    const int bytes = WideCharToMultiByte(CP_UTF8, 0, text, laenge, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<size_t>(bytes > 0 ? bytes : 0), '\0');
    if (bytes > 0)
        WideCharToMultiByte(CP_UTF8, 0, text, laenge, utf8.data(), bytes, nullptr, nullptr);
    return Latin1AusUtf8(utf8);
}

} // namespace

std::string Rechnername()
{
    wchar_t name[MAX_COMPUTERNAME_LENGTH + 1] = {};
    DWORD laenge = MAX_COMPUTERNAME_LENGTH + 1;
    if (!GetComputerNameW(name, &laenge))
        return std::string();
    // On success this count already leaves out the NUL.
    return latin1(name, static_cast<int>(laenge));
}

std::string Benutzername()
{
    wchar_t name[257] = {};
    DWORD laenge = 257;
    if (!GetUserNameW(name, &laenge) || laenge == 0)
        return std::string();
    return latin1(name, static_cast<int>(laenge - 1)); // the count includes the terminating NUL
}
