// The preferences store, read once at every start from a file the user may
// have edited, broken or replaced.
//
// Input: a byte of flags (what stands at the store's path: the file, nothing
// or a folder), then the file's contents.
//
// Properties: with no store file the result is "cannot open" and nothing
// changes; a value read comes from the file alone (reading with the opposite
// values in place gives the same), a value not read keeps what was there, and
// the result says which; a store that starts with what the program writes
// reads back exactly; and what is written after any read reads back whole.
#include "fuzz_support.h"

#include "core/preferences.h"
#include "core/shared.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
using preferences::ReadResult;

struct Values {
    bool usEnglish;
    bool recorderOpen;
    bool operator==(const Values&) const = default;
};

// Reads the store with these values in place first.
Values readWith(Values before, ReadResult* result)
{
    Shared& s = shared();
    s.UsEnglish = before.usEnglish;
    s.RecorderOpen = before.recorderOpen;
    *result = preferences::read();
    return {s.UsEnglish, s.RecorderOpen};
}

QByteArray storeText(Values v)
{
    return QByteArray("UsEnglish=") + (v.usEnglish ? "1" : "0") + "\nRecorderOpen=" + (v.recorderOpen ? "1" : "0")
           + "\n";
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::startQuietly();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::Input in(data, size);
    const std::uint8_t flags = in.byte();
    const QByteArray contents = in.rest();
    const QString path = preferences::path();
    const Values start{bool(flags & 1), bool(flags & 2)};

    QDir().mkpath(QFileInfo(path).absolutePath());
    switch ((flags >> 2) % 4) {
    case 1: fuzz::removePath(path); break;
    case 2: fuzz::makeFolder(path); break;
    default: FUZZ_CHECK(fuzz::writeFile(path, contents));
    }
    const bool stored = QFileInfo(path).isFile();

    ReadResult first, second;
    const Values a = readWith(start, &first);
    const Values b = readWith({!start.usEnglish, !start.recorderOpen}, &second);
    FUZZ_CHECK(first == second);
    if (!stored) {
        FUZZ_CHECK(first == ReadResult::CannotOpen);
        FUZZ_CHECK(a == start);
        fuzz::removePath(path);
        return 0;
    }
    FUZZ_CHECK(first == ReadResult::Read || first == ReadResult::ValueUnreadable);
    const bool usRead = a.usEnglish == b.usEnglish, recorderRead = a.recorderOpen == b.recorderOpen;
    if (!usRead)
        FUZZ_CHECK(a.usEnglish == start.usEnglish);
    if (!recorderRead)
        FUZZ_CHECK(a.recorderOpen == start.recorderOpen);
    FUZZ_CHECK((first == ReadResult::Read) == (usRead && recorderRead));

    for (const Values v : {Values{false, false}, Values{false, true}, Values{true, false}, Values{true, true}}) {
        if (contents.startsWith(storeText(v))) {
            FUZZ_CHECK(first == ReadResult::Read);
            FUZZ_CHECK(a == v);
        }
    }

    // What the program writes after this start reads back whole.
    readWith(start, &first);
    FUZZ_CHECK(preferences::write());
    QFile written(path);
    FUZZ_CHECK(written.open(QIODevice::ReadOnly));
    // The large windows' line follows, only while they are on.
    FUZZ_CHECK(written.readAll() == storeText(a) + (preferences::largeWindows() ? "LargeWindows=1\n" : ""));
    ReadResult again;
    FUZZ_CHECK(readWith({!a.usEnglish, !a.recorderOpen}, &again) == a);
    FUZZ_CHECK(again == ReadResult::Read);
    return 0;
}
