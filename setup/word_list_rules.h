#pragma once
// The word-list maker's rules: the rows of a list a teacher is making, the
// text and file names it is saved as, and the save itself.
//
// A saved list is an own word file the loader reads exactly as the rows
// stand: one entry a line, in row order, each row's picture and recording
// beside it under the entry's number. Rows without a word are left out, so
// the numbering has no gaps however the list was made before.
#include "core/fields.h"
#include "core/own_file_rules.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace wordlist {

constexpr int MinWords = ownfile::MinEntries, MaxWords = ownfile::MaxEntries;
// The size every game shows a picture at.
constexpr int PictureWidth = 250, PictureHeight = 180;

struct Row {
    QString word;      // without blanks at its ends
    QString picture;   // a JPEG ready to be saved as it is, or empty
    QString recording; // a WAV file ready to be saved as it is, or empty
    // What was wrong with the picture or the recording found for this row in
    // a list that was opened (the file itself is then not used).
    QString pictureNote;
    QString recordingNote;
    bool blankEntry = false; // a blank entry of the opened file

    // Nothing in it at all: left out when saved.
    bool empty() const { return word.isEmpty() && picture.isEmpty() && recording.isEmpty(); }
};

// Whether the loader can read the word back as it stands. Its fields end at a
// comma unless quoted, and a quoted field ends at the next quote, so a word
// cannot both hold a comma and a straight double quote, nor begin with one.
bool writable(const QString& word);
// The word as a field of the list: in quotes when it holds a comma.
QString field(const QString& word);

// The list's text, one entry a line with Windows line ends, encoded in
// Windows-1252 when that reads back to the same words, else in UTF-8 with its
// mark. `as` receives the encoding chosen.
QByteArray listText(const QStringList& words, fields::Encoding* as = nullptr);

// The files of list `name`: its text, and entry n's picture and recording.
QString textName(const QString& name);
QString pictureName(const QString& name, int n);
QString recordingName(const QString& name, int n);

// Why a row stops the list from being saved, in the window's words; empty
// when it can be saved (or is empty and left out).
QString blocker(const Row& row);
// What else the teacher should know about a row (a recording left out, a
// blank entry of the opened file left out).
QString note(const Row& row);

class Rows {
public:
    const QList<Row>& rows() const { return rows_; }
    int size() const { return int(rows_.size()); }
    const Row& at(int i) const { return rows_.at(i); }

    // A new empty row at the end; false when the list is full (MaxWords rows).
    bool add();
    bool insert(int at, const Row& row);
    void remove(int i);
    // Moves row `from` to place `to`; false when either is out of range.
    bool move(int from, int to);
    void setWord(int i, const QString& word);
    void setPicture(int i, const QString& path);
    void setRecording(int i, const QString& path);
    void clear() { rows_.clear(); }

    // Rows that will be saved.
    int words() const;
    // How many more words the list needs before it can be saved.
    int wordsNeeded() const;
    // The first row that stops the save, or -1.
    int firstBlocked() const;
    bool canSave() const { return wordsNeeded() == 0 && firstBlocked() < 0; }
    // Rows to be saved without a recording: silent in the games.
    int silent() const;
    // The rows as saved: the empty ones left out.
    QList<Row> saved() const;

private:
    QList<Row> rows_;
};

// The rows of an opened own word file: its entries with the pictures and
// recordings found beside it. Checking a picture or a recording is the
// window's (it decodes them); `usable` gives the fault's note, or an empty
// string when the file can be used as it is.
struct Opened {
    bool ok = false;
    QString message; // why the file could not be opened
    Rows rows;
};
using Check = std::function<QString(const QString& path)>;
Opened open(const QString& path, const Check& pictureCheck, const Check& recordingCheck);

// ---- saving -------------------------------------------------------------------------

// The files of list `name` in `folder` that exist now: its text and, for each
// entry of the text, that entry's picture and recording. Files of other lists
// whose names happen to start with this name are not among them.
QStringList existingFiles(const QString& folder, const QString& name);

// The files a save of `count` rows would write over that are not part of the
// list being edited (`editing`: its path, empty for a new list): another
// list's text or pictures. The window asks before going on.
QStringList foreignFiles(const QString& folder, const QString& name, int count, const QString& editing);

struct SaveResult {
    bool ok = false;
    QString message; // what went wrong, for the teacher
    QString path;    // the list's text file when saved
};

// Renames a file; a test makes it fail on purpose.
using Rename = std::function<bool(const QString& from, const QString& to)>;

// Saves the rows as list `name` in `folder`. Everything is first written into
// a new folder beside the target; only then are the files of the old list
// (existingFiles, and whatever the new files replace) moved aside and the new
// ones moved in, the text last. Any failure puts the old files back and
// leaves the folder as it was. The rows' files are all read before anything
// is moved, so they may be the old list's own.
SaveResult save(const Rows& rows, const QString& folder, const QString& name, const Rename& rename = {});

} // namespace wordlist
