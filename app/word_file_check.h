#pragma once
// The checker of own word files: everything the program would refuse a file
// for, and everything a game would miss in it, found with the loader's own
// rules, the picture loader, the sound files the player reads and the boxes
// the games show words in. Needs a GUI application (fonts are measured), but
// no display.
#include "core/fields.h"

#include <QList>
#include <QString>
#include <QStringList>

class QTextStream;

namespace wordcheck {

// Also the checker's exit status.
enum class Verdict { Plays = 0, Warnings = 1, Refused = 2 };

struct Problem {
    bool refuses = false; // the program refuses the file (always, or whenever it draws this entry)
    int entry = -1;       // the entry number; -1 for the file as a whole
    QString word;         // the entry as written
    QString text;         // what is wrong
    bool ofLine = false;  // about the line the entry starts, which the text names
};

struct Report {
    QString path;
    bool read = false; // the entries could be read
    fields::Encoding encoding = fields::Encoding::Windows1252;
    int entries = 0;         // entries read
    bool stopped = false;    // reading stopped at a limit, before the end of the file
    QString beyondAscii;     // the characters above code 127 in the entries, each once, in order
    QList<Problem> problems; // in entry order, the file's own first
    Verdict verdict() const;
};

Report check(const QString& path);

// The report as plain text: a line about the file, one line a problem, and
// a summary line.
QStringList lines(const Report& report);

// Checks every file, writes the reports to out and returns the exit status:
// the worst verdict.
int run(const QStringList& paths, QTextStream& out);

} // namespace wordcheck
