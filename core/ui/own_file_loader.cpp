#include "core/ui/own_file_loader.h"

#include "core/draws.h"
#include "core/ui/dummy.h"
#include "core/own_file_path.h"
#include "core/shared.h"
#include "core/ui/windows.h"
#include "core/word_forms.h"
#include "platform/message_box.h"
#include "platform/random.h"

#include <algorithm>

namespace ownfile {
namespace {
bool fail(const QString& message)
{
    ui::messageBox(message);
    shared().TopicWords[0].clear();
    return false;
}
} // namespace

bool loadOwnFile()
{
    Shared& s = shared();

    // The entries, as the checker of word files reads them; reading stops at
    // the 102nd, and the first 101 are kept, as many as the shared state holds.
    const WordFile wordFile = readWordFile(s.WordFilePath);
    const Refusal refused = refusal(wordFile);
    if (refused == Refusal::Unreadable)
        return fail(InvalidFile);
    s.OwnFileEntryCount = std::int16_t(std::min<qsizetype>(wordFile.entries.size(), MaxEntries));
    for (int n = 0; n < s.OwnFileEntryCount; ++n)
        s.OwnFileLines[n] = wordFile.entries[n];
    if (refused != Refusal::None)
        return fail(InvalidFile);

    // Nine different entry numbers, none of them a blank entry; the same word
    // standing twice in the file may still be drawn twice.
    Random::Randomize();
    for (int k = 0; k < 9; ++k) {
        const auto taken = [&](int n) {
            return std::find(s.PictureNumbers.begin(), s.PictureNumbers.begin() + k, n) != s.PictureNumbers.begin() + k;
        };
        const int r = draws::fitting(s.OwnFileEntryCount, &Random::Rnd,
                                     [&](int n) { return !taken(n) && !blank(s.OwnFileLines[n]); });
        s.TopicWords[k] = s.OwnFileLines[r];
        s.PictureNumbers[k] = std::int16_t(r);
        s.SoundNumbers[k] = std::int16_t(r);
    }
    for (int k = 0; k < 9; ++k) {
        s.TopicWords[k] = wordforms::shown(s.TopicWords[k]);
        s.TopicWordsUpper[k] = wordforms::capital(s.TopicWords[k]);
    }
    s.OwnFileInUse = true;
    s.WordCount = 9;

    const Place place = split(s.WordFilePath);
    s.OwnFileFolder = place.folder;
    s.TopicFolder = place.name;

    Dummy& dummy = Windows::get<Dummy>();
    for (int k = 0; k < 9; ++k) {
        s.ScratchPath = picturePath(place, s.PictureNumbers[k]);
        if (!dummy.loadPicture(s.ScratchPath)) {
            dummy.clearPicture();
            return fail(PicturesNotFound);
        }
    }
    dummy.clearPicture();
    return true;
}

} // namespace ownfile
