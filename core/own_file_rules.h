#pragma once
// What makes an own word file usable, judged the same way by the loader and
// by the checker of word files: the file read whole into its entries, and
// the reasons it is refused before any picture is looked at.
#include "core/fields.h"
#include "core/own_file_path.h"

#include <QString>
#include <QStringList>

namespace ownfile {

// At least 9 and at most 101 entries make a usable file.
constexpr int MinEntries = 9, MaxEntries = 101;

struct WordFile {
    bool readable = false; // opened and read to its end
    fields::Encoding encoding = fields::Encoding::Windows1252;
    QStringList entries;   // every entry in file order, also past the 101st
    QList<int> lines;      // the line of the file each entry stands on, from 1
};

// Reads every entry of the word file at path.
WordFile readWordFile(const QString& path);

enum class Refusal { None, Unreadable, TooFew, TooMany };
// Why the file is refused as it stands ("  Invalid file ! "), or None.
Refusal refusal(const WordFile& file);

// The picture of entry n beside the word file: name + n + ".jpg".
QString picturePath(const Place& place, int n);

} // namespace ownfile
