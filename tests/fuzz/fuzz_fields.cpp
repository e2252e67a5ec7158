// The field reader under every word list and own word file: the bytes of a
// file decoded as Windows-1252, UTF-8 or UTF-16, then read field by field.
//
// Properties: decoding loses nothing (the text encodes back to the same bytes
// in the encoding it was read as, Windows-1252, UTF-8 or UTF-16, byte-order
// marks at the start aside); every field read
// consumes input, so the fields are never more than the characters; and the
// fields are those of a second reader written here another way (the text cut
// into lines first, then each line into fields).
#include "fuzz_support.h"

#include "core/fields.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <QStringList>
#include <array>
#include <memory>

namespace {
bool isLineEnd(QChar c) { return c == u'\n' || c == u'\r'; }
bool isBlank(QChar c) { return c == u' ' || c == u'\t'; }

// Strict UTF-8 (no overlong forms, no surrogates, nothing past U+10FFFF).
bool validUtf8(const QByteArray& bytes)
{
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qsizetype n = bytes.size();
    for (qsizetype i = 0; i < n;) {
        const unsigned c = p[i];
        int more;
        unsigned cp, least;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            more = 1, cp = c & 0x1F, least = 0x80;
        } else if ((c & 0xF0) == 0xE0) {
            more = 2, cp = c & 0x0F, least = 0x800;
        } else if ((c & 0xF8) == 0xF0) {
            more = 3, cp = c & 0x07, least = 0x10000;
        } else {
            return false;
        }
        if (n - i <= more)
            return false;
        for (int k = 1; k <= more; ++k) {
            if ((p[i + k] & 0xC0) != 0x80)
                return false;
            cp = (cp << 6) | (p[i + k] & 0x3F);
        }
        if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        i += more + 1;
    }
    return true;
}

// The text back in Windows-1252, from the code page as the reader decodes
// it byte by byte; false when a character has no code (then it was not read
// as Windows-1252).
bool encode1252(const QString& text, QByteArray* out)
{
    // Character to code, -1 where no code reads as that character.
    static const auto codes = [] {
        auto c = std::make_unique<std::array<std::int16_t, 0x10000>>();
        c->fill(-1);
        for (int b = 0; b < 256; ++b) {
            const QString one = fields::decode1252(QByteArray(1, char(b)));
            FUZZ_CHECK(one.size() == 1);
            // Every code its own character, or bytes could not be told apart.
            FUZZ_CHECK((*c)[one[0].unicode()] == -1);
            (*c)[one[0].unicode()] = std::int16_t(b);
        }
        return c;
    }();
    out->clear();
    out->reserve(text.size());
    for (QChar c : text) {
        const int code = (*codes)[c.unicode()];
        if (code < 0)
            return false;
        out->append(char(code));
    }
    return true;
}

// The fields of the text, found line by line: a line end is LF, CR LF or a
// lone CR, and a line end at the very end of the text starts no new line.
// Within a line: blanks before a field are dropped; a field in quotes runs to
// the closing quote or the line's end, and what follows it up to the next
// comma is dropped; any other field runs to the next comma and loses its
// blanks at the end. A comma at the end of a line gives an empty field, but
// not at the very end of the text.
QStringList fieldsByLines(const QString& text)
{
    QStringList lines;
    QString line;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!isLineEnd(text[i])) {
            line += text[i];
            continue;
        }
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
        lines << line;
        line.clear();
    }
    const bool endsInLineEnd = !text.isEmpty() && isLineEnd(text.back());
    if (!endsInLineEnd && !text.isEmpty())
        lines << line;

    QStringList out;
    for (qsizetype l = 0; l < lines.size(); ++l) {
        const QString& s = lines[l];
        const bool lastOfText = l == lines.size() - 1 && !endsInLineEnd;
        qsizetype i = 0;
        while (true) {
            while (i < s.size() && isBlank(s[i]))
                ++i;
            QString field;
            if (i < s.size() && s[i] == u'"') {
                const qsizetype close = s.indexOf(u'"', i + 1);
                field = close < 0 ? s.mid(i + 1) : s.mid(i + 1, close - i - 1);
                const qsizetype comma = close < 0 ? -1 : s.indexOf(u',', close);
                i = comma < 0 ? s.size() : comma;
            } else {
                const qsizetype comma = s.indexOf(u',', i);
                const qsizetype end = comma < 0 ? s.size() : comma;
                field = s.mid(i, end - i);
                while (!field.isEmpty() && isBlank(field.back()))
                    field.chop(1);
                i = end;
            }
            out << field;
            if (i >= s.size())
                break;
            ++i; // past the comma
            if (i == s.size() && lastOfText)
                break;
        }
    }
    return out;
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::startQuietly();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes = fuzz::bytes(data, size);
    const QString text = fields::decodeWordFile(bytes);

    // Decoding loses nothing.
    const QByteArray mark = "\xEF\xBB\xBF";
    const bool marked = bytes.startsWith(mark);
    // A mark doubled by a second editor goes with the first.
    const QByteArray body = marked ? bytes.mid(bytes.mid(3).startsWith(mark) ? 6 : 3) : bytes;
    QByteArray as1252;
    const bool little = bytes.startsWith("\xFF\xFE"), big = bytes.startsWith("\xFE\xFF");
    if (little || big) {
        // UTF-16 by its mark: whole, well-formed text encodes back to its bytes.
        const QByteArray second = little ? QByteArray("\xFF\xFE") : QByteArray("\xFE\xFF");
        const QByteArray utf16 = bytes.mid(bytes.mid(2).startsWith(second) ? 4 : 2);
        // Kept as a character: a third mark is text, as it is in UTF-8.
        QStringDecoder check(little ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE,
                             QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
        const QString again = check(utf16);
        QStringEncoder back(little ? QStringEncoder::Utf16LE : QStringEncoder::Utf16BE, QStringEncoder::Flag::Stateless);
        if (utf16.size() % 2 == 0 && !check.hasError())
            FUZZ_CHECK(text == again && QByteArray(back(text)) == utf16);
    } else if (marked) {
        if (validUtf8(body))
            FUZZ_CHECK(text.toUtf8() == body);
    } else if (validUtf8(bytes)) {
        FUZZ_CHECK(text.toUtf8() == bytes); // plain ASCII reads the same either way
    } else {
        FUZZ_CHECK(text.size() == bytes.size());
        FUZZ_CHECK(encode1252(text, &as1252) && as1252 == bytes);
    }

    // Every field consumes input, and no field holds a line end.
    fields::Reader reader(text);
    QStringList got;
    while (!reader.atEnd()) {
        FUZZ_CHECK(got.size() < text.size());
        got << reader.next();
        FUZZ_CHECK(!got.back().contains(u'\n') && !got.back().contains(u'\r'));
    }
    FUZZ_CHECK(reader.next().isEmpty() && reader.atEnd());

    FUZZ_CHECK(got == fieldsByLines(text));
    return 0;
}
