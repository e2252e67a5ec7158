/*
 * Loads the chosen own word file into the shared state. It reads the file and splits it into
 * entries, then draws nine distinct entries as the topic's words, using their entry numbers as
 * picture and sound numbers. It derives the folder and the file-name stem from the path and checks
 * that each picture opens. Every failure goes through fail, which shows the message and empties
 * the first topic word.
 */
#include "core/own_file_loader.h"

#include "core/dummy.h"
#include "core/fields.h"
#include "core/own_file_path.h"
#include "core/shared.h"
#include "core/windows.h"
#include "core/word_forms.h"
#include "platform/message_box.h"
#include "platform/random.h"

#include <QFile>
#include <QFileInfo>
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

    QFile file(s.WordFilePath);
    if (!QFileInfo(s.WordFilePath).isFile() || !file.open(QIODevice::ReadOnly))
        return fail(InvalidFile); // a folder or a pipe named .txt is no word list
    const QByteArray bytes = file.readAll();
    const bool readError = file.error() != QFileDevice::NoError;
    file.close();
    if (readError)
        return fail(InvalidFile);

    fields::Reader reader(fields::decodeWordFile(bytes));
    s.OwnFileEntryCount = 0;
    while (!reader.atEnd()) {
        const QString entry = reader.next();
        // The count is checked before the entry is stored, so the file is refused as soon as a
        // 102nd entry appears.
        if (s.OwnFileEntryCount == MaxEntries)
            return fail(InvalidFile);
        s.OwnFileLines[s.OwnFileEntryCount++] = entry;
    }
    if (s.OwnFileEntryCount < MinEntries)
        return fail(InvalidFile);

    // Nine different entry numbers; the same word standing twice in the file
    // may still be drawn twice.
    Random::Randomize();
    // Each new r is compared with the numbers already taken; with at least MinEntries (9) entries
    // there are always enough distinct numbers for the loop to finish.
    for (int k = 0; k < 9; ++k) {
        int r;
        do
            r = Random::below(s.OwnFileEntryCount);
        while (std::find(s.PictureNumbers.begin(), s.PictureNumbers.begin() + k, r) != s.PictureNumbers.begin() + k);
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

    // Example: "/lists/pets.txt" gives the folder "/lists/" and the stem "pets", so entry 3's
    // picture is "/lists/pets3.jpg".
    const Place place = split(s.WordFilePath);
    s.OwnFileFolder = place.folder;
    s.TopicFolder = place.name;

    Dummy& dummy = Windows::get<Dummy>();
    for (int k = 0; k < 9; ++k) {
        s.ScratchPath = s.OwnFileFolder + s.TopicFolder + QString::number(s.PictureNumbers[k]) + QStringLiteral(".jpg");
        if (!dummy.loadPicture(s.ScratchPath)) {
            dummy.clearPicture();
            return fail(PicturesNotFound);
        }
    }
    dummy.clearPicture();
    return true;
}

} // namespace ownfile
