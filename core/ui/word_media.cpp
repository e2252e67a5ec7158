/*
 * Builds the paths to a word's picture and recording, for either a built-in topic or an own word
 * file, and plays the recording.
 */
#include "core/ui/word_media.h"

#include "core/shared.h"
#include "core/ui/sounds.h"

namespace media {

QString picturePath(int k, const QString& extension)
{
    const Shared& s = shared();
    // For an own word file, k must be 0 to 8, because it indexes the nine-slot PictureNumbers to
    // get the word's entry number.
    if (s.OwnFileInUse)
        return s.OwnFileFolder + s.TopicFolder + QString::number(s.PictureNumbers[std::size_t(k)]) + extension;
    // For a built-in topic, TopicFolder "Animals" and k = 3 give PicturesFolder +
    // "Animals/Animals3.jpg".
    return s.PicturesFolder + s.TopicFolder + QLatin1Char('/') + s.TopicFolder + QString::number(k) + extension;
}

void playWord(int k)
{
    Shared& s = shared();
    if (s.OwnFileInUse)
        s.ScratchPath = sounds::ownWord(s.OwnFileFolder, s.TopicFolder, s.SoundNumbers[std::size_t(k)]);
    else
        s.ScratchPath = sounds::topicWord(s.TopicFolder, k);
    // ScratchPath alone carries the path to replayWord.
    replayWord();
}

void replayWord()
{
    const Shared& s = shared();
    // OwnFileInUse must be unchanged since playWord. Otherwise a relative path would be played as
    // if it were whole, or the other way round.
    if (s.OwnFileInUse)
        PlaySoundFile(s.ScratchPath);
    else
        PlayNamedSound(s.ScratchPath);
}

} // namespace media
