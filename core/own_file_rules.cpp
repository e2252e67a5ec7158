#include "core/own_file_rules.h"

#include "core/word_forms.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace ownfile {

WordFile readWordFile(const QString& path)
{
    WordFile out;
    QFile file(path);
    // A folder or a pipe named .txt is no word list (and a pipe would block).
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return out;
    // One byte more than the bound tells a file past it from one just at it.
    const QByteArray bytes = file.read(MaxFileBytes + 1);
    if (file.error() != QFileDevice::NoError)
        return out;
    out.readable = true;
    const bool cut = bytes.size() > MaxFileBytes;
    fields::Reader reader(fields::decodeWordFile(cut ? bytes.left(MaxFileBytes) : bytes, &out.encoding));
    while (!reader.atEnd() && out.entries.size() <= MaxEntries) {
        out.lines << reader.line();
        out.entries << reader.next();
    }
    out.tooLarge = cut && out.entries.size() <= MaxEntries;
    return out;
}

bool blank(const QString& entry) { return wordforms::shown(entry).trimmed().isEmpty(); }

int wordsIn(const WordFile& file)
{
    return int(std::count_if(file.entries.begin(), file.entries.end(), [](const QString& e) { return !blank(e); }));
}

Refusal refusal(const WordFile& file)
{
    if (!file.readable)
        return Refusal::Unreadable;
    if (file.entries.size() > MaxEntries)
        return Refusal::TooMany;
    if (file.tooLarge)
        return Refusal::TooLarge;
    if (wordsIn(file) < MinEntries)
        return Refusal::TooFew;
    return Refusal::None;
}

QString picturePath(const Place& place, int n)
{
    return place.folder + place.name + QString::number(n) + QStringLiteral(".jpg");
}

} // namespace ownfile
