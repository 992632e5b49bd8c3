#pragma once

#include <cstddef>
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

// What one step of a piecewise read did: the bytes at the front it is done with (they are dropped from the buffer),
// and whether to read on.
struct Stueckschritt {
    std::size_t fertig = 0;
    bool weiter = true;
};

// Reads an open file in pieces into one buffer used again and again (a long file read whole into fresh memory costs
// more than going through it). After every read, schritt gets the bytes not yet done with and, among them at their
// end, the bytes just read. The buffer starts at groesse bytes and doubles while the bytes not done with fill it.
// `rest` gets what is not done with at the end. False when the file cannot be read on.
bool StueckweiseLesen(std::FILE* datei, std::size_t groesse,
                      const std::function<Stueckschritt(std::string_view ungetan, std::string_view neu)>& schritt,
                      std::string& rest);
