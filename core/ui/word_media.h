#pragma once
// The picture and the recording of word k of the topic in play, wherever it
// comes from: a built-in topic keeps them in the picture and sound folders
// under its folder name, an own word file beside itself by entry number.
#include <QString>

namespace media {

// Word k's picture file: "<PicturesFolder><Folder>/<Folder>k<extension>" for
// a built-in topic, "<OwnFileFolder><Name>n<extension>" for an own word file
// (n its entry number).
QString picturePath(int k, const QString& extension = QStringLiteral(".jpg"));

// Plays word k's recording and leaves its path in ScratchPath (relative to the
// sound folder for a built-in topic, whole for an own word file).
void playWord(int k);
// Plays the recording named in ScratchPath again.
void replayWord();

} // namespace media
