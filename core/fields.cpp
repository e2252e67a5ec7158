/*
 * Turns a word file's bytes into text by checking for a byte-order mark, then for valid UTF-8, and
 * otherwise falling back to Windows-1252. Reader then hands that text out field by field while
 * counting lines. Reader keeps its position and line number between calls, so fields must be taken
 * in order with next() until atEnd().
 */
#include "core/fields.h"

#include <QStringDecoder>

#include <algorithm>

namespace fields {
namespace {
// Windows-1252 codes 0x80 to 0x9F; the rest of the code page is Latin-1.
constexpr char16_t High1252[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

bool isLineEnd(QChar c) { return c == u'\n' || c == u'\r'; }
bool isBlank(QChar c) { return c == u' ' || c == u'\t'; }
} // namespace

QString decode1252(const QByteArray& bytes)
{
    QString out;
    out.resize(bytes.size());
    QChar* d = out.data();
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        // Each byte gives exactly one character, which is why out was sized to bytes.size() before
        // the loop.
        d[i] = (b >= 0x80 && b <= 0x9F) ? QChar(High1252[b - 0x80]) : QChar(b);
    }
    return out;
}

QString decodeWordFile(const QByteArray& bytes, Encoding* readAs)
{
    Encoding unused;
    // A caller that passes no pointer still gets every assignment below, made into the local
    // variable.
    Encoding& as = readAs ? *readAs : unused;
    const bool littleEndian = bytes.startsWith("\xFF\xFE"), bigEndian = bytes.startsWith("\xFE\xFF");
    if (littleEndian || bigEndian) {
        as = littleEndian ? Encoding::Utf16LE : Encoding::Utf16BE;
        QStringDecoder utf16(littleEndian ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE,
                             QStringDecoder::Flag::Stateless);
        return utf16(bytes.mid(2));
    }
    as = Encoding::Utf8;
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        return utf8(bytes.mid(3));
    }
    // All-ASCII bytes read the same in UTF-8 and in Windows-1252, so they skip the UTF-8 attempt
    // and are reported as Windows-1252.
    const bool plainAscii = std::all_of(bytes.begin(), bytes.end(), [](char c) { return (c & 0x80) == 0; });
    if (!plainAscii) {
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString text = utf8(bytes);
        // Invalid UTF-8, such as a lone 0xE9 byte written for "é", falls through to Windows-1252.
        if (!utf8.hasError())
            return text;
    }
    as = Encoding::Windows1252;
    return decode1252(bytes);
}

QString nameOf(Encoding encoding)
{
    switch (encoding) {
    case Encoding::Windows1252: return QStringLiteral("Windows-1252");
    case Encoding::Utf8: return QStringLiteral("UTF-8");
    case Encoding::Utf16LE: return QStringLiteral("UTF-16 (little-endian)");
    case Encoding::Utf16BE: return QStringLiteral("UTF-16 (big-endian)");
    }
    return {};
}

Reader::Reader(QString text) : text_(std::move(text)) {}

QString Reader::next()
{
    const qsizetype n = text_.size();
    while (pos_ < n && isBlank(text_[pos_]))
        ++pos_;

    QString field;
    // Example: the text a, "b,c"x ,d followed by CR LF yields "a", "b,c" and "d", and the line
    // count goes up to 2.
    if (pos_ < n && text_[pos_] == u'"') {
        const qsizetype start = ++pos_;
        while (pos_ < n && text_[pos_] != u'"' && !isLineEnd(text_[pos_]))
            ++pos_;
        field = text_.mid(start, pos_ - start);
        if (pos_ < n && text_[pos_] == u'"')
            ++pos_;
        // Anything between the closing quote and the next comma or line end is discarded.
        while (pos_ < n && text_[pos_] != u',' && !isLineEnd(text_[pos_]))
            ++pos_;
    } else {
        const qsizetype start = pos_;
        while (pos_ < n && text_[pos_] != u',' && !isLineEnd(text_[pos_]))
            ++pos_;
        qsizetype end = pos_;
        while (end > start && isBlank(text_[end - 1]))
            --end;
        field = text_.mid(start, end - start);
    }

    // Past the delimiter.
    if (pos_ < n) {
        if (text_[pos_] == u',') {
            ++pos_;
        } else if (text_[pos_] == u'\r') {
            ++pos_;
            ++line_;
            if (pos_ < n && text_[pos_] == u'\n')
                ++pos_;
        } else if (text_[pos_] == u'\n') {
            ++pos_;
            ++line_;
        }
    }
    // The delimiter has already been consumed, so text that ends in a comma or a line end gives no
    // empty last field once atEnd() turns true.
    return field;
}

} // namespace fields
