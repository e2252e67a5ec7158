#pragma once
// Where an own word file and its pictures are, from the path the open-file
// dialog returned.
#include <QString>

namespace ownfile {

// The word file to open for the dialog's answer. A path ending in ".txt" is
// used whole (a folder such as "lists.txt/" inside it must not cut it short).
// Any other path is cut after its first ".txt", or to its first three
// characters when it has none, which leaves a path that cannot be opened and
// so ends in the loader's "  Invalid file ! ".
QString wordFilePath(const QString& chosen);

struct Place {
    QString folder; // ends in "/"; empty when the path has no "/"
    QString name;   // the file's name without its last four characters (".txt")
};
// Splits a word file's path: drop the last four characters, then cut after
// the last "/".
Place split(const QString& wordFilePath);

} // namespace ownfile
