#include "platform/picture.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QImageReader>
#include <algorithm>
#include <optional>

namespace picture {

namespace {
enum class Size { Stored, Least };

// Files up to this size are read in one go: the decoders look at the start
// of the file again and again while they find its format, each time a
// system call on a file. Larger ones (a camera's photos) are read as the
// decoder goes, with no copy of the whole file.
constexpr qint64 ReadWholeBytes = 256 << 10;

// The format the first bytes of a file name, for the kinds the program's
// pictures come in. Left to itself the reader asks every decoder it has
// (loading each one's libraries: TIFF, SVG, MNG, WebP and more, a megabyte
// and a half held for the rest of the run) before the ones built into Qt,
// so a BMP was recognised last. Empty: the reader decides as before.
QByteArray formatOf(QIODevice& device)
{
    const QByteArray head = device.peek(12);
    if (head.startsWith("BM"))
        return "bmp";
    if (head.startsWith("\xFF\xD8\xFF"))
        return "jpeg";
    if (head.startsWith("GIF87a") || head.startsWith("GIF89a"))
        return "gif";
    if (head.startsWith("\x89PNG\r\n\x1A\n"))
        return "png";
    if (head.startsWith("RIFF") && head.mid(8, 4) == "WEBP")
        return "webp";
    return {};
}

// Reads a picture as it is stored, or upright as a camera meant it; with a
// box, a JPEG is shrunk toward twice that box while it is read.
Reading decode(const QString& path, bool upright, std::optional<QSize> box, Size size = Size::Stored)
{
    Reading r;
    // Only regular files: opening a pipe would wait for a writer forever.
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isFile()) {
        r.fault = Fault::Missing;
        return r;
    }
    QFile file(path);
    QBuffer whole;
    QIODevice* device = &file;
    if (!file.open(QIODevice::ReadOnly)) {
        r.fault = Fault::Damaged;
        return r;
    }
    if (info.size() <= ReadWholeBytes) {
        whole.setData(file.read(ReadWholeBytes + 1));
        file.close();
        whole.open(QIODevice::ReadOnly);
        device = &whole;
    }
    QImageReader reader(device);
    const QByteArray format = formatOf(*device);
    if (format.isEmpty())
        reader.setDecideFormatFromContent(true);
    else {
        reader.setFormat(format);
        reader.setAutoDetectImageFormat(false);
    }
    reader.setAutoTransform(upright);
    r.size = reader.size();
    // Twice the box leaves the smoothing something to work with; the JPEG
    // decoder then skips most of a large photo's pixels. Only JPEG: the PNG
    // decoder's own scaling turns a two-colour picture black.
    if (box && r.size.isValid() && reader.format() == "jpeg" && reader.supportsOption(QImageIOHandler::ScaledSize)) {
        const QSize wanted = r.size.scaled(*box * 2, Qt::KeepAspectRatio);
        if (wanted.width() < r.size.width())
            reader.setScaledSize(wanted);
    }
    if (size == Size::Least && r.size.isValid() && reader.format() == "jpeg") {
        const qint64 limit = qint64(QImageReader::allocationLimit()) << 20;
        if (limit > 0 && qint64(r.size.width()) * r.size.height() * 4 > limit) {
            r.fault = Fault::TooLarge;
            return r;
        }
        reader.setScaledSize(QSize(std::max(r.size.width() / 8, 1), std::max(r.size.height() / 8, 1)));
    }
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
} // namespace

Reading read(const QString& path) { return decode(path, false, std::nullopt); }

Reading readToTest(const QString& path) { return decode(path, false, std::nullopt, Size::Least); }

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

QImage fitted(const QImage& image, QSize box)
{
    QImage out(box, QImage::Format_RGB32);
    out.fill(Qt::white);
    if (image.isNull())
        return out;
    const QSize size = image.size().scaled(box, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
    QPainter painter(&out);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // A transparent picture shows on the white.
    painter.drawImage(QRect(QPoint((box.width() - size.width()) / 2, (box.height() - size.height()) / 2), size),
                      image.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    return out;
}

Reading readFitted(const QString& path, QSize box)
{
    Reading r = decode(path, true, box);
    if (!r.image.isNull())
        r.image = fitted(r.image, box);
    return r;
}

QImage compact(QImage image)
{
    if (image.format() == QImage::Format_RGB32)
        image.convertTo(QImage::Format_RGB888);
    return image;
}

QByteArray jpeg(const QImage& image, int quality)
{
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", quality);
    return out;
}

} // namespace picture
