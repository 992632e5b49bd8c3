/*
 * Feeds a file through one buffer to a callback, which decides how many bytes to drop and when to
 * stop.
 */
#include "common/StueckweiseLesen.h"

#include <cstring>

bool StueckweiseLesen(std::FILE* datei, std::size_t groesse,
                      const std::function<Stueckschritt(std::string_view ungetan, std::string_view neu)>& schritt,
                      std::string& rest)
{
    std::string puffer(groesse, '\0');
    std::size_t belegt = 0;
    bool fehler = false;
    for (;;) {
        // Without room fread would return 0, which reads as the end of the file. groesse must be
        // above 0, as doubling 0 stays 0.
        if (belegt == puffer.size())
            puffer.resize(puffer.size() * 2);
        const std::size_t gelesen = std::fread(puffer.data() + belegt, 1, puffer.size() - belegt, datei);
        if (gelesen == 0) {
            fehler = std::ferror(datei) != 0;
            break;
        }
        belegt += gelesen;
        const Stueckschritt s = schritt(std::string_view(puffer.data(), belegt),
                                        std::string_view(puffer.data() + belegt - gelesen, gelesen));
        // fertig must not exceed belegt. With 10 bytes held and 7 done, 3 move to the front and
        // the next read starts at index 3.
        std::memmove(puffer.data(), puffer.data() + s.fertig, belegt - s.fertig);
        belegt -= s.fertig;
        if (!s.weiter)
            break;
    }
    rest.assign(puffer.data(), belegt);
    return !fehler;
}
