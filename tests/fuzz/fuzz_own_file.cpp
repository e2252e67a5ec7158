// The own-word-file loader with the pictures and recordings beside the file,
// then every chosen word's recording as a game plays it.
//
// Input: an own word file and what lies beside it (fuzz_media.h).
//
// Properties: a refused file gets exactly one message, the right one, and
// leaves no topic loaded; a loaded file gets none; the nine entries drawn are
// distinct and in range, each word is its entry's in both forms, and the file
// fails on its pictures exactly when a drawn entry's picture cannot load, at
// the first such; every recording played is the chosen entry's, heard exactly
// when it can be.
#include "fuzz_media.h"
#include "fuzz_sound.h"
#include "fuzz_support.h"

#include "core/ui/dummy.h"
#include "platform/controls.h"
#include "core/ui/own_file_loader.h"
#include "core/shared.h"
#include "core/ui/windows.h"
#include "core/word_forms.h"
#include "core/ui/word_media.h"
#include "platform/sound_player.h"

#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPixmap>
#include <set>

namespace {
// Plays nothing: notes each path and whether the program's player would be
// heard, reading the file as it does.
class NotingPlayer : public SoundPlayer {
public:
    void play(const QString& path) override
    {
        played << path;
        QFile file(path);
        heard << (QFileInfo(path).isFile() && file.open(QIODevice::ReadOnly) && fuzz::sound::plays(file.readAll()));
    }
    void stop() override {}
    QStringList played;
    QList<bool> heard;
};

const QString Stale = QStringLiteral("\x01stale");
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
    const QStringList& entries = c.entries;
    const int count = c.count();
    const QString& folder = c.folder;
    const QString& stem = c.stem;

    Shared& s = shared();
    s = Shared{};
    s.TopicWords.fill(Stale);
    s.TopicWordsUpper.fill(Stale);
    s.WordFilePath = c.wordFile;
    fuzz::Messages& messages = fuzz::countMessages();
    const bool loaded = ownfile::loadOwnFile();

    FUZZ_CHECK(Windows::get<Dummy>().Picture1->picture().isNull());
    if (c.invalid()) {
        FUZZ_CHECK(!loaded);
        FUZZ_CHECK(messages.texts == QStringList{ownfile::InvalidFile});
        FUZZ_CHECK(messages.beeps == 1);
        FUZZ_CHECK(s.TopicWords[0].isEmpty());
        return 0;
    }

    // Every entry kept, nine distinct ones drawn.
    FUZZ_CHECK(s.OwnFileEntryCount == count);
    for (int n = 0; n < count; ++n)
        FUZZ_CHECK(s.OwnFileLines[std::size_t(n)] == entries[n]);
    std::set<int> drawn;
    for (int k = 0; k < 9; ++k) {
        const int n = s.PictureNumbers[std::size_t(k)];
        FUZZ_CHECK(n >= 0 && n < count);
        FUZZ_CHECK(!wordforms::shown(entries[n]).trimmed().isEmpty()); // a blank entry is never drawn
        FUZZ_CHECK(s.SoundNumbers[std::size_t(k)] == n);
        drawn.insert(n);
        if (k > 0 || loaded) {
            FUZZ_CHECK(s.TopicWords[std::size_t(k)] == wordforms::shown(entries[n]));
            FUZZ_CHECK(s.TopicWordsUpper[std::size_t(k)] == wordforms::capital(s.TopicWords[std::size_t(k)]));
        }
    }
    FUZZ_CHECK(drawn.size() == 9);
    FUZZ_CHECK(s.OwnFileInUse && s.WordCount == 9);
    FUZZ_CHECK(s.OwnFileFolder == folder && s.TopicFolder == stem);

    // The pictures decide, the first that cannot load ends it.
    int firstBad = -1;
    for (int k = 0; k < 9 && firstBad < 0; ++k)
        if (!fuzz::loads(c.picture(s.PictureNumbers[std::size_t(k)])))
            firstBad = k;
    FUZZ_CHECK(loaded == (firstBad < 0));
    if (!loaded) {
        FUZZ_CHECK(messages.texts == QStringList{ownfile::PicturesNotFound});
        FUZZ_CHECK(messages.beeps == 1);
        FUZZ_CHECK(s.TopicWords[0].isEmpty());
        FUZZ_CHECK(s.ScratchPath == c.picturePath(s.PictureNumbers[std::size_t(firstBad)]));
        return 0;
    }
    FUZZ_CHECK(messages.texts.isEmpty() && messages.beeps == 0);

    // Each word's recording is its own entry's, handed to the player when it
    // is a file and heard when it can be decoded.
    NotingPlayer player;
    SoundPlayer::install(&player);
    for (int k = 0; k < 9; ++k) {
        const int n = s.SoundNumbers[std::size_t(k)];
        const fuzz::Recording kind = c.recording(n);
        const QString path = c.recordingPath(n);
        const bool file = kind != fuzz::Recording::Missing && kind != fuzz::Recording::Folder;
        for (const auto play : {media::playWord, +[](int) { media::replayWord(); }}) {
            const qsizetype before = player.played.size();
            play(k);
            FUZZ_CHECK(s.ScratchPath == path);
            FUZZ_CHECK(player.played.size() == before + (file ? 1 : 0));
            if (file) {
                FUZZ_CHECK(player.played.back() == path);
                FUZZ_CHECK(player.heard.back() == fuzz::plays(kind));
            }
        }
    }
    SoundPlayer::install(nullptr);
    return 0;
}
