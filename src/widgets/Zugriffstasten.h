#pragma once

#include <QString>

// Access keys ("&" before a letter of a caption: Alt and the letter press the control). The accessible name of a
// control is its caption as shown, without the "&".

// The caption without its access key mark ("&&" is a shown "&").
QString OhneZugriffstaste(const QString& beschriftung);

// The caption with the access key on the first letter `taste` (either case); the caption as it stands when it has
// no such letter. A "&" of the text stays a shown "&".
QString MitZugriffstaste(const QString& text, QChar taste);
