#include "platform/picture.h"

#include <QFileInfo>
#include <QImageReader>

namespace picture {

Reading read(const QString& path)
{
    Reading r;
    // Only regular files: opening a pipe would wait for a writer forever.
    if (path.isEmpty() || !QFileInfo(path).isFile()) {
        r.fault = Fault::Missing;
        return r;
    }
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(false);
    r.size = reader.size();
    r.image = reader.read();
    if (!r.image.isNull())
        return r;
    // The decoder refuses a picture whose pixels would pass its allocation
    // limit (128 MB: about 5790 x 5790 at four bytes a pixel) before reading
    // any of them; that is no damage, and a teacher can mend it by saving it smaller.
    const qint64 limit = qint64(QImageReader::allocationLimit()) << 20;
    const qint64 needs = qint64(r.size.width()) * r.size.height() * 4;
    r.fault = limit > 0 && r.size.isValid() && needs > limit ? Fault::TooLarge : Fault::Damaged;
    return r;
}

QImage load(const QString& path) { return read(path).image; }

bool cutShort(const QByteArray& file)
{
    if (!file.startsWith("\xFF\xD8"))
        return false;
    // Inside the coded data a 0xFF byte is always followed by 0x00 or a
    // restart marker, so the end marker after the last scan's start is the
    // real end; a thumbnail's own markers lie before the main picture's scans.
    const qsizetype lastScan = file.lastIndexOf("\xFF\xDA");
    return lastScan < 0 || file.indexOf("\xFF\xD9", lastScan + 2) < 0;
}

} // namespace picture
