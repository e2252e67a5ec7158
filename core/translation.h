#pragma once
// A tooltip translated into the interface languages that have translations:
// French (2), German (3) and Polish (4). English (1) shows none, and neither
// does a language not chosen yet (0). A null or empty text means "none in
// this language" (Polish shows some of them as picture labels instead).
#include <QString>

struct Translation {
    const char* french = nullptr;
    const char* german = nullptr;
    const char* polish = nullptr;
};

// The text for an interface language (UTF-8 sources), or an empty string.
QString inLanguage(const Translation& text, int language);
