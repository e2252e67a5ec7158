#pragma once
// The built-in vocabulary as the generator and the data check see it: the
// readable source table in content/, the Windows-1252 text of the word lists,
// and a reader for the word-list record format (the program's own reader lives
// in core/; this one is small on purpose, so the data check does not depend on
// the code it checks).
#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

namespace vocab {

// One line of the source table.
struct Word {
    QString british;
    QString american;       // equals british where the table says "="
    QString picture;        // recipe for Pictures/
    QString americanPicture; // recipe for Pictures_US/ (empty: same as picture)
    int line = 0;           // line in the table, for messages
    // What the voice is given instead of the written word, where it would
    // otherwise say it wrong: a respelling, or phonemes the synthesizer reads
    // (espeak-ng's [[...]]). Empty: the written word.
    QString sayBritish;
    QString sayAmerican;
};

struct Topic {
    QString key;    // exact key of the word lists, British in both files
    QString folder; // picture and recording folder, also the file-name stem
    QList<Word> words;
};

// Reads the source table. Lines: "key | folder | British | American | picture
// [| American picture] [| say uk: text] [| say us: text]"; "#" starts a
// comment line; "=" in the American column means "same as British". On
// failure returns nothing and sets *error.
std::optional<QList<Topic>> readTable(const QString& path, QString* error);

// Checks a table against the program's catalogue of topics: every key once,
// in order, with its word count; folder names plain; words encodable; American
// pictures only where the catalogue has them. Returns the problems found.
QStringList checkTable(const QList<Topic>& topics);

// The text the voice is given for a word in one variant: the table's
// pronunciation override if it has one, else the word with abbreviations such
// as "PE" spelt out letter by letter (a synthesizer reads "PE" as a syllable).
QString spokenText(const Word& word, bool american);

// Windows-1252 conversion. encode() fails (returns nothing) on a character
// that the code page has no code for.
std::optional<QByteArray> encode1252(const QString& text);
QString decode1252(const QByteArray& bytes);
// True when every byte is a defined Windows-1252 code (0x81, 0x8D, 0x8F, 0x90
// and 0x9D are not).
bool isValid1252(const QByteArray& bytes);

// The text of a word-list file for one English variant: per topic one line
// "key,folder,word,word,...", fields quoted when they hold a comma.
QByteArray wordListText(const QList<Topic>& topics, bool american);

// Splits word-list text into its fields: a field ends at a comma or a line
// end; leading spaces are dropped; double quotes enclose a field (and allow
// commas in it) and are removed.
QList<QByteArray> readFields(const QByteArray& text);

} // namespace vocab
