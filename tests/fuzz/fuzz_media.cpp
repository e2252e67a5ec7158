#include "fuzz_media.h"

#include "fuzz_sound.h"
#include "fuzz_support.h"

#include <QBuffer>
#include <QImage>
#include <QtEndian>

namespace fuzz {
namespace {
QByteArray image(const char* format)
{
    QImage picture(6, 4, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    FUZZ_CHECK(picture.save(&buffer, format));
    return out;
}

QByteArray recording(sound::Sample sample, int bytesPerSample)
{
    sound::Pcm pcm;
    pcm.sampleRate = 8000;
    pcm.channels = 1;
    pcm.sample = sample;
    pcm.data = QByteArray(40 * bytesPerSample, '\x10');
    return sound::encode(pcm);
}

const QByteArray& pictureBytes(Picture kind)
{
    static const QByteArray jpeg = image("JPG"), bmp = image("BMP"), png = image("PNG");
    // Qt reads GIF but cannot write it: one white pixel, written out.
    static const QByteArray gif = QByteArray::fromHex("47494638396101000100800000ffffff00000021f90401000000002c00000000"
                                                      "010001000002024401003b");
    static const QByteArray text = QByteArrayLiteral("cat, dog\r\nnot a picture\r\n");
    static const QByteArray empty;
    switch (kind) {
    case Picture::Jpeg: return jpeg;
    case Picture::Bmp: return bmp;
    case Picture::Gif: return gif;
    case Picture::Png: return png;
    case Picture::NotAPicture: return text;
    default: return empty;
    }
}

const QByteArray& recordingBytes(Recording kind)
{
    static const QByteArray pcm16 = recording(sound::Sample::Int16, 2), pcm8 = recording(sound::Sample::UInt8, 1),
                            floats = recording(sound::Sample::Float, 4);
    // The RIFF header alone, cut before its format chunk.
    static const QByteArray header = pcm16.left(20);
    static const QByteArray text = QByteArrayLiteral("RIFF? no, a word list\r\n");
    static const QByteArray empty;
    switch (kind) {
    case Recording::Pcm16: return pcm16;
    case Recording::Pcm8: return pcm8;
    case Recording::Float: return floats;
    case Recording::NotASound: return text;
    case Recording::HeaderOnly: return header;
    default: return empty;
    }
}
} // namespace

bool loads(Picture kind) { return int(kind) < int(Picture::Missing); }
bool plays(Recording kind) { return int(kind) < int(Recording::Missing); }

void Beside::picture(const QString& path, Picture kind)
{
    const bool file = kind != Picture::Missing && kind != Picture::Folder;
    place(path, int(kind), file ? &pictureBytes(kind) : nullptr);
    if (kind == Picture::Folder)
        makeFolder(path);
}

void Beside::recording(const QString& path, Recording kind)
{
    const bool file = kind != Recording::Missing && kind != Recording::Folder;
    place(path, 0x100 | int(kind), file ? &recordingBytes(kind) : nullptr);
    if (kind == Recording::Folder)
        makeFolder(path);
}

void Beside::place(const QString& path, int tag, const QByteArray* contents)
{
    auto it = placed_.find(path);
    if (it != placed_.end() && *it == tag)
        return;
    if (contents)
        FUZZ_CHECK(writeFile(path, *contents));
    else
        removePath(path);
    placed_[path] = tag;
}

} // namespace fuzz
