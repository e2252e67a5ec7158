/*
 * Works out the word file's path from the dialog's answer and splits that path into a folder and a
 * file-name stem.
 */
#include "core/own_file_path.h"

namespace ownfile {

QString wordFilePath(const QString& chosen)
{
    const QString ending = QStringLiteral(".txt");
    // The file dialog offers "UPPER.TXT" under "*.txt" too.
    if (chosen.endsWith(ending, Qt::CaseInsensitive))
        return chosen;
    // This search is case-sensitive: "a.txt.bak" gives "a.txt", but "a.TXT.bak" falls through to
    // its first three characters.
    const qsizetype at = chosen.indexOf(ending);
    if (at >= 0)
        return chosen.left(at + ending.size());
    return chosen.left(3);
}

Place split(const QString& wordFilePath)
{
    const QString stem = wordFilePath.chopped(qMin<qsizetype>(4, wordFilePath.size()));
    const qsizetype slash = stem.lastIndexOf(QLatin1Char('/'));
    return {stem.left(slash + 1), stem.mid(slash + 1)};
}

} // namespace ownfile
