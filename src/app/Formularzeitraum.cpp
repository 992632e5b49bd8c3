#include "app/Formularzeitraum.h"

void VerkehrstageAusZeitraum(Einlegung& formular)
{
    if (formular.Bis < formular.Am)
        formular.Bis = formular.Am;
    for (int wochentag = 0; wochentag < 7; ++wochentag)
        formular.VerkehrstagFlag(wochentag) = false;
    // After seven days every weekday is ticked; further days change nothing.
    COleDateTime tag = formular.Am;
    for (int n = 0; n < 7 && tag <= formular.Bis; ++n, tag = tag + 1)
        formular.VerkehrstagFlag(tag.Wochentag()) = true;
}
