/*
 * Encodes a QImage into GIF bytes in memory with giflib. encode converts the picture to 32-bit
 * ARGB and asks index for a palette and one index per pixel, exact when the colours fit and
 * quantized otherwise. It then pads the palette to a power of two and writes the screen
 * descriptor, an optional graphics control extension for transparency, one image descriptor and
 * the rows. giflib hands every written byte to appendTo, which adds it to the QByteArray passed to
 * EGifOpen. Each failure stops the writing and leaves an error text naming the stage.
 */
#include "gif.h"

#include <gif_lib.h>

#include <QHash>
#include <vector>

namespace gif {
namespace {
// giflib's output callback: UserData is the QByteArray given to EGifOpen, and returning the full
// length tells giflib that every byte was taken.
int appendTo(GifFileType* file, const GifByteType* bytes, int length)
{
    static_cast<QByteArray*>(file->UserData)->append(reinterpret_cast<const char*>(bytes), length);
    return length;
}

// Always returns false, so a caller can write ok = failed(...) to record the stage and giflib's
// message in one step; a null error pointer is allowed.
bool failed(QString* error, const char* what, int code)
{
    if (error)
        *error = QStringLiteral("%1: %2").arg(QLatin1String(what), QString::fromUtf8(GifErrorString(code)));
    return false;
}

// A palette and one index per pixel.
struct Indexed {
    // The palette, in file order.
    std::vector<GifColorType> colours;
    // One palette index per pixel, row after row, w × h in all.
    std::vector<GifByteType> pixels;
    // Palette index of the transparent colour, or -1 when there is none.
    int transparent = -1;
};

// Exact when the image has few enough colours; otherwise giflib's own
// median-cut quantizer picks the 256.
bool index(const QImage& image, Indexed& out, QString* error)
{
    // The first pass only looks for any pixel with alpha 0. It stops after the first row that has
    // one. If it finds one, palette entry 0 is kept for transparency, which leaves 255 entries for
    // opaque colours.
    const int w = image.width(), h = image.height();
    out.pixels.resize(size_t(w) * h);
    bool anyClear = false;
    for (int y = 0; y < h && !anyClear; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < w; ++x)
            anyClear = anyClear || qAlpha(row[x]) == 0;
    }
    const int room = anyClear ? 255 : 256;
    if (anyClear)
        out.colours.push_back({0, 0, 0});

    // Maps each opaque colour to its palette index. When entry 0 is taken, new colours start at
    // index 1 because colours already holds one entry.
    QHash<QRgb, int> seen;
    bool exact = true;
    for (int y = 0; y < h && exact; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            const QRgb c = row[x];
            if (qAlpha(c) == 0) {
                // The ground keeps its colour for readers that show no transparency.
                out.colours[0] = {GifByteType(qRed(c)), GifByteType(qGreen(c)), GifByteType(qBlue(c))};
                out.pixels[size_t(y) * w + x] = 0;
                continue;
            }
            // Alpha is forced to 255, so colours that differ only in partial alpha share one
            // entry.
            const QRgb opaque = c | 0xFF000000;
            auto it = seen.find(opaque);
            if (it == seen.end()) {
                // A new colour that finds the room full ends the exact pass. That is the 257th
                // colour, or the 256th when there is transparency. The break leaves the row, and
                // the outer loop's condition stops the rest.
                if (seen.size() == room) {
                    exact = false;
                    break;
                }
                it = seen.insert(opaque, int(out.colours.size()));
                out.colours.push_back({GifByteType(qRed(c)), GifByteType(qGreen(c)), GifByteType(qBlue(c))});
            }
            out.pixels[size_t(y) * w + x] = GifByteType(*it);
        }
    }
    if (anyClear)
        out.transparent = 0;
    if (exact)
        return true;

