#pragma once
// Reading word lists and own word files: the text as a sequence of fields.
//
// A field ends at a comma or a line end (LF, CR LF, or a lone CR). Spaces and
// tabs before a field are dropped. A field that starts with a double quote
// runs to the closing quote (commas allowed inside); the quotes are removed
// and whatever follows the closing quote up to the next comma or line end is
// ignored. A quote that is never closed ends at the line end, so one stray
// quote cannot swallow the rest of the file.
//
// Spaces and tabs at the end of an unquoted field are dropped too: a word
// typed as "cat " in a list could otherwise never be matched by a player who
// types "cat". Inside quotes every space is kept.
#include <QByteArray>
#include <QString>

namespace fields {

// The text of a word file. Windows-1252 is the format of the program's word
// lists and the default for own word files; a file that starts with a UTF-8
// byte-order mark, or whose bytes above 127 all form valid UTF-8, is read as
// UTF-8 instead (a file saved on Linux, where "café" would otherwise turn
// into "cafÃ©"). A file that starts with a UTF-16 byte-order mark, in either
// byte order, is read as UTF-16 (what Windows' editors call "Unicode"): read
// byte by byte it would be every other character a NUL.
enum class Encoding { Windows1252, Utf8, Utf16LE, Utf16BE };
QString decodeWordFile(const QByteArray& bytes, Encoding* readAs = nullptr);
// The encoding's name as a teacher's editor calls it: "UTF-16 (little-endian)".
QString nameOf(Encoding encoding);

// Plain Windows-1252 to Unicode; the five undefined codes map to the control
// characters of the same number.
QString decode1252(const QByteArray& bytes);

class Reader {
public:
    explicit Reader(QString text);
    // No field is left: the end of the text has been reached.
    bool atEnd() const { return pos_ >= text_.size(); }
    // The next field; an empty string at the end.
    QString next();
    // The line, counted from 1, that the next field starts on.
    int line() const { return line_; }

private:
    QString text_;
    qsizetype pos_ = 0;
    int line_ = 1;
};

} // namespace fields
