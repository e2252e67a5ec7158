// The checker of word files (pindlewick --check) on an own word file and
// what lies beside it, then the loader on the same file: the two must agree.
//
// Input: an own word file and what lies beside it (fuzz_media.h).
//
// Properties: the checker reads the entries the field reader gives; it
// refuses the file as a whole exactly when the loader says "Invalid file !",
// and an entry exactly when its picture cannot load, so the loader refuses
// the drawn nine exactly when the checker refused one of them; a recording
// gets a warning exactly when the player would stay silent (or one warning
// for the file when there are none at all); blank and repeated words are
// named, the repeat with its first entry; problems come in entry order, the
// verdict follows them, and the report carries no control character to the
// teacher's terminal.
#include "fuzz_media.h"
#include "fuzz_support.h"

#include "app/word_file_check.h"
#include "core/ui/own_file_loader.h"
#include "core/own_file_rules.h"
#include "core/shared.h"
#include "core/word_forms.h"

#include <QHash>
#include <set>

namespace {
bool hasControl(const QString& line)
{
    for (char32_t ch : line.toUcs4())
        if (QChar::category(ch) == QChar::Other_Control)
            return true;
    return false;
}

// The entry's problems whose text begins with the prefix.
int countOf(const QList<wordcheck::Problem>& problems, int entry, const QString& prefix)
{
    int n = 0;
    for (const wordcheck::Problem& p : problems)
        n += p.entry == entry && p.text.startsWith(prefix);
    return n;
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::startApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const fuzz::Settle settle;
    const fuzz::OwnFileCase c = fuzz::layOwnFile(data, size);
    const int count = c.count();
    const bool invalid = c.invalid();
    // Entries past the 101st are never looked at, nor any of a file that
    // cannot be read.
    const int checked = c.readable ? std::min(count, ownfile::MaxEntries) : 0;

    const wordcheck::Report report = wordcheck::check(c.wordFile);
    FUZZ_CHECK(report.read == c.readable);
    FUZZ_CHECK(report.entries == (c.readable ? count : 0));

    // In entry order, the file's own first; a refusal for the file exactly
    // when the loader finds it invalid, one for each entry whose picture
    // cannot load.
    int last = -1;
    bool fileRefused = false;
    std::set<int> refused;
    for (const wordcheck::Problem& p : report.problems) {
        FUZZ_CHECK(p.entry >= last && p.entry < count);
        last = p.entry;
        FUZZ_CHECK(p.entry < 0 ? p.word.isEmpty() : p.word == c.entries[p.entry]);
        if (p.refuses && p.entry < 0)
            fileRefused = true;
        if (p.refuses && p.entry >= 0)
            FUZZ_CHECK(refused.insert(p.entry).second);
    }
    FUZZ_CHECK(fileRefused == invalid);
    for (int n = 0; n < checked; ++n)
        FUZZ_CHECK(refused.count(n) == (fuzz::loads(c.picture(n)) ? 0u : 1u));
    FUZZ_CHECK((report.verdict() == wordcheck::Verdict::Refused) == (fileRefused || !refused.empty()));

    // A warning for each recording the player would not sound, or one for
    // the file when no entry has any.
    bool anyRecording = false;
    for (int n = 0; n < checked; ++n)
        anyRecording = anyRecording || c.recording(n) != fuzz::Recording::Missing;
    FUZZ_CHECK(countOf(report.problems, -1, QStringLiteral("no recordings beside it"))
               == (checked > 0 && !anyRecording ? 1 : 0));
    for (int n = 0; n < checked; ++n)
        FUZZ_CHECK(countOf(report.problems, n, QStringLiteral("recording "))
                   == (anyRecording && !fuzz::plays(c.recording(n)) ? 1 : 0));

    // Blank entries, and repeats of a word as the games show it in capitals.
    QHash<QString, int> firstOf;
    for (int n = 0; n < checked; ++n) {
        const QString shown = wordforms::shown(c.entries[n]);
        const bool blank = shown.trimmed().isEmpty();
        FUZZ_CHECK(countOf(report.problems, n, QStringLiteral("the entry is blank")) == (blank ? 1 : 0));
        if (blank)
            continue;
        const QString capital = wordforms::capital(shown);
        const auto first = firstOf.constFind(capital);
        const QString repeat = QStringLiteral("the same word as entry ");
        FUZZ_CHECK(countOf(report.problems, n, repeat) == (first != firstOf.cend() ? 1 : 0));
        if (first != firstOf.cend())
            FUZZ_CHECK(countOf(report.problems, n, repeat + QString::number(*first)) == 1);
        else
            firstOf.insert(capital, n);
    }

    // The report: a head line, a line a problem, a summary.
    const QStringList lines = wordcheck::lines(report);
    FUZZ_CHECK(lines.size() == report.problems.size() + 2);
    for (const QString& line : lines)
        FUZZ_CHECK(!hasControl(line));

    // The loader on the same file: it refuses exactly what the checker did.
    Shared& s = shared();
    s = Shared{};
    s.WordFilePath = c.wordFile;
    fuzz::Messages& messages = fuzz::countMessages();
    const bool loaded = ownfile::loadOwnFile();
    if (invalid) {
        FUZZ_CHECK(!loaded && messages.texts == QStringList{ownfile::InvalidFile});
        return 0;
    }
    bool drawnRefused = false;
    for (int k = 0; k < 9; ++k)
        drawnRefused = drawnRefused || refused.count(s.PictureNumbers[std::size_t(k)]) > 0;
    FUZZ_CHECK(loaded == !drawnRefused);
    FUZZ_CHECK(messages.texts == (loaded ? QStringList{} : QStringList{ownfile::PicturesNotFound}));
    return 0;
}
