/*
 * Picks a tooltip's text for an interface language number.
 */
#include "core/translation.h"

QString inLanguage(const Translation& text, int language)
{
    // Any number other than 2, 3 or 4, including 0 and 1, gives an empty string.
    const char* chosen = language == 2 ? text.french : language == 3 ? text.german : language == 4 ? text.polish : nullptr;
    return chosen ? QString::fromUtf8(chosen) : QString();
}
