/*
 * Derives the sound and picture folders and the word list path from AppFolder and UsEnglish.
 */
#include "core/variant.h"

#include "core/catalogue.h"
#include "core/shared.h"

namespace variant {

void applyFolders()
{
    Shared& s = shared();
    s.SoundsFolder = s.AppFolder + (s.UsEnglish ? QStringLiteral("Sounds_US/") : QStringLiteral("Sounds/"));
    // The picture folder depends on CurrentTopic as well, so this must run again after the topic
    // changes. Under American English, a topic not drawn for America gives "Sounds_US/" but
    // "Pictures/".
    const bool americanPictures = s.UsEnglish && catalogue::usesAmericanPictures(s.CurrentTopic);
    s.PicturesFolder = s.AppFolder + (americanPictures ? QStringLiteral("Pictures_US/") : QStringLiteral("Pictures/"));
}

QString wordListPath()
{
    const Shared& s = shared();
    return s.AppFolder + (s.UsEnglish ? QStringLiteral("Words_US.txt") : QStringLiteral("Words_UK.txt"));
}

} // namespace variant
