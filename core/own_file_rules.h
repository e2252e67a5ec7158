#pragma once
// What makes an own word file usable, judged the same way by the loader and
// by the checker of word files: the file read into its entries, and the
// reasons it is refused before any picture is looked at.
#include "core/fields.h"
#include "core/own_file_path.h"

#include <QString>
#include <QStringList>

namespace ownfile {

// At least 9 and at most 101 entries make a usable file.
constexpr int MinEntries = 9, MaxEntries = 101;

// Reading stops here: a list of 101 short words is a few kilobytes, even in
// UTF-16, so a file past this size is no word list (a wrong file chosen, a
// log) and is refused without being read through.
constexpr qint64 MaxFileBytes = 1 << 20;

struct WordFile {
    bool readable = false;  // opened and read
    bool tooLarge = false;  // longer than MaxFileBytes, with no 102nd entry in the part read
    fields::Encoding encoding = fields::Encoding::Windows1252;
    QStringList entries;    // the entries in file order, up to the 102nd: reading stops there
    QList<int> lines;       // the line of the file each entry stands on, from 1
};

// Reads the entries of the word file at path, at most MaxEntries + 1 of them
// and at most MaxFileBytes.
WordFile readWordFile(const QString& path);

// An entry with nothing to show: a game would show an empty word, and an
// empty first word means "no topic", so the loader never draws one.
bool blank(const QString& entry);
// The entries that can be drawn.
int wordsIn(const WordFile& file);

enum class Refusal {
    None,
    Unreadable,
    TooFew,   // fewer than MinEntries entries that are not blank
    TooMany,  // a 102nd entry
    TooLarge, // past MaxFileBytes
};
// Why the file is refused as it stands ("  Invalid file ! "), or None.
Refusal refusal(const WordFile& file);

// The picture of entry n beside the word file: name + n + ".jpg".
QString picturePath(const Place& place, int n);

} // namespace ownfile
