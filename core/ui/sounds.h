#pragma once
// The names of every sound file the program plays, and its two players.
// Both play without waiting, one sound at a time, and stay silent when the
// file cannot be opened.
#include <QString>

namespace sounds {

inline const QString Music = QStringLiteral("Music.wav");
inline const QString Blank = QStringLiteral("Blank.wav");   // played to stop whatever plays
inline const QString DingDong = QStringLiteral("dingdong.wav");
inline const QString Error = QStringLiteral("error.wav");
inline const QString Success = QStringLiteral("success.wav");
inline const QString Laugh = QStringLiteral("laugh.wav");
inline const QString Uhu = QStringLiteral("uhu.wav");
inline const QString Complete = QStringLiteral("complete.wav");
inline const QString Click = QStringLiteral("click.wav");
// The program's beep: not an effect, played whatever the effects option says.
inline const QString Beep = QStringLiteral("beep.wav");

// The effects, in the order above (the music and the stopper excluded).
inline const QString Effects[] = {DingDong, Error, Success, Laugh, Uhu, Complete, Click};

// Word n of a built-in topic, relative to the sound folder: "Folder/Foldern.wav".
QString topicWord(const QString& topicFolder, int n);
// A letter's name, relative to the sound folder: "Alphabet/Alphabet<code>.wav".
QString letter(int code);
// Word with entry number n of an own word file: full path beside the file.
QString ownWord(const QString& ownFileFolder, const QString& topicFolder, int n);

} // namespace sounds

// Makes the program's beep play SoundsFolder + Beep.
void useBeepSound();

// Plays SoundsFolder + name.
void PlayNamedSound(const QString& name);
// Plays the file at a full path.
void PlaySoundFile(const QString& path);
