/*
 * Checks own word files and writes a plain-text report for each. check creates a Report and has a
 * Checker fill it in a fixed order. The file's name and existence come first, then the loader's
 * refusal rules, then each checked entry's line, picture, recording and word, each adding Problems
 * that either refuse the file or only warn. lines turns a Report into a head line, one line per
 * problem and a summary chosen by Report::verdict. run checks the paths in order and returns the
 * worst verdict as the exit status.
 */
#include "app/word_file_check.h"

#include "core/own_file_path.h"
#include "core/own_file_rules.h"
#include "core/ui/sounds.h"
#include "core/word_forms.h"
#include "games/topic/topic_word_boxes.h"
#include "platform/audio_out_player.h"
#include "platform/fonts.h"
#include "platform/picture.h"
#include "platform/sound_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGlyphRun>
#include <QHash>
#include <QMimeDatabase>
#include <QMimeType>
#include <QTextLayout>
#include <QTextStream>
#include <algorithm>

namespace wordcheck {
namespace {

// Below this peak (-40 dBFS) a recording is heard as silence.
constexpr double SilentPeak = 0.01;

// Formats a code point as at least four upper-case hex digits: 0xE9 gives "u+00e9" from arg, and
// toUpper turns it into "U+00E9".
QString hex(char32_t c) { return QStringLiteral("U+%1").arg(uint(c), 4, 16, QLatin1Char('0')).toUpper(); }

// Codes counted as drawing nothing whatever the font: control, unassigned, private-use and
// surrogate categories, plus the replacement character U+FFFD.
bool isInvisibleCode(char32_t c)
{
    switch (QChar::category(c)) {
    case QChar::Other_Control:
    case QChar::Other_NotAssigned:
    case QChar::Other_PrivateUse:
    case QChar::Other_Surrogate: return true;
    default: return c == 0xFFFD;
    }
}

// A word as a line of the report shows it: control characters named, so
// that none of them acts on the teacher's terminal.
QString printable(const QString& word)
{
    QString out;
    // Only Other_Control characters are replaced: a tab becomes "<U+0009>", while every other
    // character, invisible or not, is copied as it is.
    for (char32_t c : word.toUcs4())
        out += QChar::category(c) == QChar::Other_Control ? QLatin1Char('<') + hex(c) + QLatin1Char('>')
                                                           : QString::fromUcs4(&c, 1);
    return out;
}

// The characters of the word no installed font can draw (the interface font
// first, then whatever the system finds for it), and codes that draw nothing.
QList<char32_t> unshowable(const QString& word, const QFont& font)
{
    QList<char32_t> out;
    for (char32_t c : word.toUcs4()) {
        // Each distinct character is tested once, so the result lists every bad code once, in the
        // order it first appears.
        if (out.contains(c))
            continue;
        bool bad = isInvisibleCode(c);
        if (!bad) {
            // The single character is laid out in the font; a glyph index of 0 in any run means no
            // font, fallbacks included, had a glyph for it.
            QTextLayout layout(QString::fromUcs4(&c, 1), font);
            layout.beginLayout();
            layout.createLine();
            layout.endLayout();
            for (const QGlyphRun& run : layout.glyphRuns()) {
                const QList<quint32> glyphs = run.glyphIndexes();
                bad = bad || std::find(glyphs.begin(), glyphs.end(), 0u) != glyphs.end();
            }
        }
        if (bad)
            out << c;
    }
    return out;
}

// What a file holds by its content, as a teacher would call it: "a PNG
// image", "a plain text document".
QString kindOf(const QMimeType& type)
{
    // The default type is the generic binary type that content matching falls back to when nothing
    // is recognised.
    if (type.isDefault())
        return QStringLiteral("data of no kind known here");
    const QString kind = type.comment();
    // Only the first letter decides: a vowel gives "an ", anything else, including an empty
    // comment, gives "a ".
    const bool vowel = !kind.isEmpty() && QStringLiteral("aeiouAEIOU").contains(kind.front());
    return (vowel ? QStringLiteral("an ") : QStringLiteral("a ")) + kind;
}

// Judged by the bytes alone, so a renamed file is still called by what it really holds.
QMimeType typeOf(const QString& path) { return QMimeDatabase().mimeTypeForFile(path, QMimeDatabase::MatchContent); }

// "two", "three" ... as a teacher would write a small count.
QString countWord(int n)
{
    static const char* const words[] = {"no", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine", "ten"};
    // 0 to 10 come out as words, with 0 as "no"; larger or negative counts come out as digits, so
    // 12 gives "12".
    return n >= 0 && n <= 10 ? QString::fromLatin1(words[n]) : QString::number(n);
}

// Fills one Report for one path through a reference, so the Report must outlive the Checker. run
// is called once; it sets place_ and folderNames_ before the per-entry checks read them.
class Checker {
public:
    explicit Checker(Report& r) : r_(r) {}

    void run()
    {
        const QString path = r_.path;
        const QFileInfo info(path);
        // A path that wordFilePath would change is not a name the program opens as a word file.
        if (ownfile::wordFilePath(path) != path)
            return refuse(QStringLiteral("the name does not end in \".txt\": the program opens word files of that name only"));
        if (!info.exists())
            return refuse(QStringLiteral("there is no such file"));
        if (info.isDir())
            return refuse(QStringLiteral("this is a folder, not a word file"));
        const QString full = info.absoluteFilePath();
        const ownfile::WordFile file = ownfile::readWordFile(full);
        const ownfile::Refusal refusal = ownfile::refusal(file);
        // Only an unreadable file stops here; the other refusals are reported below, and the
        // entries are still checked.
        if (refusal == ownfile::Refusal::Unreadable)
            return refuse(QStringLiteral("the file cannot be read"));
        r_.read = true;
        r_.encoding = file.encoding;
        r_.entries = int(file.entries.size());
        // TooMany and TooLarge mean the loader stopped before the end of the file; TooFew does
        // not.
        r_.stopped = refusal == ownfile::Refusal::TooMany || refusal == ownfile::Refusal::TooLarge;
        // Collects each distinct character above 127 once, in order of first appearance, for the
        // encoding note in the head line.
        for (const QString& entry : file.entries)
            for (char32_t c : entry.toUcs4())
                if (c > 127 && !r_.beyondAscii.contains(QString::fromUcs4(&c, 1)))
                    r_.beyondAscii += QString::fromUcs4(&c, 1);
        const int words = ownfile::wordsIn(file);
        // When every entry is a word, only the count is too low; otherwise blank entries pushed
        // the words below MinEntries, and the message gives both counts.
        if (refusal == ownfile::Refusal::TooFew && words == r_.entries)
            refuse(QStringLiteral("only %1 %2: a word file needs at least %3")
                       .arg(r_.entries).arg(r_.entries == 1 ? "entry" : "entries").arg(ownfile::MinEntries));
        else if (refusal == ownfile::Refusal::TooFew)
            refuse(QStringLiteral("only %1 of the %2 entries %3 not blank: a word file needs at least %4 words")
                       .arg(words).arg(r_.entries).arg(words == 1 ? "is" : "are").arg(ownfile::MinEntries));
        if (refusal == ownfile::Refusal::TooMany)
            refuse(QStringLiteral("more than %1 entries: a word file may hold at most %1").arg(ownfile::MaxEntries));
        // MaxFileBytes >> 20 gives whole megabytes, so a limit of 2097152 bytes shows as 2.
        if (refusal == ownfile::Refusal::TooLarge)
            refuse(QStringLiteral("larger than %1 MB: a list of %2 words is a few kilobytes")
                       .arg(ownfile::MaxFileBytes >> 20).arg(ownfile::MaxEntries));
        // Past a limit nothing more is read; of a file too large no entry is
        // looked at (one of them may be megabytes long).
        const int checked = refusal == ownfile::Refusal::TooLarge ? 0 : std::min(r_.entries, ownfile::MaxEntries);

        // place_ holds the folder and name from which each entry's picture and recording paths are
        // built.
        place_ = ownfile::split(full);
        // The folder's file names, keyed by lower case, let a missing picture be matched to a file
        // whose name differs only in letter case.
        for (const QString& name : QDir(place_.folder).entryList(QDir::Files))
            folderNames_.insert(name.toLower(), name);
        // Presence is looked up for all entries first, so the file-wide warning can precede every
        // entry's problems.
        std::vector<bool> recorded(static_cast<std::size_t>(checked));
        for (int n = 0; n < checked; ++n)
            recorded[n] = QFileInfo::exists(sounds::ownWord(place_.folder, place_.name, n));
        const bool anyRecording = std::find(recorded.begin(), recorded.end(), true) != recorded.end();
        // With no recording at all, one file-wide warning replaces a warning per entry; 20 checked
        // entries name the range "<name>0.wav" to "<name>19.wav".
        if (!anyRecording && checked > 0)
            warn(-1, {}, QStringLiteral("no recordings beside it (%1 to %2): every word is silent")
                             .arg(quoted(place_.name + QStringLiteral("0.wav")),
                                  quoted(place_.name + QString::number(checked - 1) + QStringLiteral(".wav"))));

        QHash<QString, int> firstOf;
        for (int n = 0; n < checked; ++n) {
            const QString& word = file.entries[n];
            // lines[n] is the file line that entry n came from, so the comma check runs once, at
            // the first entry of each line.
            if (n == 0 || file.lines[n] != file.lines[n - 1])
                checkLine(file, n);
            checkPicture(n, word);
            if (anyRecording)
                checkRecording(n, word, recorded[n]);
            // firstOf is shared across the loop, so a later repeat points back to the first entry
            // with the same capital form.
            checkWord(n, word, firstOf);
        }
    }

private:
    static QString quoted(const QString& s) { return QLatin1Char('"') + s + QLatin1Char('"'); }

    // The defaults, entry -1 and an empty word, mark a problem about the whole file.
    void refuse(const QString& text, int entry = -1, const QString& word = {})
    {
        r_.problems << Problem{true, entry, word, text};
    }
    void warn(int entry, const QString& word, const QString& text) { r_.problems << Problem{false, entry, word, text}; }

    // A comma splits a line into entries, and every later entry, picture and
    // recording number moves on by one: said on the line, where it happened.
    void checkLine(const ownfile::WordFile& file, int first)
    {
        QStringList words;
        // Gathers the run of entries that share first's line; a line giving a single entry holds
        // no comma and gets no warning.
        for (int n = first; n < r_.entries && file.lines[n] == file.lines[first]; ++n)
            words << QLatin1Char('\'') + printable(file.entries[n]) + QLatin1Char('\'');
        if (words.size() < 2)
            return;
        // The last entry is joined with "and": entries 'a', 'b', 'c' leave two in words, so
        // countWord(3) gives "three entries, 'a', 'b' and 'c'".
        const QString last = words.takeLast();
        warn(first, file.entries[first], QStringLiteral("line %1 holds a comma: it gives %2 entries, %3 and %4")
                                             .arg(file.lines[first])
                                             .arg(countWord(int(words.size()) + 1), words.join(QStringLiteral(", ")), last));
        // ofLine stops lines from prefixing the entry number and word, since this text names the
        // line itself.
        r_.problems.last().ofLine = true;
    }

    void checkPicture(int n, const QString& word)
    {
        const QString path = ownfile::picturePath(place_, n);
        const QString name = QFileInfo(path).fileName();
        const QString whenDrawn = QStringLiteral(" (the file is refused whenever this word is drawn)");
        // Only a regular file counts; a folder of the picture's name is reported as missing too.
        if (!QFileInfo(path).isFile()) {
            const QString near = folderNames_.value(name.toLower());
            const QString hint = near.isEmpty() ? QString()
                                                : QStringLiteral(": there is %1, but letter case counts").arg(quoted(near));
            return refuse(QStringLiteral("picture %1 is missing%2").arg(quoted(name), hint) + whenDrawn, n, word);
        }
        const picture::Reading loaded = picture::read(path);
        if (loaded.fault == picture::Fault::None) {
            QFile f(path);
            // The file is mapped, not read into memory, to test whether its data ends early; if it
            // cannot be opened or mapped, no cut-short warning is given.
            const uchar* bytes = f.open(QIODevice::ReadOnly) ? f.map(0, f.size()) : nullptr;
            if (bytes && picture::cutShort(QByteArray::fromRawData(reinterpret_cast<const char*>(bytes), f.size())))
                warn(n, word, QStringLiteral("picture %1 is cut short: the file ends before the picture does, "
                                             "and a game shows the missing part grey").arg(quoted(name)));
            return;
        }
        if (loaded.fault == picture::Fault::TooLarge)
            return refuse(QStringLiteral("picture %1 is too large (%2 x %3 pixels): save it smaller; "
                                         "the games show it at 250 x 180").arg(quoted(name))
                              .arg(loaded.size.width()).arg(loaded.size.height()) + whenDrawn, n, word);
        // For the remaining faults, the content type tells a damaged JPEG apart from a file of
        // another kind.
        const QMimeType type = typeOf(path);
        const QString what = type.name() == QLatin1String("image/jpeg")
                                 ? QStringLiteral("picture %1 is a damaged JPEG picture").arg(quoted(name))
                                 : QStringLiteral("picture %1 is not a JPEG picture: it is %2").arg(quoted(name), kindOf(type));
        refuse(what + whenDrawn, n, word);
    }

    void checkRecording(int n, const QString& word, bool present)
    {
        const QString path = sounds::ownWord(place_.folder, place_.name, n);
        const QString name = quoted(QFileInfo(path).fileName());
        // present comes from the lookup in run, so the file is not looked up twice.
        if (!present)
            return warn(n, word, QStringLiteral("recording %1 is missing: the word is silent").arg(name));
        const soundfile::Reading sound = soundfile::readFile(path);
        // Each fault gives one warning and returns, and so do the two tests after the switch, so a
        // recording gets at most one warning.
        switch (sound.fault) {
        case soundfile::Fault::CannotOpen:
            return warn(n, word, QStringLiteral("recording %1 cannot be read").arg(name));
        case soundfile::Fault::TooLong:
            return warn(n, word, QStringLiteral("recording %1 holds more than %2 seconds of sound: the program "
                                                "leaves it silent; keep only the word")
                                     .arg(name).arg(soundfile::MaxSeconds));
        case soundfile::Fault::NoFormat:
            return warn(n, word, QStringLiteral("recording %1 is damaged: its header gives %2 Hz and %3 %4; "
                                                "record the word again")
                                     .arg(name).arg(sound.pcm.sampleRate).arg(sound.pcm.channels)
                                     .arg(sound.pcm.channels == 1 ? "channel" : "channels"));
        case soundfile::Fault::NotWav:
            return warn(n, word, QStringLiteral("recording %1 is not a WAV file: it is %2").arg(name, kindOf(typeOf(path))));
        case soundfile::Fault::Unreadable:
            return warn(n, word, QStringLiteral("recording %1 is a WAV file the program cannot decode: "
                                                "save it again as 16-bit PCM").arg(name));
        case soundfile::Fault::NoSound:
            return warn(n, word, QStringLiteral("recording %1 holds no sound").arg(name));
        case soundfile::Fault::None: break;
        }
        // Playback is tested only for a recording read without fault; loudness is tested only for
        // one that can be played.
        if (!AudioOutPlayer::playableAnywhere(sound.pcm))
            return warn(n, word, QStringLiteral("recording %1 (%2 Hz, %3 channels) cannot be played: "
                                                "save it again as mono or stereo at 22050 Hz")
                                     .arg(name).arg(sound.pcm.sampleRate).arg(sound.pcm.channels));
        // A peak of 0.005 of full scale, for example, counts as silent.
        if (sound.pcm.peak() < SilentPeak)
            warn(n, word, QStringLiteral("recording %1 is silent").arg(name));
    }

    void checkWord(int n, const QString& word, QHash<QString, int>& firstOf)
    {
        // shown is the form a game shows and capital its capital-letters form; duplicates are
        // keyed by capital, so entries whose capital forms match count as the same word.
        const QString shown = wordforms::shown(word);
        const QString capital = wordforms::capital(shown);
        // A blank entry ends its check here, with no duplicate, character or length warnings.
        if (shown.trimmed().isEmpty())
            return warn(n, word, QStringLiteral("the entry is blank: a game would show an empty word"));

        const auto first = firstOf.constFind(capital);
        if (first != firstOf.cend())
            warn(n, word, QStringLiteral("the same word as entry %1").arg(*first));
        else
            firstOf.insert(capital, n);

        QStringList bad;
        // Both forms are tested, since a capital may need a glyph that its small letter does not.
        for (char32_t c : unshowable(shown + capital, interfaceFont_))
            bad << (isInvisibleCode(c) ? hex(c) : QStringLiteral("\"%1\" (%2)").arg(QString::fromUcs4(&c, 1), hex(c)));
        if (!bad.isEmpty())
            warn(n, word, QStringLiteral("%1 cannot be shown").arg(bad.join(QStringLiteral(", "))));

        // An empty result means every letter of shown has a capital of its own.
        const QString small = wordforms::withoutCapital(shown);
        if (!small.isEmpty()) {
            QStringList letters;
            for (char32_t c : small.toUcs4())
                letters << quoted(QString::fromUcs4(&c, 1));
            warn(n, word, QStringLiteral("with capital letters on, the games show %1: %2 %3 no capital of %4 own")
                              .arg(quoted(printable(capital)), letters.join(QStringLiteral(", ")),
                                   letters.size() == 1 ? "has" : "have", letters.size() == 1 ? "its" : "their"));
        }

        // Own words reach the four topic games only, never Hangman or Jigsaw.
        QStringList tooLong;
        // Each box is measured twice: shown as it is, then capital with the flag true. A word
        // already too long as shown is not reported again for capitals.
        for (const wordboxes::Box& box : wordboxes::topicGameBoxes()) {
            if (!box.fits(shown, false))
                tooLong << QString::fromUtf8(box.name);
            else if (!box.fits(capital, true))
                tooLong << QString::fromUtf8(box.name) + QStringLiteral(" in capital letters");
        }
        if (!tooLong.isEmpty())
            warn(n, word, QStringLiteral("too long for %1").arg(tooLong.join(QStringLiteral(", "))));
    }

    Report& r_;
    ownfile::Place place_;
    QHash<QString, QString> folderNames_; // the folder's file names by their small letters
    // Made with each Checker, which is created only after the GUI application exists, as font use
    // needs.
    QFont interfaceFont_ = fonts::comic(22);
};

} // namespace

Verdict Report::verdict() const
{
    // The enum's order makes max keep the worst: any refusing problem gives Refused, otherwise any
    // problem gives Warnings, and no problem gives Plays.
    Verdict v = Verdict::Plays;
    for (const Problem& p : problems)
        v = std::max(v, p.refuses ? Verdict::Refused : Verdict::Warnings);
    return v;
}

Report check(const QString& path)
{
    Report r;
    r.path = path;
    // The Checker lives only for this statement; the report it filled is what is returned.
    Checker(r).run();
    return r;
}

QStringList lines(const Report& report)
{
    QStringList out;
    // A file whose entries could not be read gets only its path and a colon as its head line.
    if (report.read) {
        QString head = report.path + QStringLiteral(": %1 %2%3")
                                         .arg(report.entries)
                                         .arg(report.entries == 1 ? "entry" : "entries")
                                         .arg(report.stopped ? QStringLiteral(" (reading stopped there)") : QString());
        // What the text format means for a teacher: which letters came through.
        if (report.encoding != fields::Encoding::Windows1252) {
            // Any encoding other than Windows-1252 is named, and needs no list of letters.
            head += QStringLiteral(", saved as %1: letters of every alphabet read as written").arg(fields::nameOf(report.encoding));
        } else if (!report.beyondAscii.isEmpty()) {
            // At most twelve distinct characters are listed, then "..."; fifteen give the first
            // twelve and the ellipsis.
            constexpr int Listed = 12;
            const QList<uint> codes = report.beyondAscii.toUcs4();
            QStringList letters;
            for (qsizetype i = 0; i < std::min<qsizetype>(codes.size(), Listed); ++i) {
                const char32_t c = codes[i];
                letters << QLatin1Char('"') + printable(QString::fromUcs4(&c, 1)) + QLatin1Char('"');
            }
            if (codes.size() > Listed)
                letters << QStringLiteral("...");
            head += QStringLiteral(", saved as Western European text (\"ANSI\"); its letters beyond A to Z read as %1: "
                                   "if one is not the letter typed, save the file as UTF-8")
                        .arg(letters.join(QStringLiteral(", ")));
        }
        out << head;
    } else {
        out << report.path + QLatin1Char(':');
    }
    // Refusing and warning problems are counted separately for the summary.
    int refusing = 0, warnings = 0;
    for (const Problem& p : report.problems) {
        (p.refuses ? refusing : warnings) += 1;
        // File-wide and line problems get no prefix; an entry's problem gets one such as entry 3
        // "cat": before its text.
        const QString where = p.entry < 0 || p.ofLine ? QString()
                                          : QStringLiteral("entry %1 \"%2\": ").arg(p.entry).arg(printable(p.word));
        out << QStringLiteral("  ") + where + p.text;
    }
    const auto count = [](int n, const char* one, const char* many) {
        return QStringLiteral("%1 %2").arg(n).arg(QString::fromLatin1(n == 1 ? one : many));
    };
    switch (report.verdict()) {
    case Verdict::Plays:
        out << report.path + QStringLiteral(": loads and plays in Fastfinger, Three in a Row, Matchmaker and Guess what!");
        break;
    case Verdict::Warnings:
        out << report.path + QStringLiteral(": loads, with ") + count(warnings, "warning", "warnings");
        break;
    case Verdict::Refused:
        // A refused file's summary mentions warnings only when there are any.
        out << report.path + QStringLiteral(": refused, ") + count(refusing, "problem", "problems") + QStringLiteral(" to mend")
                   + (warnings ? QStringLiteral(" and ") + count(warnings, "warning", "warnings") : QString());
        break;
    }
    return out;
}

int run(const QStringList& paths, QTextStream& out)
{
    Verdict worst = Verdict::Plays;
    for (qsizetype i = 0; i < paths.size(); ++i) {
        const Report report = check(paths[i]);
        // A blank line separates reports; none comes before the first.
        if (i > 0)
            out << '\n';
        for (const QString& line : lines(report))
            out << line << '\n';
        // Flushed after each file, so each report is written before the next file is checked.
        out.flush();
        worst = std::max(worst, report.verdict());
    }
    // The verdict values 0, 1 and 2 are the exit statuses the help text gives.
    return int(worst);
}

} // namespace wordcheck
