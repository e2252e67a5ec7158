/*
 * Lays out an own-word-file fuzz case on disk: the word file, a picture and a recording beside
 * each entry, and the queued random draws. The picture and recording bytes are built once in
 * memory and kept as statics. Beside writes them at each entry's path, skipping a path whose last
 * write had the same tag. layOwnFile reads the input in a fixed order: flags, control bytes, draw
 * bytes, then the word file's bytes. It reads the entries with the field reader so the case can
 * foretell the loader's verdict.
 */
#include "fuzz_media.h"

#include "fuzz_sound.h"
#include "fuzz_support.h"

#include "core/fields.h"
#include "core/own_file_rules.h"
#include "core/word_forms.h"
#include "platform/random.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QtEndian>
#include <vector>

namespace fuzz {
namespace {
QByteArray image(const char* format)
{
    // A 6 by 4 picture of one colour; if Qt cannot write the format, FUZZ_CHECK stops the run.
    QImage picture(6, 4, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    FUZZ_CHECK(picture.save(&buffer, format));
    return out;
}

// Forty samples at a quarter of full scale: short, but heard.
QByteArray recording(sound::Sample sample)
{
    sound::Pcm pcm;
    pcm.sampleRate = 8000;
    pcm.channels = 1;
    pcm.sample = sample;
    for (int i = 0; i < 40; ++i) {
        if (sample == sound::Sample::UInt8) {
            // 128 is silence for unsigned 8-bit samples, so 128 + 32 sits a quarter of full scale
            // above it.
            pcm.data.append(char(128 + 32));
        } else if (sample == sound::Sample::Int16) {
            // 8192 is a quarter of 32768, stored little-endian.
            const qint16 v = qToLittleEndian<qint16>(8192);
            pcm.data.append(reinterpret_cast<const char*>(&v), sizeof v);
        } else {
            const float v = 0.25f;
            pcm.data.append(reinterpret_cast<const char*>(&v), sizeof v);
        }
    }
    return sound::encode(pcm);
}

const QByteArray& pictureBytes(Picture kind)
{
    // Built on the first call; every later call returns the same bytes.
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
    // Reached for Empty, which place writes as a zero-byte file.
    default: return empty;
    }
}

const QByteArray& recordingBytes(Recording kind)
{
    static const QByteArray pcm16 = recording(sound::Sample::Int16), pcm8 = recording(sound::Sample::UInt8),
                            floats = recording(sound::Sample::Float);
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

// Rests on the enum's order: Png (3) is below Missing (4) and loads, while NotAPicture (5) does
// not.
bool loads(Picture kind) { return int(kind) < int(Picture::Missing); }
bool plays(Recording kind) { return int(kind) < int(Recording::Missing); }

void Beside::picture(const QString& path, Picture kind)
{
    // Missing and Folder pass no contents, so place removes the path; Folder then makes a
    // directory there.
    const bool file = kind != Picture::Missing && kind != Picture::Folder;
    place(path, int(kind), file ? &pictureBytes(kind) : nullptr);
    if (kind == Picture::Folder)
        makeFolder(path);
}

void Beside::recording(const QString& path, Recording kind)
{
    const bool file = kind != Recording::Missing && kind != Recording::Folder;
    // The 0x100 bit keeps recording tags (0x100 to 0x107) apart from picture tags (0 to 7) in the
    // one table.
    place(path, 0x100 | int(kind), file ? &recordingBytes(kind) : nullptr);
    if (kind == Recording::Folder)
        makeFolder(path);
}

void Beside::place(const QString& path, int tag, const QByteArray* contents)
{
    auto it = placed_.find(path);
    // A matching tag means the path already holds this kind, but only while nothing else has
    // touched it; forget() clears the table for that case.
    if (it != placed_.end() && *it == tag)
        return;
    if (contents)
        FUZZ_CHECK(writeFile(path, *contents));
    else
        removePath(path);
    placed_[path] = tag;
}

namespace {
// Names the open-file dialog may return: plain, with a space, beyond ASCII,
// with a second dot.
const QString Names[] = {
    QStringLiteral("words.txt"),
    QStringLiteral("My words.txt"),
    QStringLiteral("s\u0142owa.txt"),
    QStringLiteral("list.v2.txt"),
};

Beside beside;
} // namespace

Picture OwnFileCase::picture(int n) const
{
    if (n >= ownfile::MaxEntries)
        return Picture::Missing;
    // Entries past the control bytes read control 0, which gives Jpeg and Pcm16.
    return pictureOf(std::uint8_t(n < controls.size() ? controls[n] : 0));
}

Recording OwnFileCase::recording(int n) const
{
    if (n >= ownfile::MaxEntries)
        return Recording::Missing;
    return recordingOf(std::uint8_t(n < controls.size() ? controls[n] : 0));
}

bool OwnFileCase::invalid() const
{
    int words = 0;
    // Counts entries whose shown form is not blank.
    for (const QString& e : entries)
        words += !wordforms::shown(e).trimmed().isEmpty();
    return !readable || count() > ownfile::MaxEntries || (tooLarge && count() <= ownfile::MaxEntries)
           || words < ownfile::MinEntries;
}

// For example, folder ".../own1/", stem "My words" and n = 3 give ".../own1/My words3.jpg".
QString OwnFileCase::picturePath(int n) const { return folder + stem + QString::number(n) + QStringLiteral(".jpg"); }
QString OwnFileCase::recordingPath(int n) const { return folder + stem + QString::number(n) + QStringLiteral(".wav"); }

OwnFileCase layOwnFile(const std::uint8_t* data, std::size_t size)
{
    Input in(data, size);
    const std::uint8_t flags = in.byte();
    OwnFileCase c;
    // take clamps to what is left, so a count past the input's end gives fewer bytes.
    c.controls = in.take(in.byte());
    const QByteArray drawBytes = in.take(in.byte());
    const QByteArray words = in.rest();

    // The low two bits pick the name, and each name gets its own folder, "own0" to "own3".
    const int nameIndex = flags % 4;
    c.folder = scratch(QStringLiteral("own%1").arg(nameIndex)) + QLatin1Char('/');
    c.name = Names[nameIndex];
    // Drops ".txt", so "list.v2.txt" gives "list.v2".
    c.stem = c.name.chopped(4);
    c.wordFile = c.folder + c.name;
    // Bits 2 and 3: 1 removes the path, 2 puts a folder there, and 0 or 3 write the bytes.
    switch ((flags >> 2) % 4) {
    case 1: removePath(c.wordFile); break;
    case 2: makeFolder(c.wordFile); break;
    default: FUZZ_CHECK(writeFile(c.wordFile, words));
    }
    c.readable = QFileInfo(c.wordFile).isFile();

    // Reading stops at the 102nd entry, and the file is refused there.
    c.tooLarge = words.size() > ownfile::MaxFileBytes;
    fields::Reader reader(fields::decodeWordFile(words.left(ownfile::MaxFileBytes)));
    // The loop stops once count passes MaxEntries, leaving one entry too many to mark the file as
    // too long.
    while (!reader.atEnd() && c.count() <= ownfile::MaxEntries)
        c.entries << reader.next();
    for (int n = 0; n < std::min(c.count(), ownfile::MaxEntries); ++n) {
        beside.picture(c.picturePath(n), c.picture(n));
        beside.recording(c.recordingPath(n), c.recording(n));
    }

    std::vector<double> draws;
    // Byte b becomes b/256 in [0, 1), so 128 gives 0.5.
    for (char b : drawBytes)
        draws.push_back(std::uint8_t(b) / 256.0);
    // Then 1010 distinct, evenly spaced values in (0, 1), from 0.5/1010 up to 1009.5/1010.
    for (int i = 0; i < 1010; ++i)
        draws.push_back((i + 0.5) / 1010);
    Random::setSequence(draws);
    return c;
}

} // namespace fuzz
