#pragma once
// Where the program's data lies: the word lists and the picture and sound
// folders. A built program finds them beside itself; an installed one, whose
// executable is in <prefix>/bin, finds them in <prefix>/share/pindlewick.
#include <QString>

namespace program_folder {

// The data folder relative to the folder of the installed executable, as
// installed ("../share/pindlewick").
QString installedFromBin();

// The data folder as seen from an executable in `executableFolder`:
// the executable's own folder when a word list lies there (a build, or a
// folder copied whole), else `executableFolder`/`fromBin` when a word list
// lies there, else the executable's own folder (the program then reports
// missing files as it always did). The result is a clean absolute path
// without a trailing "/".
QString find(const QString& executableFolder, const QString& fromBin = installedFromBin());

} // namespace program_folder
