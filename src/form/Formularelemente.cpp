#include "form/Formularelemente.h"

#include <map>
#include <string>

namespace {

// The id as text, made once per id; the map's nodes keep their place, so the text lives as long as the program.
const char* idText(int id)
{
    static std::map<int, std::string> texte;
    return texte.try_emplace(id, std::to_string(id)).first->second.c_str();
}

} // namespace

const char* Elementname(Steuerelement element)
{
    return idText(static_cast<int>(element));
}

const char* Elementname(Formularelement element)
{
    return idText(static_cast<int>(element));
}
