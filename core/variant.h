#pragma once
// The English variant's folders, set in one place: the sound folder follows
// UsEnglish; the picture folder is "Pictures_US/" only under American English
// for the topics drawn for America, else "Pictures/"; each variant has its
// own word list.
#include <QString>

namespace variant {

// Sets SoundsFolder and PicturesFolder from AppFolder, UsEnglish and CurrentTopic.
void applyFolders();
// AppFolder + "Words_UK.txt" or "Words_US.txt".
QString wordListPath();

} // namespace variant
