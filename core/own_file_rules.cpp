#include "core/own_file_rules.h"

#include <QFile>
#include <QFileInfo>

namespace ownfile {

WordFile readWordFile(const QString& path)
{
    WordFile out;
    QFile file(path);
    // A folder or a pipe named .txt is no word list (and a pipe would block).
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return out;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return out;
    out.readable = true;
    fields::Reader reader(fields::decodeWordFile(bytes, &out.encoding));
    while (!reader.atEnd()) {
        out.lines << reader.line();
        out.entries << reader.next();
    }
    return out;
}

Refusal refusal(const WordFile& file)
{
    if (!file.readable)
        return Refusal::Unreadable;
    if (file.entries.size() > MaxEntries)
        return Refusal::TooMany;
    if (file.entries.size() < MinEntries)
        return Refusal::TooFew;
    return Refusal::None;
}

QString picturePath(const Place& place, int n)
{
    return place.folder + place.name + QString::number(n) + QStringLiteral(".jpg");
}

} // namespace ownfile
