/*
 * Handles the program's own commands before any window opens. run looks only at the first
 * argument: "--help" or "-h" prints the help text, "--check" goes to check, and anything else
 * gives no value, so the caller starts the games. check silences Qt's messages and collects every
 * later argument as a file path. It then builds an offscreen GUI application so that fonts can be
 * measured, and hands the paths to the word-file checker, whose worst verdict becomes the exit
 * status.
 */
#include "app/command_line.h"

#include "app/word_file_check.h"

#include <QFile>
#include <QGuiApplication>
#include <QStringList>
#include <QTextStream>
#include <cstdio>
#include <cstring>

namespace commandline {
namespace {

const char* const Help = R"(Usage: pindlewick
       pindlewick --check FILE...
       pindlewick --help

Without options, starts the games.

--check FILE...
    Checks own word files (the .txt files that the topic games open through
    "Other" at the end of the topic list) and opens no window. For each file
    it reports everything the program would refuse the file for (too few or
    too many entries, pictures missing or not JPEG) and everything a game
    would miss (recordings missing, not WAV, silent or in a form that cannot
    be played; blank or repeated entries; lines split by a comma; characters
    that cannot be shown or have no capital letter; words too long for a
    game's boxes, measured in the program's own fonts), one line a problem
    with the entry number and the word, then a summary.
    The entries are counted from 0, as the pictures and recordings are named.
    Exit status: 0 when every file loads and plays in the four topic games,
    1 when one loads with warnings, 2 when one is refused (or no file was
    named).

--help
    Shows this text.
)";

// Qt's own messages (fonts, pictures with flaws) would only confuse the report.
void quiet(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    // Only fatal messages still reach stderr; every other message type is dropped.
    if (type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

int check(int argc, char* argv[])
{
    // Fonts are measured on the offscreen platform: no display needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quiet);
    // Taken before the application reads its own options: every name is a file.
    QStringList paths;
    // argv[0] is the program and argv[1] is "--check", so the file names start at index 2.
    for (int i = 2; i < argc; ++i)
        paths << QFile::decodeName(argv[i]);
    QGuiApplication app(argc, argv);
    QTextStream out(stdout);
    if (paths.isEmpty()) {
        QTextStream(stderr) << "pindlewick --check: name at least one word file (see pindlewick --help)\n";
        // 2 is the status the help text gives for a call that names no file, the same as a refused
        // file.
        return 2;
    }
    return wordcheck::run(paths, out);
}

} // namespace

std::optional<int> run(int argc, char* argv[])
{
    // With no argument at all, the games start.
    if (argc < 2)
        return std::nullopt;
    if (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0) {
        std::fputs(Help, stdout);
        return 0;
    }
    if (std::strcmp(argv[1], "--check") == 0)
        return check(argc, argv);
    return std::nullopt;
}

} // namespace commandline
