/*
 * Checks, opens and saves a teacher's own word list: the rules for which words can be written and
 * what keeps a row from being saved, a Rows list capped at MaxWords, reading a list with its
 * numbered pictures and recordings, and saving it. Saving copies every new file into a hidden
 * folder beside the target, moves the old list's files and any files the new ones would replace
 * into a second hidden folder, then moves the new files in with the text last. If a rename fails,
 * the moves made so far are undone. existingFiles and foreignFiles decide which files belong to a
 * list, skipping numbered files that a longer-named list in the same folder claims.
 */
#include "setup/word_list_rules.h"

#include "core/own_file_path.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>

#include <algorithm>

namespace wordlist {
namespace {
const QChar Quote = u'"';

// Writes one byte per character: ASCII as it is, any other character by its position in `high`, so
// a character found at index 5 becomes byte 0x85. Returns false at the first character the code
// page lacks, leaving `out` partly filled.
bool encode1252(const QString& text, QByteArray* out)
{
    // The code page's upper half, decoded once, searched backwards.
    static const QString high = [] {
        QByteArray codes;
        for (int c = 0x80; c <= 0xFF; ++c)
            codes.append(char(c));
        return fields::decode1252(codes);
    }();
    out->clear();
    out->reserve(text.size());
    for (QChar c : text) {
        if (c.unicode() < 0x80) {
            out->append(char(c.unicode()));
            continue;
        }
        const qsizetype at = high.indexOf(c);
        if (at < 0)
            return false;
        out->append(char(0x80 + at));
    }
    return true;
}

bool defaultRename(const QString& from, const QString& to) { return QFile::rename(from, to); }

QString joined(const QString& folder, const QString& file) { return QDir(folder).filePath(file); }
} // namespace

// Line breaks are never allowed. A word without a straight quote always passes. A word with a
// quote passes only if it has no comma and does not start with the quote, because field() wraps
// comma words in quotes. So `say "hi"` passes, while `"hi"` and `a, "b"` do not.
bool writable(const QString& word)
{
    if (word.contains(u'\n') || word.contains(u'\r'))
        return false;
    if (!word.contains(Quote))
        return true;
    return !word.contains(u',') && !word.startsWith(Quote);
}

// Quotes only words with a comma: `apple, red` is written as `"apple, red"`, and `cat` as `cat`.
QString field(const QString& word) { return word.contains(u',') ? Quote + word + Quote : word; }

// Joins the words as fields ending in CRLF. The result is Windows-1252 only if every character
// encodes and fields::decodeWordFile reads the bytes back to the same text; otherwise it is UTF-8.
// `as`, when given, reports which encoding was chosen.
QByteArray listText(const QStringList& words, fields::Encoding* as)
{
    QString text;
    for (const QString& w : words)
        text += field(w) + QStringLiteral("\r\n");
    QByteArray bytes;
    // Bytes of 1252 that happen to form UTF-8 ("Ã©") would be read as UTF-8:
    // such a list is written as UTF-8 outright.
    if (encode1252(text, &bytes) && fields::decodeWordFile(bytes) == text) {
        if (as)
            *as = fields::Encoding::Windows1252;
        return bytes;
    }
    if (as)
        *as = fields::Encoding::Utf8;
    // These three bytes are the UTF-8 byte-order mark, placed before the text.
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

QString textName(const QString& name) { return name + QStringLiteral(".txt"); }
// Entries are numbered from 0, so the fourth word of list "Fruit" gets "Fruit3.jpg" and
// "Fruit3.wav".
QString pictureName(const QString& name, int n) { return name + QString::number(n) + QStringLiteral(".jpg"); }
QString recordingName(const QString& name, int n) { return name + QString::number(n) + QStringLiteral(".wav"); }

// Empty rows never block a save. The checks run in order: word present, word writable, picture
// present. A missing recording never blocks. Without a picture, the note open() stored from the
// picture check is shown in place of the general message.
QString blocker(const Row& row)
{
    if (row.empty())
        return {};
    if (row.word.isEmpty())
        return QStringLiteral("No word: type one, or remove the row.");
    if (!writable(row.word))
        return QStringLiteral("A word with a comma cannot also hold a straight quote (\"), nor begin with one.");
    if (row.picture.isEmpty())
        return row.pictureNote.isEmpty() ? QStringLiteral("No picture yet.") : row.pictureNote;
    return {};
}

// The blank-entry note appears only for a row that is still empty and was read from a blank entry;
// otherwise the row's recording note, if any, is shown.
QString note(const Row& row)
{
    if (row.empty() && row.blankEntry)
        return QStringLiteral("A blank entry: it is left out when the list is saved.");
    if (!row.recordingNote.isEmpty())
        return row.recordingNote;
    return {};
}

// ---- the rows -----------------------------------------------------------------------

bool Rows::add() { return insert(size(), Row{}); }

// Refuses when the list already holds MaxWords rows or `at` is outside 0..size(); `at == size()`
// appends.
bool Rows::insert(int at, const Row& row)
{
    if (size() >= MaxWords || at < 0 || at > size())
        return false;
    rows_.insert(at, row);
    return true;
}

void Rows::remove(int i)
{
    if (i >= 0 && i < size())
        rows_.removeAt(i);
}

// Both indices must name existing rows; `to` is the row's final index.
bool Rows::move(int from, int to)
{
    if (from < 0 || from >= size() || to < 0 || to >= size())
        return false;
    rows_.move(from, to);
    return true;
}

// Stores the word trimmed, so "  cat " becomes "cat".
void Rows::setWord(int i, const QString& word)
{
    if (i >= 0 && i < size())
        rows_[i].word = word.trimmed();
}

// Clears the picture note, so blocker() stops showing the fault of an earlier picture.
void Rows::setPicture(int i, const QString& path)
{
    if (i < 0 || i >= size())
        return;
    rows_[i].picture = path;
    rows_[i].pictureNote.clear();
}

void Rows::setRecording(int i, const QString& path)
{
    if (i < 0 || i >= size())
        return;
    rows_[i].recording = path;
    rows_[i].recordingNote.clear();
}

int Rows::words() const
{
    return int(std::count_if(rows_.begin(), rows_.end(), [](const Row& r) { return !r.empty(); }));
}

// Counts the non-empty rows that have no recording.
int Rows::silent() const
{
    return int(std::count_if(rows_.begin(), rows_.end(),
                             [](const Row& r) { return !r.empty() && r.recording.isEmpty(); }));
}

// Never negative: once there are MinWords or more words, it stays at 0.
int Rows::wordsNeeded() const { return std::max(0, MinWords - words()); }

// -1 when no row blocks.
int Rows::firstBlocked() const
{
    for (int i = 0; i < size(); ++i)
        if (!blocker(rows_[i]).isEmpty())
            return i;
    return -1;
}

// Empty rows are dropped, so the gaps close up: with row 0 empty and row 1 "cat", "cat" is saved
// as entry 0 and gets file number 0.
QList<Row> Rows::saved() const
{
    QList<Row> out;
    std::copy_if(rows_.begin(), rows_.end(), std::back_inserter(out), [](const Row& r) { return !r.empty(); });
    return out;
}

// ---- opening ------------------------------------------------------------------------

Opened open(const QString& path, const Check& pictureCheck, const Check& recordingCheck)
{
    Opened out;
    const ownfile::WordFile file = ownfile::readWordFile(path);
    if (!file.readable) {
        out.message = QStringLiteral("The list could not be read.");
        return out;
    }
    if (file.tooLarge) {
        out.message = QStringLiteral("This file is too large to be a word list.");
        return out;
    }
    const ownfile::Place place = ownfile::split(path);
    // Entries beyond MaxWords are dropped, yet the open still succeeds, with the message set
    // below.
    const int count = std::min<int>(int(file.entries.size()), MaxWords);
    for (int n = 0; n < count; ++n) {
        Row row;
        row.blankEntry = ownfile::blank(file.entries[n]);
        const QString picture = joined(place.folder, pictureName(place.name, n));
        const QString recording = joined(place.folder, recordingName(place.name, n));
        // A blank entry's files are not looked at: the loader never draws it.
        if (!row.blankEntry) {
            row.word = file.entries[n].trimmed();
            // An empty note means the picture passed the check; otherwise the picture stays unset,
            // so blocker() reports this note.
            row.pictureNote = pictureCheck(picture);
            if (row.pictureNote.isEmpty())
                row.picture = picture;
            // A recording is optional: if the file is missing, the row simply has no recording and
            // no note.
            if (QFileInfo::exists(recording)) {
                row.recordingNote = recordingCheck(recording);
                if (row.recordingNote.isEmpty())
                    row.recording = recording;
            }
        }
        // n never exceeds the rows already added and count is capped at MaxWords, so this insert
        // does not refuse.
        out.rows.insert(n, row);
    }
    if (file.entries.size() > MaxWords)
        out.message = QStringLiteral("The list has more than %1 entries: only the first %1 are shown.").arg(MaxWords);
    out.ok = true;
    return out;
}

// ---- saving -------------------------------------------------------------------------

namespace {
// Whether file base name `base` ("Fruit10") is an entry's file of another
// list in the folder whose name is longer than `name` ("Fruit1", entry 0).
bool claimedByOther(const QString& folder, const QString& name, const QString& base)
{
    // Tries each split of `base` after `name`. For name "Fruit" and base "Fruit10", cut 6 gives
    // list "Fruit1", entry "0". Splits with a leading zero such as "01" are skipped, since
    // pictureName never writes one. A split counts only if that list's text exists and has more
    // entries than the number.
    for (qsizetype cut = name.size() + 1; cut < base.size(); ++cut) {
        const QString other = base.left(cut), number = base.mid(cut);
        if (number.size() > 1 && number.startsWith(u'0'))
            continue;
        const QString text = joined(folder, textName(other));
        if (QFileInfo::exists(text) && number.toInt() < ownfile::readWordFile(text).entries.size())
            return true;
    }
    return false;
}
} // namespace

QStringList existingFiles(const QString& folder, const QString& name)
{
    QStringList out;
    const QString text = joined(folder, textName(name));
    // Without the text file, no file counts as the list's, so an empty list is returned.
    if (!QFileInfo::exists(text))
        return out;
    out << text;
    const qsizetype entries = ownfile::readWordFile(text).entries.size();
    // Goes by the entry count of the text on disk, not of the rows being edited.
    for (int n = 0; n < entries; ++n) {
        if (claimedByOther(folder, name, name + QString::number(n)))
            continue;
        for (const QString& f : {pictureName(name, n), recordingName(name, n)})
            if (QFileInfo::exists(joined(folder, f)))
                out << joined(folder, f);
    }
    return out;
}

// Lists the files that saving `count` entries as `name` in `folder` would overwrite, leaving out
// those belonging to `editing`, compared by absolute path.
QStringList foreignFiles(const QString& folder, const QString& name, int count, const QString& editing)
{
    QSet<QString> own;
    if (!editing.isEmpty()) {
        const ownfile::Place place = ownfile::split(editing);
        for (const QString& f : existingFiles(place.folder, place.name))
            own.insert(QFileInfo(f).absoluteFilePath());
    }
    QStringList out;
    QStringList targets{textName(name)};
    for (int n = 0; n < count; ++n)
        targets << pictureName(name, n) << recordingName(name, n);
    for (const QString& t : targets) {
        const QFileInfo info(joined(folder, t));
        if (info.exists() && !own.contains(info.absoluteFilePath()))
            out << info.filePath();
    }
    return out;
}

SaveResult save(const Rows& rows, const QString& folder, const QString& name, const Rename& renameHook)
{
    // A caller can supply its own rename for the forward moves; undo always uses defaultRename.
    const Rename rename = renameHook ? renameHook : Rename(defaultRename);
    SaveResult result;
    const QList<Row> saved = rows.saved();
    if (!rows.canSave() || saved.size() > MaxWords) {
        result.message = QStringLiteral("The list is not ready to be saved.");
        return result;
    }
    const QString cannotWrite = QStringLiteral("The list could not be saved in %1: the folder cannot be written to. "
                                               "Nothing was changed; choose another folder.")
                                    .arg(QDir::toNativeSeparators(folder));
    if (!QFileInfo(folder).isDir()) {
        result.message = QStringLiteral("The folder %1 does not exist.").arg(QDir::toNativeSeparators(folder));
        return result;
    }

    // 1. Everything into a new folder beside the target.
    QTemporaryDir staging(joined(folder, QStringLiteral(".%1.saving-XXXXXX").arg(name)));
    if (!staging.isValid()) {
        result.message = cannotWrite;
        return result;
    }
    // Holds names relative to the folder, so the same name works both in staging and in the
    // target.
    QStringList newFiles; // names inside the folder, the text last
    QStringList words;
    for (int n = 0; n < saved.size(); ++n) {
        const Row& row = saved[n];
        words << row.word;
        const QString picture = pictureName(name, n);
        if (!QFile::copy(row.picture, staging.filePath(picture))) {
            result.message = QStringLiteral("The picture of \"%1\" could not be copied: %2. Nothing was changed.")
                                 .arg(row.word, QDir::toNativeSeparators(row.picture));
            return result;
        }
        newFiles << picture;
        if (!row.recording.isEmpty()) {
            const QString recording = recordingName(name, n);
            if (!QFile::copy(row.recording, staging.filePath(recording))) {
                result.message =
                    QStringLiteral("The recording of \"%1\" could not be copied: %2. Nothing was changed.")
                        .arg(row.word, QDir::toNativeSeparators(row.recording));
                return result;
            }
            newFiles << recording;
        }
    }
    {
        QFile text(staging.filePath(textName(name)));
        const QByteArray bytes = listText(words);
        // Fails on a short write or a failed flush as well as on a failed open.
        if (!text.open(QIODevice::WriteOnly) || text.write(bytes) != bytes.size() || !text.flush()) {
            result.message = cannotWrite;
            return result;
        }
    }
    newFiles << textName(name);

    // 2. The old list's files, and whatever the new ones replace, moved aside.
    QStringList aside = existingFiles(folder, name);
    for (const QString& f : newFiles)
        if (QFileInfo::exists(joined(folder, f)) && !aside.contains(joined(folder, f)))
            aside << joined(folder, f);
    QTemporaryDir old(joined(folder, QStringLiteral(".%1.old-XXXXXX").arg(name)));
    if (!old.isValid()) {
        result.message = cannotWrite;
        return result;
    }
    QStringList movedAside, movedIn;
    // Deletes the new files already moved in, then moves the old ones back by file name.
    const auto undo = [&] {
        for (const QString& f : movedIn)
            QFile::remove(joined(folder, f));
        for (const QString& f : movedAside)
            defaultRename(old.filePath(QFileInfo(f).fileName()), f);
    };
    for (const QString& f : aside) {
        if (!rename(f, old.filePath(QFileInfo(f).fileName()))) {
            undo();
            result.message = cannotWrite;
            return result;
        }
        movedAside << f;
    }
    // 3. The new files in, the text last: a list is never there without its pictures.
    for (const QString& f : newFiles) {
        if (!rename(staging.filePath(f), joined(folder, f))) {
            undo();
            result.message = cannotWrite;
            return result;
        }
        movedIn << f;
    }
    result.ok = true;
    result.path = joined(folder, textName(name));
    // `old` is a QTemporaryDir, so on return it deletes the replaced files. On a failed save,
    // undo() has already moved them back out of it.
    return result; // the old files go with their folder
}

} // namespace wordlist