    // Too many colours: quantize the opaque picture (transparency is not
    // kept here; no picture of the program needs both).
    std::vector<GifByteType> r(size_t(w) * h), g(r.size()), b(r.size());
    // Every pixel's RGB goes to the quantizer, transparent ones included, since the index reserved
    // for them is given up below.
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            const size_t i = size_t(y) * w + x;
            r[i] = GifByteType(qRed(row[x]));
            g[i] = GifByteType(qGreen(row[x]));
            b[i] = GifByteType(qBlue(row[x]));
        }
    }
    // GifQuantizeBuffer may use fewer than 256 colours; it reports the number in count and the
    // palette is cut to it.
    int count = 256;
    out.colours.assign(256, GifColorType{0, 0, 0});
    if (GifQuantizeBuffer(unsigned(w), unsigned(h), &count, r.data(), g.data(), b.data(), out.pixels.data(),
                          out.colours.data())
        == GIF_ERROR) {
        if (error)
            *error = QStringLiteral("the colours could not be reduced");
        return false;
    }
    out.colours.resize(size_t(count));
    // Quantized indices reserve no entry 0, so the transparency found above is dropped.
    out.transparent = -1;
    return true;
}
} // namespace

QByteArray encode(const QImage& source, QString* error)
{
    // A null image gives "no picture" and an empty result.
    if (source.isNull()) {
        if (error)
            *error = QStringLiteral("no picture");
        return {};
    }
    // The conversion makes each scan line an array of QRgb, which is how index reads it.
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    Indexed indexed;
    if (!index(image, indexed, error))
        return {};

    // A colour table's size is a power of two.
    const int bits = GifBitSize(int(indexed.colours.size()));
    indexed.colours.resize(size_t(1) << bits, GifColorType{0, 0, 0});
    ColorMapObject* map = GifMakeMapObject(1 << bits, indexed.colours.data());
    if (!map) {
        if (error)
            *error = QStringLiteral("no colour table");
        return {};
    }

    QByteArray bytes;
    int code = 0;
    // On failure EGifOpen returns null and leaves its error in code; the map made above is freed
    // before returning.
    GifFileType* file = EGifOpen(&bytes, appendTo, &code);
    if (!file) {
        GifFreeMapObject(map);
        failed(error, "open", code);
        return {};
    }
    bool ok = true;
    // true selects GIF89, which the graphics control extension for transparency requires.
    EGifSetGifVersion(file, indexed.transparent >= 0);
    // The logical screen is the picture's size, with the colour resolution in bits, background
    // index 0 and the global colour table.
    if (EGifPutScreenDesc(file, image.width(), image.height(), bits, 0, map) == GIF_ERROR)
        ok = failed(error, "screen", file->Error);
    if (ok && indexed.transparent >= 0) {
        // A graphics control block whose TransparentColor is index 0. EGifGCBToExtension packs it
        // into the 4-byte extension that giflib writes.
        GraphicsControlBlock control{};
        control.DisposalMode = DISPOSAL_UNSPECIFIED;
        control.TransparentColor = indexed.transparent;
        GifByteType extension[4];
        const size_t length = EGifGCBToExtension(&control, extension);
        if (EGifPutExtension(file, GRAPHICS_EXT_FUNC_CODE, int(length), extension) == GIF_ERROR)
            ok = failed(error, "transparency", file->Error);
    }
    // One image covering the whole screen, not interlaced and with no local colour map, so it uses
    // the global table.
    if (ok && EGifPutImageDesc(file, 0, 0, image.width(), image.height(), false, nullptr) == GIF_ERROR)
        ok = failed(error, "image", file->Error);
    // Rows are written top to bottom from the index buffer, and the loop stops at the first failed
    // row.
    for (int y = 0; ok && y < image.height(); ++y)
        if (EGifPutLine(file, indexed.pixels.data() + size_t(y) * image.width(), image.width()) == GIF_ERROR)
            ok = failed(error, "line", file->Error);
    // The file is closed even after an error, to end giflib's writer. A close error is reported
    // only if nothing failed earlier, so the first error's text is the one kept.
    if (EGifCloseFile(file, &code) == GIF_ERROR && ok)
        ok = failed(error, "close", code);
    GifFreeMapObject(map);
    // Any failure yields an empty array, as the header promises.
    return ok ? bytes : QByteArray();
}

} // namespace gif
