/*
 * Finds the folder that holds the program's data: the executable's own folder, or the install
 * location reached from it, whichever holds a word list. A build can override PW_DATA_FROM_BIN by
 * defining it.
 */
#include "core/program_folder.h"

#include <QDir>
#include <QFileInfo>

#ifndef PW_DATA_FROM_BIN
#define PW_DATA_FROM_BIN "../share/pindlewick"
#endif

namespace program_folder {
namespace {
// Either word list marks a data folder: the generator writes both.
bool holdsWords(const QDir& dir)
{
    return QFileInfo(dir.filePath(QStringLiteral("Words_UK.txt"))).isFile()
        || QFileInfo(dir.filePath(QStringLiteral("Words_US.txt"))).isFile();
}
} // namespace

QString installedFromBin() { return QStringLiteral(PW_DATA_FROM_BIN); }

QString find(const QString& executableFolder, const QString& fromBin)
{
    // The executable's folder is made absolute and cleaned first, so a relative or "."-laden
    // folder still compares and joins cleanly.
    const QDir beside(QDir::cleanPath(QDir(executableFolder).absolutePath()));
    // An empty fromBin leaves nothing else to try.
    if (holdsWords(beside) || fromBin.isEmpty())
        return beside.path();
    // cleanPath resolves the "..": "/usr/bin" with "../share/pindlewick" gives
    // "/usr/share/pindlewick".
    const QDir installed(QDir::cleanPath(beside.filePath(fromBin)));
    return holdsWords(installed) ? installed.path() : beside.path();
}

} // namespace program_folder
